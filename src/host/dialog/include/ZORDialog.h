#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ZORCommand.h"
#include "ZORUnicodeString.h"

// What a control looks like. Each kind is the class of that name: `Combo` is a `ZORDlgCombo`.
enum class ZORDlgKind {
  Window,
  Dialog,
  Frame,
  Label,
  Separator,
  PushButton,
  CheckButton,
  RadioButton,
  Combo,
  SelectorList,
  Editor,
  ContextualMenu,
  PushItem,
};

// Whether a change that the program makes is told to the listeners, as a user's change is.
enum class ZORDlgNotify { No, Yes };

enum class ZORDlgOrientation { Vertical, Horizontal };
enum class ZORDlgAlignment { Fill, Left, Center, Right };

// The place of a control in the grid of its parent, counted from 0.
struct ZORDlgCell {
  int row = 0;
  int column = 0;
  int rowSpan = 1;
  int columnSpan = 1;
  ZORDlgAlignment alignment = ZORDlgAlignment::Fill;

  bool operator==(const ZORDlgCell&) const = default;
};

// The base of every control. Controls form a tree that needs no screen; a window only mirrors it.
//
// A parent holds a reference on each child, so make a control with `Add` or `MakeRef`, never with
// `new` or on the stack. It goes with its parent, or earlier through `RequestDelayedDestruction`.
//
// Setters are the program's. The operations named after a user's action (`Press`, `Check`,
// `Choose`, `Type`) are refused, with `false`, by a control that the user could not reach;
// otherwise they notify and then run the delayed destructions, which may free the control itself.
class ZORDialog : public ZORCommand {
  ZOR_CLASS(ZORDialog, ZORCommand)

  struct Placement {
    ZORDialog* control;
    ZORDlgCell cell;
  };

  virtual ZORDlgKind GetKind() const = 0;

  // The tree.

  // Makes the child `T(this, arguments...)`.
  template <class T, class... Arguments>
  T* Add(Arguments&&... arguments) {
    return MakeRef<T>(this, std::forward<Arguments>(arguments)...).Get();
  }
  ZORDialog* GetParent() const { return parent_.Get(); }
  // Oldest first, without the doomed ones.
  std::vector<ZORDialog*> GetChildren() const;
  // Whether the destruction of this control, or of one above it, has been requested.
  bool IsDoomed() const;

  // The descendants of class `T` that a path such as "ResultsFrame/Angle" leads to, in the order of
  // the tree. Each name may lie at any depth below the one before it. Doomed controls are skipped.
  template <class T = ZORDialog>
  std::vector<T*> FindAll(std::string_view namePath) const {
    std::vector<T*> found;
    for (ZORDialog* control : FindByPath(namePath)) {
      if (auto* typed = dynamic_cast<T*>(control)) found.push_back(typed);
    }
    return found;
  }
  // The first of them, or null.
  template <class T = ZORDialog>
  T* Find(std::string_view namePath) const {
    const std::vector<T*> found = FindAll<T>(namePath);
    return found.empty() ? nullptr : found.front();
  }

  // Texts. None is ever a key: what no catalog holds is empty.

  // The catalog of this class at level 0 and those of its bases above; empty past the last.
  virtual std::string GetResourceFilename(int level) const;
  // The text of a key in the catalogs of the dialog that this control is, or lies in.
  ZORUnicodeString GetResourceValue(std::string_view key) const;
  // The title that was set, else the text of "<name>.Title".
  virtual ZORUnicodeString GetTitle() const;
  void SetTitle(ZORUnicodeString title);
  // The text of "<name>.Tooltip".
  ZORUnicodeString GetTooltip() const;
  // Names the resource "icons/<name>.svg"; empty for no icon.
  const std::string& GetIconName() const { return iconName_; }
  void SetIconName(std::string name);

  // State. The getters give the control's own; frames above it may still hide or disable it.

  bool IsSensitive() const { return sensitive_; }
  virtual void SetSensitivity(bool sensitive);
  bool IsVisible() const { return visible_; }
  // Every change is notified.
  void SetVisibility(bool visible);
  static constexpr std::string_view GetVisibilityNotification() { return "Visibility"; }
  // Whether the user can operate it: it is not doomed, and it is visible and sensitive like all
  // that lies between it and its dialog, that dialog included.
  bool IsReachable() const;

  // Layout.

  // Children without a cell follow each other in this direction, after those that have one.
  void SetOrientation(ZORDlgOrientation orientation);
  void SetCell(const ZORDlgCell& cell);
  // Where the visible children stand. Dialogs among them are windows of their own and left out.
  std::vector<Placement> GetLayout() const;
  // The least number of characters that a list or an editor should show; 0 when any will do.
  int GetVisibleTextWidth() const { return textWidth_; }
  void SetVisibleTextWidth(int characters);

  // For a mirror.

  // Called at each change, maybe from a constructor: it should only schedule a later refresh.
  static void SetChangeObserver(std::function<void()> observer);

 protected:
  ZORDialog(ZORDialog* parent, std::string name, bool visible = true);

  static void NoteChange();
  template <class Value>
  static bool Change(Value& member, Value value) {
    if (member == value) return false;
    member = std::move(value);
    NoteChange();
    return true;
  }
  // Runs `action` as the user's, when the control is reachable.
  bool Operate(const std::function<void()>& action);

  void FinishDestruction() override;

 private:
  std::vector<ZORDialog*> FindByPath(std::string_view namePath) const;
  // The nearest dialog at or above this control, or null.
  const ZORDialog* GetEnclosingDialog() const;

  ZORWeak<ZORDialog> parent_;
  std::vector<ZORVar<ZORDialog>> children_;
  std::optional<ZORUnicodeString> title_;
  std::string iconName_;
  std::optional<ZORDlgCell> cell_;
  ZORDlgOrientation orientation_ = ZORDlgOrientation::Vertical;
  int textWidth_ = 0;
  bool sensitive_ = true;
  bool visible_;
};
