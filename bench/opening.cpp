// Opening a STEP file as a user does, against a program that reads the same file with the
// kernel's `STEPControl_Reader` and transfers its roots, nothing more. Each side is a process of
// its own, started afresh, whose time and peak memory are compared. The models are a spread of what
// a user meets: Debian's occt-misc files and parts, the project's example, an assembly nested from
// occt-misc parts, and parts of many distinct bodies.
//
// Four ways of opening are timed, each named by the prefix of its counters:
// - none: `torrimex tree MODEL`, which lists the instances and meshes nothing;
// - "opened_": `torrimex play MODEL` with an empty script, which meshes every body coarsely for the
//   window and makes what it draws;
// - "shown_": the same with a script that takes a snapshot, which loads the window's libraries and
//   draws the model once;
// - "measured_": `torrimex item MODEL product=FIRST --approximate`, an approximate measure of the
//   first instance that `tree` lists, which makes the fine mesh of each of its part's bodies, on
//   which the measures rely, and searches it.
// The snapshot needs a display; without one, the bench runs itself again under `xvfb-run`, whose
// server then stays up for the whole run.
//
// The fixture of the reference cases is looked up as their check does: in the folder $MODELS, else
// in the current folder. The reader's side is the small program `helper_read_step`, built beside
// this one.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "ZORSystem.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStepFolder = "/usr/share/opencascade/data/step/";
constexpr const char* kPartFolder = "/usr/share/opencascade/data/occ/";

constexpr int kScrewCount = 100;
constexpr int kScrewsInARow = 10;
constexpr double kScrewPitch = 40;

// Distinct tori in rows of a hundred: each has its own radius and leans by its own angle.
constexpr int kToriInARow = 100;
constexpr double kTorusPitch = 30;
constexpr double kTorusMajorRadius = 10;
constexpr double kTorusRadiusStep = 0.001;
constexpr double kTorusMinorRadius = 3;
constexpr int kTorusLeanings = 7;
constexpr double kTorusLeanStep = 0.1;

struct Usage {
  double seconds = 0;
  double megabytes = 0;  // The peak of the process, or of a child of it when that is larger.
};

fs::path Beside(const char* program) {
  return fs::read_symlink("/proc/self/exe").parent_path() / program;
}

// Runs a program to its end through `helper_peak_of`; no usage when it fails.
std::optional<Usage> RunToEnd(const std::vector<std::string>& command) {
  std::string line = "'" + Beside("helper_peak_of").string() + "'";
  for (const std::string& argument : command) line += " '" + argument + "'";
  FILE* output = popen(line.c_str(), "r");
  if (output == nullptr) return std::nullopt;
  Usage usage;
  long kilobytes = 0;
  const bool told = std::fscanf(output, "%lf %ld", &usage.seconds, &kilobytes) == 2;
  if (pclose(output) != 0 || !told) return std::nullopt;
  usage.megabytes = static_cast<double>(kilobytes) / 1024;
  return usage;
}

fs::path ScratchFolder() {
  static const fs::path folder =
      fs::temp_directory_path() / ("bench_opening_" + std::to_string(getpid()));
  fs::create_directories(folder);
  return folder;
}

TopoDS_Shape ReadPart(const std::string& name) {
  TopoDS_Shape shape;
  BRepTools::Read(shape, (kPartFolder + name).c_str(), BRep_Builder());
  if (shape.IsNull()) throw std::runtime_error("cannot read " + name);
  return shape;
}

std::string WrittenPart(const std::string& file, const TopoDS_Shape& shape) {
  const std::string path = ScratchFolder() / file;
  STEPControl_Writer writer;
  writer.Transfer(shape, STEPControl_AsIs);
  writer.Write(path.c_str());
  return path;
}

std::string OccPart(const std::string& name) {
  return WrittenPart(fs::path(name).stem().string() + ".step", ReadPart(name));
}

// An assembly document, written as a STEP file when it goes.
class Assembly {
 public:
  Assembly()
      : document_(new TDocStd_Document("XmlXCAF")),
        tool_(XCAFDoc_DocumentTool::ShapeTool(document_->Main())) {}

  TDF_Label Group(const char* name) { return Named(tool_->NewShape(), name); }
  TDF_Label Part(const TopoDS_Shape& shape, const char* name) {
    return Named(tool_->AddShape(shape, /*makeAssembly=*/false), name);
  }
  void Place(const TDF_Label& into, const TDF_Label& what, const gp_Vec& offset) {
    gp_Trsf place;
    place.SetTranslation(offset);
    tool_->AddComponent(into, what, TopLoc_Location(place));
  }

  std::string Written(const std::string& file) {
    tool_->UpdateAssemblies();
    const std::string path = ScratchFolder() / file;
    STEPCAFControl_Writer writer;
    writer.Transfer(document_);
    writer.Write(path.c_str());
    return path;
  }

 private:
  static TDF_Label Named(const TDF_Label& label, const char* name) {
    TDataStd_Name::Set(label, name);
    return label;
  }

  Handle(TDocStd_Document) document_;
  Handle(XCAFDoc_ShapeTool) tool_;
};

TopoDS_Shape StepShape(const std::string& path) {
  STEPControl_Reader reader;
  reader.ReadFile(path.c_str());
  reader.TransferRoots();
  return reader.OneShape();
}

// Each screw a part of its own, with geometry of its own.
std::string HundredScrews() {
  const TopoDS_Shape screw = StepShape(std::string(kStepFolder) + "screw.step");
  Assembly assembly;
  const TDF_Label root = assembly.Group("Screws");
  for (int i = 0; i < kScrewCount; ++i) {
    const TDF_Label part = assembly.Part(BRepBuilderAPI_Copy(screw).Shape(), "Screw");
    assembly.Place(root, part,
                   gp_Vec(kScrewPitch * (i % kScrewsInARow), kScrewPitch * (i / kScrewsInARow), 0));
  }
  return assembly.Written("hundred_screws.step");
}

// A bearing and a motor, each an assembly of its own, beside the screw and the link rods, in an
// assembly that holds them all; parts are used more than once.
std::string NestedAssembly() {
  Assembly assembly;
  const TDF_Label root = assembly.Group("Machine");
  const TDF_Label bearing = assembly.Group("Bearing");
  assembly.Place(bearing, assembly.Part(ReadPart("Top.brep"), "Top"), gp_Vec());
  assembly.Place(bearing, assembly.Part(ReadPart("Bottom.brep"), "Bottom"), gp_Vec());
  assembly.Place(bearing, assembly.Part(ReadPart("Axis_of_bearing.brep"), "Axis"), gp_Vec());
  const TDF_Label motor = assembly.Group("Motor");
  assembly.Place(motor, assembly.Part(ReadPart("Motor-c.brep"), "Motor"), gp_Vec());
  const TDF_Label pump = assembly.Group("Pump");
  assembly.Place(pump, assembly.Part(ReadPart("Pump_Nut.brep"), "Nut"), gp_Vec());
  assembly.Place(pump, assembly.Part(ReadPart("Pump_TopCover.brep"), "Cover"), gp_Vec(0, 0, 50));
  assembly.Place(motor, pump, gp_Vec(400, 0, 0));
  const TDF_Label crank = assembly.Part(ReadPart("CrankArm.brep"), "Crank");
  assembly.Place(motor, crank, gp_Vec(0, 300, 0));
  assembly.Place(motor, crank, gp_Vec(0, -300, 0));
  const TDF_Label screw =
      assembly.Part(StepShape(std::string(kStepFolder) + "screw.step"), "Screw");
  for (int i = 0; i < 4; ++i) assembly.Place(bearing, screw, gp_Vec(60.0 * i, 200, 0));
  assembly.Place(root, bearing, gp_Vec());
  assembly.Place(root, bearing, gp_Vec(0, 0, 400));
  assembly.Place(root, motor, gp_Vec(800, 0, 0));
  const TDF_Label rods =
      assembly.Part(StepShape(std::string(kStepFolder) + "linkrods.step"), "Rods");
  assembly.Place(root, rods, gp_Vec(0, -800, 0));
  return assembly.Written("nested_assembly.step");
}

// One part whose bodies are all different tori.
std::string Tori(int count) {
  TopoDS_Compound tori;
  const BRep_Builder builder;
  builder.MakeCompound(tori);
  for (int i = 0; i < count; ++i) {
    const gp_Pnt centre(kTorusPitch * (i % kToriInARow), kTorusPitch * (i / kToriInARow), 0);
    const gp_Dir axis(0, kTorusLeanStep * (i % kTorusLeanings), 1);
    builder.Add(
        tori, BRepPrimAPI_MakeTorus(gp_Ax2(centre, axis), kTorusMajorRadius + kTorusRadiusStep * i,
                                    kTorusMinorRadius)
                  .Solid());
  }
  return WrittenPart("tori_" + std::to_string(count) + ".step", tori);
}

struct Model {
  std::string name;
  std::function<std::string()> path;  // Makes the file where it is not there already.
  int runs;                           // Of each side; the least time of each counts.
  bool measured = true;               // Whether the approximate measure is timed too.
};

// A model is made in a child, which says where it went, so that nothing that the kernel's writer
// prints reaches the bench's output.
std::string MadeInChild(const std::function<std::string()>& make) {
  const std::string answer = ScratchFolder() / "made";
  const pid_t child = fork();
  if (child == 0) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    std::ofstream(answer) << make();
    _exit(EXIT_SUCCESS);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != EXIT_SUCCESS) {
    return {};
  }
  std::string path;
  std::getline(std::ifstream(answer), path);
  return path;
}

std::string ReferenceFixture() {
  const char* folder = ZORGetEnv("MODELS");
  return folder != nullptr ? (fs::path(folder) / "fixture.step").string()
                           : std::string("fixture.step");
}

std::vector<Model> Models() {
  const auto given = [](std::string path) { return [path] { return path; }; };
  const auto part = [](std::string name) { return [name] { return OccPart(name); }; };
  return {
      {"linkrods.step", given(std::string(kStepFolder) + "linkrods.step"), 3},
      {"screw.step", given(std::string(kStepFolder) + "screw.step"), 5},
      {"example assembly", given(SourcePath("examples/assembly.step")), 5},
      {"reference fixture", ReferenceFixture, 5},
      {"bearing top (Top.brep)", part("Top.brep"), 3},
      {"bearing bottom (Bottom.brep)", part("Bottom.brep"), 3},
      {"bearing axis, 18 solids (Axis_of_bearing.brep)", part("Axis_of_bearing.brep"), 3},
      {"motor, 17 solids (Motor-c.brep)", part("Motor-c.brep"), 3},
      {"crank arm (CrankArm.brep)", part("CrankArm.brep"), 3},
      {"bottle (bottle.brep)", part("bottle.brep"), 3},
      {"sink (MODERN_Sink_1.brep)", part("MODERN_Sink_1.brep"), 3},
      {"nested assembly of occt-misc parts", NestedAssembly, 3},
      {"100 distinct screws", HundredScrews, 1},
      {"one part of 800 distinct tori", [] { return Tori(800); }, 1},
      // Its fine meshes, all in one part, would take some ten gigabytes.
      {"one part of 5,000 distinct tori", [] { return Tori(5000); }, 1, false},
  };
}

// The least time of several runs, with the peak memory of that run.
std::optional<Usage> Fastest(const std::vector<std::string>& command, int runs) {
  std::optional<Usage> fastest;
  for (int run = 0; run < runs; ++run) {
    const std::optional<Usage> usage = RunToEnd(command);
    if (!usage) return std::nullopt;
    if (!fastest || usage->seconds < fastest->seconds) fastest = usage;
  }
  return fastest;
}

// The first line that the program prints for the command, without its end.
std::string FirstLineOf(const std::vector<std::string>& command) {
  std::string line;
  for (const std::string& argument : command) line += " '" + argument + "'";
  FILE* output = popen(line.c_str(), "r");
  if (output == nullptr) return {};
  std::string first;
  for (int c = std::fgetc(output); c != EOF && c != '\n'; c = std::fgetc(output))
    first += static_cast<char>(c);
  pclose(output);
  return first;
}

void Count(benchmark::State& state, const std::string& prefix, const Usage& usage,
           const Usage& reader) {
  state.counters[prefix + "times_reader"] = usage.seconds / reader.seconds;
  state.counters[prefix + "times_reader_memory"] = usage.megabytes / reader.megabytes;
}

void OpenAgainstReader(benchmark::State& state, const Model& model) {
  const std::string path = MadeInChild(model.path);
  if (path.empty() || !fs::exists(path)) {
    state.SkipWithError(("no file " + path).c_str());
    return;
  }
  const std::string reader = Beside("helper_read_step");
  const std::string noActions = ScratchFolder() / "no_actions";
  std::ofstream(noActions).flush();  // an empty script
  const std::string snapshot = ScratchFolder() / "snapshot";
  std::ofstream(snapshot) << "snapshot " << (ScratchFolder() / "snapshot.png").string() << '\n';
  const std::string first = FirstLineOf({ProgramPath(), "tree", path});
  std::optional<Usage> own;
  std::optional<Usage> opened;
  std::optional<Usage> shown;
  std::optional<Usage> measured;
  std::optional<Usage> alone;
  for (auto _ : state) {
    own = Fastest({ProgramPath(), "tree", path}, model.runs);
    opened = Fastest({ProgramPath(), "play", path, noActions}, model.runs);
    shown = Fastest({ProgramPath(), "play", path, snapshot}, model.runs);
    if (model.measured) {
      measured =
          Fastest({ProgramPath(), "item", path, "product=" + first, "--approximate"}, model.runs);
    }
    alone = Fastest({reader, path}, model.runs);
    if (!own || !opened || !shown || (model.measured && !measured) || !alone) {
      state.SkipWithError("a process failed");
      return;
    }
    state.SetIterationTime(own->seconds);
  }
  state.counters["reader_seconds"] = alone->seconds;
  state.counters["reader_megabytes"] = alone->megabytes;
  state.counters["megabytes"] = own->megabytes;
  Count(state, "", *own, *alone);
  Count(state, "opened_", *opened, *alone);
  Count(state, "shown_", *shown, *alone);
  if (measured) Count(state, "measured_", *measured, *alone);
}

// The snapshot draws on a display: without one, the bench runs again under a server of its own.
void RunOnADisplay(int argc, char** argv) {
  if (ZORGetEnv("DISPLAY") != nullptr) return;
  std::vector<std::string> words{"xvfb-run", "--auto-servernum",
                                 "--server-args=-screen 0 1600x1000x24",
                                 fs::read_symlink("/proc/self/exe").string()};
  for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  std::perror("xvfb-run");  // the snapshots will fail, and say why
}

}  // namespace

int main(int argc, char** argv) {
  RunOnADisplay(argc, argv);
  for (const Model& model : Models()) {
    benchmark::RegisterBenchmark(model.name.c_str(), OpenAgainstReader, model)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(ScratchFolder());
  return 0;
}
