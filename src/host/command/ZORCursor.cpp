/*
 * Turns measuring cursor types and sides into cursors of the application frame, which stores them
 * and tells its observers.
 */
#include "ZORCursor.h"

#include "ZORApplicationFrame.h"

namespace {

ZORMeasCursorType CursorOf(ZORMeasCursorSide side) {
  if (side == ZORMeasCursorSide::Reference) return ZORMeasCursorType::Reference;
  return side == ZORMeasCursorSide::Target ? ZORMeasCursorType::Target : ZORMeasCursorType::Item;
}

}  // namespace

// Gives back the earlier type, which ResetCursor can restore later; an element set with the
// earlier cursor is not part of it.
ZORMeasCursorType SetCursor(ZORMeasCursorType type) {
  ZORApplicationFrame* frame = ZORApplicationFrame::GetFrame();
  const ZORMeasCursorType earlier = frame->GetCursor().type;
  frame->SetCursor({type});
  return earlier;
}

void SetCursor(ZORMeasurableName element, ZORMeasCursorSide side) {
  ZORApplicationFrame::GetFrame()->SetCursor({CursorOf(side), element});
}

void ResetCursor(ZORMeasCursorType type) { SetCursor(type); }
