// What a script does to the open panels. The dialog that was opened last is asked first.

#include <algorithm>

#include "ScriptActions.h"
#include "ZORDlgButtons.h"
#include "ZORDlgDialog.h"
#include "ZORDlgEditor.h"
#include "ZORDlgLists.h"
#include "ZORUnicodeString.h"
#include "ZORUserInput.h"

namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The open dialogs, last opened first. The result is never empty, as the line is refused when no
// dialog is open, so callers need no check of their own.
std::vector<ZORDlgDialog*> DialogsFromTop() {
  std::vector<ZORDlgDialog*> dialogs = ZORDlgDialog::GetOpenDialogs();
  if (dialogs.empty()) RefuseLine("no panel is open; start a command first");
  std::reverse(dialogs.begin(), dialogs.end());
  return dialogs;
}

// Returns the first reachable control of that type and name, from the top dialog down. One that is
// hidden or greyed out does not end the search, so a usable one in a lower dialog is still found;
// it only changes the reason given when the search fails.
template <class Control>
Control& FindControl(std::string_view name, const std::string& kind) {
  bool exists = false;
  for (const ZORDlgDialog* dialog : DialogsFromTop()) {
    for (Control* control : dialog->FindAll<Control>(name)) {
      if (control->IsReachable()) return *control;
      exists = true;
    }
  }
  RefuseLine(exists ? "the " + kind + " " + Quoted(name) + " is hidden or greyed out now"
                    : "the open panel has no " + kind + " " + Quoted(name));
}

// Runs the operation as user input and refuses the line if it returns false. The refusal is thrown
// after Perform has returned, so it does not unwind through the input handling.
void Operate(const std::function<bool()>& operation, const std::string& refusal) {
  bool done = false;
  ZORUserInput::Perform([&] { done = operation(); });
  if (!done) RefuseLine(refusal);
}

void SetCheck(std::string_view name, bool checked) {
  auto& button = FindControl<ZORDlgCheckButton>(name, "check or radio button");
  // A radio button goes off when another one goes on, so 'uncheck' on it gets this refusal.
  Operate([&] { return button.Check(checked); },
          Quoted(name) + " is a radio button; check another one instead");
}

void Press(std::string_view name) {
  for (const ZORDlgDialog* dialog : DialogsFromTop()) {
    // Pressing a radio button means checking it. Reachability is not asked here, because SetCheck
    // looks the control up again and refuses one that is hidden.
    if (dialog->Find<ZORDlgRadioButton>(name)) return SetCheck(name, true);
  }
  auto& button = FindControl<ZORDlgPushButton>(name, "button");
  Operate([&] { return button.Press(); }, Quoted(name) + " cannot be pressed now");
}

// By its text, or by its number from 0.
void Choose(std::string_view arguments) {
  const FirstWordAndRest given = SplitFirstWord(arguments);
  auto& list = FindControl<ZORDlgList>(given.word, "list");
  // A number counts as an index before it counts as text: 'choose List 2' takes the third line,
  // even if some line reads '2'.
  const auto index = ParseInteger(given.rest);
  std::string lines;
  for (const std::string& line : list.GetLines())
    lines += (lines.empty() ? "" : ", ") + Quoted(line);
  // The refusal is put together before the choice is tried, so it quotes the lines as they were at
  // that time.
  Operate([&] { return index ? list.Choose(*index) : list.Choose(given.rest); },
          Quoted(given.word) + " has no line " + Quoted(given.rest) + "; it offers " + lines);
}

void Type(std::string_view arguments) {
  // The first word names the field and the rest is typed, with blanks inside it kept and those
  // around it trimmed. 'type NAME' alone types an empty text.
  const FirstWordAndRest given = SplitFirstWord(arguments);
  auto& editor = FindControl<ZORDlgEditor>(given.word, "field");
  Operate([&] { return editor.Type(std::string(given.rest)); },
          Quoted(given.word) + " does not take " + Quoted(given.rest));
}

// The top one for an empty name.
ZORDlgDialog& FindDialog(std::string_view name) {
  for (ZORDlgDialog* dialog : DialogsFromTop()) {
    if (name.empty() || dialog->GetName() == name) return *dialog;
  }
  RefuseLine("no dialog " + Quoted(name) + " is open");
}

void PressFootButton(std::string_view dialogName, ZORDlgButton which, const std::string& title) {
  ZORDlgDialog& dialog = FindDialog(dialogName);
  // A panel with a single button keeps its work when it is closed.
  if (which == ZORDlgButton::OK && dialog.GetButtons().size() == 1) which = ZORDlgButton::Cancel;
  // The title is the caller's word, so the message still says OK when a single-button panel was
  // sent Cancel. The dialog is looked up by its name but reported by its title.
  Operate([&] { return dialog.Press(which); },
          title + " cannot be pressed now in " + Quoted(dialog.GetTitle()));
}

}  // namespace

void AddPanelActions(ScriptPlayer& player) {
  using Text = std::string_view;
  player.AddAction("check NAME", [](Text name) { SetCheck(name, true); });
  player.AddAction("uncheck NAME", [](Text name) { SetCheck(name, false); });
  player.AddAction("press NAME", Press);
  player.AddAction("choose NAME LINE", Choose);
  player.AddAction("type NAME TEXT", Type);
  // The square bracket makes the argument optional for PlayLine; without it, a bare 'ok' would be
  // refused.
  player.AddAction("ok [DIALOG]", [](Text name) { PressFootButton(name, ZORDlgButton::OK, "OK"); });
  player.AddAction("apply [DIALOG]",
                   [](Text name) { PressFootButton(name, ZORDlgButton::Apply, "Apply"); });
  player.AddAction("cancel [DIALOG]",
                   [](Text name) { PressFootButton(name, ZORDlgButton::Cancel, "Cancel"); });
}
