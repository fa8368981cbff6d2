/*
 * Reads dimensions, measures and reps for the annotation builders. The queries start from a
 * default and let the interface overwrite it, so a call that sets nothing still leaves a defined
 * answer. Attaching and detaching manipulators share one loop over the children of the dimension's
 * current rep, and differ only in the member function that they pass.
 */
#include "DimensionAccess.h"

#include "DisplayOptionsSwitch.h"
#include "ZOR3DManipulator.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasurePathUtils.h"

namespace {

constexpr int kNewCustomizationLevel = 1;

template <class Action>
void ForEachChild(ZORISiDimension* dimension, std::initializer_list<ManipulatedChild> children,
                  Action action) {
  const ZORRep* bag = dimension ? dimension->GetRep() : nullptr;
  // Testing the last listed position covers the others only because positions are listed in
  // ascending order. The list must not be empty, as its last entry is read.
  if (!bag || !ChildAt(*bag, std::rbegin(children)->position)) return;
  // A null manipulator is skipped, so callers may list handles that were not created.
  for (const ManipulatedChild& child : children)
    if (child.manipulator) (child.manipulator->*action)(ChildAt(*bag, child.position));
}

}  // namespace

ZORISiMeasure_var FatherMeasure(ZORISiDimension& dimension) { return dimension.GetFather(); }

ZORResultCustomization CustomizationOf(ZORISiMeasure* measure) {
  // Zeroed first, so that without a measure every flag reads as off.
  ZORResultCustomization flags{};
  if (measure) measure->GetResultCustomization(flags);
  return flags;
}

ZORSiMeasureItemType ItemTypeOf(ZORISiMeasure& measure, int side) {
  auto type = ZORSiMeasureItemType::NotAcceptable;
  measure.GetItemType(side, type);
  return type;
}

bool IsBetweenMeasure(ZORISiMeasure* measure) {
  auto type = ZORKelMeasureType::Item;
  return measure && SUCCEEDED(measure->GetMeasureType(type)) && type == ZORKelMeasureType::Between;
}

bool UsesNewDisplayOptions(ZORISiMeasure* measure) {
  // Between measures alone are asked for their level, and the old-options switch overrules both
  // tests.
  return !UseOldDisplayOptions() && IsBetweenMeasure(measure) &&
         ZORKelMeasFeatServices::GetLevelOfCustomization(measure) == kNewCustomizationLevel;
}

bool HasFailed(ZORISiMeasure* measure) {
  return measure &&
         ZORKelMeasFeatServices::CheckMeasureUpdateState(measure) == ZORMeasUpdateState::Failed;
}

bool IsShownInReview(ZORBaseUnknown* object) {
  const ZORIQEPGeoVisu_var review = object;
  return review && review->GiveRep();
}

ZORMathTransformation GetUIActiveTransformation(ZORISiDimension* dimension) {
  // Without a dimension or a creation context the default transformation is returned.
  if (!dimension || !ZORKelMeasFeatServices::GetContextCreation(dimension->GetFather())) return {};
  return GetPathPosition(ZORKelPathUtilsIn::GetUIActivePathElement());
}

ZORRep* ChildAt(const ZORRep& bag, std::size_t position) {
  return position < bag.GetChildren().size() ? bag.GetChildren()[position].Get() : nullptr;
}

void AttachChildren(ZORISiDimension* dimension, std::initializer_list<ManipulatedChild> children) {
  ForEachChild(dimension, children, &ZORManipulator::AddRepToManipulate);
}

void DetachChildren(ZORISiDimension* dimension, std::initializer_list<ManipulatedChild> children) {
  ForEachChild(dimension, children, &ZORManipulator::RemoveRepToManipulate);
}

void AttachRep(ZORManipulator* manipulator, ZORRep* rep) {
  if (manipulator) manipulator->AddRepToManipulate(rep);
}
