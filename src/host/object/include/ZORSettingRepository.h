#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ZORResult.h"

// Named arrays of integers. The user's lie in "$XDG_CONFIG_HOME/torrimex/<name>.settings", one
// `key = 1 2 3` a line; a key that is not there falls back on "settings/<name>.settings" of the
// resources. "settings/<name>.ranges" may give a key's form, `key = COUNT*LOW..HIGH LOW..HIGH`.
// A damaged entry costs its key alone: it takes its default, with a warning that names the line.
class ZORSettingRepository {
 public:
  // The values that one entry may take.
  struct Range {
    int low;
    int high;
    // Values beyond `low` to `high` that the entry may also take.
    std::vector<int> others;

    bool Holds(int value) const;
  };

  // Owned by the host. Null, with one warning, when the user's file exists and cannot be read.
  static ZORSettingRepository* GetRepository(std::string_view name);
  // Drops what has not been saved; repositories handed out earlier become invalid.
  static void CloseAll();

  bool IsPresent(std::string_view key) const { return Find(key) != nullptr; }
  // Returns how many values were read; the others keep what the caller put there.
  int ReadSetting(std::string_view key, std::span<int> values) const;
  int ReadSetting(std::string_view key, int& value) const { return ReadSetting(key, {&value, 1}); }
  // Every reader sees the new values at once; they last beyond the process once saved.
  void WriteSetting(std::string_view key, std::span<const int> values);
  void WriteSetting(std::string_view key, int value) { WriteSetting(key, {&value, 1}); }
  // Keeps the lines of the user's file that hold no key written since, comments and damaged
  // entries among them. A failure is also reported to the user.
  HRESULT SaveRepository() const;

 private:
  using Values = std::map<std::string, std::vector<int>, std::less<>>;
  using Forms = std::map<std::string, std::vector<Range>, std::less<>>;

  static Forms ReadForms(const std::string& path);
  // Warns of each damaged entry. `lines` gets the file's lines, when it is given.
  Values ReadValues(const std::string& path, std::vector<std::string>* lines) const;
  const std::vector<int>* Find(std::string_view key) const;
  std::string Content() const;

  std::string userFile_;
  Forms forms_;
  Values stored_;
  Values defaults_;
  std::vector<std::string> lines_;  // of the user's file, as read
  std::set<std::string, std::less<>> written_;
};
