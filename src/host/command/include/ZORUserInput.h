#pragma once

#include <functional>

#include "ZORDialogAgent.h"
#include "ZORMath2D.h"

class ZORDlgContextualMenu;

// All that a user can do to the current editor, for the window and for scripts alike. When a call
// returns the host is at rest: the command has followed, the delayed destructions have run, and the
// observers have got `InputFinished`. Without an editor the mouse and the keys do nothing.
//
// Pixels are those of the editor's viewer. A `ZORError` that a command does not handle passes on.
class ZORUserInput {
 public:
  // Any other action: operating a control or a menu item, starting a command by its header,
  // changing the document. May be nested.
  static void Perform(const std::function<void()>& action);

  // The mouse goes to the running command. Without one, hovering preselects and a click selects.
  static void HoverAt(const ZORMathPoint2D& pixel);
  // Hovers there first, as a mouse does.
  static void ClickAt(const ZORMathPoint2D& pixel, ZORModifier modifier = ZORModifier::None);
  // The same on a known element, even one that the camera does not see. It is met at the point that
  // a `ZORGraphicPathElement` carries.
  static void Hover(const ZORPathElement& path);
  // False when the running command ignored the click.
  static bool Click(const ZORPathElement& path, ZORModifier modifier = ZORModifier::None);

  // Takes hold of the label or line under the pixel; false when nothing there can be dragged.
  static bool BeginDrag(const ZORMathPoint2D& pixel);
  static void DragTo(const ZORMathPoint2D& pixel);
  static void EndDrag();

  // Has the viewer's menu filled for what was hovered last. Null when it stays empty. Press an item
  // inside `Perform`, with no hovering in between.
  static ZORDlgContextualMenu* OpenContextualMenu();

  // Ends the running command as its Cancel button does; without one, empties the selection.
  static void Escape();
  // See `ZORFrmEditor::Undo`.
  static bool Undo();
  static bool Redo();
};
