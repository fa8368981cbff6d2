#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Workspace;

// Plays a user's actions on a workspace, one to a line, through the same input as the window.
class ScriptPlayer {
 public:
  // Gets the rest of its line. What it cannot do, it refuses with a `Refusal` or a `ZORError`.
  using Action = std::function<void(std::string_view arguments)>;
  // Gets what comes before the file name, and the file name.
  using FileAction = std::function<void(std::string_view before, const std::string& file)>;
  using Printer = std::function<void(std::string_view text)>;

  // `print` gets the lines of the action "print", each with its line end.
  ScriptPlayer(Workspace& workspace, Printer print);

  // `usage` is the action's name and then its arguments, such as "save FILE". It takes none when
  // the usage names none, and needs some unless they stand in brackets.
  void AddAction(std::string usage, Action action);
  // For a usage that ends in a file, such as "save FILE" or "export-measure MEASURE FILE". The file
  // name may stand in double quotes, and then hold blanks and '#'. Unquoted, it is the rest of the
  // line, or its last word when other arguments come first; a comment may not follow it there.
  void AddFileAction(std::string usage, FileAction action);

  // Stops at the first line that cannot be carried out, with a `Refusal` that names the script and
  // the line's number. A command that still runs at the end is left running.
  void Play(std::string_view script, const std::string& scriptName = "script") const;

 private:
  struct Entry {
    std::string usage;
    Action action;
    FileAction fileAction;
  };

  // `text` is the whole line, comment and all.
  void PlayLine(std::string_view text) const;
  static void PlayFileAction(const Entry& entry, std::string_view rest);

  std::vector<Entry> entries_;
};

// The whole file, or standard input for "-". Throws a `Refusal`.
std::string ReadScript(const std::string& path);
