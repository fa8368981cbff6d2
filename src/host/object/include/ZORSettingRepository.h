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
// resources. "settings/<name>.ranges" may give a key's form, `key = COUNT*LOW..HIGH LOW..HIGH`,
// and then names every key that the file may hold.
// A damaged entry costs its key alone: it takes its default, with a warning that names the line.
// So does an unknown key, which a save keeps in the file. A user's file that cannot be read costs
// the user's entries alone: the defaults stand, and the file is not written over.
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

  // Owned by the host. Null for a name that is no plain file name, and, with one warning, when the
  // shipped files of the repository cannot be read.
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
  // Under a lock, reads the user's file again and puts the keys written since the last save into
  // it, so that what another program saved in between stays; every other line stays as it is,
  // comments and damaged entries among them. A file behind a symbolic link is written through it.
  // A failure is also reported to the user, except for a file that could not be read at first,
  // whose warning said that nothing would be saved.
  HRESULT SaveRepository() const;

 private:
  using Values = std::map<std::string, std::vector<int>, std::less<>>;
  using Forms = std::map<std::string, std::vector<Range>, std::less<>>;

  static Forms ReadForms(const std::string& path);
  // Warns of each damaged entry and unknown key.
  Values ReadValues(const std::string& path) const;
  const std::vector<int>* Find(std::string_view key) const;
  // The file as it is now, with the lines of the unsaved keys replaced.
  std::string Content(const std::string& now) const;

  std::string userFile_;
  bool userFileRead_ = true;  // false when it could not be read; it is then never saved over
  Forms forms_;
  Values stored_;
  Values defaults_;
  // Written since the last save; a save empties it.
  mutable std::set<std::string, std::less<>> unsaved_;
};
