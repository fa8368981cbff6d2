#include "ZORSettingRepository.h"

#include <algorithm>
#include <filesystem>

#include "KeyValueFile.h"
#include "ZORError.h"
#include "ZORSystem.h"
#include "ZORUnicodeString.h"

namespace fs = std::filesystem;

namespace {

std::map<std::string, ZORSettingRepository, std::less<>>& OpenRepositories() {
  static std::map<std::string, ZORSettingRepository, std::less<>> repositories;
  return repositories;
}

fs::path UserSettingsDirectory() {
  const char* config = ZORGetEnv("XDG_CONFIG_HOME");
  if (config != nullptr && *config != '\0') return fs::path(config) / "torrimex";
  const char* home = ZORGetEnv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".config" / "torrimex";
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

}  // namespace

ZORSettingRepository::Values ZORSettingRepository::ReadValues(const std::string& path) {
  if (!Exists(path)) return {};
  try {
    Values values;
    for (const auto& [key, text] : ReadKeyValueFile(path)) {
      for (const std::string_view word : SplitWords(text)) {
        const auto number = ParseInteger(word);
        if (!number) throw ZORError(path + ": a setting holds more than whole numbers");
        values[key].push_back(*number);
      }
    }
    return values;
  } catch (const ZORError& error) {
    ReportProblem(std::string("warning: ") + error.what() + "; the default settings are used");
    return {};
  }
}

ZORSettingRepository* ZORSettingRepository::GetRepository(std::string_view name) {
  auto& open = OpenRepositories();
  if (const auto found = open.find(name); found != open.end()) return &found->second;
  if (!IsPlainFileName(name)) return nullptr;

  const std::string fileName = std::string(name) + ".settings";
  const std::string userFile = (UserSettingsDirectory() / fileName).string();
  if (Exists(userFile) && !Attempt([&] { ReadWholeFile(userFile); })) return nullptr;

  ZORSettingRepository& repository = open[std::string(name)];
  repository.userFile_ = userFile;
  repository.stored_ = ReadValues(userFile);
  repository.defaults_ = ReadValues(ResourcePath("settings/" + fileName));
  return &repository;
}

void ZORSettingRepository::CloseAll() { OpenRepositories().clear(); }

const std::vector<int>* ZORSettingRepository::Find(std::string_view key) const {
  for (const Values* values : {&stored_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) return &found->second;
  }
  return nullptr;
}

int ZORSettingRepository::ReadSetting(std::string_view key, std::span<int> values) const {
  const std::vector<int>* found = Find(key);
  if (found == nullptr) return 0;
  const auto count = std::min(found->size(), values.size());
  std::copy_n(found->begin(), count, values.begin());
  return static_cast<int>(count);
}

void ZORSettingRepository::WriteSetting(std::string_view key, std::span<const int> values) {
  stored_[std::string(key)].assign(values.begin(), values.end());
}

HRESULT ZORSettingRepository::SaveRepository() const {
  std::string content;
  for (const auto& [key, values] : stored_) {
    content.append(key).append(" =");
    for (const int value : values) content.append(" ").append(std::to_string(value));
    content += '\n';
  }
  try {
    std::error_code reportedByTheWrite;
    fs::create_directories(fs::path(userFile_).parent_path(), reportedByTheWrite);
    WriteFileAtomically(userFile_, content);
    return S_OK;
  } catch (const ZORError& error) {
    ReportProblem(std::string("the settings were not saved: ") + error.what());
    return E_FAIL;
  }
}
