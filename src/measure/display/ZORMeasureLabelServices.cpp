/*
 * Composes the selection names and component texts of labels and reports which parts are to be
 * displayed. Everything refers to one current measure, held in a static that SetCurrentMeasure
 * replaces. That call must therefore come before the others, which take no measure and answer for
 * the one set last.
 */
#include "ZORMeasureLabelServices.h"

#include "DimensionAccess.h"
#include "FormatMeasureValue.h"
#include "SelectionWords.h"
#include "ZORError.h"
#include "ZORISiMeasureOperations.h"
#include "ZORMeasureFlags.h"
#include "ZORMeasurePathUtils.h"

namespace {

ZORISiMeasure_var& CurrentMeasure() {
  static ZORISiMeasure_var measure;
  return measure;
}

int CurrentFlag(BetweenFlag flag) { return CustomizationOf(CurrentMeasure())[flag]; }

ZORUnicodeString EdgeWord(ZORISiMeasure& measure, int side) {
  auto type = ZORSiMeasureEdgeType::Undetermined;
  measure.GetEdgeType(side, type);
  return BetweenEdgeWord(type);
}

ZORUnicodeString SurfaceWord(ZORPathElement* selection) {
  // Remains Other when the selected leaf offers no measure operations.
  auto type = ZORSiMeasureSurfaceType::Other;
  if (const ZORVar<ZORISiMeasureOperations> operations = GetLeafElement(selection))
    Attempt([&] { type = operations->GetSurfaceType(); });
  return BetweenSurfaceWord(type);
}

ZORUnicodeString SelectionText(ZORISiMeasure& measure, int side) {
  const auto selection = MakeRef<ZORPathElement>();
  measure.GetSelection(side, selection);
  ZORUnicodeString name = GetElementDisplayName(selection);
  // An element without a display name is called by its product's name instead.
  if (name.empty()) measure.GetProduct(side, name);

  // Empty without a name, so that a point or an edge is then described by its word alone. A
  // surface without a name gets no text at all.
  const ZORUnicodeString onName = name.empty() ? "" : BetweenText("OnLabel") + name;
  switch (ItemTypeOf(measure, side)) {
    case ZORSiMeasureItemType::Point:
      return BetweenText("PointLabel") + onName;
    case ZORSiMeasureItemType::Edge:
      return EdgeWord(measure, side) + onName;
    case ZORSiMeasureItemType::Surface:
      return name.empty() ? "" : SurfaceWord(selection) + BetweenText("InLabel") + name;
    case ZORSiMeasureItemType::Volume:
    case ZORSiMeasureItemType::Complex:
      return name;
    default:
      return {};
  }
}

}  // namespace

void ZORMeasureLabelServices::SetCurrentMeasure(ZORISiMeasure_var measure) {
  CurrentMeasure() = std::move(measure);
}

void ZORMeasureLabelServices::GetDistanceAndAngleDisplayFlags(int& distance, int& angle) {
  distance = CurrentFlag(BetweenFlag::Distance3D);
  angle = CurrentFlag(BetweenFlag::Angle3D);
}

void ZORMeasureLabelServices::GetComponentsDisplayFlag(int& components) {
  components = CurrentFlag(BetweenFlag::Components3D);
}

void ZORMeasureLabelServices::GetSelectionNameDisplayFlag(int& names) {
  names = CurrentFlag(BetweenFlag::SelectionName3D);
}

void ZORMeasureLabelServices::BuildSelectionNames(ZORUnicodeString& first,
                                                  ZORUnicodeString& second) {
  // Cleared before the flag is tested, so the caller does not keep names from an earlier label.
  first.clear();
  second.clear();
  if (CurrentFlag(BetweenFlag::SelectionName3D) == 0) return;
  // The current measure is dereferenced here, so one must be set whenever the flag is not 0. The
  // selections are numbered from 1.
  first = SelectionText(*CurrentMeasure(), 1);
  second = SelectionText(*CurrentMeasure(), 2);
}

void ZORMeasureLabelServices::BuildComponentsText(ZORUnicodeString& text,
                                                  ZORSiCalculationType calculationType) {
  text.clear();
  // Only the value 1 shows the components, whereas the names above appear for any value but 0.
  if (CurrentFlag(BetweenFlag::Components3D) != 1) return;
  const ZORISiDimension_var distance = CurrentMeasure()->GetDimension(0);
  if (!distance) return;
  // The third point of dimension 0 serves as a triple of X, Y and Z lengths here, each formatted
  // separately.
  const ZORMathPoint components = distance->GetPoint3();
  const auto length = [&](double value) {
    return FormatMeasureValue(value, "LENGTH", calculationType);
  };
  text =
      "X=" + length(components.x) + "  Y=" + length(components.y) + "  Z=" + length(components.z);
}
