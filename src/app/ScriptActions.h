#pragma once

// The actions that every script has, by family.

#include <string>
#include <string_view>

#include "Refusal.h"
#include "ScriptPlayer.h"
#include "ZORDocument.h"
#include "ZORDocumentInterfaces.h"
#include "ZORMathPoint.h"

void AddMouseActions(ScriptPlayer& player, Workspace& workspace);
void AddPanelActions(ScriptPlayer& player);
void AddDocumentActions(ScriptPlayer& player, Workspace& workspace, ScriptPlayer::Printer print);
void AddTreeActions(ScriptPlayer& player, Workspace& workspace);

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

// A stored measure by its name, or by its number from 1. Refuses the line with `otherwise`, or with
// a reason of its own when that is empty.
ZORISpecObject_var FindMeasure(const ZORDocument& document, std::string_view name,
                               const std::string& otherwise = {});

// "X,Y,Z".
ZORMathPoint ReadPoint(std::string_view text);
