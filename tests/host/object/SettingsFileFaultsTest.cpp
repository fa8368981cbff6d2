#include <gtest/gtest.h>

#include <filesystem>

#include "TestEnvironment.h"
#include "ZORScope.h"
#include "ZORSettingRepository.h"
#include "ZORSystem.h"

namespace {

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

// A user may edit the file by hand; a line that is no setting costs the file, not the program.
TEST_F(SettingsFileFaults, ALineWithoutAnEqualsSignIsNamedWithItsNumber) {
  std::filesystem::create_directories(ScratchPath("config/torrimex"));
  WriteFileAtomically(UserFile("HandEdited"), "# kept by hand\nShown = 1\nHidden 0\n");
  const auto* settings = ZORSettingRepository::GetRepository("HandEdited");
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->IsPresent("Shown"));
  EXPECT_NE(problem.find("HandEdited.settings, line 3"), std::string::npos) << problem;
}

// The values stay in force for this run, and the user learns that they will not outlive it.
TEST_F(SettingsFileFaults, ASaveThatCannotBeWrittenSaysSoAndKeepsTheValues) {
  auto* settings = ZORSettingRepository::GetRepository("Blocked");
  ASSERT_NE(settings, nullptr);
  settings->WriteSetting("Shown", 4);
  std::filesystem::create_directories(UserFile("Blocked"));

  EXPECT_EQ(settings->SaveRepository(), E_FAIL);
  EXPECT_NE(problem.find("the settings were not saved"), std::string::npos) << problem;
  int shown = 0;
  EXPECT_EQ(settings->ReadSetting("Shown", shown), 1);
  EXPECT_EQ(shown, 4);
}

}  // namespace
