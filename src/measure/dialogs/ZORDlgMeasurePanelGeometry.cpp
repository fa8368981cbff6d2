// The two routes from a panel's result to the dialog that creates geometry: straight into the
// UI-active part, or into a part that the user chooses.

#include <algorithm>

#include "ZORDlgMeasureGeometryCreation.h"
#include "ZORDlgMeasurePanel.h"
#include "ZORDocument.h"
#include "ZORFrmEditor.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasurePathUtils.h"
#include "ZORQEPGeoCreationPanel.h"

namespace {

// Null unless a part of the measure's document is UI-active.
ZORPathElement_var PathOfActivePart(const ZORISiMeasure_var& measure) {
  const ZORDocument* document = GetDocumentOf(IsPartUIActivated());
  const ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (editor == nullptr || document == nullptr || document != GetDocumentOf(measure)) return {};
  return editor->GetUIActiveObject();
}

// A selection that leads through products is measured in the coordinates of their root, also while
// a part is UI-active.
bool IsInRootCoordinates(const ZORISiMeasure_var& measure) {
  return std::ranges::any_of(ZORKelMeasFeatServices::GetSelections(measure), [](const auto& path) {
    return ZORKelPathUtilsIn::IsProductInPathElement(path);
  });
}

}  // namespace

void ZORDlgMeasurePanel::CreateGeometryPressed() {
  if (otherAxis_) ZORDlgMeasureGeometryCreation::Notify("GeometryWithOtherAxisSystem");
  const ZORPathElement_var partPath = PathOfActivePart(measure_);
  if (!partPath) {
    AskForPart();
    return;
  }
  GeometryRequest request = MakeGeometryRequest();
  if (IsInRootCoordinates(measure_)) request.Transform(GetPathPosition(partPath).Inverse());
  const auto dialog = MakeRef<ZORDlgMeasureGeometryCreation>(GetParent(), this, partPath, request);
  if (pointsAxis_) dialog->SetTransformation(*pointsAxis_);
}

void ZORDlgMeasurePanel::AskForPart() {
  if (partChoice_) return;
  GeometryCreationOpen = true;
  partChoice_ = MakeRef<ZORQEPGeoCreationPanel>();
  AddCallback(this, partChoice_.Get(), ZORQEPGeoCreationPanel::CREATE_GEOM,
              [this](const ZOREvent&) { GeometryCreationRequested(); });
  AddCallback(this, partChoice_.Get(), ZORQEPGeoCreationPanel::CANCEL_GEOM,
              [this](const ZOREvent&) { ClosePartChoice(); });
}

void ZORDlgMeasurePanel::GeometryCreationRequested() {
  ZORDlgMeasureGeometryCreation::Notify("GeometryInMovedProduct");
  const ZORPathElement_var partPath = partChoice_->GetPartPath();
  ClosePartChoice();

  const ZORMathTransformation rootToPart = GetPathPosition(partPath).Inverse();
  GeometryRequest request = MakeGeometryRequest();
  request.Transform(rootToPart);
  MakeRef<ZORDlgMeasureGeometryCreation>(GetParent(), this, partPath, request)
      ->SetTransformation(rootToPart);
}

void ZORDlgMeasurePanel::ClosePartChoice() {
  if (!partChoice_) return;
  RemoveSubscriberCallbacks(this, partChoice_.Get());
  partChoice_->RequestDelayedDestruction();
  partChoice_ = nullptr;
}
