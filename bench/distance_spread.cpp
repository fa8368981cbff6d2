// The exact distance between two whole parts, against the kernel's own search on the same solids,
// on a spread of pairs that a user meets: copies and different parts, touching, near, far and very
// far, facing planes, coaxial cylinders, concentric spheres, domes, tori, threads that interlock
// and overlap. The parts come from Debian's occt-misc and from the reference fixture. Each pair
// prints both times, their ratio and both distances; the end gives the least, the median and the
// most ratio, and fails when one of our distances is longer than the kernel's beyond rounding.
//
//   bench_distance_spread [SUBSTRING]            measures only the pairs whose names hold SUBSTRING
//   bench_distance_spread --points [SUBSTRING]   measures each pair once, untimed, and prints our
//                                                distance and its two ends to the last digit, so
//                                                that two builds can be compared line by line
//
// Run it from the project's root: the fixture is read from the folder $MODELS, or else from the
// current folder.

#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Kernel.h"
#include "ProcessorTime.h"
#include "UserGap.h"
#include "ZORMeasureCalculations.h"
#include "ZORModelBuilder.h"

namespace {

constexpr const char* kSteps = "/usr/share/opencascade/data/step/";
constexpr const char* kBreps = "/usr/share/opencascade/data/occ/";

std::string ReferenceFolder() {
  const char* models = std::getenv("MODELS");
  return std::string(models ? models : ".") + "/";
}
const std::string kReference = ReferenceFolder();

// Ours may come out shorter than the kernel's, never longer beyond this.
constexpr double kLongerAtMost = 1e-9;
// Each side is measured until it has taken this long or this often; the median stands.
constexpr double kSecondsPerSide = 1.0;
constexpr int kMostRuns = 9;

struct PartSource {
  std::string file;
  int solid = -1;  // The whole shape when negative.
};

using Turn = ZORMathTransformation;

Turn Shift(double x, double y, double z) { return Turn(ZORMathVector(x, y, z)); }
Turn Turned(const ZORMathVector& axis, double degrees, const ZORMathPoint& centre = {}) {
  return Turn::Rotation(axis, degrees * ZORDegreeToRadian, centre);
}

struct PartPair {
  const char* name;
  PartSource first;
  PartSource second;
  Turn position;  // Of the second.
};

const PartSource kRods{std::string(kSteps) + "linkrods.step"};
const PartSource kScrew{std::string(kSteps) + "screw.step"};
const PartSource kPlate{kReference + "fixture.step", 0};
const PartSource kSphere{kReference + "fixture.step", 1};
const PartSource kWedge{kReference + "fixture.step", 2};
const PartSource kPin{kReference + "fixture.step", 3};
const PartSource kOtherPin{kReference + "fixture.step", 4};
const PartSource kSeat{std::string(kBreps) + "Ball.brep", 0};
const PartSource kBall{std::string(kBreps) + "Ball.brep", 1};
const PartSource kCover{std::string(kBreps) + "Pump_TopCover.brep"};
const PartSource kBolt{std::string(kBreps) + "mal_vis.brep"};
const PartSource kLink{std::string(kBreps) + "mal_tige.brep"};
const PartSource kDisc{std::string(kBreps) + "mal_ecrou.brep"};
const PartSource kBlock{std::string(kBreps) + "wedge_ok.brep"};
const PartSource kBottle{std::string(kBreps) + "bottle.brep"};
const PartSource kPumpNut{std::string(kBreps) + "Pump_Nut.brep"};
const PartSource kCrank{std::string(kBreps) + "CrankArm.brep", 0};
const PartSource kTable{std::string(kBreps) + "MODERN_Table_1.brep"};

// The screw turns about its own axis and stands beside the first, its thread in the other's.
const ZORMathVector kScrewAxis(-17.89811369191, -0.826297072243, 0);
Turn ScrewBeside(double step) {
  return Shift(kScrewAxis.x + step, kScrewAxis.y, 0) * Turned(ZORMathK, 30) *
         Shift(-kScrewAxis.x, -kScrewAxis.y, 0);
}
// The cover's dome stands about this point and rises along +y to this height.
const ZORMathPoint kCoverCentre(81.301, 447.194, 0);
constexpr double kCoverTop = 584.589;

const std::vector<PartPair> kPairs{
    {"rods stacked, flat on flat: touching planes", kRods, kRods, Shift(0, 0, 2)},
    {"rods crossing at 20 degrees", kRods, kRods, Shift(0, 0, 3) * Turned(ZORMathK, 20)},
    {"rods side by side: parallel bosses", kRods, kRods, Shift(0, 2.274, 0)},
    {"rods 10 mm over each other: parallel planes", kRods, kRods, Shift(0, 0, 12)},
    {"rods end to end", kRods, kRods, Shift(5.6, 0.3, 0)},
    {"rods 150 mm apart, turned", kRods, kRods, Shift(150, 20, 5) * Turned(ZORMathK, 30)},
    {"rods turned over, overlapping", kRods, kRods,
     Shift(2, 0, 0) * Turned(ZORMathI, 180, {5.6, 3.25, 1})},
    {"screws turned, threads interlocking", kScrew, kScrew, ScrewBeside(20)},
    {"screws turned, threads overlapping", kScrew, kScrew, ScrewBeside(18)},
    {"screw heads side by side", kScrew, kScrew, Shift(67.8, 0, 0)},
    {"screws 10 mm apart, turned", kScrew, kScrew,
     Shift(76, 0, 0) * Turned(ZORMathK, 90, {kScrewAxis.x, kScrewAxis.y, 0})},
    {"screws 160 mm apart", kScrew, kScrew, Shift(0, 226, 0)},
    {"screw standing on a screw's head, coaxial", kScrew, kScrew, Shift(0, 0, 44.1)},
    {"bolt in a link's hole: coaxial cylinders", kLink, kBolt, Shift(0, 0, -3)},
    {"bolt in a link's hole, head against it: touching", kLink, kBolt, {}},
    {"disc over a link: parallel planes 10 mm", kLink, kDisc, {}},
    {"pin in a plate's hole: coaxial cylinders 1 mm", kPlate, kPin, Shift(50, 20, 0)},
    {"pin in a plate's wider hole: coaxial cylinders 4 mm", kPlate, kPin, Shift(110, 20, 0)},
    {"two pins side by side: parallel cylinders", kPin, kOtherPin, {}},
    {"ball in its seat: concentric spheres", kSeat, kBall, {}},
    {"ball lifted out of its seat", kSeat, kBall, Shift(0, 0, 5)},
    {"seat in a cover's boss: cylinder and tori against a cylinder", kCover, kSeat,
     Shift(kCoverCentre.x, 550, 0) * Turned(ZORMathI, -90)},
    {"pin under a bolt's rounded head: cylinder against torus", kBolt, kPin,
     Shift(15, 35, -49.7) * Turned(ZORMathJ, 90)},
    {"block on a plate: touching planes", kPlate, kBlock, Shift(40, 20, 10)},
    {"block 0.5 mm over a plate: parallel planes", kPlate, kBlock, Shift(40, 20, 10.5)},
    {"block 10 mm over a plate: parallel planes", kPlate, kBlock, Shift(40, 20, 20)},
    {"block 150 mm over a plate: parallel planes", kPlate, kBlock, Shift(40, 20, 160)},
    {"sphere over a plate", kPlate, kSphere, {}},
    {"sphere beside a wedge", kSphere, kWedge, {}},
    {"dome over a dome: covers stacked", kCover, kCover, Shift(0, 200, 0)},
    {"domes facing each other", kCover, kCover,
     Turned(ZORMathK, 180, {kCoverCentre.x, kCoverTop + 2.5, 0})},
    {"bottles side by side", kBottle, kBottle, Shift(0, 31.58, 0)},
    {"bottle beside a turned bottle", kBottle, kBottle, Shift(80, 0, 0) * Turned(ZORMathK, 90)},
    {"crank arms side by side", kCrank, kCrank, Shift(0, 44.7, 0)},
    {"tables stacked far apart", kTable, kTable, Shift(0, 0, 170)},
    {"pump nuts side by side, turned", kPumpNut, kPumpNut,
     Shift(0, 30, 0) * Turned(ZORMathJ, 45, {81, 270, 0})},
    {"rods against a screw", kScrew, kRods, Shift(20, 0, 10)},
    {"ball against a bolt", kBolt, kBall, Shift(80, 0, 0)},
};

TopoDS_Shape ReadShape(const std::string& file) {
  TopoDS_Shape shape;
  if (file.ends_with(".step")) {
    STEPControl_Reader reader;
    if (reader.ReadFile(file.c_str()) != IFSelect_RetDone) return shape;
    reader.TransferRoots();
    return reader.OneShape();
  }
  BRep_Builder builder;
  BRepTools::Read(shape, file.c_str(), builder);
  return shape;
}

TopoDS_Shape SolidOf(const TopoDS_Shape& shape, int index) {
  if (index < 0) return shape;
  TopExp_Explorer solids(shape, TopAbs_SOLID);
  for (int i = 0; i < index && solids.More(); ++i) solids.Next();
  return solids.More() ? solids.Current() : TopoDS_Shape();
}

// Each part as bytes, so that every measure starts from shapes that nothing has measured.
class Parts {
 public:
  const std::string& BytesOf(const PartSource& source) {
    const std::string key = source.file + "#" + std::to_string(source.solid);
    auto found = bytes_.find(key);
    if (found == bytes_.end()) {
      const TopoDS_Shape solid = SolidOf(ReadShape(source.file), source.solid);
      if (solid.IsNull()) throw std::runtime_error("cannot read " + key);
      found = bytes_.emplace(key, shapes::ToBytes(*kernel::MakeBody(solid))).first;
    }
    return found->second;
  }

 private:
  std::map<std::string, std::string> bytes_;
};

// As a user measures two parts of an assembly.
class TwoParts {
 public:
  TwoParts(const std::string& first, const std::string& second, const Turn& position) {
    const ZORBuiltShape one = model_.AddSolid("First", shapes::FromBytes(first));
    const ZORBuiltShape other = model_.AddSolid("Second", shapes::FromBytes(second), position);
    first_ = PathTo(one.part, one.instance);
    second_ = PathTo(other.part, other.instance);
  }

  Gap Measure() const { return MeasureAsAUser(first_, second_); }

 private:
  ZORModelBuilder model_;
  ZORPathElement_var first_;
  ZORPathElement_var second_;
};

// The median of the processor times of `run`, repeated within the budget; `run` returns them.
template <class Run>
double MedianSeconds(Run run) {
  std::vector<double> times;
  double spent = 0;
  while (times.size() < static_cast<std::size_t>(kMostRuns) &&
         (times.empty() || spent < kSecondsPerSide)) {
    times.push_back(run());
    spent += times.back();
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

struct Row {
  double ours = 0;
  double kernel = 0;
  double ourDistance = 0;
  double kernelDistance = 0;
  double Ratio() const { return kernel / ours; }
  // Ours against the kernel's, relative to the larger, or to 1 mm when both touch.
  double Difference() const {
    return (ourDistance - kernelDistance) / std::max({ourDistance, kernelDistance, 1.0});
  }
};

Row MeasurePair(Parts& parts, const PartPair& pair) {
  const std::string& first = parts.BytesOf(pair.first);
  const std::string& second = parts.BytesOf(pair.second);
  Row row;
  row.ours = MedianSeconds([&] {
    const TwoParts model(first, second, pair.position);
    return SecondsFor([&] { row.ourDistance = model.Measure().distance; });
  });
  const shapes::Body firstBody = shapes::FromBytes(first);
  const shapes::Body secondBody = shapes::Placed(shapes::FromBytes(second), pair.position);
  row.kernel = MedianSeconds([&] {
    return SecondsFor([&] {
      row.kernelDistance =
          BRepExtrema_DistShapeShape(kernel::ShapeOf(*firstBody), kernel::ShapeOf(*secondBody))
              .Value();
    });
  });
  return row;
}

// The middle one, or the mean of the two in the middle.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// Each pair's distance and ends, one line each; fails when a pair cannot be read.
int PrintPoints(const std::string& only) {
  Parts parts;
  for (const PartPair& pair : kPairs) {
    if (std::string(pair.name).find(only) == std::string::npos) continue;
    const Gap gap =
        TwoParts(parts.BytesOf(pair.first), parts.BytesOf(pair.second), pair.position).Measure();
    std::printf("%s: %.17g (%.17g %.17g %.17g) (%.17g %.17g %.17g)\n", pair.name, gap.distance,
                gap.point1.x, gap.point1.y, gap.point1.z, gap.point2.x, gap.point2.y, gap.point2.z);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--points") try {
      return PrintPoints(argc > 2 ? argv[2] : "");
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s (set MODELS to the folder of fixture.step)\n", error.what());
      return 2;
    }
  const std::string only = argc > 1 ? argv[1] : "";
  Parts parts;
  std::vector<double> ratios;
  bool allExact = true;
  std::printf("%-62s %10s %10s %8s %22s %22s %9s\n", "pair", "ours ms", "kernel ms", "ratio",
              "our distance", "kernel's", "rel diff");
  for (const PartPair& pair : kPairs) {
    if (std::string(pair.name).find(only) == std::string::npos) continue;
    Row row;
    try {
      row = MeasurePair(parts, pair);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s: %s (set MODELS to the folder of fixture.step)\n", pair.name,
                   error.what());
      return 2;
    }
    const bool exact = std::isfinite(row.ourDistance) && row.Difference() <= kLongerAtMost;
    allExact = allExact && exact;
    ratios.push_back(row.Ratio());
    std::printf("%-62s %10.3f %10.3f %8.1f %22.17g %22.17g %9.1e%s\n", pair.name, row.ours * 1e3,
                row.kernel * 1e3, row.Ratio(), row.ourDistance, row.kernelDistance,
                row.Difference(), exact ? "" : "  LONGER THAN THE KERNEL'S");
    std::fflush(stdout);
  }
  if (ratios.empty()) return 1;
  const auto [least, most] = std::minmax_element(ratios.begin(), ratios.end());
  const auto under5 = std::count_if(ratios.begin(), ratios.end(), [](double r) { return r < 5; });
  std::printf("%zu pairs: least %.1f, median %.1f, most %.1f times the kernel; %td under 5\n",
              ratios.size(), *least, Median(ratios), *most, under5);
  return allExact ? 0 : 1;
}
