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
  while (std::cin.read(chunk.data(), chunk.size()) || std::cin.gcount() > 0) {
    script.append(chunk.data(), std::cin.gcount());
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
    mark = line.find('#', mark + 1);
  }
  return Trimmed(line.substr(0, mark));
}

}  // namespace

void RefuseLine(const std::string& reason) { throw Refusal(ExitStatus::NoResult, reason); }

FirstWordAndRest SplitFirstWord(std::string_view text) {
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
}

void ScriptPlayer::AddAction(std::string usage, Action action) {
  entries_.push_back({std::move(usage), std::move(action)});
}

void ScriptPlayer::Play(std::string_view script, const std::string& scriptName) const {
  int number = 0;
  for (const std::string_view text : Split(script, '\n')) {
    const std::string place = scriptName + ", line " + std::to_string(++number) + ": ";
    const std::string_view line = WithoutComment(text);
    try {
      if (!line.empty()) PlayLine(line);
    } catch (const Refusal& refusal) {
      throw Refusal(refusal.Status(), place + refusal.what());
    } catch (const ZORError& error) {
      RefuseLine(place + error.what());
    }
  }
}

void ScriptPlayer::PlayLine(std::string_view line) const {
  const auto [name, arguments] = SplitFirstWord(line);
  std::string known;
  for (const Entry& entry : entries_) {
    const auto [entryName, wanted] = SplitFirstWord(entry.usage);
    if (entryName == name) {
      const bool fits = wanted.starts_with('[') || wanted.empty() == arguments.empty();
      if (!fits) RefuseLine("write '" + entry.usage + "'");
      return entry.action(arguments);
    }
    known += (known.empty() ? "" : ", ") + std::string(entryName);
  }
  RefuseLine("there is no action '" + std::string(name) + "'; use one of " + known);
}

std::string ReadScript(const std::string& path) {
  if (path == "-") return ReadStandardInput();
  try {
    return ReadWholeFile(path, kMostScriptBytes);
  } catch (const ZORError& error) {
    throw Refusal(ExitStatus::BadInput, error.what());
  }
}
