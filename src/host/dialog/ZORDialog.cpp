/*
 * Keeps the tree of controls, finds their texts in catalogs, works out the grid layout and runs
 * user actions. The constructor enters a control in its parent's list, which holds a reference on
 * it, and FinishDestruction takes it out again. In between, a requested destruction already hides
 * it from GetChildren and so from path searches and layout. Setters go through Change, which calls
 * the one shared observer only when a value differs. User operations go through Operate, which
 * tests reachability, runs the action and then works off delayed destructions.
 */
#include "ZORDialog.h"

#include <algorithm>
#include <span>

#include "ZORMsgCatalog.h"

namespace {

// Never destroyed: controls may still change while static objects are destroyed.
std::function<void()>& ChangeObserver() {
  static auto* const observer = new std::function<void()>;
  return *observer;
}

bool IsDialog(const ZORDialog& control) { return control.GetKind() == ZORDlgKind::Dialog; }

// `names` holds what is still to be matched below `parent`.
void CollectMatches(const ZORDialog& parent, std::span<const std::string_view> names,
                    std::vector<ZORDialog*>& matches) {
  for (ZORDialog* child : parent.GetChildren()) {
    const bool named = child->GetName() == names.front();
    const bool last = names.size() == 1;
    if (named && last) matches.push_back(child);
    // A match on "ResultsFrame" leaves "Angle" for the levels below; a child that does not match
    // passes on both names, so levels may be skipped. A match on the last name keeps that name, so
    // equally named controls nested in it are found too.
    CollectMatches(*child, named && !last ? names.subspan(1) : names, matches);
  }
}

}  // namespace

ZORDialog::ZORDialog(ZORDialog* parent, std::string name, bool visible)
    : ZORCommand(parent, std::move(name)), parent_(parent), visible_(visible) {
  if (parent != nullptr) parent->children_.emplace_back(this);
  NoteChange();
}

std::vector<ZORDialog*> ZORDialog::GetChildren() const {
  std::vector<ZORDialog*> children;
  for (const auto& child : children_) {
    // A doomed child stays in `children_` until FinishDestruction. The result is a separate list,
    // so a caller may add or doom children while walking it.
    if (!child->IsDestructionRequested()) children.push_back(child);
  }
  return children;
}

bool ZORDialog::IsDoomed() const {
  return IsDestructionRequested() || (parent_ && parent_->IsDoomed());
}

std::vector<ZORDialog*> ZORDialog::FindByPath(std::string_view namePath) const {
  const std::vector<std::string_view> names = Split(namePath, '/');
  std::vector<ZORDialog*> matches;
  if (!names.empty()) CollectMatches(*this, names, matches);
  return matches;
}

void ZORDialog::FinishDestruction() {
  if (parent_) {
    std::erase_if(parent_->children_, [this](const auto& child) { return child.Get() == this; });
  }
  NoteChange();
}

const ZORDialog* ZORDialog::GetEnclosingDialog() const {
  const ZORDialog* control = this;
  while (control != nullptr && !IsDialog(*control)) control = control->GetParent();
  return control;
}

std::string ZORDialog::GetResourceFilename(int level) const {
  const ZORMetaClass* type = GetClassMetaObject();
  // Level 0 gives the class itself, level 1 its base. Arriving at ZORDialog gives the empty name
  // that ends the search in GetResourceValue; an override must also become empty at some level, or
  // a missing key would loop forever.
  for (; level > 0 && type != MetaObject(); --level) type = type->Base();
  return type == MetaObject() ? std::string() : type->Name();
}

ZORUnicodeString ZORDialog::GetResourceValue(std::string_view key) const {
  const ZORDialog* dialog = GetEnclosingDialog();
  for (int level = 0; dialog != nullptr; ++level) {
    const std::string catalog = dialog->GetResourceFilename(level);
    if (catalog.empty()) break;
    ZORUnicodeString text = ZORMsgCatalog::BuildMessage(catalog, key);
    // An empty text counts as missing, so the search goes on to the base class.
    if (!text.empty()) return text;
  }
  return {};
}

ZORUnicodeString ZORDialog::GetTitle() const {
  // A title set to an empty text still hides the catalog's.
  return title_ ? *title_ : GetResourceValue(GetName() + ".Title");
}

void ZORDialog::SetTitle(ZORUnicodeString title) {
  Change(title_, std::optional(std::move(title)));
}

ZORUnicodeString ZORDialog::GetTooltip() const { return GetResourceValue(GetName() + ".Tooltip"); }

void ZORDialog::SetIconName(std::string name) { Change(iconName_, std::move(name)); }

void ZORDialog::SetSensitivity(bool sensitive) { Change(sensitive_, sensitive); }

void ZORDialog::SetVisibility(bool visible) {
  if (Change(visible_, visible)) SendNotification(GetVisibilityNotification());
}

bool ZORDialog::IsReachable() const {
  if (!visible_ || !sensitive_ || IsDoomed()) return false;
  // The climb stops at a dialog, so a hidden window above it does not matter; a doomed one does,
  // because IsDoomed climbs to the root.
  return IsDialog(*this) || !parent_ || parent_->IsReachable();
}

void ZORDialog::SetOrientation(ZORDlgOrientation orientation) { Change(orientation_, orientation); }

void ZORDialog::SetCell(const ZORDlgCell& cell) { Change(cell_, std::optional(cell)); }

void ZORDialog::SetVisibleTextWidth(int characters) { Change(textWidth_, characters); }

std::vector<ZORDialog::Placement> ZORDialog::GetLayout() const {
  const bool vertical = orientation_ == ZORDlgOrientation::Vertical;
  std::vector<Placement> layout;
  int nextFree = 0;
  for (ZORDialog* child : GetChildren()) {
    if (!child->visible_ || IsDialog(*child)) continue;
    const ZORDlgCell cell = child->cell_.value_or(ZORDlgCell{});
    layout.push_back({child, cell});
    if (!child->cell_) continue;
    nextFree =
        std::max(nextFree, vertical ? cell.row + cell.rowSpan : cell.column + cell.columnSpan);
  }
  // This needs a second pass, since a child with a cell may come after one without. In a vertical
  // layout with a cell at row 2 spanning 2 rows, `nextFree` is 4 and the children without cells
  // get rows 4, 5 and so on, in column 0.
  for (auto& [child, cell] : layout) {
    if (!child->cell_) (vertical ? cell.row : cell.column) = nextFree++;
  }
  return layout;
}

void ZORDialog::SetChangeObserver(std::function<void()> observer) {
  ChangeObserver() = std::move(observer);
}

void ZORDialog::NoteChange() {
  if (ChangeObserver()) ChangeObserver()();
}

bool ZORDialog::Operate(const std::function<void()>& action) {
  if (!IsReachable()) return false;
  {
    // A listener may work off the queue before the action is through.
    const ZORVar<ZORDialog> held = this;
    action();
  }
  // `held` has been released by now, so it cannot keep a doomed control alive. The control may be
  // gone after this call, so no member may be used below it.
  RunDelayedDestructions();
  return true;
}
