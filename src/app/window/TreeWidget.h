#pragma once

#include <QTreeWidget>
#include <optional>
#include <vector>

#include "ZORFeatureTree.h"
#include "ZORPathElement.h"

class ZORFrmEditor;

// The feature tree of an editor's document. A click on a line is a pick of its object.
class TreeWidget : public QTreeWidget {
 public:
  explicit TreeWidget(QWidget* parent = nullptr);

  // Null empties the tree. The editor is not kept alive, and must be let go of before it dies.
  void SetEditor(ZORFrmEditor* editor);
  // Opens when the right button is clicked on a line, which is selected first.
  void SetSelectionMenu(QMenu* menu);
  // Follows the document and the editor's selection; cheap while neither has changed.
  void Refresh();
  // The path of the objects from the top line down to this one; empty when one of them is gone.
  static ZORPathElement_var PathOf(const QTreeWidgetItem* item);

 private:
  void RefreshChildren(QTreeWidgetItem& father, const std::vector<ZORNavigNode_var>& nodes);
  void RefreshLine(QTreeWidgetItem& item);
  void ShowSelection();
  QTreeWidgetItem* FindLine(const ZORPathElement& path) const;

  ZORWeak<ZORFrmEditor> editor_;
  std::optional<ZORFeatureTree> tree_;
  ZORBaseUnknown listener_;
  std::uint64_t shownRevision_ = 0;
  bool stale_ = true;
};
