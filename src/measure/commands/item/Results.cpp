// The results of the item command: read from a stored measure, shown in the panel, and published in
// another axis system.

#include "MeasureTrace.h"
#include "ZORDocumentEvents.h"
#include "ZORIPrtPart.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureCreation.h"
#include "ZORMeasurePathUtils.h"
#include "ZORSiLaMeasureEdgeCmd.h"

namespace {

using DimensionType = ZORKelDimensionType;
using ItemType = ZORSiMeasureItemType;

void ReadPoints(ZORISiDimension& arcOrAngle, ZORItemResults& results) {
  results.point1 = arcOrAngle.GetPoint1();
  results.point2 = arcOrAngle.GetPoint2();
  results.meanCentre = arcOrAngle.GetPoint3();
}

void ReadItemDimension(ZORISiDimension& dimension, ZORItemResults& results) {
  const DimensionType type = dimension.GetType();
  if (type == DimensionType::Length || type == DimensionType::Distance) {
    const bool length = type == DimensionType::Length;
    results.value = dimension.GetValue();
    results.point1 = length ? dimension.GetPoint2() : dimension.GetPoint1();
    results.point2 = length ? dimension.GetPoint3() : dimension.GetPoint2();
    return;
  }
  results.centreOfGravity = dimension.GetPoint1();
  if (type == DimensionType::Surface) {
    results.area = dimension.GetSurfaceArea();
    results.radius = dimension.GetValue2();
  } else if (type == DimensionType::Volume) {
    results.volume = dimension.GetVolume();
    results.area = dimension.GetVolumeWetArea();
  }
}

void ReadArcDimension(ZORISiDimension& dimension, ZORItemResults& results) {
  results.radius = dimension.GetValue();
  results.angle = dimension.GetValue2();
  ReadPoints(dimension, results);
}

void ReadAngleDimension(ZORISiDimension& dimension, ZORItemResults& results) {
  results.angle = dimension.GetValue();
  results.value = dimension.GetValue2();
  ReadPoints(dimension, results);
  if (results.itemType == ItemType::AngleThreePoints) {
    dimension.GetProjectedAngle(results.angleXY, results.angleYZ, results.angleXZ);
  }
}

// The published values that depend on the axis system.
ZORKelMeasureResultTable PointsToPublish(const ZORItemResults& results) {
  ZORKelMeasureResultTable table;
  const auto fill = [&table](ZORMeasParamRhu entry, const auto& triple) {
    ZORKelMeasFeatServices::FillTablRhuResult(table, entry, triple.x, triple.y, triple.z);
  };
  if (results.itemType == ItemType::AngleThreePoints) return table;
  if (results.itemType != ItemType::Edge && results.itemType != ItemType::Thickness) {
    fill(ZORMeasParamRhu::Gx, results.centreOfGravity);
    return table;
  }
  fill(ZORMeasParamRhu::Point1, results.point1);
  fill(ZORMeasParamRhu::Point2, results.point2);
  const ZORMathVector span = results.point2 - results.point1;
  if (results.itemType == ItemType::Thickness) {
    fill(ZORMeasParamRhu::Direction, span);
  } else if (results.edgeType == ZORSiMeasureEdgeType::Line) {
    fill(ZORMeasParamRhu::Direction, span.Normalized());
  } else if (results.edgeType == ZORSiMeasureEdgeType::Arc) {
    fill(ZORMeasParamRhu::Center, results.meanCentre);
  }
  return table;
}

}  // namespace

void ZORSiLaMeasureEdgeCmd::PerformEdition() {
  const ZORTraceScope trace(kMeasureTrace, ClassName(), "PerformEdition");
  selection_.elements = ZORKelMeasFeatServices::GetSelections(measureToEdit_);
  measureToEdit_->GetItemType(1, selection_.itemType);
  const ZORIPrtPart_var part = IsPartUIActivated();
  if (part && MeasuresLiveInParts()) part->SetCurrentFeature(measureToEdit_);
  BeginEdition();
}

void ZORSiLaMeasureEdgeCmd::RecoverMeasure(const ZORISpecObject_var& measure) {
  if (editing_ && !itemDimension_ && !arcDimension_ && !angleDimension_) {
    LoadMeasure(measureToEdit_);
  } else {
    ZORSwitchingMeasureCommand::RecoverMeasure(measure);
  }
}

void ZORSiLaMeasureEdgeCmd::LoadMeasure(const ZORISiMeasure_var& measure) {
  LoadAxisSystem(measure);
  TakeDimensions(*measure);
  LoadResults(*measure);
  leafName_ = measure->GetLeafName();
  NameSelection(measure);
  UpdatePanelResults(measure);
  AttachManipulators();
}

void ZORSiLaMeasureEdgeCmd::LoadResults(ZORISiMeasure& measure) {
  results_ = {};
  measure.GetItemType(1, results_.itemType);
  measure.GetEdgeType(1, results_.edgeType);
  measure.GetSurfaceType(1, results_.surfaceType);
  measure.GetCalculationType(results_.calculationType);
  measure.GetPerimeter(results_.perimeter);
  // The plane alone is stored in the measure's axis system.
  measure.GetPlaneEquation(results_.plane);
  if (const auto toAbsolute = GetAxisTransformation())
    results_.plane = *toAbsolute * results_.plane;
  if (itemDimension_) ReadItemDimension(*itemDimension_, results_);
  if (arcDimension_) ReadArcDimension(*arcDimension_, results_);
  if (angleDimension_) ReadAngleDimension(*angleDimension_, results_);
}

void ZORSiLaMeasureEdgeCmd::NameSelection(const ZORISiMeasure_var& measure) {
  const std::vector<ZORPathElement_var>& elements = selection_.elements;
  if (elements.empty()) {
    measure->GetProduct(1, selectionName_);
  } else if (elements.size() == 1 || results_.itemType == ItemType::AngleThreePoints) {
    selectionName_ = GetElementDisplayName(elements.front());
  } else {
    selectionName_ = CatalogText(kItemCatalog, "MultiSelection");
  }
}

ZORItemResults ZORSiLaMeasureEdgeCmd::TransformResultsToAxis() const {
  const ZORMathTransformation toAxis = axis_.FromAbsolute();
  ZORItemResults shown = results_;
  for (ZORMathPoint* point :
       {&shown.point1, &shown.point2, &shown.meanCentre, &shown.centreOfGravity}) {
    *point = toAxis * *point;
  }
  shown.plane = toAxis * shown.plane;
  return shown;
}

void ZORSiLaMeasureEdgeCmd::UpdatePanelResults(const ZORISiMeasure_var& measure) {
  const ZORItemResults shown = TransformResultsToAxis();
  const ZORSiCalculationType calculation = shown.calculationType;
  const ItemType type = shown.itemType;
  if (type == ItemType::Point) {
    panel_->SetPointResults(measure, selectionName_, calculation, shown.centreOfGravity);
  } else if (type == ItemType::Edge) {
    panel_->SetEdgeResults(measure, selectionName_, calculation, shown.point1, shown.point2,
                           shown.value, shown.edgeType, shown.meanCentre, shown.angle,
                           shown.radius);
  } else if (type == ItemType::Surface) {
    panel_->SetSurfaceResults(measure, selectionName_, calculation, shown.area,
                              shown.centreOfGravity, shown.perimeter, shown.plane, shown.radius,
                              shown.surfaceType);
  } else if (type == ItemType::Volume || type == ItemType::Complex) {
    panel_->SetVolumeResults(
        measure, selectionName_, calculation,
        type == ItemType::Volume ? CatalogText(kItemCatalog, "VolumeLabel") : leafName_,
        shown.volume, shown.area, shown.centreOfGravity);
  } else if (type == ItemType::Thickness) {
    panel_->SetThicknessResults(measure, selectionName_, shown.value, shown.point1, shown.point2);
  } else if (type == ItemType::AngleThreePoints) {
    panel_->SetAngle3PointsResults(measure, calculation, shown.angle, shown.angleXY, shown.angleYZ,
                                   shown.angleXZ, shown.point1, shown.meanCentre, shown.point2);
  }
  panel_->DisableShownElements();
}

ZORPathElement* ZORSiLaMeasureEdgeCmd::ElementForAxisCheck() const {
  return selection_.elements.empty() ? nullptr : selection_.elements.back().Get();
}

void ZORSiLaMeasureEdgeCmd::AxisSystemChanged(AxisChange /*change*/) {
  if (const ZORISiMeasure_var measure = MeasureInHand()) UpdateMeasureAxisSystem(measure);
}

void ZORSiLaMeasureEdgeCmd::UpdateMeasureAxisSystem(const ZORISiMeasure_var& measure) {
  measure->RemoveExternalLinks();
  measure->SetAxisSystem(ZORISpecObject_var(GetLeafElement(axis_.path)));
  measure->SetAxisSystemPathElem(AxisPathInForce());
  measure->SetGlobalAxisMode(axis_.GlobalAxisMode());
  measure->CreateExternalLinks();
  ZORSiMuModifyModelEvent(measure, measure->GetFather());
  measure->UpdateResultParameters(PointsToPublish(TransformResultsToAxis()));
  ZORKelMeasFeatServices::UpdateExternalParameters(measure);
  UpdatePanelResults(measure);
}
