/*
 * Checks services that the host builds on: settings that last between runs, the route of problem
 * messages, file access, and the conversion and cutting of text. The tests work in scratch files,
 * and those that set a problem handler reset it through ScopeExit. A failed file access is a
 * ZORError, while text that is no number gives an empty result.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "ZORError.h"
#include "ZORScope.h"
#include "ZORSettingRepository.h"
#include "ZORSystem.h"
#include "ZORUnicodeString.h"

namespace {

TEST(Settings, OnlySavedValuesSurviveARestart) {
  auto* settings = ZORSettingRepository::GetRepository("Trial");
  settings->WriteSetting("Saved", std::array{1, -2});
  ASSERT_EQ(settings->SaveRepository(), S_OK);
  // Written after the save, so it is lost when CloseAll drops the open repositories, which plays
  // the restart here.
  settings->WriteSetting("Unsaved", 5);

  ZORSettingRepository::CloseAll();
  settings = ZORSettingRepository::GetRepository("Trial");
  std::array values{7, 7, 7};
  // The result is the number of values read; the third element has nothing stored for it and keeps
  // its 7.
  EXPECT_EQ(settings->ReadSetting("Saved", values), 2);
  EXPECT_EQ(values, (std::array{1, -2, 7}));
  EXPECT_FALSE(settings->IsPresent("Unsaved"));
}

TEST(Settings, ADamagedEntryGivesAWarningAndCostsItsKeyAlone) {
  std::filesystem::create_directories(ScratchPath("config/torrimex/Unreadable.settings"));
  WriteFileAtomically(ScratchPath("config/torrimex/Trial.settings"), "Good = 1\nBad = 1 x\n");
  std::string warning;
  SetProblemHandler([&](const std::string& text) { warning = text; });
  // Declared after the string, so it runs first and removes the handler while the string it writes
  // to still exists.
  const ScopeExit restore([] { SetProblemHandler({}); });

  EXPECT_TRUE(ZORSettingRepository::GetRepository("Trial")->IsPresent("Good"));
  EXPECT_FALSE(ZORSettingRepository::GetRepository("Trial")->IsPresent("Bad"));
  EXPECT_NE(warning.find("Trial.settings, line 2"), std::string::npos) << warning;
  // What cannot be read costs the user's entries alone.
  ASSERT_NE(ZORSettingRepository::GetRepository("Unreadable"), nullptr);
  EXPECT_NE(warning.find("Unreadable.settings: it is a directory"), std::string::npos) << warning;
}

// An import takes the problems told while it runs as the reason why a measure was refused; what a
// mesh made on need tells of itself must reach the user all the same.
TEST(Problems, AnOperationCollectsItsOwnAndWhatIsAsideReachesTheUser) {
  std::vector<std::string> user;
  std::vector<std::string> operation;
  const ZORProblemHandler earlier =
      SetProblemHandler([&](const std::string& text) { user.push_back(text); });
  const ScopeExit restore([&] { SetProblemHandler(earlier); });
  {
    // While this handler is set, ReportProblem goes to it instead of the user, and
    // ReportProblemAside passes it by. The inner block ends its time before the last report.
    const ZORProblemHandler before =
        SetOperationProblemHandler([&](const std::string& text) { operation.push_back(text); });
    const ScopeExit done([&] { SetOperationProblemHandler(before); });
    ReportProblem("damaged");
    ReportProblemAside("the mesh strays");
  }
  ReportProblem("later");
  EXPECT_EQ(operation, std::vector<std::string>{"damaged"});
  EXPECT_EQ(user, (std::vector<std::string>{"the mesh strays", "later"}));
}

TEST(Files, AFailedReadOrWriteIsAHostError) {
  EXPECT_THROW(ReadWholeFile(ScratchPath("missing")), ZORError);
  WriteFileAtomically(ScratchPath("four"), "1234");
  EXPECT_EQ(ReadWholeFile(ScratchPath("four"), 4), "1234");
  // The limit is inclusive: four bytes pass a limit of 4 and fail one of 3.
  EXPECT_THROW(ReadWholeFile(ScratchPath("four"), 3), ZORError);
  // This source never ends, so reading must stop at some bound even when the caller gives none.
  EXPECT_THROW(ReadWholeFile("/dev/zero"), ZORError);
  EXPECT_THROW(WriteFileAtomically(ScratchPath("missing/file"), "text"), ZORError);
  EXPECT_THROW(WriteFileAtomically(ScratchPath(""), "text"), ZORError);
}

TEST(Text, NumbersConvertWholeOrNotAtAll) {
  EXPECT_EQ(ParseReal(" +1.5e2 "), 150.0);
  for (const char* text : {"", "1,5", "1.5mm", "nan", "1e999", "+-1"}) {
    EXPECT_FALSE(ParseReal(text)) << text;
  }
  EXPECT_EQ(ParseLeadingReal("1.5mm"), 1.5);
  // The number is beyond the 32-bit maximum of 2147483647.
  EXPECT_FALSE(ParseInteger("99999999999"));
  EXPECT_EQ(FormatGeneral(12.3456789), "12.3457");
}

TEST(Text, CutsFallBetweenCharacters) {
  EXPECT_EQ(FirstCharacters("mm²x", 3), "mm²");
  // The ² takes the third and fourth bytes in UTF-8. A cut after three would split it, so the
  // character is left out whole.
  EXPECT_EQ(FirstBytes("mm²x", 3), "mm");
}

}  // namespace
