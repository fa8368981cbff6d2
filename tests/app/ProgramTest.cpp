/*
 * Runs the program as a user would, with a command line, and checks its exit status, standard
 * output and standard error. The ProgramTest fixture saves the document "model" before each of its
 * tests, while the ProgramModelTest cases work on files of their own or on the example assembly.
 * Most numbers are read from the --json output and compared with values worked out from the
 * shapes' sizes. Settings files, environment switches and a stripped copy of the program cover
 * what depends on its surroundings, and each test that writes a settings file removes it again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "RunProgram.h"
#include "StepText.h"
#include "ZORModelBuilder.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

// The document "model": a 100 x 60 x 10 plate with a hole of radius 5 at (20, 30), a ball of radius
// 10 at (50, 30, 45) in a sub-assembly, and a sketch of one line at z = -8.
class ProgramTest : public testing::Test {
 protected:
  ProgramTest() {
    ZORModelBuilder model;
    // The result is kept because the sketch below goes into the same part as the plate.
    const auto plate = model.AddSolid(
        "Plate",
        shapes::Cut(shapes::Box({}, {100, 60, 10}), shapes::Cylinder({20, 30, 0}, {0, 0, 10}, 5)));
    plate.part.AddSketch("Sketch", {.origin = {0, 0, -8}}).AddLine({0, 0}, {10, 0});
    // The ball is centred on its own origin, and only the sub-assembly's placement takes it to
    // (50, 30, 45). A result there shows that placements are applied along the whole path.
    model.AddSolid("Ball", shapes::Sphere({}, 10), {},
                   &model.Root().AddAssembly("Top:1", ZORMathTransformation({50, 30, 45})));
    model.Document()->Save(ScratchPath("model"));
  }
};

// Checks only what expected names: other keys, and array entries past its end, are ignored. A
// missing key makes at() throw, which fails the test. Numbers may differ by 1e-6; the rest, null
// included, must be equal.
void ExpectAgrees(const json& actual, const json& expected) {
  if (expected.is_object()) {
    for (const auto& [key, value] : expected.items()) ExpectAgrees(actual.at(key), value);
  } else if (expected.is_array()) {
    for (std::size_t i = 0; i < expected.size(); ++i) ExpectAgrees(actual.at(i), expected[i]);
  } else if (expected.is_number()) {
    EXPECT_NEAR(actual.get<double>(), expected.get<double>(), 1e-6);
  } else {
    EXPECT_EQ(actual, expected);
  }
}

TEST_F(ProgramTest, MeasuresAsJson) {
  // For the first pair, the ball's lowest point is at z = 35, so 25 remain above the plate, right
  // under the ball's centre. For an arc the centre stands in, so point2 is (20, 30, 10); with
  // :edge-only the rim counts instead, hypot(80, 30) - 5, or about 80.44. An unbounded line along
  // the sketch passes 8 below the corner at (100, 0, 0). The plate's top has 100 x 60 less the
  // hole's 25 pi, and its perimeter counts the hole's rim. A null demands that the key is there
  // without a value.
  const std::pair<const char*, json> cases[] = {
      {"between model face@50,5,10 face@50,30,55",
       {{"distance", 25},
        {"components", {0, 0, 25}},
        {"point1", {50, 30, 10}},
        {"calculation", "exact"}}},
      {"between model face@50,5,10 face@50,0,5 --exact", {{"distance", 0}, {"angle", 90}}},
      {"between model vertex@100,0,10 edge@20,35,10",
       {{"point2", {20, 30, 10}}, {"angle", nullptr}}},
      {"between model vertex@100,0,10 edge@20,35,10:edge-only",
       {{"distance", std::hypot(80, 30) - 5}}},
      {"between model edge@10,0,10:limit vertex@100,0,0", {{"components", {100, 0, -10}}}},
      {"between model edge@5,0,-8:infinite vertex@100,0,0 --exact", {{"distance", 8}}},
      {"between model face@25,30,5:infinite vertex@100,60,10", {{"distance", std::hypot(80, 30)}}},
      {"between model face@25,30,5:surface-only vertex@100,60,10 --approximate",
       {{"calculation", "approximate"}}},
      // Against a part, the cylinder's axis line stands in its place, and has a tessellation.
      {"between model face@25,30,5 part@50,30,35 --approximate", {{"calculation", "approximate"}}},
      {"between model vertex@0,0,0 vertex@100,60,10 --approximate",
       {{"components", {100, 60, 10}}, {"calculation", "approximate"}}},
      {"between model vertex@0,0,0 face@50,5,10 --max",
       {{"point2", {100, 60, 10}}, {"calculation", "approximate"}}},
      // A sketch's operations print on standard output, which must not spoil the result.
      {"between model body@5,0,-8 vertex@0,60,0", {{"distance", std::hypot(60, 8)}}},
      {"item model vertex@99,59,9",
       {{"type", "point"}, {"centre", {100, 60, 10}}, {"length", nullptr}}},
      {"item model edge@50,0,0",
       {{"type", "edge"}, {"length", 100}, {"radius", nullptr}, {"centre", nullptr}}},
      {"item model edge@20,35,10",
       {{"length", 10 * ZORPI}, {"radius", 5}, {"angle", 360}, {"centre", {20, 30, 10}}}},
      {"item model face@50,5,10",
       {{"type", "surface"},
        {"area", 6000 - 25 * ZORPI},
        {"perimeter", 320 + 10 * ZORPI},
        {"radius", nullptr}}},
      // Seams: the hole's side closes on a line, the ball on a half circle.
      {"item model edge@25,30,5", {{"type", "edge"}, {"length", 10}, {"radius", nullptr}}},
      {"item model edge@60,30,45", {{"length", 10 * ZORPI}, {"radius", 10}}},
      // Inside its matter, the ball's centre is on the ball.
      {"item model body@50,30,45", {{"type", "volume"}, {"volume", 4000 * ZORPI / 3}}},
      {"item model product=Top:1/Ball.1 --exact",
       {{"type", "volume"},
        {"volume", 4000 * ZORPI / 3},
        {"area", 400 * ZORPI},
        {"centre", {50, 30, 45}}}},
  };
  for (const auto& [arguments, expected] : cases) {
    const ProgramRun run = RunProgram(std::string(arguments) + " --json");
    // Set before the assertion, so that a failed run shows what the program printed.
    SCOPED_TRACE(std::string(arguments) + ": " + run.output + run.errors);
    ASSERT_EQ(run.status, 0);
    ExpectAgrees(json::parse(run.output), expected);
  }
}

TEST_F(ProgramTest, PrintsUnitsAndMarksWhatIsApproximate) {
  // The whole text is compared, so the column widths and the absence of empty properties count
  // too.
  EXPECT_EQ(RunProgram("item model edge@50,0,0").output,
            "type         edge\nlength       100 mm\ncalculation  exact\n");
  EXPECT_THAT(RunProgram("between model vertex@0,0,0 vertex@0,0,10 --approximate").output,
              HasSubstr("distance     ~10 mm\n"));
  // Only the instances that carry a shape are listed; the sub-assembly shows as the first part of
  // the ball's path.
  EXPECT_EQ(RunProgram("tree model").output, "Plate.1\nTop:1/Ball.1\n");

  // What stands in for an element is named, as on the panel; the element itself is not.
  const std::pair<const char*, const char*> standIns[] = {
      {"between model edge@20,35,10 vertex@100,60,10", "selection 1  the centre of the arc\n"},
      // The axis runs on past the hole: 8 below the plate, the sketch lies as far from it as
      // its own corner is from the hole's centre.
      {"between model vertex@0,0,-8 face@15,30,5",
       "selection 2  the axis of the cylinder, unbounded\ndistance     36.055513 mm\n"},
      {"between model face@50,5,10:infinite vertex@0,0,0",
       "selection 1  the plane of the face, unbounded\n"},
      {"between model edge@10,0,0:limit vertex@100,60,10",
       "selection 1  the end of the edge nearer the point\n"},
  };
  // In the case of the unbounded axis, the distance from (0, 0) to the axis at (20, 30) is
  // hypot(20, 30), or 36.055513.
  for (const auto& [arguments, line] : standIns) {
    const ProgramRun run = RunProgram(arguments);
    EXPECT_THAT(run.output, HasSubstr(line)) << arguments << run.errors;
    // The first and last occurrence coincide, so just one of the two selections is named. The
    // check before it has made sure that there is one.
    EXPECT_EQ(run.output.find("selection"), run.output.rfind("selection")) << run.output;
  }
  // Nothing is named when the elements themselves are measured, as with :edge-only, nor in JSON,
  // even where the arc's centre stands in.
  for (const char* arguments : {"between model face@50,5,10 face@50,30,55",
                                "between model edge@20,35,10 vertex@0,0,0 --json",
                                "between model edge@20,35,10:edge-only vertex@100,60,10"}) {
    EXPECT_THAT(RunProgram(arguments).output, Not(HasSubstr("selection"))) << arguments;
  }
  EXPECT_THAT(RunProgram("--help").output, HasSubstr("KIND@X,Y,Z"));
  EXPECT_THAT(RunProgram("--help").output, HasSubstr("2 % of the model's size"));
}

// The farthest point of each ball lies 9.5 + 2 from the other's centre, 9.5 from the other ball,
// though the two farthest points lie 13.5 apart.
TEST_F(ProgramTest, TheHelpSaysWhatTheMaximumMeasuresAndItsExampleHolds) {
  ZORModelBuilder balls;
  balls.AddSolid("First", shapes::Sphere({}, 2));
  balls.AddSolid("Second", shapes::Sphere({9.5, 0, 0}, 2));
  balls.Document()->Save(ScratchPath("balls.step"));

  const std::string help = RunProgram("--help").output;
  EXPECT_THAT(help, HasSubstr("13.5"));
  // Searched for word for word, so the help text and this line must change together. The line end
  // belongs to it, so that what follows in the help is the printed result.
  const std::string command = "torrimex between balls.step body@0,0,0 body@9.5,0,0 --max\n";
  const std::size_t example = help.find(command);
  // Without this stop, the arithmetic on the position below would start from npos.
  ASSERT_NE(example, std::string::npos) << help;
  const std::string arguments = command.substr(std::string("torrimex ").size());
  // RunProgram takes only the arguments, so the program's name was cut off above. The line end
  // goes here, or --json would not be on the same line.
  const ProgramRun run = RunProgram(arguments.substr(0, arguments.size() - 1) + " --json");
  ASSERT_EQ(run.status, 0) << run.errors;
  // A maximum is approximate, so the tolerance is much wider than for the exact results.
  EXPECT_NEAR(json::parse(run.output).at("distance").get<double>(), 9.5, 0.01);
  EXPECT_THAT(help.substr(example + command.size()),
              testing::StartsWith("  distance     ~9.5 mm\n"));
}

TEST_F(ProgramTest, TellsItsVersion) {
  const ProgramRun run = RunProgram("--version");
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.output, testing::MatchesRegex("torrimex [0-9]+\\.[0-9]+\n"));
  EXPECT_EQ(run.errors, "");
  EXPECT_THAT(RunProgram("--help").output, HasSubstr("--version"));
}

// The window's libraries take most of a start; a command without a screen loads none of them.
TEST_F(ProgramTest, TheCommandsWithoutAScreenLoadNothingOfTheWindow) {
  namespace fs = std::filesystem;
  // LD_DEBUG=files makes the dynamic loader report each library it handles. LD_DEBUG_OUTPUT is
  // only the start of a file name, to which the loader adds the process number, so the logs get a
  // directory and are read together.
  const fs::path log = ScratchPath("loaded");
  fs::create_directories(log);
  for (const char* arguments : {"--version", "tree model", "item model part@50,30,5 --json"}) {
    SCOPED_TRACE(arguments);
    // Emptied for each command, so that one command's log cannot count for the next.
    fs::remove_all(log);
    fs::create_directories(log);
    {
      // The inner block ends both switches before the logs are read.
      const ScopedSwitch files("LD_DEBUG", "files");
      const ScopedSwitch output("LD_DEBUG_OUTPUT", (log / "run").string());
      EXPECT_EQ(RunProgram(arguments).status, 0);
    }
    std::string loaded;
    for (const fs::directory_entry& file : fs::directory_iterator(log))
      loaded += ReadWholeFile(file.path().string());
    // Shows that the log was written at all; the two checks after it would also pass on an empty
    // text.
    EXPECT_THAT(loaded, HasSubstr("libtorrimex_measure"));
    EXPECT_THAT(loaded, Not(HasSubstr("libQt6")));
    EXPECT_THAT(loaded, Not(HasSubstr("torrimex_window")));
  }
}

// Without its window's module beside it, the program still lists and measures, and `view` says
// what is missing in one line.
TEST_F(ProgramTest, AMissingWindowModuleIsToldInOneLine) {
  namespace fs = std::filesystem;
  const fs::path program = ProgramPath();
  const fs::path libraries = program.parent_path().parent_path() / "lib";
  const fs::path bare = ScratchPath("bare");
  fs::create_directories(bare / "bin");
  fs::create_directories(bare / "lib");
  // Copied, not linked: on Linux a program started through a link sees the path of the link's
  // target, which would lead back to the complete lib directory. The libraries themselves may be
  // links.
  fs::copy_file(program, bare / "bin" / program.filename());
  for (const fs::directory_entry& library : fs::directory_iterator(libraries)) {
    const std::string name = library.path().filename().string();
    if (name.find("torrimex_window") == std::string::npos)
      fs::create_symlink(library.path(), bare / "lib" / name);
  }
  // Does for the bare copy what RunProgram does for the real program. The paths are in single
  // quotes for the shell, and a program ended by a signal gives -1, which equals none of the
  // expected statuses.
  const auto run = [&](const std::string& arguments) {
    const std::string command = "'" + (bare / "bin" / program.filename()).string() + "' " +
                                arguments + " >'" + ScratchPath("bare.out") + "' 2>'" +
                                ScratchPath("bare.err") + "'";
    const int status = std::system(command.c_str());
    return ProgramRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                      ReadWholeFile(ScratchPath("bare.out")),
                      ReadWholeFile(ScratchPath("bare.err"))};
  };
  const std::string model = "'" + ScratchPath("model") + "'";
  // The listing must be the usual one; only then does the failure of `view` say something about
  // the window alone.
  EXPECT_EQ(run("tree " + model).output, "Plate.1\nTop:1/Ball.1\n");
  const ProgramRun view = run("view " + model);
  EXPECT_EQ(view.status, 1);
  EXPECT_EQ(view.output, "");
  EXPECT_THAT(view.errors, HasSubstr("cannot load the window's module"));
  EXPECT_THAT(view.errors, HasSubstr("torrimex_window"));
  EXPECT_EQ(std::ranges::count(view.errors, '\n'), 1);
}

// The options are the user's own file, read when the program starts.
TEST_F(ProgramTest, TakesTheUsersOptionsFromTheirFile) {
  WriteFileAtomically(ScratchPath("approximate.script"),
                      "start between\ncheck KeepState\nchoose ModeOfCalcCombo 2\n"
                      "pick vertex@0,0,0\npick vertex@0,0,10\nok\nprint\n");
  const auto labels = [] {
    const ProgramRun run = RunProgram("play model approximate.script");
    // An ASSERT cannot be used in a lambda that returns a value. If the run fails, parsing its
    // empty output throws and ends the test.
    EXPECT_EQ(run.status, 0) << run.errors;
    return json::parse(run.output).at("measures").at(0).at("labels");
  };
  // Taken before the file exists, this is the default that the option then changes: the same
  // script gives "~10mm" here and "10mm" with CheckTilde at 0.
  EXPECT_EQ(labels(), json::array({"~10mm"}));

  const std::string options = ScratchPath("config/torrimex/MeasureSettings.settings");
  std::filesystem::create_directories(std::filesystem::path(options).parent_path());
  WriteFileAtomically(options, "CheckTilde = 0\n");
  EXPECT_EQ(labels(), json::array({"10mm"}));
  // A later run that reads this configuration directory would lose its tilde too.
  std::filesystem::remove(options);
}

TEST_F(ProgramTest, RefusesInOneLine) {
  // The first 200 bytes keep the start of a document but not its end, so the file is recognised
  // and then fails to read.
  WriteFileAtomically(ScratchPath("cut"), ReadWholeFile(ScratchPath("model")).substr(0, 200));
  // Status 2 goes with arguments or files that cannot be used, and 1 with a measure that is
  // understood but cannot be taken. The model's box is 100 x 60 x 63, from the sketch at z = -8 to
  // the ball's top at 55, with a diagonal of about 132.5; 2 % of that is the 2.65 mm. The point at
  // (20, 30, 5) is on the hole's axis, 5 from the seam, so no edge is near enough.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"", 2, "--help"},
      {"weigh model", 2, "weigh"},
      {"item model", 2, "A is required"},
      {"item model part@0,0,0 --exact --approximate", 2, "excludes"},
      {"tree missing.step", 2, "missing.step: No such file"},
      {"tree .", 2, "directory"},
      {"view missing.step", 2, "missing.step: No such file"},
      {"tree cut", 2, "cut"},
      {"item model face@1,2", 2, "three numbers"},
      {"item model face@1,2,nan", 2, "three numbers"},
      {"item model hole@1,2,3", 2, "KIND is one of"},
      {"item model face@1,2,3:center", 2, "HOW is one of"},
      {"item model product=Plate", 2, "no instance 'Plate'"},
      // The model is some 133 mm across, so a point may lie 2.65 mm from what it selects.
      {"item model face@10000,10000,10000", 2, "the nearest face is 172"},
      {"between model vertex@0,0,0 edge@20,30,5", 2, "the nearest edge is 5 mm away"},
      {"item model vertex@25,30,-8", 2, "the nearest vertex is 8 mm away"},
      {"between model face@50,5,10 face@60,5,10", 1, "the same element"},
      {"between model edge@50,0,0:centre vertex@0,60,0", 1, "a circle or an arc"},
      // Nothing unbounded stands in for these, and the module would measure them as they are.
      {"between model face@50,30,55:infinite vertex@0,60,0", 1, "a line, a plane or a cylinder"},
      {"between model edge@20,35,10:infinite vertex@0,60,0", 1, "a line, a plane or a cylinder"},
      {"between model vertex@0,60,0:infinite face@50,5,10", 1, "a line, a plane or a cylinder"},
      // The tessellation and the maximum distance take no axis, no end and no unbounded form.
      {"between model edge@10,0,0:limit vertex@100,60,10 --approximate", 1, "an edge's end"},
      {"between model edge@10,0,0:limit vertex@100,60,10 --max", 1, "an edge's end"},
      {"between model face@25,30,5 vertex@100,60,10 --approximate", 1, "add :surface-only"},
      {"between model face@25,30,5 vertex@100,60,10 --max", 1, "add :surface-only"},
      {"between model edge@50,0,0:infinite vertex@100,60,10 --max", 1, "leave out :infinite"},
      {"item model edge@50,0,0:infinite", 2, "edge-only, surface-only or whole"},
      {"item model edge@20,35,10:centre", 2, "edge-only, surface-only or whole"},
      {"between model product=Plate.1 product=Top:1 --exact", 1, "exactly"},
      {"between model vertex@0,0,0 face@50,5,10 --max --exact", 1, "exactly"},
  };
  for (const auto& [arguments, status, text] : cases) {
    const ProgramRun run = RunProgram(arguments);
    SCOPED_TRACE(arguments);
    EXPECT_EQ(run.status, status);
    // A refused command leaves standard output empty, so that a script reading it gets no half
    // result.
    EXPECT_EQ(run.output, "");
    EXPECT_THAT(run.errors, HasSubstr(text));
    EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1);
  }
}

// A pipe would keep the program waiting for a writer, and a device would fill its memory.
TEST_F(ProgramTest, RefusesWhatIsNoRegularFile) {
  // The cases below would fail for another reason if the pipe were not there.
  ASSERT_EQ(mkfifo(ScratchPath("pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", ScratchPath("zero.plt"));
  // The check must also hold for files that a script names, by `import` and by `open`, and not
  // only for those on the command line. The third case below uses the pipe as the script itself.
  WriteFileAtomically(ScratchPath("import.script"), "import pipe\n");
  WriteFileAtomically(ScratchPath("open.script"), "open zero.plt\n");
  const std::pair<const char*, int> cases[] = {
      {"tree pipe", 2},
      {"tree zero.plt", 2},
      {"play model pipe", 2},
      {"play model import.script", 2},
      {"play model open.script", 2},
  };
  for (const auto& [arguments, status] : cases) {
    const ProgramRun run = RunProgram(arguments);
    SCOPED_TRACE(arguments);
    EXPECT_EQ(run.status, status);
    EXPECT_THAT(run.errors, HasSubstr(", not a regular file"));
    EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1);
  }
}

TEST(ProgramModelTest, AFileThatTakesLongerThanTheUsersLimitIsRefusedNamingTheSetting) {
  // One assembly of 3,000 instances takes the kernel some seconds.
  WriteFileAtomically(ScratchPath("long.step"), step_text::Store(1, 3000));
  const std::string limit = ScratchPath("config/torrimex/Step.settings");
  std::filesystem::create_directories(std::filesystem::path(limit).parent_path());
  // One second is less than this file needs, so the limit is certain to be passed.
  WriteFileAtomically(limit, "ReadSeconds = 1\n");
  const ProgramRun run = RunProgram("tree long.step");
  // Removed before the checks, so that a failed one cannot leave the limit behind, and because the
  // last run needs the default.
  std::filesystem::remove(limit);
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.errors, HasSubstr("long.step: took longer to read than the limit of 1 s; "
                                    "ReadSeconds in Step.settings raises it"));
  // The same file opens under the default limit, so the refusal came from the setting and not from
  // the content.
  EXPECT_EQ(RunProgram("tree long.step").status, 0);
}

TEST(ProgramModelTest, ANegativeReadingLimitIsWarnedOfAndTheDefaultKept) {
  WriteFileAtomically(ScratchPath("short.step"), step_text::Store(1, 1));
  const std::string limit = ScratchPath("config/torrimex/Step.settings");
  std::filesystem::create_directories(std::filesystem::path(limit).parent_path());
  WriteFileAtomically(limit, "ReadSeconds = -1\n");
  // The value is refused but the file is still read, hence status 0 with a warning.
  const ProgramRun run = RunProgram("tree short.step");
  std::filesystem::remove(limit);
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.errors,
              HasSubstr("Step.settings, line 1: ReadSeconds needs one value from 0 to "));
}

TEST(ProgramModelTest, MeasuresTheExampleThroughItsTurnedSubAssemblies) {
  // The head of a bolt, 45 along the shaft and 32 across it; the shaft is turned by 20 degrees.
  const double turn = 20 * ZORDegreeToRadian;
  const ProgramRun run =
      RunProgram("item " + SourcePath("examples/assembly.step") + " face@31,45,28 --json");
  EXPECT_EQ(run.errors, "");
  // The area is that of a regular hexagon with sides of 7.5, about 146.14. Turning (45, 32) by 20
  // degrees gives about (31.34, 45.46), which is why the point (31, 45, 28) finds this face.
  ExpectAgrees(json::parse(run.output), {{"area", 1.5 * std::sqrt(3) * 7.5 * 7.5},
                                         {"centre",
                                          {45 * std::cos(turn) - 32 * std::sin(turn),
                                           45 * std::sin(turn) + 32 * std::cos(turn), 27.5}}});
}

TEST(ProgramModelTest, MeasuresInMillimetresWhateverTheFileUnit) {
  // The balls of radius 1 at x = 1003 and 1006 units; the selections are in millimetres.
  const std::pair<const char*, double> cases[] = {
      {step_text::kMillimetre, 1}, {step_text::kInch, 25.4}, {step_text::kMetre, 1000}};
  // The same geometry is written in three units and the expected values grow with them: the
  // distance is about 2.16 in millimetres, 54.92 for inches and 2162 for metres.
  for (const auto& [unit, millimetres] : cases) {
    WriteFileAtomically(ScratchPath("row.step"), step_text::Store(1, 2, unit));
    // The point is the first ball's centre, which lies in its matter and so selects the part.
    const std::string first = "part@" + std::to_string(1003 * millimetres) + ",0,0";
    const std::string second =
        "vertex@" + std::to_string(1006 * millimetres) + ",0," + std::to_string(-millimetres);
    const ProgramRun run = RunProgram("between row.step " + first + " " + second + " --json");
    SCOPED_TRACE(std::string(unit) + run.errors);
    ASSERT_EQ(run.status, 0);
    // The only vertex of a ball is its south pole, at (3, 0, -1) from the first ball's centre.
    ExpectAgrees(json::parse(run.output), {{"distance", (std::hypot(3, 1) - 1) * millimetres},
                                           {"point2", {1006 * millimetres, 0, -millimetres}}});
  }
}

// A ball of radius 1 at (5, 5, 5) inside a solid 10 mm cube, as the document "nest".
void SaveNest() {
  ZORModelBuilder model;
  model.AddSolid("Outer", shapes::Box({}, {10, 10, 10}));
  model.AddSolid("Inner", shapes::Sphere({5, 5, 5}, 1));
  model.Document()->Save(ScratchPath("nest"));
}

// Nothing lies between them, and the ball's centre stands for where they meet, in both orders.
TEST(ProgramModelTest, MeasuresASolidInsideAnotherAsTouching) {
  SaveNest();
  struct Case {
    std::string outer;
    std::string inner;
    std::string options;
    bool exactProducts;
    std::string calculation;
  };
  // Two products are measured approximately unless the switch is set; with it the result is exact,
  // whether --exact is given or not. Parts need no switch.
  const Case cases[] = {
      {"product=Outer.1", "product=Inner.1", "", false, "approximate"},
      {"product=Outer.1", "product=Inner.1", "", true, "exact"},
      {"product=Outer.1", "product=Inner.1", "--exact", true, "exact"},
      {"part@0,0,0", "part@5,5,5", "", false, "exact"},
  };
  for (const Case& known : cases) {
    // The optional lets a row go without the switch. It lives for one row, so it covers both
    // orders of the pair and is gone before the next row.
    std::optional<ScopedSwitch> exactProducts;
    if (known.exactProducts) exactProducts.emplace("MEASURE_EXACT_MODE_FOR_PRODUCT");
    for (const std::string& pair :
         {known.outer + " " + known.inner, known.inner + " " + known.outer}) {
      const std::string arguments = "between nest " + pair + " " + known.options + " --json";
      const ProgramRun run = RunProgram(arguments);
      SCOPED_TRACE(arguments + (known.exactProducts ? " for exact products: " : ": ") + run.output +
                   run.errors);
      ASSERT_EQ(run.status, 0);
      const json result = json::parse(run.output);
      EXPECT_EQ(result.at("distance"), 0);
      EXPECT_EQ(result.at("calculation"), known.calculation);
      for (const char* end : {"point1", "point2"}) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(result.at(end).at(i).get<double>(), 5, 1e-3);
      }
    }
  }
}

// A point in the matter of a solid meets it, however near the ball inside it, and a point in the
// ball meets the ball. The pick tolerance is 0.35 mm there.
TEST(ProgramModelTest, APointInASolidSelectsItBeforeASolidNearBy) {
  SaveNest();
  // The ball is a solid of its own and is not cut out of the cube, so the cube keeps its full
  // volume.
  const double cube = 1000;
  const double ball = 4 * ZORPI / 3;
  // The ball reaches up to z = 6, so z = 6.2 is only 0.2 from it and within the tolerance, yet the
  // point is in the cube's matter and selects the cube. The point at z = -0.2 is in no solid and
  // takes the cube as the nearest.
  const std::pair<const char*, double> cases[] = {
      {"part@5,5,3", cube},   {"body@5,5,3", cube},   {"body@5,5,6.2", cube},
      {"part@5,5,5.5", ball}, {"body@5,5,4.5", ball}, {"body@5,5,-0.2", cube},
  };
  for (const auto& [selection, volume] : cases) {
    const ProgramRun run = RunProgram(std::string("item nest ") + selection + " --json");
    SCOPED_TRACE(selection + run.errors);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(json::parse(run.output).at("volume").get<double>(), volume, 1e-6);
  }
}

TEST(ProgramModelTest, OpensAndMeasures9800InstancesInUnder500Megabytes) {
  WriteFileAtomically(ScratchPath("store.step"), step_text::Store(98, 100));
  // `tree` prints one line for each instance: 98 x 100 = 9800.
  EXPECT_EQ(std::ranges::count(RunProgram("tree store.step").output, '\n'), 9800);
  const ProgramRun run = RunProgram("between store.step part@1003,0,0 part@98300,0,0 --json");
  // Between the centres lie 98300 - 1003 = 97297; a radius of 1 at either end leaves 97295.
  ExpectAgrees(json::parse(run.output), {{"distance", 98300 - 1003 - 2}});
#ifndef __SANITIZE_ADDRESS__  // The sanitizer holds freed memory back.
  rusage children{};
  // On Linux ru_maxrss is in kilobytes, and for children it is the peak of the largest one waited
  // for, not their sum. Programs that earlier tests ran in this process count as well.
  getrusage(RUSAGE_CHILDREN, &children);
  EXPECT_LT(children.ru_maxrss, 500'000);
#endif
}

}  // namespace
