// The two routes from a panel's result to the dialog that creates geometry: straight into the
// UI-active part, or into a part that the user chooses.

#include "ZORDlgMeasureGeometryCreation.h"
#include "ZORDlgMeasurePanel.h"
#include "ZORDocument.h"
#include "ZORFrmEditor.h"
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

// Results are in the coordinates of the document's root, also while a part is UI-active.
GeometryRequest InPartCoordinates(GeometryRequest request, ZORPathElement* partPath) {
  request.Transform(GetPathPosition(partPath).Inverse());
  return request;
}

}  // namespace

void ZORDlgMeasurePanel::CreateGeometryPressed() {
  if (otherAxis_) ZORDlgMeasureGeometryCreation::Notify("GeometryWithOtherAxisSystem");
  const ZORPathElement_var partPath = PathOfActivePart(measure_);
  if (!partPath) {
    AskForPart();
    return;
  }
  const auto dialog = MakeRef<ZORDlgMeasureGeometryCreation>(
      GetParent(), this, partPath, InPartCoordinates(MakeGeometryRequest(), partPath));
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

  const auto dialog = MakeRef<ZORDlgMeasureGeometryCreation>(
      GetParent(), this, partPath, InPartCoordinates(MakeGeometryRequest(), partPath));
  dialog->SetTransformation(GetPathPosition(partPath).Inverse());
}

void ZORDlgMeasurePanel::ClosePartChoice() {
  if (!partChoice_) return;
  RemoveSubscriberCallbacks(this, partChoice_.Get());
  partChoice_->RequestDelayedDestruction();
  partChoice_ = nullptr;
}
