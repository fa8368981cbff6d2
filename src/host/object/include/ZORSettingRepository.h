#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ZORResult.h"

// Named arrays of integers. The user's lie in "$XDG_CONFIG_HOME/torrimex/<name>.settings", one
// `key = 1 2 3` a line; a key that is not there falls back on "settings/<name>.settings" of the
// resources. A damaged file of the user's gives those defaults and a warning.
class ZORSettingRepository {
 public:
  // Owned by the host. Null when the user's file exists and cannot be read.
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
  // A failure is also reported to the user.
  HRESULT SaveRepository() const;

 private:
  using Values = std::map<std::string, std::vector<int>, std::less<>>;

  static Values ReadValues(const std::string& path);
  const std::vector<int>* Find(std::string_view key) const;

  std::string userFile_;
  Values stored_;
  Values defaults_;
};
