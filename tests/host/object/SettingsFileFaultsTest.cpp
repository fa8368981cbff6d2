#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <tuple>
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

// The between flags that a first start shows: selection names, minimum distance, angle, and the
// distance drawn and shown on the panel.
std::array<int, 36> ShippedBetweenFlags() {
  std::array<int, 36> flags{};
  for (const int index : {0, 1, 2, 6, 10, 13, 15, 16, 19}) flags.at(index) = 1;
  return flags;
}

// What cannot be read costs the user's entries alone: the shipped defaults stand, the user hears
// of it once, and the file is not written over.
TEST_F(SettingsFileFaults, AnUnreadableFileCostsTheUsersEntriesAloneAndIsNotSavedOver) {
  namespace fs = std::filesystem;
  const std::string file = UserFile("Pellindar");
  fs::create_directories(fs::path(file).parent_path());
  const auto largeFile = [&] { WriteFileAtomically(file, std::string((1 << 20) + 1, '#')); };
  const std::tuple<const char*, std::function<void()>, fs::file_type> cases[] = {
      {"it is a directory", [&] { fs::create_directory(file); }, fs::file_type::directory},
      {"it is a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, fs::file_type::fifo},
      {"it is a device", [&] { fs::create_symlink("/dev/null", file); }, fs::file_type::symlink},
      {"larger than 1048576 bytes", largeFile, fs::file_type::regular},
  };
  for (const auto& [reason, make, type] : cases) {
    SCOPED_TRACE(reason);
    ZORSettingRepository::CloseAll();
    fs::remove_all(file);
    make();
    const auto size = fs::symlink_status(file).type() == fs::file_type::regular
                          ? fs::file_size(file)
                          : std::uintmax_t{0};
    std::vector<std::string> problems;
    SetProblemHandler([&](const std::string& text) { problems.push_back(text); });

    auto* settings = ZORSettingRepository::GetRepository("Pellindar");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(ZORSettingRepository::GetRepository("Pellindar"), settings);
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_THAT(problems[0], HasSubstr("Pellindar.settings"));
    EXPECT_THAT(problems[0], HasSubstr(reason));
    EXPECT_THAT(problems[0], HasSubstr("the default settings are used, and changes are not saved"));
    std::array<int, 36> between{};
    EXPECT_EQ(settings->ReadSetting("MeasBtwnCustomisation", between), 36);
    EXPECT_EQ(between, ShippedBetweenFlags());

    // The choice lasts for the run, and the warning already told that it goes no further.
    settings->WriteSetting("MeasBtwnPanelCustomisation", std::array{1, 0, 0, 0, 1});
    EXPECT_EQ(settings->SaveRepository(), E_FAIL);
    EXPECT_EQ(problems.size(), 1U);
    std::array<int, 5> record{};
    EXPECT_EQ(settings->ReadSetting("MeasBtwnPanelCustomisation", record), 5);
    EXPECT_EQ(record, (std::array{1, 0, 0, 0, 1}));
    EXPECT_EQ(fs::symlink_status(file).type(), type);
    if (type == fs::file_type::regular) {
      EXPECT_EQ(fs::file_size(file), size);
    } else if (type == fs::file_type::symlink) {
      EXPECT_EQ(fs::read_symlink(file), "/dev/null");
    }
    fs::remove_all(file);
  }
}

// Files from other editors: a byte-order mark, Windows' or old Macintosh line ends, or a mix. A
// save keeps the mark and the line end of the file.
TEST_F(SettingsFileFaults, AByteOrderMarkAndAnyLineEndAreReadAndKept) {
  std::filesystem::create_directories(ScratchPath("config/torrimex"));
  const std::string mark = "\xEF\xBB\xBF";
  const std::pair<std::string, std::string> cases[] = {
      {"", "\r"}, {"", "\r\n"}, {mark, "\n"}, {mark, "\r"}, {mark, "\r\n"}};
  for (const auto& [start, end] : cases) {
    SCOPED_TRACE(testing::PrintToString(start) + testing::PrintToString(end));
    ZORSettingRepository::CloseAll();
    problem.clear();
    const std::vector<std::string_view> lines = {"MeasArcsCustomisation = 1 0 1 0 1 0 1 0 1 0",
                                                 "# the user's own",
                                                 "MeasBtwnPanelCustomisation = 2 1 1 0 1"};
    const auto joined = [&](const std::vector<std::string_view>& each) {
      std::string text = start;
      for (const std::string_view line : each) text.append(line).append(end);
      return text;
    };
    const std::string text = joined(lines);
    WriteFileAtomically(UserFile("Pellindar"), text);

    auto* settings = ZORSettingRepository::GetRepository("Pellindar");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(problem, "");
    std::array<int, 10> arcs{};
    EXPECT_EQ(settings->ReadSetting("MeasArcsCustomisation", arcs), 10);
    EXPECT_EQ(arcs, (std::array{1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
    std::array<int, 5> record{};
    EXPECT_EQ(settings->ReadSetting("MeasBtwnPanelCustomisation", record), 5);
    EXPECT_EQ(record, (std::array{2, 1, 1, 0, 1}));

    settings->WriteSetting("MeasItemPanelCustomisation", std::array{1, 0, 0, 3, 0});
    ASSERT_EQ(settings->SaveRepository(), S_OK);
    std::vector<std::string_view> saved = lines;
    saved.emplace_back("MeasItemPanelCustomisation = 1 0 0 3 0");
    EXPECT_EQ(ReadWholeFile(UserFile("Pellindar")), joined(saved));
  }
  // Lines may end in different ways in one file.
  ZORSettingRepository::CloseAll();
  WriteFileAtomically(UserFile("Units"), "LENGTH.Unit = 2\r\nANGLE.Unit = 1\rAREA.Unit = 3\n");
  const auto* units = ZORSettingRepository::GetRepository("Units");
  ASSERT_NE(units, nullptr);
  for (const auto& [key, expected] :
       {std::pair{"LENGTH.Unit", 2}, {"ANGLE.Unit", 1}, {"AREA.Unit", 3}}) {
    int value = -1;
    EXPECT_EQ(units->ReadSetting(key, value), 1) << key;
    EXPECT_EQ(value, expected) << key;
  }
}

// A misspelt key would leave the user wondering why the setting does not take; it may also be a
// key of a later version, so it stays.
TEST_F(SettingsFileFaults, AnUnknownKeyIsWarnedOfWithItsLineAndKeptInTheFile) {
  std::filesystem::create_directories(ScratchPath("config/torrimex"));
  const std::string text = "CheckTilde = 0\nCheckTlide = 1\n";
  WriteFileAtomically(UserFile("MeasureSettings"), text);
  auto* settings = ZORSettingRepository::GetRepository("MeasureSettings");
  ASSERT_NE(settings, nullptr);
  EXPECT_THAT(problem, HasSubstr("MeasureSettings.settings, line 2: 'CheckTlide' is no key"));
  EXPECT_THAT(problem, HasSubstr("CheckTilde, CheckUpdateProd"));
  EXPECT_FALSE(settings->IsPresent("CheckTlide"));
  int tilde = 1;
  EXPECT_EQ(settings->ReadSetting("CheckTilde", tilde), 1);
  EXPECT_EQ(tilde, 0);

  settings->WriteSetting("CheckTilde", 1);
  ASSERT_EQ(settings->SaveRepository(), S_OK);
  EXPECT_EQ(ReadWholeFile(UserFile("MeasureSettings")), "CheckTilde = 1\nCheckTlide = 1\n");
}

// A user may keep the settings elsewhere, behind a link; the link stays a link.
TEST_F(SettingsFileFaults, ALinkIsWrittenThroughOrTheSaveIsRefusedButItIsNeverReplaced) {
  namespace fs = std::filesystem;
  const std::string file = UserFile("Pellindar");
  fs::create_directories(fs::path(file).parent_path());
  fs::create_directories(ScratchPath("elsewhere"));
  const std::string line = "MeasBtwnPanelCustomisation = 1 0 0 0 1\n";
  const std::tuple<const char*, std::string, std::string, const char*> cases[] = {
      // What the link leads to, what that holds first, what it holds after the save, or why not.
      {"to a file", ScratchPath("elsewhere/kept.settings"), "# mine\n", ""},
      {"to no file yet", ScratchPath("elsewhere/kept.settings"), "", ""},
      {"to a file through a relative link", "../../elsewhere/kept.settings", "# mine\n", ""},
      {"into a missing folder", ScratchPath("missing/kept.settings"), "", "No such file"},
      {"round in a circle", file, "", "Too many levels of symbolic links"},
  };
  for (const auto& [what, target, before, refusal] : cases) {
    SCOPED_TRACE(what);
    ZORSettingRepository::CloseAll();
    fs::remove_all(ScratchPath("elsewhere/kept.settings"));
    fs::remove(file);
    fs::create_symlink(target, file);
    if (!before.empty()) WriteFileAtomically(ScratchPath("elsewhere/kept.settings"), before);
    problem.clear();

    auto* settings = ZORSettingRepository::GetRepository("Pellindar");
    ASSERT_NE(settings, nullptr);
    settings->WriteSetting("MeasBtwnPanelCustomisation", std::array{1, 0, 0, 0, 1});
    const bool refused = *refusal != '\0';
    EXPECT_EQ(settings->SaveRepository(), refused ? E_FAIL : S_OK);
    ASSERT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(fs::read_symlink(file), target);
    if (refused) {
      EXPECT_THAT(problem, HasSubstr("the settings were not saved"));
      EXPECT_THAT(problem, HasSubstr(refusal));
    } else {
      EXPECT_EQ(problem, "");
      EXPECT_EQ(ReadWholeFile(ScratchPath("elsewhere/kept.settings")), before + line);
    }
  }
}

// Two programs that share the file each save their own changes, and keep the other's; of a key
// that both changed, the later save wins.
TEST_F(SettingsFileFaults, ASaveKeepsWhatAnotherProgramSavedSinceTheFileWasRead) {
  std::filesystem::create_directories(ScratchPath("config/torrimex"));
  const std::string file = UserFile("Pellindar");
  WriteFileAtomically(file, "# the user's own\n");
  // As a program that ended during a save leaves it: it holds no lock.
  WriteFileAtomically(ScratchPath("config/torrimex/.Pellindar.settings.lock"), "");
  auto* settings = ZORSettingRepository::GetRepository("Pellindar");
  ASSERT_NE(settings, nullptr);

  WriteFileAtomically(file,
                      "# the user's own\nMeasBtwnPanelCustomisation = 0 1 1 0 0\n"
                      "MeasItemPanelCustomisation = 2 0 0 3 0\n");
  settings->WriteSetting("MeasBtwnPanelCustomisation", std::array{1, 0, 0, 0, 1});
  ASSERT_EQ(settings->SaveRepository(), S_OK);
  EXPECT_EQ(ReadWholeFile(file),
            "# the user's own\nMeasBtwnPanelCustomisation = 1 0 0 0 1\n"
            "MeasItemPanelCustomisation = 2 0 0 3 0\n");

  // A key saved before is not saved again with what this program last chose.
  WriteFileAtomically(file, "MeasBtwnPanelCustomisation = 2 0 0 0 0\n");
  settings->WriteSetting("MeasArcsCustomisation", std::array{1, 1, 1, 1, 1, 1, 1, 0, 0, 0});
  ASSERT_EQ(settings->SaveRepository(), S_OK);
  EXPECT_EQ(ReadWholeFile(file),
            "MeasBtwnPanelCustomisation = 2 0 0 0 0\n"
            "MeasArcsCustomisation = 1 1 1 1 1 1 1 0 0 0\n");
}

// Programs that save at the same moment take turns, so that none loses what another saved; also
// when some of them reach the file through a link in another folder.
TEST_F(SettingsFileFaults, ProgramsThatSaveAtOnceKeepEachOthersChanges) {
  constexpr int kPrograms = 4;
  constexpr int kSaves = 25;
  std::filesystem::create_directories(ScratchPath("config/torrimex"));
  std::filesystem::create_directories(ScratchPath("linked/torrimex"));
  std::filesystem::create_symlink(UserFile("Shared"),
                                  ScratchPath("linked/torrimex/Shared.settings"));
  std::vector<pid_t> programs;
  for (int program = 0; program < kPrograms; ++program) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child != 0) {
      programs.push_back(child);
      continue;
    }
    if (program % 2 == 1) setenv("XDG_CONFIG_HOME", ScratchPath("linked").c_str(), 1);
    ZORSettingRepository::CloseAll();
    auto* settings = ZORSettingRepository::GetRepository("Shared");
    bool saved = settings != nullptr;
    for (int save = 0; saved && save < kSaves; ++save) {
      settings->WriteSetting("Program" + std::to_string(program) + "." + std::to_string(save), 1);
      saved = settings->SaveRepository() == S_OK;
    }
    _exit(saved ? 0 : 1);
  }
  for (const pid_t child : programs) {
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const auto* settings = ZORSettingRepository::GetRepository("Shared");
  ASSERT_NE(settings, nullptr);
  int kept = 0;
  for (int program = 0; program < kPrograms; ++program) {
    for (int save = 0; save < kSaves; ++save) {
      kept += settings->IsPresent("Program" + std::to_string(program) + "." + std::to_string(save))
                  ? 1
                  : 0;
    }
  }
  EXPECT_EQ(kept, kPrograms * kSaves);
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
