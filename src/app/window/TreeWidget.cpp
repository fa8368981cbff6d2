/*
 * Mirrors the document's navigation nodes as tree lines and turns clicks on them into picks by
 * object path. A tree change only marks the lines stale; the next Refresh brings them up to date,
 * from the roots down, and then shows the editor's selection. Children are made and refreshed only
 * under expanded lines, so a closed line can stand for a selected object below it.
 */
#include "TreeWidget.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <map>
#include <set>

#include "Icons.h"
#include "UserAction.h"
#include "ZORDocument.h"
#include "ZORDocumentObject.h"
#include "ZORFrmEditor.h"
#include "ZORIVisProperties.h"
#include "ZORUserInput.h"
#include "ZORXSO.h"

namespace {

// For the nodes that no extension gives an icon, by what their object answers or is a kind of.
constexpr std::pair<const char*, const char*> kIconsByKind[] = {
    {"ZORIProduct", "I_Product"},
    {"ZORIPrtPart", "I_Part"},
    {"ZORIWQTTool", "I_Surface"},
    {"ZORIBodyRequest", "I_Body"},
    {"ZORAxisSystem", "I_AxisSystem"},
    {"ZORIRhuParm", "I_Parameter"},
    {"ZORIContainer", "I_Measures"},
    {"ZORIGeometricalElement", "I_Feature"},
    {"ZORPlot", "I_Curve"}};

// RefreshChildren recognises a line by the address of its node, and RefreshLine compares against
// the icon name to set an icon only when it changes.
struct Line : QTreeWidgetItem {
  explicit Line(ZORNavigNode_var shown) : node(std::move(shown)) {}

  ZORNavigNode_var node;
  std::string icon;
};

// The cast is unchecked: the item must be a Line, which the invisible root is not.
const ZORNavigNode& NodeOf(const QTreeWidgetItem& item) {
  return *static_cast<const Line&>(item).node;
}

// The node's own icon wins, then the first kind that matches, so the order of the table decides
// for an object of several kinds.
std::string IconOf(const ZORNavigNode& node, ZORBaseUnknown& object) {
  if (!node.GetIconName().empty()) return node.GetIconName();
  for (const auto& [kind, icon] : kIconsByKind) {
    if (object.Answers(kind) || object.IsAKindOf(kind)) return icon;
  }
  return {};
}

}  // namespace

TreeWidget::TreeWidget(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setExpandsOnDoubleClick(false);
  setSelectionMode(ExtendedSelection);
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  // Opening a line is what fills in its children.
  connect(this, &QTreeWidget::itemExpanded, [this](QTreeWidgetItem* item) { RefreshLine(*item); });
  connect(this, &QTreeWidget::itemClicked, [](const QTreeWidgetItem* item) {
    const bool adds = QApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    const ZORPathElement_var path = PathOf(item);
    if (!path) return;
    ReportingErrors(
        [&] { ZORUserInput::Click(*path, adds ? ZORModifier::Control : ZORModifier::None); });
  });
}

void TreeWidget::SetEditor(ZORFrmEditor* editor) {
  clear();
  tree_.reset();
  editor_ = editor;
  if (editor == nullptr) return;
  tree_.emplace(*editor->GetDocument());
  AddCallback(&listener_, editor->GetDocument(), ZORDocument::kTreeChangedEvent,
              [this](const ZOREvent&) { stale_ = true; });
  // Another document may have the revision last shown, so the number alone would not force a
  // rebuild.
  stale_ = true;
}

void TreeWidget::SetSelectionMenu(QMenu* menu) {
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, [this, menu](const QPoint& position) {
    const ZORPathElement_var path = PathOf(itemAt(position));
    // A click beside the lines gives an empty path, a vanished object a null one; neither opens
    // the menu.
    if (!path || path->IsEmpty() || editor_->GetRunningCommand() != nullptr) return;
    // A line already selected is not clicked again, so the menu applies to the whole selection.
    if (!editor_->GetCSO()->IsMember(path)) ReportingErrors([&] { ZORUserInput::Click(*path); });
    menu->popup(viewport()->mapToGlobal(position));
  });
}

void TreeWidget::Refresh() {
  if (!editor_) return;
  const std::uint64_t revision = editor_->GetDocument()->GetRevision();
  if (stale_ || revision != shownRevision_) {
    RefreshChildren(*invisibleRootItem(), tree_->GetRoots());
    shownRevision_ = revision;
    stale_ = false;
  }
  ShowSelection();
}

// Lines that stay are kept, so that they stay open.
void TreeWidget::RefreshChildren(QTreeWidgetItem& father,
                                 const std::vector<ZORNavigNode_var>& nodes) {
  const std::set<const ZORNavigNode*> wanted(nodes.begin(), nodes.end());
  // Runs backwards, since a deletion shifts the rows after it.
  for (int row = father.childCount() - 1; row >= 0; --row) {
    if (!wanted.contains(&NodeOf(*father.child(row)))) delete father.child(row);
  }
  int row = 0;
  for (const ZORNavigNode_var& node : nodes) {
    // With lines A, B and nodes B, A, a new B goes in at row 0, A matches at row 1, and the old B,
    // left at row 2, is deleted after the loop.
    if (row == father.childCount() || &NodeOf(*father.child(row)) != node.Get()) {
      father.insertChild(row, new Line(node));
      // Only new top lines start open. An item can be expanded only once it is in the tree.
      father.child(row)->setExpanded(&father == invisibleRootItem());
    }
    RefreshLine(*father.child(row++));
  }
  while (father.childCount() > row) delete father.child(row);
}

void TreeWidget::RefreshLine(QTreeWidgetItem& item) {
  auto& line = static_cast<Line&>(item);
  ZORDocumentObject* object = line.node->GetObject();
  if (object == nullptr) return;
  line.setText(0, QString::fromStdString(line.node->GetText()));
  if (const std::string icon = IconOf(*line.node, *object); icon != line.icon) {
    line.icon = icon;
    line.setIcon(0, IconNamed(icon));
  }
  const bool hidden = GetShowAttribute(object) != ZORShowAttribute::Shown;
  line.setForeground(
      0, palette().brush(hidden ? QPalette::Disabled : QPalette::Active, QPalette::Text));

  const auto children = tree_->GetChildren(*line.node);
  // A closed line may have no child items yet, so the indicator must follow the nodes or it could
  // never be opened.
  line.setChildIndicatorPolicy(children.empty() ? Line::DontShowIndicatorWhenChildless
                                                : Line::ShowIndicator);
  if (line.isExpanded()) RefreshChildren(line, children);
}

// Recurses to the top first, so objects are added from the root down; a null from any ancestor is
// passed on.
ZORPathElement_var TreeWidget::PathOf(const QTreeWidgetItem* item) {
  if (item == nullptr) return MakeRef<ZORPathElement>();
  ZORPathElement_var path = PathOf(item->parent());
  ZORDocumentObject* object = NodeOf(*item).GetObject();
  if (!path || object == nullptr) return nullptr;
  path->AddChildElement(object);
  return path;
}

// The lowest line in sight that lies on the path.
QTreeWidgetItem* TreeWidget::FindLine(const ZORPathElement& path) const {
  QTreeWidgetItem* found = nullptr;
  QTreeWidgetItem* father = invisibleRootItem();
  for (int row = 0; row < father->childCount(); ++row) {
    if (path.IndexOf(NodeOf(*father->child(row)).GetObject()) < 0) continue;
    found = father = father->child(row);
    // With Body closed, the path Part, Body, Pad ends at Body's line.
    if (!found->isExpanded()) break;
    // The loop's increment makes this row 0 of the new father.
    row = -1;
  }
  return found;
}

void TreeWidget::ShowSelection() {
  QList<QTreeWidgetItem*> selected;
  for (const ZORPathElement_var& path : editor_->GetCSO()->GetElements()) {
    if (QTreeWidgetItem* line = FindLine(*path)) selected << line;
  }
  if (selected == selectedItems()) return;
  clearSelection();
  // Selecting from code emits no itemClicked, so this does not pick again.
  for (QTreeWidgetItem* line : selected) line->setSelected(true);
}
