/*
 * Shows a measure as one bag that holds the reps of its visible dimensions, and passes property
 * changes on to the dimensions, which have representations of their own. The 3D variant shows
 * nothing in a review, adds the measured elements to the highlight and refreshes the measure
 * through a callback that is registered on attachment.
 */
#include "ZORKelMeasure_GeoVisu.h"

#include <algorithm>

#include "AnnotationShapes.h"
#include "DimensionAccess.h"
#include "ZORDocumentEvents.h"
#include "ZOREvents.h"
#include "ZORFrmEditor.h"
#include "ZORFrmLayout.h"
#include "ZORIVisProperties.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORUnits.h"
#include "ZORVisManager.h"
#include "ZORXSO.h"

namespace {

bool IsComparisonWindowOpen() {
  return std::ranges::any_of(
      ZORFrmLayout::GetCurrentLayout()->GetWindowList(),
      [](const ZORFrmWindow* window) { return window->IsA() == "ZORUdfComparisonWindow"; });
}

}  // namespace

ZORRep_var ZORKelMeasure_GeoVisu::BuildRep() {
  const ZOR3DBagRep_var bag = MakeBag();
  const ZORISiMeasure_var measure = GetImpl();
  // The test for a measure sits in the loop condition, so without one the result is an empty bag,
  // not a null rep.
  for (int i = 0; measure && i < measure->GetNbDimensions(); ++i)
    if (measure->GetShowDim(i))
      bag->AddChild(ZORVisManager::GetVisManager().BuildRep(measure->GetDimension(i)));
  return bag;
}

int ZORKelMeasure_GeoVisu::ModifyRep(const ZORNotification& change) {
  const auto* properties = dynamic_cast<const ZORModifyVisProperties*>(&change);
  // Only property changes for a particular geometry go to the dimensions. Global ones and all
  // other notifications are left to the base class.
  if (!properties || properties->GetGeomType() == ZORVisGeomType::Global)
    return ZORExtIVisu::ModifyRep(change);

  // Remains 1 if no dimension has a visu; otherwise the answer of the last one is returned.
  // Dimensions that are switched off get the change too, as GetShowDim is not asked.
  int result = 1;
  const ZORISiMeasure_var measure = GetImpl();
  for (int i = 0; measure && i < measure->GetNbDimensions(); ++i)
    if (const ZORIVisu_var visu = VisuOf(measure->GetDimension(i)))
      result = visu->ModifyRep(change);
  return result;
}

ZORRep_var ZORKelMeasure_3DGeoVisu::BuildRep() {
  return IsShownInReview(GetImpl()) ? ZORRep_var() : ZORKelMeasure_GeoVisu::BuildRep();
}

HRESULT ZORKelMeasure_3DGeoVisu::BuildHighlightLook(const ZORPathElement& path, ZORRepPath& reps) {
  const ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  // The selections join the highlight only with a current editor and no comparison window. The
  // base class builds the look in either case.
  if (editor && !IsComparisonWindowOpen()) {
    const auto selections = ZORKelMeasFeatServices::GetSelections(GetImpl());
    for (auto selection = selections.rbegin(); selection != selections.rend(); ++selection)
      editor->GetHSO()->AddElement(*selection);
  }
  return ZORExtIVisu::BuildHighlightLook(path, reps);
}

// This magnitude speaks for all: it notifies whenever unit settings are applied.
void ZORKelMeasure_3DGeoVisu::OnAttached() {
  if (const ZORIRhuMagnitude_var time = ZORParmDictionary::FindMagnitude("TIME"))
    AddCallback(this, time, time->GetNotificationEvent(),
                [this](const ZOREvent&) { OnMagnitudeChange(); });
}

void ZORKelMeasure_3DGeoVisu::OnMagnitudeChange() {
  const ZORISiMeasure_var measure = GetImpl();
  if (!measure) return;
  ZORSiMuModify3DRepEvent(measure);
  ZORKelMeasFeatServices::UpdateMeasureParmAccordingToISO(measure);
}
