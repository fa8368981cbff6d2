#pragma once

// The elements that the commands measure in place of what was picked, and the points of selections.
// Points are in the coordinates of the scene.

#include <optional>

#include "TemporaryDisplay.h"
#include "ZORMeasureEnums.h"
#include "ZORPathElement.h"

// Paths whose one element is a rep.
ZORPathElement_var CreateTempPointElement(const ZORMathPoint& point);
// From `point` - `half` to `point` + `half`.
ZORPathElement_var CreateTempLineElement(const ZORMathPoint& point, const ZORMathVector& half);

// Takes the element out of that set, when there is one, and empties the holder.
void ReleaseTempElement(ZORPathElement_var& element, ZORXSO* leftSet = nullptr);

// The one point that a picked path stands for under an input type: the picked point, the centre of
// an arc, or the end of an edge that is nearer to the pick. It fails where the element itself is to
// be measured; for `PointOnly` it writes the picked point all the same.
HRESULT GetSelectionPoint(ZORPathElement* path, ZORMeasInputType type, ZORMathPoint& point,
                          ZORMeasModeOfCalc mode = ZORMeasModeOfCalc::ExactElseApproximate);
// The same, with nothing for a failure.
std::optional<ZORMathPoint> FindSelectionPoint(
    ZORPathElement* path, ZORMeasInputType type,
    ZORMeasModeOfCalc mode = ZORMeasModeOfCalc::ExactElseApproximate);

// An element at that point, or at the origin when there is none. A point picked on a section result
// gives a copy of the path instead, so that lengths can be taken along the section.
ZORPathElement_var CreateTempSelectionPointElement(ZORPathElement* path, ZORMeasInputType type);

// A copy of the picked path that ends at what is measured and highlighted; null for a null path.
// On a section result that is the curve nearest to the pick, which also replaces `preview`.
ZORPathElement_var BuildSelectionPreview(ZORPathElement* path, bool onlyShown,
                                         TempRep* preview = nullptr,
                                         ZORMeasInputType type = ZORMeasInputType::FromPanel);
