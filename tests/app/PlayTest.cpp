/*
 * Runs the program's `play` command on short scripts and checks its exit status, its output and
 * its errors. The fixture saves the document "model" before each of its tests, and Play writes the
 * script to a scratch file and starts the program on both. The tests see a measure only through
 * the JSON line that each `print` writes, so expected rows follow the order of the prints. The
 * bolt test uses no fixture and saves a document of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "RunProgram.h"
#include "ZORModelBuilder.h"
#include "ZORUnicodeString.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

// The document "model": a plate whose top lies at z = 10, and a ball of radius 10 at (50, 30, 45).
class PlayTest : public testing::Test {
 protected:
  // GoogleTest makes a new fixture for each test, so each starts from a newly saved model. The
  // ball's lowest point is at z = 45 - 10 = 35, which is 25 above the plate; most lengths below
  // start from that gap.
  PlayTest() {
    ZORModelBuilder model;
    model.AddSolid("Plate", shapes::Box({}, {100, 60, 10}));
    model.AddSolid("Ball", shapes::Sphere({}, 10), ZORMathTransformation({50, 30, 45}));
    model.Document()->Save(ScratchPath("model"));
  }

  static ProgramRun Play(const std::string& script, const std::string& source = "script") {
    WriteFileAtomically(ScratchPath("script"), script);
    // The source goes into the command line as it is, so "- <script" feeds the same text through
    // standard input, and "missing" names a file that was not written.
    return RunProgram("play model " + source);
  }
};

TEST_F(PlayTest, AKeptMeasureFollowsAMoveAndSurvivesASave) {
  const ProgramRun run = Play(R"(# From the plate to the ball.
start between
check KeepState
pick face@50,5,10
pick face@50,30,55   # the ball
ok
print
move Ball.1 0,0,10
print
update
print
save "kept #1"
open "kept #1"   # with its measure
move Plate.1 0,0,-1
update
print
undo
print
)",
                              "- <script");
  ASSERT_EQ(run.status, 0) << run.errors;
  // One row for each print. The move alone leaves 25mm and sets state 1; the update gives 35mm and
  // state 0. With the plate lowered by 1 in the reopened file the gap is 36. The undo takes back
  // only that last update, so 35mm returns with state 1, as after the first move.
  const struct {
    int state;
    double length;
    const char* label;
  } expected[] = {{0, 0.025, "25mm"},
                  {1, 0.025, "25mm"},
                  {0, 0.035, "35mm"},
                  {0, 0.036, "36mm"},
                  {1, 0.035, "35mm"}};
  const auto lines = Split(Trimmed(run.output), '\n');
  // The loop indexes expected by output line, so a wrong count must stop the test here.
  ASSERT_EQ(lines.size(), std::size(expected));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    const json measures = json::parse(lines[i]).at("measures");
    ASSERT_EQ(measures.size(), 1U);
    EXPECT_EQ(measures[0].at("state"), expected[i].state);
    // Parameters are in metres and labels in millimetres: 0.025 goes with "25mm".
    EXPECT_NEAR(measures[0].at("parameters").at("Length"), expected[i].length, 1e-12);
    EXPECT_EQ(measures[0].at("labels"), json::array({expected[i].label}));
  }
}

// Panel settings that cannot be read cost the user's choices, not the flags that make a label.
TEST_F(PlayTest, AKeptMeasureHasItsLabelWhenThePanelSettingsCannotBeRead) {
  // A directory in the place of the settings file makes reading it fail, whatever rights the test
  // runs with.
  std::filesystem::create_directories(ScratchPath("config/torrimex/Pellindar.settings"));
  const ProgramRun run =
      Play("start between\ncheck KeepState\npick face@50,5,10\npick face@50,30,55\nok\nprint\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(json::parse(run.output).at("measures").at(0).at("labels"), json::array({"25mm"}));
  EXPECT_THAT(run.errors, HasSubstr("Pellindar.settings: it is a directory"));
  // One line end means one warning, though the script runs several actions.
  EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
}

// A bolt's head of radius 8 stands 10 above a plate that a hole of radius 5 goes through, on the
// head's axis. The program and a kept measure, also when it is rebuilt, give the distance from the
// head's axis, which ends at the head's foot, to the hole's rim: hypot(10, 5), and hypot(11, 5)
// once the head has risen by 1.
TEST(PlayRoads, ACylinderAgainstAProductGivesOneValueOnEachRoad) {
  ZORModelBuilder model;
  // The cutting cylinder runs from z = -1 to 11, past both faces of the plate, so the hole goes
  // right through.
  model.AddSolid("Plate", shapes::Cut(shapes::Box({}, {60, 60, 10}),
                                      shapes::Cylinder({30, 30, -1}, {0, 0, 12}, 5)));
  model.AddSolid("Head", shapes::Cylinder({30, 30, 20}, {0, 0, 10}, 8));
  model.Document()->Save(ScratchPath("bolt"));

  // The point lies on the head's side: 30 + 8 = 38 in x, and z = 25 is halfway up from 20 to 30.
  const ProgramRun between = RunProgram("between bolt face@38,30,25 product=Plate.1 --json");
  ASSERT_EQ(between.status, 0) << between.errors;
  const json gap = json::parse(between.output);
  EXPECT_NEAR(gap.at("distance"), std::hypot(10, 5), 1e-9);
  EXPECT_EQ(gap.at("calculation"), "exact");
  const ProgramRun plain = RunProgram("between bolt face@38,30,25 product=Plate.1");
  EXPECT_THAT(plain.output, HasSubstr("the axis of the cylinder"));

  WriteFileAtomically(ScratchPath("script"),
                      "start between\ncheck KeepState\npick face@38,30,25\npick product=Plate.1\n"
                      "ok\nprint\nmove Head.1 0,0,1\nupdate\nprint\n");
  const ProgramRun play = RunProgram("play bolt script");
  ASSERT_EQ(play.status, 0) << play.errors;
  const auto lines = Split(Trimmed(play.output), '\n');
  ASSERT_EQ(lines.size(), 2U);
  // Divided by 1000 because the Length parameter is in metres, while the JSON of `between` above
  // is in millimetres.
  const double expected[] = {std::hypot(10, 5) / 1000, std::hypot(11, 5) / 1000};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const json measure = json::parse(lines[i]).at("measures").at(0);
    EXPECT_EQ(measure.at("state"), 0);
    EXPECT_NEAR(measure.at("parameters").at("Length"), expected[i], 1e-12);
  }
}

// The tree's menu: a measure follows a hidden instance, draws nothing while it is hidden itself,
// and fails with its last value when the instance is deleted, until the delete is undone.
TEST_F(PlayTest, ScriptsHideShowAndDeleteAsTheTreeDoes) {
  // The measure is hidden by its name and shown again by its number, so both ways of naming it are
  // used.
  const ProgramRun run = Play(R"(start between
check KeepState
pick face@50,5,10
pick face@50,30,55   # the ball, 25 above the plate
ok
hide Ball.1
move Ball.1 0,0,10
update
print
show Ball.1
hide Measure Between.1
print
show 1
delete Ball.1
print
undo
print
)");
  ASSERT_EQ(run.status, 0) << run.errors;
  // The second row has no label but still state 0, since hiding does not make a value stale; the
  // third keeps its label in state 2. Labels are JSON text so that a row can hold an empty list.
  const struct {
    int state;
    const char* labels;
  } expected[] = {{0, R"(["35mm"])"}, {0, "[]"}, {2, R"(["35mm"])"}, {0, R"(["35mm"])"}};
  const auto lines = Split(Trimmed(run.output), '\n');
  ASSERT_EQ(lines.size(), std::size(expected));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    const json measure = json::parse(lines[i]).at("measures").at(0);
    EXPECT_EQ(measure.at("state"), expected[i].state);
    // The length is the same in all four rows: the ball was raised by 10 before the first print,
    // and the delete keeps the last value.
    EXPECT_NEAR(measure.at("parameters").at("Length"), 0.035, 1e-12);
    EXPECT_EQ(measure.at("labels"), json::parse(expected[i].labels));
  }
}

TEST_F(PlayTest, PrintsTheKeysOfTheMessagesShown) {
  // The lines end in carriage return and line feed, and the last has no line end at all. The `ok`
  // closes what Customise opened, not the command, since the picks after it are still taken.
  const ProgramRun run = Play(
      "start between\r\nchoose ModeOfCalcCombo 1\r\npress Customise\r\ncheck MaximumDistance\r\n"
      "ok\r\npick face@50,5,10\r\npick face@50,30,55\r\nprint");
  EXPECT_EQ(run.output, "{\"measures\":[],\"messages\":[\"MeasureNotExact\"]}\n") << run.errors;
}

// As `between` refuses such a pair, the command keeps nothing of it, and says why.
TEST_F(PlayTest, OneElementTwiceIsNeitherMeasuredNorKept) {
  // The second pick is either the same face again or the product that the face belongs to.
  for (const char* second : {"face@50,5,10", "product=Plate.1"}) {
    const ProgramRun run = Play(std::string("start between\ncheck KeepState\npick face@50,5,10\n") +
                                "pick " + second + "\nprint\nok\n");
    EXPECT_EQ(run.status, 1) << second;
    EXPECT_EQ(run.output, "{\"measures\":[],\"messages\":[\"MeasureSameElement\"]}\n") << second;
    EXPECT_THAT(run.errors, HasSubstr("line 6: OK cannot be pressed")) << second;
    EXPECT_EQ(RunProgram(std::string("between model face@50,5,10 ") + second).status, 1) << second;
  }
}

TEST_F(PlayTest, APickThatTheCommandIgnoresStopsTheScript) {
  const ProgramRun run = Play(
      "start between\nchoose _RefMeasInputCombo Point only\ntry-pick face@50,5,10\n"
      "pick face@50,5,10\nprint");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_THAT(run.errors, HasSubstr("line 4: the command does not take 'face@50,5,10'"));
}

TEST_F(PlayTest, ALineThatCannotBeCarriedOutStopsTheScript) {
  // Status 1 is for an action that cannot be carried out, and 2 for a file that cannot be read.
  const struct {
    const char* line;
    int status;
    const char* reason;
  } cases[] = {{"jump", 1, "no action 'jump'"},
               {"pick", 1, "write 'pick SELECTION'"},
               {"pick face@1,2", 1, "three numbers"},
               {"pick face@1,2,3:infinite", 1, "no HOW"},
               {"check Nothing", 1, "'Nothing'"},
               {"press CreateGeometry", 1, "greyed out"},
               {"choose ModeOfCalcCombo 7", 1, "no line '7'"},
               {"ok", 1, "OK cannot be pressed"},
               {"undo", 1, "nothing can be undone"},
               {"move Ball.1 0,0,1", 1, "a command is running"},
               {"open missing.step", 2, "missing.step"},
               // The program cannot tell a file name's '#' from a comment's.
               {"save Teil #2.torrimex", 1, "put the file name in double quotes"},
               {"save \"Teil", 1, "closing quote is missing"},
               {"save \"Teil\" 2", 1, "only a comment may follow"},
               {"export-measure \"Teil.xml\"", 1, "write 'export-measure MEASURE FILE'"},
               {"hide Ball", 1, "no instance or measure 'Ball'"},
               {"show Ball.1", 1, "'Ball.1' is shown already"},
               {"delete", 1, "write 'delete NAME'"}};
  for (const auto& [line, status, reason] : cases) {
    const ProgramRun run = Play(std::string("start between\n\n") + line + "\nprint\n");
    EXPECT_EQ(run.status, status) << line;
    EXPECT_EQ(run.output, "") << line;
    // MatchesRegex has to match the whole text, so this also rules out a second line of errors.
    EXPECT_THAT(run.errors, testing::MatchesRegex("torrimex: script, line 3: [^\n]*\n"));
    EXPECT_THAT(run.errors, HasSubstr(reason));
  }
  EXPECT_EQ(Play("", "missing").status, 2);
  // None of the refused `save` lines may have written a file before it was refused.
  EXPECT_FALSE(std::filesystem::exists(ScratchPath("Teil")));
}

TEST_F(PlayTest, AMoveToNoFinitePlaceIsRefused) {
  // No `start` comes first, because a move is refused while a command runs. In the last case each
  // step is finite, but together they reach 3.4e308, beyond the largest double of about 1.8e308.
  const std::pair<const char*, const char*> cases[] = {
      {"move Ball.1 1e400,0,0", "three numbers"},
      {"move Ball.1 0,nan,0", "three numbers"},
      {"move Ball.1 0,0,-inf", "three numbers"},
      {"move Ball.1 1.7e308,0,0\nmove Ball.1 1.7e308,0,0", "beyond any finite place"},
  };
  for (const auto& [lines, reason] : cases) {
    const ProgramRun run = Play(std::string(lines) + "\nprint\n");
    SCOPED_TRACE(lines);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_THAT(run.errors, HasSubstr(reason));
  }
}

}  // namespace
