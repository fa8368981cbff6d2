// From the selection of the item command to a stored measure.

#include "MeasureTrace.h"
#include "ZORApplicationFrame.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelMeasureExt.h"
#include "ZORMeasureCreation.h"
#include "ZORMeasureVisuUtils.h"
#include "ZORSiLaMeasureEdgeCmd.h"

using ItemType = ZORSiMeasureItemType;

ZORMeasureItemMode ZORSiLaMeasureEdgeCmd::ItemMode() const {
  if (IsAngleByThreePoints()) return ZORMeasureItemMode::AngleThreePoints;
  return panel_->GetInputType() == ZORMeasItemInputType::Thickness ? ZORMeasureItemMode::Thickness
                                                                   : ZORMeasureItemMode::ByItemType;
}

void ZORSiLaMeasureEdgeCmd::PerformMeasure(const ZORMathPoint& point,
                                           const ZORMathVector& direction) {
  const ZORTraceScope trace(kMeasureTrace, ClassName(), "PerformMeasure");
  ZORApplicationFrame::GetFrame()->SetBusyCursor();
  const bool inPlace = editing_ || (currentMeasure_ && pick_.action != MultiAction::Replace);
  if (!inPlace) {
    ReleaseMeasure(ReplacesCurrentMeasure(), false);
    currentMeasure_ = CreateMeasureFeature(MeasureKeyword(), selection_.elements.front(),
                                           AxisPathInForce(), AnglePick(1), AnglePick(2), 0, false);
  }
  const ZORSoftwareConfiguration_var configuration = ConfigureMeasure();
  ZORMeasureComputation record;
  record.InitItem({selection_.elements.begin(), selection_.elements.end()}, panel_->GetModeOfCalc(),
                  ItemMode(), point, direction, configuration, onlyShown_);
  record.SetMeasureWithGeometryType(
      ZORKelMeasFeatServices::IsMeasureOnGeometryTypeSet(MeasureInHand()));
  const bool computed = SUCCEEDED(record.Compute());
  if (!CheckMeasureResult(record.GetItemResults()) || !computed) return RejectResult(inPlace);
  // What is measured now is given where the axis system stands now.
  axis_.asMeasured.reset();

  // The build may remove dimensions, so none is held across it. Nor may one that an undo has left
  // owned have the half-written measure recovered.
  if (MeasureInHand()) TakeDimensions(*MeasureInHand());
  ReleaseDimensions();
  results_ = record.GetItemResults();
  NameSelection(MeasureInHand());
  if (!inPlace && currentMeasure_) FillNewMeasure(configuration);
  if (inPlace || pick_.action != MultiAction::Replace) StoreSelection();
  if (MeasureInHand()) BuildMeasure(record);
  UpdatePanelResults(MeasureInHand());
  if (!editing_) ZORMeasureVisuUtils::SetPropertiesOnMeasure(currentMeasure_);
}

const char* ZORSiLaMeasureEdgeCmd::MeasureKeyword() const {
  switch (selection_.itemType) {
    case ItemType::Point:
      return kMeasurePointKeyword;
    case ItemType::Edge:
      return kMeasureEdgeKeyword;
    case ItemType::Surface:
      return kMeasureSurfaceKeyword;
    case ItemType::Volume:
      return kMeasureVolumeKeyword;
    case ItemType::Thickness:
      return kMeasureThicknessKeyword;
    default:
      return kMeasureItemKeyword;
  }
}

ZORPathElement* ZORSiLaMeasureEdgeCmd::AnglePick(std::size_t index) const {
  return IsAngleByThreePoints() ? selection_.elements[index].Get() : nullptr;
}

bool ZORSiLaMeasureEdgeCmd::CheckMeasureResult(const ZORItemResults& results) const {
  if (panel_->GetModeOfCalc() == ZORMeasModeOfCalc::ExactOnly &&
      results.calculationType != ZORSiCalculationType::Exact) {
    Inform(kItemCatalog, "MeasureNotExact");
    return false;
  }
  auto editedType = ItemType::NotAcceptable;
  if (measureToEdit_) measureToEdit_->GetItemType(1, editedType);
  if (measureToEdit_ && editedType != results.itemType) {
    Inform(kItemCatalog, "MeasureEditDifferentType");
    return false;
  }
  // The computation also reports success when it could measure nothing; its zeros are no result.
  return results.calculationType != ZORSiCalculationType::NotComputed;
}

// Only a measure that this pick made goes. One that it was to change, the edited one or that of a
// selection it added to or took from, stays as it was, kept or not, and so does its selection.
void ZORSiLaMeasureEdgeCmd::RejectResult(bool inPlace) {
  if (inPlace) {
    selection_ = undoSelections_.back();
    ShowSelection();
  } else {
    ReleaseDimensions();
    DropCurrentMeasure();
  }
}

void ZORSiLaMeasureEdgeCmd::FillNewMeasure(ZORSoftwareConfiguration* configuration) {
  currentMeasure_->SetMeasureType(ZORKelMeasureType::Item);
  ReinitMeasureFeature(currentMeasure_, MeasureKeyword(), selectionName_,
                       selection_.elements.front(), selectionName_, AnglePick(1), AnglePick(2),
                       AxisPathInForce(), axis_.GlobalAxisMode(), results_.calculationType,
                       configuration, 0, false);
  measureList_.emplace_back(currentMeasure_);
}

void ZORSiLaMeasureEdgeCmd::StoreSelection() {
  ZORKelMeasFeatServices::UpdateDataForMeasureFeature(
      MeasureInHand(), selection_.elements, selectionName_, selectionName_, AxisPathInForce(),
      axis_.GlobalAxisMode(), results_.calculationType, results_.points);
}

void ZORSiLaMeasureEdgeCmd::BuildMeasure(const ZORMeasureComputation& record) {
  const ZORISiMeasure_var measure = MeasureInHand();
  measure->SetMeasureType(ZORKelMeasureType::Item);
  ZORKelMeasureExt().BuildFromItemCommand(measure, ItemMode(), record);
  TakeDimensions(*measure);
  updateState_ = ZORMeasUpdateState::UpToDate;
  if (styleRestricted_) return;
  ApplyCustomisation();
  AttachManipulators();
}
