#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "RunProgram.h"
#include "ScriptedCommandTest.h"
#include "ZORImportedMeasure.h"
#include "ZORModelBuilder.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

// Each script runs in a process of its own, on two plates 25 mm apart.
class ExchangeActionsTest : public testing::Test {
 protected:
  void SetUp() override {
    ZORModelBuilder model;
    model.AddSolid("Low", shapes::Box({0, 0, 0}, {20, 20, 10}));
    model.AddSolid("High", shapes::Box({0, 0, 35}, {20, 20, 45}));
    model.Document()->Save(ScratchPath("model"));
    const ProgramRun run = Play(
        "start between\ncheck KeepState\npick face@10,10,10\npick face@10,10,35\nok\n"
        "export all.xml\nexport-measure Measure Between.1 MeasureBetween.xml\nsave kept");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.errors, "");
  }

  static ProgramRun Play(const std::string& script) {
    WriteFileAtomically(ScratchPath("script"), script);
    return RunProgram("play model script");
  }
};

TEST_F(ExchangeActionsTest, AKeptDistanceArrivesInAnotherProcess) {
  for (const std::string action : {"import all.xml", "import-measure MeasureBetween.xml"}) {
    const ProgramRun run = Play(action + "\nundo\nredo\nedit 1\ncancel\nupdate\nprint");
    ASSERT_EQ(run.status, 0) << run.errors;
    const json measures = json::parse(run.output).at("measures");
    ASSERT_EQ(measures.size(), 1U);
    EXPECT_EQ(measures[0].at("name"), "Measure Between.1");
    EXPECT_EQ(measures[0].at("state"), static_cast<int>(ZORMeasUpdateState::Locked));
    EXPECT_NEAR(measures[0].at("parameters").at("Length").get<double>(), 0.025, 1e-12);
    EXPECT_EQ(measures[0].at("labels"), json::array({"25mm"}));
  }
}

// The file's measure twice: under its own name without its distance, and sound as "Sound".
std::string WithADamagedTwin(const std::string& text) {
  const std::size_t start = text.find("<feature");
  std::string twin = text.substr(start, text.rfind("</feature>") + 10 - start);
  twin.replace(twin.find("Measure Between.1"), 17, "Sound");
  std::string damaged = text;
  const std::string distance = R"(<attribute name="MDR_DistanceValue" type="double" value="25" />)";
  damaged.erase(damaged.find(distance), distance.size());
  return damaged.insert(damaged.find("</torrimex-exchange>"), twin);
}

// An imported copy is never recomputed, and says so where the measure it came from follows the
// model.
TEST_F(ExchangeActionsTest, AnImportedCopyStaysLockedWhileItsOriginalFollowsAMove) {
  const ProgramRun run = Play("open kept\nimport all.xml\nmove High.1 0,0,10\nupdate\nprint");
  ASSERT_EQ(run.status, 0) << run.errors;
  const json measures = json::parse(run.output).at("measures");
  ASSERT_EQ(measures.size(), 2U);
  const struct {
    int state;
    double length;
  } expected[] = {{static_cast<int>(ZORMeasUpdateState::UpToDate), 0.035},
                  {static_cast<int>(ZORMeasUpdateState::Locked), 0.025}};
  for (std::size_t index = 0; index < measures.size(); ++index) {
    EXPECT_EQ(measures[index].at("state"), expected[index].state) << index;
    EXPECT_NEAR(measures[index].at("parameters").at("Length").get<double>(), expected[index].length,
                1e-12)
        << index;
  }
}

TEST_F(ExchangeActionsTest, WhatFailsIsToldInOneLine) {
  std::string text = ReadWholeFile(ScratchPath("all.xml"));
  WriteFileAtomically(ScratchPath("twin.xml"), WithADamagedTwin(text));
  WriteFileAtomically(ScratchPath("cut.xml"), text.substr(0, text.size() / 2));
  WriteFileAtomically(ScratchPath("damaged.xml"), text.insert(text.find("\"25\"") + 1, "x"));
  std::filesystem::copy(ScratchPath("MeasureBetween.xml"), ScratchPath("m.xml"));
  const struct {
    const char* line;
    int status;
    const char* reason;
  } cases[] = {{"import missing.xml", 2, "missing.xml"},
               {"import cut.xml", 2, "cut.xml: it is no whole XML document (line "},
               {"import m.xml", 2, "no exchange file"},
               {"import damaged.xml", 1, "'Measure Between.1'"},
               {"import twin.xml", 1, "'Measure Between.1' (MDR_DistanceValue is missing)"},
               {"import-measure m.xml", 1, "must hold 'MeasureBetween'"},
               {"import-measure all.xml", 2, "no 'MeasureBetween' and no 'MeasureItem'"},
               {"export missing/all.xml", 1, "missing/all.xml"},
               {"export-measure 1 missing/MeasureBetween.xml", 1, "missing/MeasureBetween.xml"}};
  for (const auto& [line, status, reason] : cases) {
    const ProgramRun run = Play(std::string("open kept\n") + line);
    EXPECT_EQ(run.status, status) << line;
    EXPECT_THAT(run.errors, testing::MatchesRegex("torrimex: script, line 2: [^\n]*\n"));
    EXPECT_THAT(run.errors, HasSubstr(reason));
  }
}

// The reader of a measure's file takes the kind of measure from the file's path. A path that does
// not name it is warned of on export, and refused on import with the rule; renamed, it is read.
TEST_F(ExchangeActionsTest, AMeasuresFileWhosePathDoesNotNameItsKindIsRefusedWithTheRule) {
  const std::string rule =
      "the path of a file that holds a measure 'MeasureBetween' must hold 'MeasureBetween', since "
      "the kind of measure is read from the path";
  const ProgramRun exported = Play("open kept\nexport-measure 1 m1.xml");
  EXPECT_EQ(exported.status, 0);
  EXPECT_EQ(exported.errors,
            "torrimex: m1.xml is written, but cannot be imported under this name: " + rule + "\n");
  std::filesystem::copy(ScratchPath("m1.xml"), ScratchPath("MeasureItem 1.xml"));
  for (const std::string file : {"m1.xml", "MeasureItem 1.xml"}) {
    const ProgramRun run = Play("open kept\nimport-measure \"" + file + "\"\nprint");
    EXPECT_EQ(run.status, 1) << file;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, std::string("torrimex: script, line 2: ")
                              .append(file)
                              .append(" is not imported: ")
                              .append(rule)
                              .append("; rename the file\n"));
  }

  std::filesystem::rename(ScratchPath("m1.xml"), ScratchPath("MeasureBetween m1.xml"));
  const ProgramRun renamed = Play("open kept\nimport-measure \"MeasureBetween m1.xml\"\nprint");
  ASSERT_EQ(renamed.status, 0) << renamed.errors;
  EXPECT_EQ(json::parse(renamed.output).at("measures").size(), 2U);

  // The reader looks for a measure between first.
  const ProgramRun item = Play(
      "open kept\nstart item\ncheck KeepState\npick face@10,10,10\nok\n"
      "export-measure 2 \"MeasureItem of MeasureBetween.xml\"\n"
      "import-measure \"MeasureItem of MeasureBetween.xml\"");
  EXPECT_EQ(item.status, 1);
  EXPECT_THAT(item.errors, HasSubstr("line 7: MeasureItem of MeasureBetween.xml is not imported: "
                                     "the path of a file that holds a measure 'MeasureItem' must "
                                     "hold 'MeasureItem' and not 'MeasureBetween'"));
}

TEST_F(ExchangeActionsTest, AFeatureOfAnotherTypeIsNamedAndTheMeasuresAreImported) {
  const std::string path = ScratchPath("all.xml");
  std::string text = ReadWholeFile(path);
  text.insert(text.find("</torrimex-exchange>"), R"(<feature name="Cut" type="SECTION_RESULT"/>)");
  WriteFileAtomically(ScratchPath("more.xml"), text);
  const ProgramRun run = Play("import more.xml\nprint");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(json::parse(run.output).at("measures").size(), 1U);
  EXPECT_THAT(run.errors, HasSubstr("which holds types that this program does not read: 'Cut' "
                                    "(of type \"SECTION_RESULT\")"));
}

TEST_F(ScriptedCommandTest, TheSoundMeasuresOfADamagedFileAreImported) {
  model.AddSolid("Low", shapes::Box({0, 0, 0}, {20, 20, 10}));
  model.AddSolid("High", shapes::Box({0, 0, 35}, {20, 20, 45}));
  const std::string file = ScratchPath("all.xml");
  Play("start between; check KeepState; pick face@10,10,10; pick face@10,10,35; ok");
  Play("export " + file);
  WriteFileAtomically(file, WithADamagedTwin(ReadWholeFile(file)));
  EXPECT_ANY_THROW(Play("import " + file));
  ASSERT_EQ(Measures().size(), 2U);
  EXPECT_EQ(ZORIAlias_var(LastMeasure())->GetAlias(), "Sound");
  EXPECT_THAT(Values(), AreNear({25, 25}));
}

TEST_F(ExchangeActionsTest, AQuotedFileNameMayHoldBlanksAndHashes) {
  const ProgramRun run = Play(
      "open kept\n"
      "export-measure Measure Between.1 \"MeasureBetween #1 of two.xml\"   # the only measure\n"
      "save \"Teil #2.torrimex\"\nopen \"Teil #2.torrimex\"\n"
      "import-measure \"MeasureBetween #1 of two.xml\"\nprint");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(json::parse(run.output).at("measures").size(), 2U);
  // Read back from files of those names, and from no name cut at a blank or a '#'.
  for (const char* file : {"Teil #2.torrimex", "MeasureBetween #1 of two.xml"})
    EXPECT_TRUE(std::filesystem::exists(ScratchPath(file))) << file;
  for (const char* cut : {"Teil", "\"Teil", "\"MeasureBetween"})
    EXPECT_FALSE(std::filesystem::exists(ScratchPath(cut))) << cut;
}

TEST_F(ScriptedCommandTest, AnImportedMeasureThatIsTakenAnewFollowsTheModel) {
  model.AddSolid("Low", shapes::Box({0, 0, 0}, {20, 20, 10}));
  model.AddSolid("High", shapes::Box({0, 0, 35}, {20, 20, 45}));
  const std::string file = ScratchPath("all.xml");
  Play("start between; check KeepState; pick face@10,10,10; pick face@10,10,35; ok");
  Play("export " + file + "; import " + file);
  EXPECT_TRUE(IsMeasureImported(LastMeasure()));

  Play("edit 2; pick face@10,10,0; pick face@10,10,35; ok");
  EXPECT_FALSE(IsMeasureImported(LastMeasure()));
  Play("move High.1 0,0,5; update");
  EXPECT_THAT(Values(), AreNear({30, 40}));

  Play("undo; undo; undo");
  EXPECT_TRUE(IsMeasureImported(LastMeasure()));
  Play("move High.1 0,0,5; update");
  EXPECT_THAT(Values(), AreNear({30, 25}));
}

}  // namespace
