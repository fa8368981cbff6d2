/*
 * Reads named sets of integer settings, checks them against the ranges allowed and writes the
 * user's changes back. GetRepository loads the ranges, the defaults and the user's file in that
 * order and keeps the result open. Reads prefer the user's values to the defaults; writes stay in
 * memory until SaveRepository merges them into the file as it then stands. Lines that cannot be
 * used are reported and passed over, while a file that cannot be read makes the repository
 * unavailable or stops it from saving.
 */
#include "ZORSettingRepository.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <system_error>

#include "KeyValueFile.h"
#include "ZORError.h"
#include "ZORSystem.h"
#include "ZORUnicodeString.h"

namespace fs = std::filesystem;

namespace {

// Far beyond any file of settings; a bigger one is no such file.
constexpr std::size_t kMostSettingsBytes = 1 << 20;

// A map does not move its entries when others are added, so the pointers that GetRepository hands
// out last until CloseAll.
std::map<std::string, ZORSettingRepository, std::less<>>& OpenRepositories() {
  static std::map<std::string, ZORSettingRepository, std::less<>> repositories;
  return repositories;
}

// Those whose user file could not be read, so that the user is told once.
std::set<std::string, std::less<>>& UnreadableRepositories() {
  static std::set<std::string, std::less<>> names;
  return names;
}

fs::path UserSettingsDirectory() {
  const char* config = ZORGetEnv("XDG_CONFIG_HOME");
  // A variable that is set but empty counts as unset. Without HOME as well, the path is relative
  // to the current folder.
  if (config != nullptr && *config != '\0') return fs::path(config) / "torrimex";
  const char* home = ZORGetEnv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".config" / "torrimex";
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

void Warn(const std::string& place, const std::string& what) {
  ReportProblem("warning: " + place + ": " + what);
}

// Held while a save reads the file again and replaces it, so that two programs that save at once
// take turns and each keeps what the other wrote. It lies beside the file that is replaced, which
// links from two folders may share. The lock file stays, since taking it away could let a third
// program lock a new one while a second still waits on the old.
class SaveLock {
 public:
  explicit SaveLock(const std::string& settingsFile) {
    const fs::path settings(FileBehind(settingsFile));
    // For "view.settings" the lock file is ".view.settings.lock" in the same folder.
    const fs::path path = settings.parent_path() / ("." + settings.filename().string() + ".lock");
    file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
    if (file_ < 0) Fail(path);
    while (flock(file_, LOCK_EX) != 0) {
      // A signal can interrupt the wait; that is no failure, so the lock is asked for again.
      if (errno != EINTR) Fail(path);
    }
  }
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  // Closing the file releases the lock.
  ~SaveLock() {
    if (file_ >= 0) close(file_);
  }

 private:
  static constexpr mode_t kLockFileMode = 0666;

  [[noreturn]] void Fail(const fs::path& path) {
    // The reason is read first because close may change errno. The file must be closed here, since
    // the destructor does not run for an object whose constructor throws.
    const std::string reason = std::generic_category().message(errno);
    if (file_ >= 0) close(file_);
    file_ = -1;
    throw ZORError("cannot lock " + path.string() + ": " + reason);
  }

  int file_ = -1;
};

template <class Forms>
std::string KeysOf(const Forms& forms) {
  std::string keys;
  for (const auto& [key, form] : forms) keys.append(keys.empty() ? "" : ", ").append(key);
  return keys;
}

// One `key = value` line; no key for a blank line or a comment.
struct SettingLine {
  std::string_view key;
  std::string_view value;
  // True with an empty key marks a malformed line, which readers report instead of passing it over
  // in silence.
  bool isSetting = false;
};

SettingLine ParseLine(std::string_view line) {
  line = Trimmed(line);
  if (line.empty() || line.starts_with('#')) return {};
  const auto equals = line.find('=');
  // Both "= 5" and "width" end here: one has nothing before the sign, the other has no sign.
  if (equals == 0 || equals == std::string_view::npos) return {.isSetting = true};
  return {Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)), true};
}

// One bad word rejects the whole text, but an empty text gives an empty list, not a failure.
std::optional<std::vector<int>> ParseIntegers(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string_view word : SplitWords(text)) {
    const auto number = ParseInteger(word);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

// "LOW..HIGH", or "COUNT*LOW..HIGH" for COUNT values alike; ",VALUE" after it adds a value that
// lies beyond the range.
std::optional<ZORSettingRepository::Range> ParseRange(std::string_view word) {
  const auto comma = word.find(',');
  // Without a comma the span is the whole word. "1..5,9" gives low 1, high 5 and the further value
  // 9.
  const std::string_view span = word.substr(0, comma);
  const auto dots = span.find("..");
  if (dots == std::string_view::npos) return std::nullopt;
  const auto low = ParseInteger(span.substr(0, dots));
  const auto high = ParseInteger(span.substr(dots + 2));
  if (!low || !high || *low > *high) return std::nullopt;
  ZORSettingRepository::Range range{*low, *high, {}};
  if (comma == std::string_view::npos) return range;
  for (const std::string_view other : Split(word.substr(comma + 1), ',')) {
    const auto value = ParseInteger(other);
    if (!value) return std::nullopt;
    range.others.push_back(*value);
  }
  return range;
}

std::optional<std::vector<ZORSettingRepository::Range>> ParseForm(std::string_view text) {
  std::vector<ZORSettingRepository::Range> form;
  for (std::string_view word : SplitWords(text)) {
    int count = 1;
    if (const auto times = word.find('*'); times != std::string_view::npos) {
      const auto parsed = ParseInteger(word.substr(0, times));
      if (!parsed || *parsed < 1) return std::nullopt;
      count = *parsed;
      word.remove_prefix(times + 1);
    }
    const auto range = ParseRange(word);
    if (!range) return std::nullopt;
    form.insert(form.end(), count, *range);
  }
  return form;
}

bool SameRange(const ZORSettingRepository::Range& one, const ZORSettingRepository::Range& other) {
  return one.low == other.low && one.high == other.high && one.others == other.others;
}

// Words a form for a warning: "2*0..9" reads "2 values, each from 0 to 9", while "0..9 1..3" reads
// "2 values, 0 to 9, 1 to 3".
std::string Describe(const std::vector<ZORSettingRepository::Range>& form) {
  const auto range = [](const ZORSettingRepository::Range& range) {
    std::string text = std::to_string(range.low) + " to " + std::to_string(range.high);
    for (const int other : range.others) text += " or " + std::to_string(other);
    return text;
  };
  if (form.size() == 1) return "one value from " + range(form[0]);
  const bool alike =
      std::ranges::all_of(form, [&](const auto& each) { return SameRange(each, form[0]); });
  std::string text = std::to_string(form.size()) + " values, ";
  if (alike) return text + "each from " + range(form[0]);
  for (std::size_t i = 0; i < form.size(); ++i) text += (i == 0 ? "" : ", ") + range(form[i]);
  return text;
}

// The number of values must match exactly, since each is checked against the range at its own
// position.
bool Fits(const std::vector<int>& values, const std::vector<ZORSettingRepository::Range>& form) {
  if (values.size() != form.size()) return false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!form[i].Holds(values[i])) return false;
  }
  return true;
}

std::string FormatLine(std::string_view key, std::span<const int> values) {
  std::string line = std::string(key) + " =";
  for (const int value : values) line.append(" ").append(std::to_string(value));
  return line;
}

}  // namespace

bool ZORSettingRepository::Range::Holds(int value) const {
  return (value >= low && value <= high) || std::ranges::find(others, value) != others.end();
}

ZORSettingRepository::Forms ZORSettingRepository::ReadForms(const std::string& path) {
  Forms forms;
  // With no file there are no forms, and ReadValues then accepts any key with any whole numbers.
  if (!Exists(path)) return forms;
  const std::string content = ReadWholeFile(path, kMostSettingsBytes);
  int number = 0;
  for (const std::string_view text : SplitLines(content).lines) {
    ++number;
    const SettingLine line = ParseLine(text);
    if (!line.isSetting) continue;
    const auto form = ParseForm(line.value);
    if (line.key.empty() || !form) {
      Warn(path + ", line " + std::to_string(number), "expected 'key = COUNT*LOW..HIGH LOW..HIGH'");
      continue;
    }
    // If a key appears twice, the later form replaces the earlier one.
    forms[std::string(line.key)] = *form;
  }
  return forms;
}

// Keeps the values that parse and fit their form. It relies on forms_, which must be filled before
// the call.
ZORSettingRepository::Values ZORSettingRepository::ReadValues(const std::string& path) const {
  Values values;
  if (!Exists(path)) return values;
  const std::string content = ReadWholeFile(path, kMostSettingsBytes);
  const std::vector<std::string_view> texts = SplitLines(content).lines;

  for (std::size_t index = 0; index < texts.size(); ++index) {
    const SettingLine line = ParseLine(texts[index]);
    if (!line.isSetting) continue;
    const std::string place = path + ", line " + std::to_string(index + 1);
    if (line.key.empty()) {
      Warn(place, "expected 'key = value'; the line is passed over");
      continue;
    }
    const std::string key(line.key);
    const auto numbers = ParseIntegers(line.value);
    const auto form = forms_.find(key);
    if (!forms_.empty() && form == forms_.end()) {
      // A misspelt key would otherwise leave the user wondering why the setting does not take.
      Warn(place, "'" + key + "' is no key of this file, and is passed over, but kept in it; its " +
                      "keys are " + KeysOf(forms_));
      continue;
    }
    if (!numbers) {
      Warn(place, key + " holds more than whole numbers; its default is used");
    } else if (form != forms_.end() && !Fits(*numbers, form->second)) {
      Warn(place, key + " needs " + Describe(form->second) + "; its default is used");
    } else {
      values[key] = *numbers;
      // Skips the erase below, which is meant for values that were turned down.
      continue;
    }
    // A bad line also takes away a good value from an earlier line with the same key, so that the
    // default applies as the warning says.
    values.erase(key);
  }
  return values;
}

// Returns the open repository or loads it. Null means that the name is no plain file name, or that
// the ranges or defaults could not be read; the latter is remembered, so it is reported once until
// CloseAll.
ZORSettingRepository* ZORSettingRepository::GetRepository(std::string_view name) {
  auto& open = OpenRepositories();
  if (const auto found = open.find(name); found != open.end()) return &found->second;
  if (!IsPlainFileName(name) || UnreadableRepositories().contains(name)) return nullptr;

  const std::string fileName = std::string(name) + ".settings";
  ZORSettingRepository repository;
  repository.userFile_ = (UserSettingsDirectory() / fileName).string();
  try {
    // The forms come first because reading the defaults and the user's values checks against them.
    repository.forms_ = ReadForms(ResourcePath("settings/" + std::string(name) + ".ranges"));
    repository.defaults_ = repository.ReadValues(ResourcePath("settings/" + fileName));
  } catch (const ZORError& error) {
    ReportProblem(std::string("warning: ") + error.what() + "; these settings are not used");
    UnreadableRepositories().emplace(name);
    return nullptr;
  }
  try {
    repository.stored_ = repository.ReadValues(repository.userFile_);
  } catch (const ZORError& error) {
    // Saving over a file that could not be read could lose what it holds.
    ReportProblem(std::string("warning: ") + error.what() +
                  "; the default settings are used, and changes are not saved");
    repository.userFileRead_ = false;
  }
  // Stored only after loading, so a failure above leaves no half-filled repository behind.
  return &(open[std::string(name)] = std::move(repository));
}

// Invalidates every pointer that GetRepository returned. Names that could not be read are
// forgotten as well, so the next request tries their files again.
void ZORSettingRepository::CloseAll() {
  OpenRepositories().clear();
  UnreadableRepositories().clear();
}

const std::vector<int>* ZORSettingRepository::Find(std::string_view key) const {
  // The order matters: a value of the user's hides the default of the same key.
  for (const Values* values : {&stored_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) return &found->second;
  }
  return nullptr;
}

int ZORSettingRepository::ReadSetting(std::string_view key, std::span<int> values) const {
  const std::vector<int>* found = Find(key);
  if (found == nullptr) return 0;
  // With four values stored and room for three, three are copied and 3 is returned. With fewer
  // stored than there is room for, the rest of the caller's span is left untouched.
  const auto count = std::min(found->size(), values.size());
  std::copy_n(found->begin(), count, values.begin());
  return static_cast<int>(count);
}

// Changes memory only, and does not check the values against the forms. Values that do not fit
// would be turned down with a warning when the saved file is next read.
void ZORSettingRepository::WriteSetting(std::string_view key, std::span<const int> values) {
  stored_[std::string(key)].assign(values.begin(), values.end());
  unsaved_.emplace(key);
}

// New keys go at the end. The byte-order mark and the line ends stay those of the file.
std::string ZORSettingRepository::Content(const std::string& now) const {
  // The lines are views into `now`, which must stay unchanged while the new content is built.
  const TextLines text = SplitLines(now);
  const std::string_view lineEnd = text.lineEnd;
  std::string content(text.byteOrderMark ? kByteOrderMark : "");
  std::set<std::string, std::less<>> placed;
  for (const std::string_view each : text.lines) {
    const SettingLine line = ParseLine(each);
    const auto unsaved = unsaved_.find(line.key);
    // Blank lines, comments, malformed lines and keys without a change are copied as they stand.
    if (line.key.empty() || unsaved == unsaved_.end()) {
      content.append(each).append(lineEnd);
    } else if (placed.insert(*unsaved).second) {
      content.append(FormatLine(line.key, stored_.at(*unsaved))).append(lineEnd);
    }
  }
  for (const std::string& key : unsaved_) {
    if (!placed.contains(key)) content.append(FormatLine(key, stored_.at(key))).append(lineEnd);
  }
  return content;
}

HRESULT ZORSettingRepository::SaveRepository() const {
  // Comes before the check for changes, so such a repository reports failure even with nothing to
  // save.
  if (!userFileRead_) return E_FAIL;
  if (unsaved_.empty()) return S_OK;
  try {
    std::error_code reportedByTheWrite;
    // If the folder cannot be made, opening the lock file in it fails and reports the problem.
    fs::create_directories(fs::path(userFile_).parent_path(), reportedByTheWrite);
    const SaveLock lock(userFile_);
    // Read again under the lock, since another program may have saved after this one loaded. Just
    // the keys in unsaved_ are replaced, so its other changes survive in the file, though stored_
    // does not take them over.
    const std::string now = Exists(userFile_) ? ReadWholeFile(userFile_, kMostSettingsBytes) : "";
    WriteFileAtomically(userFile_, Content(now));
    // Reached only after the write has succeeded; an error thrown earlier keeps the keys for the
    // next attempt.
    unsaved_.clear();
    return S_OK;
  } catch (const ZORError& error) {
    ReportProblem(std::string("the settings were not saved: ") + error.what());
    return E_FAIL;
  }
}
