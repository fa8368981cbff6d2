#pragma once

#include "ZORMeasureEnums.h"

enum class ZORMeasCursorType {
  // An item is awaited, and none lies under the cursor.
  Item = 0,
  Standard = 1,
  Reference = 2,
  Target = 3,
  FirstPoint = 4,
  SecondPoint = 5,
  ThirdPoint = 6,
  AxisSystem = 7,
  AddItem = 10,
  RemoveItem = 11,
  Coordinates = 12,
};

// Which selection of a measure a cursor asks for.
enum class ZORMeasCursorSide { Item = 0, Reference = 1, Target = 2 };

struct ZORCursor {
  ZORMeasCursorType type = ZORMeasCursorType::Standard;
  // What a click would take, for a badge beside the pointer; `Unknown` for none.
  ZORMeasurableName element = ZORMeasurableName::Unknown;

  bool operator==(const ZORCursor&) const = default;
};

// Shows a cursor and gives the type of the one it replaces.
ZORMeasCursorType SetCursor(ZORMeasCursorType type);
// Shows the side's cursor together with the kind of element that lies under it.
void SetCursor(ZORMeasurableName element, ZORMeasCursorSide side);
void ResetCursor(ZORMeasCursorType type = ZORMeasCursorType::Standard);
