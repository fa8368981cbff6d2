// Opening a STEP file as the program does, against the kernel's reader alone on the same file:
// `linkrods.step` from Debian's occt-misc, and a file of 100 distinct screws made from its
// `screw.step`. Each side runs in a process of its own, whose time and peak memory are compared.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <BRepBuilderAPI_Copy.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>

#include "ZORStepImport.h"
#include "step/StepReaderModes.h"

namespace {

constexpr const char* kLinkRods = "/usr/share/opencascade/data/step/linkrods.step";
constexpr const char* kScrew = "/usr/share/opencascade/data/step/screw.step";
constexpr int kScrewCount = 100;
constexpr int kScrewsInARow = 10;
constexpr double kScrewPitch = 40;

struct Usage {
  double seconds = 0;
  double megabytes = 0;  // The peak of the process, or of a child of it when that is larger.
};

// Runs `work` in a forked process, so that its peak memory is its own.
Usage InOwnProcess(const std::function<void()>& work) {
  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) return {};
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    work();
    rusage own{};
    rusage children{};
    getrusage(RUSAGE_SELF, &own);
    getrusage(RUSAGE_CHILDREN, &children);
    const long peak = std::max(own.ru_maxrss, children.ru_maxrss);  // In kilobytes.
    const ssize_t written = write(pipeEnds[1], &peak, sizeof peak);
    _exit(written == sizeof peak ? 0 : 1);
  }
  close(pipeEnds[1]);
  long peak = 0;
  const ssize_t read = ::read(pipeEnds[0], &peak, sizeof peak);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (read != sizeof peak) return {};
  return {seconds, static_cast<double>(peak) / 1024};
}

// As the program reads it: names and structure, no colours, layers or annotations.
void ReadAlone(const std::string& path) {
  STEPCAFControl_Reader reader;
  ReadOnlyNamesAndStructure(reader);
  reader.ReadFile(path.c_str());
  Handle(TDocStd_Document) document = new TDocStd_Document("XmlXCAF");
  reader.Transfer(document);
}

void OpenAsTheProgram(const std::string& path) { ImportStepFile(path); }

// Each screw a part of its own, with geometry of its own.
std::string MakeScrewsFile() {
  STEPControl_Reader reader;
  reader.ReadFile(kScrew);
  reader.TransferRoots();
  const TopoDS_Shape screw = reader.OneShape();
  Handle(TDocStd_Document) document = new TDocStd_Document("XmlXCAF");
  const Handle(XCAFDoc_ShapeTool) tool = XCAFDoc_DocumentTool::ShapeTool(document->Main());
  const TDF_Label assembly = tool->NewShape();
  for (int i = 0; i < kScrewCount; ++i) {
    gp_Trsf place;
    const int row = i / kScrewsInARow;
    const int column = i % kScrewsInARow;
    place.SetTranslation(gp_Vec(kScrewPitch * column, kScrewPitch * row, 0));
    const TDF_Label part = tool->AddShape(BRepBuilderAPI_Copy(screw).Shape(), false);
    tool->AddComponent(assembly, part, TopLoc_Location(place));
  }
  tool->UpdateAssemblies();
  std::string path = std::filesystem::temp_directory_path() / "bench_hundred_screws.step";
  STEPCAFControl_Writer writer;
  writer.Transfer(document);
  writer.Write(path.c_str());
  return path;
}

void OpenAgainstReader(benchmark::State& state, const std::string& path) {
  Usage own;
  Usage reader;
  for (auto _ : state) {
    own = InOwnProcess([&] { OpenAsTheProgram(path); });
    reader = InOwnProcess([&] { ReadAlone(path); });
    if (own.megabytes == 0 || reader.megabytes == 0) state.SkipWithError("a process failed");
    state.SetIterationTime(own.seconds);
  }
  state.counters["reader_seconds"] = reader.seconds;
  state.counters["times_reader"] = own.seconds / reader.seconds;
  state.counters["megabytes"] = own.megabytes;
  state.counters["times_reader_memory"] = own.megabytes / reader.megabytes;
}

void LinkRods(benchmark::State& state) { OpenAgainstReader(state, kLinkRods); }

void HundredScrews(benchmark::State& state) {
  const std::string path = MakeScrewsFile();
  OpenAgainstReader(state, path);
  std::filesystem::remove(path);
}

BENCHMARK(LinkRods)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(HundredScrews)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
