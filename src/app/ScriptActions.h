#pragma once

// The actions that every script has, by family.

#include <string>
#include <string_view>

#include "Refusal.h"
#include "ScriptPlayer.h"
#include "ZORMathPoint.h"

void AddMouseActions(ScriptPlayer& player, Workspace& workspace);
void AddPanelActions(ScriptPlayer& player);
void AddDocumentActions(ScriptPlayer& player, Workspace& workspace, ScriptPlayer::Printer print);

[[noreturn]] void RefuseLine(const std::string& reason);

struct FirstWordAndRest {
  std::string_view word;
  std::string_view rest;
};
FirstWordAndRest SplitFirstWord(std::string_view text);

// Whatever is wrong with an argument, it is the script's line that is refused.
template <class Read>
decltype(auto) ReadArgument(const Read& read) {
  try {
    return read();
  } catch (const Refusal& refusal) {
    RefuseLine(refusal.what());
  }
}

// "X,Y,Z".
ZORMathPoint ReadPoint(std::string_view text);
