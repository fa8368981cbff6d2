/*
 * Reads a script and plays it line by line against a table of actions. The constructor fills the
 * table through the Add functions, and each entry's usage text serves as its name, its argument
 * rule and its help. Play hands a line to PlayLine, which finds the entry by its first word and
 * calls its action, or goes through PlayFileAction when the last argument is a file. Refusals and
 * errors come back to Play, which adds the script's name and line number and stops there; what
 * earlier lines did stays done.
 */
#include "ScriptPlayer.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <utility>

#include "ScriptActions.h"
#include "Selection.h"
#include "ZORError.h"
#include "ZORSystem.h"
#include "ZORUnicodeString.h"

namespace {

constexpr std::string_view kBlanks = " \t";
// A million lines of actions.
constexpr std::size_t kMostScriptBytes = std::size_t{64} << 20;

std::string ReadStandardInput() {
  std::string script;
  std::array<char, 1 << 16> chunk{};
  // The last read usually fills part of the chunk and fails, so the count is asked too; without it
  // the end of the script would be lost. The next read gets nothing and ends the loop.
  while (std::cin.read(chunk.data(), chunk.size()) || std::cin.gcount() > 0) {
    script.append(chunk.data(), std::cin.gcount());
    // Checked after each chunk, so an endless input is stopped at most one chunk past the limit.
    if (script.size() > kMostScriptBytes) {
      throw Refusal(ExitStatus::BadInput, "the script on standard input is larger than " +
                                              std::to_string(kMostScriptBytes) + " bytes");
    }
  }
  return script;
}

// A '#' inside a word belongs to that word: instances and files may have one in their names.
std::string_view WithoutComment(std::string_view line) {
  std::size_t mark = line.find('#');
  while (mark != std::string_view::npos && mark > 0 &&
         kBlanks.find(line[mark - 1]) == std::string_view::npos) {
    // In 'a#1 # note' the first '#' follows a letter and is passed over, the second follows a
    // blank, and 'a#1' is left.
    mark = line.find('#', mark + 1);
  }
  return Trimmed(line.substr(0, mark));
}

}  // namespace

void RefuseLine(const std::string& reason) { throw Refusal(ExitStatus::NoResult, reason); }

FirstWordAndRest SplitFirstWord(std::string_view text) {
  // Without a blank the search gives npos, which min turns into the end of the text; the rest is
  // then empty.
  const std::size_t end = std::min(text.find_first_of(kBlanks), text.size());
  return {text.substr(0, end), Trimmed(text.substr(end))};
}

ZORMathPoint ReadPoint(std::string_view text) {
  const auto point = ParsePoint(text);
  if (!point) RefuseLine("'" + std::string(text) + "' is not three numbers, X,Y,Z");
  return *point;
}

ScriptPlayer::ScriptPlayer(Workspace& workspace, Printer print) {
  AddMouseActions(*this, workspace);
  AddPanelActions(*this);
  AddDocumentActions(*this, workspace, std::move(print));
  AddTreeActions(*this, workspace);
}

// An entry has either an action or a file action, and PlayLine tells them apart by which one is
// empty.
void ScriptPlayer::AddAction(std::string usage, Action action) {
  entries_.push_back({std::move(usage), std::move(action), {}});
}

void ScriptPlayer::AddFileAction(std::string usage, FileAction action) {
  entries_.push_back({std::move(usage), {}, std::move(action)});
}

void ScriptPlayer::Play(std::string_view script, const std::string& scriptName) const {
  int number = 0;
  for (const std::string_view text : Split(script, '\n')) {
    const std::string place = scriptName + ", line " + std::to_string(++number) + ": ";
    try {
      // Blank and comment lines are skipped but still counted. PlayLine gets the line uncut,
      // because a quoted file name may hold a ' #' that is no comment.
      if (!WithoutComment(text).empty()) PlayLine(text);
    } catch (const Refusal& refusal) {
      throw Refusal(refusal.Status(), place + refusal.what());
    } catch (const ZORError& error) {
      // Thrown from inside a handler, this is not caught by the one above, so the place is added
      // once.
      RefuseLine(place + error.what());
    }
  }
}

void ScriptPlayer::PlayLine(std::string_view text) const {
  const auto [name, rest] = SplitFirstWord(Trimmed(text));
  const std::string_view arguments = WithoutComment(rest);
  std::string known;
  for (const Entry& entry : entries_) {
    const auto [entryName, wanted] = SplitFirstWord(entry.usage);
    if (entryName == name) {
      if (entry.fileAction) return PlayFileAction(entry, rest);
      // An action with a plain argument needs one and an action without takes none: 'undo now' and
      // a bare 'pick' are both refused.
      const bool fits = wanted.starts_with('[') || wanted.empty() == arguments.empty();
      if (!fits) RefuseLine("write '" + entry.usage + "'");
      return entry.action(arguments);
    }
    known += (known.empty() ? "" : ", ") + std::string(entryName);
  }
  RefuseLine("there is no action '" + std::string(name) + "'; use one of " + known);
}

void ScriptPlayer::PlayFileAction(const Entry& entry, std::string_view rest) {
  // 'export-measure MEASURE FILE' has three words and wants a text before the file; 'save FILE'
  // has two and does not.
  const bool wantsBefore = SplitWords(entry.usage).size() > 2;
  const auto refuse = [&](const std::string& reason) {
    RefuseLine(reason + (reason.empty() ? "" : "; ") + "write '" + entry.usage + "'");
  };
  std::string_view before;
  std::string_view file;
  // With quotes, 'M1 "a #1.json" # note' gives M1 before the file and 'a #1.json' as the file, and
  // the comment is dropped.
  if (const std::size_t open = rest.find('"'); open != std::string_view::npos) {
    const std::size_t close = rest.find('"', open + 1);
    if (close == std::string_view::npos) refuse("the file name's closing quote is missing");
    if (!WithoutComment(rest.substr(close + 1)).empty())
      refuse("only a comment may follow the quoted file name");
    before = Trimmed(rest.substr(0, open));
    file = rest.substr(open + 1, close - open - 1);
  } else {
    const std::string_view arguments = WithoutComment(rest);
    if (arguments != Trimmed(rest))
      refuse("a comment would cut the file name at its '#'; put the file name in double quotes");
    // Unquoted, the last blank parts the two arguments: 'My gap out.json' gives 'My gap' and
    // 'out.json'. If just a file is wanted, the whole text is its name, blanks included.
    const std::size_t gap = wantsBefore ? arguments.find_last_of(kBlanks) : std::string_view::npos;
    before = gap == std::string_view::npos ? "" : Trimmed(arguments.substr(0, gap));
    file = gap == std::string_view::npos ? arguments : arguments.substr(gap + 1);
  }
  // The second test fails a missing text that is wanted as well as a given one that is not.
  if (file.empty() || before.empty() == wantsBefore) refuse("");
  entry.fileAction(before, std::string(file));
}

std::string ReadScript(const std::string& path) {
  if (path == "-") return ReadStandardInput();
  try {
    return ReadWholeFile(path, kMostScriptBytes);
  } catch (const ZORError& error) {
    throw Refusal(ExitStatus::BadInput, error.what());
  }
}
