/*
 * Measures a kept measure again and compares the outcome with what the measure holds. Comparison
 * reads the stored selections and settings once, on construction; Run then takes the between path
 * or the item path. Either path has a new ZORMeasureComputation do the work and passes pairs of
 * stored and fresh values to the Expect methods. These append to one stream, so a single string
 * can list several differences, and an empty one means that none was found.
 */
#include "FreshMeasure.h"

#include <cmath>
#include <sstream>

#include "ZORKelMeasFeatServices.h"
#include "ZORMeasureCalculations.h"
#include "ZORMeasureComputation.h"
#include "ZORMeasureFlags.h"
#include "ZORMeasurePathUtils.h"
#include "ZORMfAlgoConfigServices.h"

namespace {

using Services = ZORKelMeasFeatServices;
using ItemType = ZORSiMeasureItemType;

// In millimetres and degrees.
constexpr double kTolerance = 1e-4;
// From the units of parameters to millimetres and degrees.
constexpr double kPerMetre = 1e3;
constexpr double kPerSquareMetre = 1e6;
constexpr double kPerCubicMetre = 1e9;
constexpr double kPerRadian = 180 / ZORPI;

// Which side of two lines an angle is drawn on is the user's choice.
double Acute(double degrees) { return std::abs(std::remainder(degrees, 180.0)); }

// Good for one Run: differences_ is never cleared, so a second would repeat what the first found.
class Comparison {
 public:
  explicit Comparison(const ZORISiMeasure_var& measure)
      : measure_(measure),
        selections_(Services::GetSelections(measure)),
        configuration_(ZORMfAlgoConfigServices::GetConfiguration(measure)),
        onlyShown_(Services::GetMeasShownElemsStatus(measure) == 1) {
    // calculationMode_ has its default before this body runs, so a call that writes nothing leaves
    // ExactElseApproximate.
    measure->GetCalculationMode(calculationMode_);
  }

  std::string Run() {
    auto type = ZORKelMeasureType::ArcThreePoints;
    measure_->GetMeasureType(type);
    // An arc through three points is not compared, and gives the same empty string as agreement.
    if (type == ZORKelMeasureType::ArcThreePoints) return {};
    // Both paths below may read GetDimension(0), so this has to come first.
    if (measure_->GetNbDimensions() == 0) return "it has no dimension";
    if (type == ZORKelMeasureType::Item) {
      CompareItem();
    } else if (selections_.size() == 2) {
      CompareBetween();
    } else {
      return "it lacks a selection";
    }
    return differences_.str();
  }

 private:
  struct Side {
    ZORExtent extent{};
    ZORMeasSelectionMode mode{};
    ZORMathPoint pick;
  };

  // Numbers count from 1 here, while selections_ counts from 0.
  Side StoredSide(int number) const {
    Side side;
    measure_->GetExtentMode(number, side.extent);
    measure_->GetSelectionMode(number, side.mode);
    measure_->GetSelectionPoints(number, side.pick);
    return side;
  }

  int DistanceKind() const {
    ZORResultCustomization flags{};
    measure_->GetResultCustomization(flags);
    // When both flags are set, the maximum both ways wins.
    if (flags[BetweenFlag::MaximumDistance]) return kMaximumBothWays;
    return flags[BetweenFlag::MaximumDistance1To2] ? kMaximumFromFirst : kMinimumDistance;
  }

  ZORMathTransformation ToResultFrame() const {
    int mode = kAbsoluteAxisMode;
    measure_->GetGlobalAxisMode(mode);
    ZORPathElement path;
    if (mode != kOwnAxisMode || FAILED(measure_->GetAxisSystemPathElem(&path))) return {};
    return {GetLeafMeasurable(&path)->GetMeasuredAxisSystem().value(), ZORMathOIJK};
  }

  void CompareBetween() {
    const Side first = StoredSide(1);
    const Side second = StoredSide(2);
    ZORMeasureComputation record;
    record.InitBetween(selections_[0], selections_[1], first.extent, second.extent, first.mode,
                       second.mode, first.pick, second.pick, {}, calculationMode_, true,
                       configuration_, onlyShown_);
    // A failure is noted but does not end the comparison, so the differences in value follow it.
    if (FAILED(record.Compute(DistanceKind()))) differences_ << "it cannot be measured; ";
    const ZORBetweenResults fresh = record.GetBetweenResults();
    // A dimension's value is in millimetres already, so it is not scaled as a parameter is.
    Expect("the drawn distance", measure_->GetDimension(0)->GetValue(), fresh.distance);
    ExpectTriple("Dir", ToResultFrame() * fresh.components);
    // For a maximum, Length, Pt1 and Angle are not compared.
    if (DistanceKind() != kMinimumDistance)
      return ExpectLength("DistanceMax", fresh.maximumDistance);
    ExpectLength("Length", fresh.distance);
    ExpectTriple("Pt1", (ToResultFrame() * fresh.point1).AsVector());
    if (fresh.angle != kNoResult) ExpectAngle(fresh.angle);
  }

  void CompareItem() {
    ZORMeasureComputation record;
    record.InitItem({selections_.begin(), selections_.end()}, calculationMode_,
                    static_cast<ZORMeasureItemMode>(StoredSide(1).mode), {}, {}, configuration_,
                    onlyShown_);
    if (FAILED(record.Compute())) differences_ << "it cannot be measured; ";
    const ZORItemResults fresh = record.GetItemResults();
    const ItemType type = fresh.itemType;
    if (type == ItemType::AngleThreePoints) return ExpectAngle(fresh.angle);
    if (type == ItemType::Edge) {
      Expect("the drawn length", measure_->GetDimension(0)->GetValue(), fresh.value);
      ExpectLength("Length", fresh.value);
      if (fresh.edgeType == ZORSiMeasureEdgeType::Arc) ExpectLength("Radius", fresh.radius);
      return ExpectTriple("Pt1", (ToResultFrame() * fresh.point1).AsVector());
    }
    ExpectTriple("G", (ToResultFrame() * fresh.centreOfGravity).AsVector());
    // Each kind adds to the one before: a point has only G, a surface also Area, and what is left
    // also Volume.
    if (type == ItemType::Point) return;
    // Both sides are in square metres; scaling both makes kTolerance count in square millimetres.
    Expect("Area", Parameter("Area") * kPerSquareMetre, fresh.area * kPerSquareMetre);
    if (type == ItemType::Surface) return;
    Expect("Volume", Parameter("Volume") * kPerCubicMetre, fresh.volume * kPerCubicMetre);
  }

  double Parameter(const std::string& name) const {
    const ZORIRhuParm_var parameter = FindPublishedParameter(measure_, name);
    // NaN is within no tolerance, so Expect reports a parameter that is not published as a
    // difference.
    return parameter ? parameter->Value() : std::nan("");
  }

  void Expect(const std::string& name, double stored, double fresh) {
    if (std::abs(stored - fresh) <= kTolerance) return;
    differences_ << name << " is " << stored << ", not " << fresh << "; ";
  }
  void ExpectLength(const std::string& name, double fresh) {
    Expect(name, Parameter(name) * kPerMetre, fresh);
  }
  // Folding both sides lets supplementary angles agree: 120 leaves a remainder of -60 and becomes
  // 60, as 60 does.
  void ExpectAngle(double fresh) {
    Expect("Angle", Acute(Parameter("Angle") * kPerRadian), Acute(fresh));
  }
  void ExpectTriple(const std::string& stem, const ZORMathVector& fresh) {
    // Indexing the literal adds one letter to the stem: Dir gives Dirx, Diry and Dirz.
    for (int axis = 0; axis < 3; ++axis) ExpectLength(stem + "xyz"[axis], fresh[axis]);
  }

  ZORISiMeasure_var measure_;
  Services::Paths selections_;
  ZORSoftwareConfiguration_var configuration_;
  bool onlyShown_;
  ZORMeasModeOfCalc calculationMode_ = ZORMeasModeOfCalc::ExactElseApproximate;
  std::ostringstream differences_;
};

}  // namespace

std::string DifferenceFromFreshMeasure(const ZORISiMeasure_var& measure) {
  return Comparison(measure).Run();
}
