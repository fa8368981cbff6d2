#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

#include "TestEnvironment.h"
#include "ZORScope.h"
#include "ZORSettingRepository.h"
#include "ZORSystem.h"

namespace {

using testing::HasSubstr;

class SettingsFileFaults : public testing::Test {
 protected:
  SettingsFileFaults() {
    SetProblemHandler([this](const std::string& text) { problem = text; });
  }
  ~SettingsFileFaults() override {
    SetProblemHandler({});
    ZORSettingRepository::CloseAll();
  }

  static std::string UserFile(const std::string& name) {
    return ScratchPath("config/torrimex/" + name + ".settings");
  }

  std::string problem;
};

// A user may edit the file by hand; a line that is no setting costs that line, not the others.
TEST_F(SettingsFileFaults, ALineWithoutAnEqualsSignIsNamedWithItsNumber) {
  std::filesystem::create_directories(ScratchPath("config/torrimex"));
  WriteFileAtomically(UserFile("HandEdited"), "# kept by hand\nShown = 1\nHidden 0\n");
  const auto* settings = ZORSettingRepository::GetRepository("HandEdited");
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->IsPresent("Shown"));
  EXPECT_NE(problem.find("HandEdited.settings, line 3"), std::string::npos) << problem;
}

// Each damaged entry is named by its line and takes its default; the good ones stand, and a save
// rewrites only the line of the key it changed.
TEST_F(SettingsFileFaults, ADamagedEntryCostsItsKeyAloneAndASaveKeepsTheOtherLines) {
  std::filesystem::create_directories(ScratchPath("config/torrimex"));
  const std::string flags35 =
      " 1 1 1 0 0 0 1 0 0 0 1 0 0 1 0 1 1 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
  const std::string lines[] = {
      "# the user's own",
      "MeasBtwnCustomisation =" + flags35 + " 7",  // a flag of 7
      "MeasItemPanelCustomisation = 2 1 1 4 0",
      "MeasBtwnPanelCustomisation = 1 x 0 0 1",
      "MeasArcsCustomisation = 1 1 1",  // 3 of 10 flags
      "MeasItemCustomisation =" + flags35 + " -1",
      "Hidden 0",
      "MeasBtwnPanelCustomisation = 3 0 0 0 1",  // a mode past fan
  };
  std::string file;
  for (const std::string& line : lines) file += line + "\n";
  WriteFileAtomically(UserFile("Pellindar"), file);
  std::vector<std::string> problems;
  SetProblemHandler([&](const std::string& text) { problems.push_back(text); });

  auto* settings = ZORSettingRepository::GetRepository("Pellindar");
  ASSERT_NE(settings, nullptr);
  ASSERT_EQ(problems.size(), 6U) << testing::PrintToString(problems);
  const std::array damagedLines{2, 4, 5, 6, 7, 8};
  for (std::size_t i = 0; i < damagedLines.size(); ++i) {
    EXPECT_THAT(problems[i],
                HasSubstr("Pellindar.settings, line " + std::to_string(damagedLines[i])));
  }
  EXPECT_THAT(problems[0], HasSubstr("36 values, each from 0 to 1"));

  std::array<int, 5> record{};
  EXPECT_EQ(settings->ReadSetting("MeasItemPanelCustomisation", record), 5);
  EXPECT_EQ(record, (std::array{2, 1, 1, 4, 0}));
  EXPECT_FALSE(settings->IsPresent("MeasBtwnPanelCustomisation"));
  EXPECT_FALSE(settings->IsPresent("MeasArcsCustomisation"));
  // The shipped defaults stand in for a damaged entry that has them.
  std::array<int, 36> between{};
  EXPECT_EQ(settings->ReadSetting("MeasBtwnCustomisation", between), 36);
  EXPECT_EQ(between[8], 0);
  EXPECT_EQ(between[15], 1);

  settings->WriteSetting("MeasBtwnPanelCustomisation", std::array{0, 1, 2, 0, 1});
  settings->WriteSetting("MeasArcsCustomisation", std::array{1, 0});
  ASSERT_EQ(settings->SaveRepository(), S_OK);
  std::string expected;
  for (const std::string& line :
       {lines[0], lines[1], lines[2], std::string("MeasBtwnPanelCustomisation = 0 1 2 0 1"),
        std::string("MeasArcsCustomisation = 1 0"), lines[5], lines[6]})
    expected += line + "\n";
  EXPECT_EQ(ReadWholeFile(UserFile("Pellindar")), expected);
}

// Out of range, a unit would silently fall back on millimetres.
TEST_F(SettingsFileFaults, AUnitOutOfItsListIsADamagedEntry) {
  std::filesystem::create_directories(ScratchPath("config/torrimex"));
  WriteFileAtomically(UserFile("Units"), "LENGTH.Unit = 99\nANGLE.Unit = 1\n");
  const auto* settings = ZORSettingRepository::GetRepository("Units");
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->IsPresent("LENGTH.Unit"));
  EXPECT_TRUE(settings->IsPresent("ANGLE.Unit"));
  EXPECT_THAT(problem,
              HasSubstr("Units.settings, line 1: LENGTH.Unit needs one value from 0 to 4"));
}

// The item panel's input type has no 7 or 8, but 9 for a panel that had no selector.
TEST_F(SettingsFileFaults, AnInputTypeThatNoSelectorHasIsADamagedEntry) {
  std::filesystem::create_directories(ScratchPath("config/torrimex"));
  for (const auto& [type, damaged] : {std::pair{6, false}, {7, true}, {8, true}, {9, false}}) {
    WriteFileAtomically(UserFile("Pellindar"),
                        "MeasItemPanelCustomisation = " + std::to_string(type) + " 0 1 3 0\n");
    ZORSettingRepository::CloseAll();
    problem.clear();
    const auto* settings = ZORSettingRepository::GetRepository("Pellindar");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->IsPresent("MeasItemPanelCustomisation"), !damaged) << type;
    EXPECT_EQ(problem.find("0 to 6 or 9") != std::string::npos, damaged) << problem;
  }
}

// What cannot be read is not written over either, and the user hears of it once.
TEST_F(SettingsFileFaults, AnUnreadableFileIsWarnedOnceAndNotSavedOver) {
  std::filesystem::create_directories(UserFile("Blocked"));
  int warnings = 0;
  SetProblemHandler([&](const std::string& text) {
    ++warnings;
    EXPECT_THAT(text, HasSubstr("Blocked.settings: it is a directory, not a regular file"));
  });
  EXPECT_EQ(ZORSettingRepository::GetRepository("Blocked"), nullptr);
  EXPECT_EQ(ZORSettingRepository::GetRepository("Blocked"), nullptr);
  EXPECT_EQ(warnings, 1);
}

// The values stay in force for this run, and the user learns that they will not outlive it.
TEST_F(SettingsFileFaults, ASaveThatCannotBeWrittenSaysSoAndKeepsTheValues) {
  auto* settings = ZORSettingRepository::GetRepository("Hindered");
  ASSERT_NE(settings, nullptr);
  settings->WriteSetting("Shown", 4);
  std::filesystem::create_directories(UserFile("Hindered"));

  EXPECT_EQ(settings->SaveRepository(), E_FAIL);
  EXPECT_NE(problem.find("the settings were not saved"), std::string::npos) << problem;
  int shown = 0;
  EXPECT_EQ(settings->ReadSetting("Shown", shown), 1);
  EXPECT_EQ(shown, 4);
}

}  // namespace
