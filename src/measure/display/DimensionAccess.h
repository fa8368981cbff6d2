#pragma once

// What the annotations read from a dimension and its measure, with the defaults that hold where
// something is missing.

#include <cstddef>
#include <initializer_list>

#include "ZORISiMeasure.h"
#include "ZORMathTransformation.h"

class ZORManipulator;
class ZORRep;

// Lengths up to this count as none, in millimetres.
inline constexpr double kDrawingTolerance = 0.001;

// The places of the draggable parts among the children of each kind of annotation.
inline constexpr std::size_t kDimensionLineChild = 0;
inline constexpr std::size_t kBetweenLabelChild = 3;
inline constexpr std::size_t kRadiusLineChild = 0;
inline constexpr std::size_t kRadiusArrowChild = 1;
inline constexpr std::size_t kRadiusLabelChild = 4;
inline constexpr std::size_t kItemLabelChild = 1;

// Empty when the dimension's father is no measure.
ZORISiMeasure_var FatherMeasure(ZORISiDimension& dimension);
// All 0 without a measure.
ZORResultCustomization CustomizationOf(ZORISiMeasure* measure);
ZORSiMeasureItemType ItemTypeOf(ZORISiMeasure& measure, int side);
bool IsBetweenMeasure(ZORISiMeasure* measure);
// Whether the measure's customisation decides what its labels show, in place of the show flags of
// its dimensions. The entries of an item measure mean something else, so they never do.
bool UsesNewDisplayOptions(ZORISiMeasure* measure);
bool HasFailed(ZORISiMeasure* measure);
// Whether the assembly-review visualisation holds a rep of the object, which then has no 3D one.
bool IsShownInReview(ZORBaseUnknown* object);

// From the space of the dimension, which may be null, to that of the viewer. A measure that was
// created in a part lies in the space of the UI-active object; that of an assembly is drawn at its
// root.
ZORMathTransformation GetUIActiveTransformation(ZORISiDimension* dimension);
// Null beyond the children.
ZORRep* ChildAt(const ZORRep& bag, std::size_t position);

struct ManipulatedChild {
  ZORManipulator* manipulator;
  std::size_t position;
};

// Both do nothing unless the dimension's current rep has all the children, listed in their order.
void AttachChildren(ZORISiDimension* dimension, std::initializer_list<ManipulatedChild> children);
void DetachChildren(ZORISiDimension* dimension, std::initializer_list<ManipulatedChild> children);
// Does nothing when either is null.
void AttachRep(ZORManipulator* manipulator, ZORRep* rep);
