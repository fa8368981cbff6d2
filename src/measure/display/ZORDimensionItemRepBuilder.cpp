// Lengths, points, surfaces and volumes. The radius has a file of its own.

#include "ZORDimensionItemRepBuilder.h"

#include <utility>
#include <vector>

#include "AnnotationLabels.h"
#include "AnnotationPrimitives.h"
#include "AnnotationShapes.h"
#include "DimensionAccess.h"
#include "ZORKelMeasFeatServices.h"

namespace {

ZORSiMeasureSurfaceType SurfaceKindOfName(const std::string& name) {
  if (name == "Plane") return ZORSiMeasureSurfaceType::Plane;
  if (name == "Cylinder") return ZORSiMeasureSurfaceType::Cylinder;
  return name == "Sphere" ? ZORSiMeasureSurfaceType::Sphere : ZORSiMeasureSurfaceType::Other;
}

// Draws one dimension into its bag. Point 1 is what the label belongs to, for every type.
class ItemAnnotation {
 public:
  ItemAnnotation(ZORISiDimension& dimension, const ZORMathTransformation& toAxisSystem,
                 ZOR3DBagRep& bag)
      : dimension_(dimension),
        measure_(FatherMeasure(dimension)),
        point_(dimension.GetPoint1()),
        coordinates_(toAxisSystem * point_),
        selectionCenters_(ZORKelMeasFeatServices::GetSelectionCOGPoints(measure_)),
        style_{point_ + dimension.GetOffset2(), attributes_, dimension.GetCalcType()},
        bag_(bag) {}

  void BuildLength() {
    if (dimension_.GetShowValue()) {
      const ZORRep_var label = BuildValueLabelRep(style_, "LENGTH", dimension_.GetValue());
      AddLabel(label, Unpickable(attributes_), LeaderPoint::WithLine);
      if (IsMultiple()) AddSelectionLines();
    }
    if (!IsMultiple()) AddEndSymbols();
  }

  void BuildPoint() {
    if (!dimension_.GetShowPoint1()) return;
    const ZORRep_var label = BuildPointLabelRep(style_, coordinates_);
    AddLabel(label, Unpickable(attributes_), LeaderPoint::Always);
  }

  void BuildSurface() {
    const ZORRep_var label = BuildSurfaceLabelRep(
        style_, {SurfaceKind(), ShownIf(dimension_.GetShowValue(), dimension_.GetSurfaceArea()),
                 ShownIf(dimension_.GetShowValue2() && !IsMultiple(), dimension_.GetValue2()),
                 ShownIf(dimension_.GetShowPoint1(), coordinates_)});
    if (!label) return;
    AddLabel(label, attributes_, LeaderPoint::Always);
    if (IsMultiple() || IsOffElement()) AddLinesToElements();
  }

  void BuildVolume() {
    const ZORRep_var label = BuildVolumeLabelRep(
        style_, {ShownIf(dimension_.GetShowValue(), dimension_.GetVolume()),
                 ShownIf(dimension_.GetShowValue2(), dimension_.GetVolumeWetArea()),
                 ShownIf(dimension_.GetShowPoint1(), coordinates_)});
    if (!label) return;
    AddLabel(label, attributes_, LeaderPoint::Always);
    if (IsOffElement()) AddLinesToElements();
  }

 private:
  bool IsMultiple() const { return selectionCenters_.size() > 1; }
  // A centre of gravity need not lie on what was measured; point 2 does.
  bool IsOffElement() const {
    return dimension_.GetPoint2().DistanceTo(point_) > kDrawingTolerance;
  }

  // The measure knows the surface as it is now; the name is that of its creation.
  ZORSiMeasureSurfaceType SurfaceKind() const {
    auto kind = ZORSiMeasureSurfaceType::Other;
    if (IsMultiple()) return kind;
    if (measure_)
      measure_->GetSurfaceType(1, kind);
    else if (const ZORISpecObject_var feature = &dimension_)
      kind = SurfaceKindOfName(feature->GetName());
    return kind;
  }

  void AddLabel(const ZORRep_var& label, const ZORGraphicAttributeSet& leader, LeaderPoint symbol) {
    bag_.AddChild(BuildLeaderLineRep(point_, style_.anchor, leader, symbol));
    bag_.AddChild(OrEmptyBag(label));
  }

  void AddLineFrom(const ZORMathPoint& start) {
    bag_.AddChild(BuildLeaderLineRep(start, point_, ExtensionStyle(attributes_)));
  }

  void AddSelectionLines() {
    for (const ZORMathPoint& center : selectionCenters_)
      if (center.DistanceTo(point_) > 0) AddLineFrom(center);
  }

  void AddLinesToElements() {
    if (IsMultiple())
      AddSelectionLines();
    else
      AddLineFrom(dimension_.GetPoint2());
  }

  void AddEndSymbols() {
    const ZOR3DBagRep_var symbols = MakeBag();
    if (dimension_.GetShowPoint2())
      symbols->AddChild(MakeMarker(dimension_.GetPoint2(), Unpickable(attributes_)));
    if (dimension_.GetShowPoint3())
      symbols->AddChild(MakeMarker(dimension_.GetPoint3(), Unpickable(attributes_)));
    if (!symbols->GetChildren().empty()) bag_.AddChild(symbols);
  }

  ZORISiDimension& dimension_;
  ZORISiMeasure_var measure_;
  ZORMathPoint point_;
  // Point 1 as the label gives it.
  ZORMathPoint coordinates_;
  std::vector<ZORMathPoint> selectionCenters_;
  ZORGraphicAttributeSet attributes_ = CreateDefaultGraphicAttributeSet();
  LabelStyle style_;
  ZOR3DBagRep& bag_;
};

}  // namespace

ZORDimensionItemRepBuilder::ZORDimensionItemRepBuilder(ZORISiDimension_var dimension,
                                                       const ZORMathAxis* axisSystem)
    : dimension_(std::move(dimension)), toViewer_(GetUIActiveTransformation(dimension_)) {
  if (axisSystem) toAxisSystem_ = ZORMathTransformation(ZORMathOIJK, *axisSystem).Inverse();
}

void ZORDimensionItemRepBuilder::BuildItemRep(ZOR3DBagRep* bag) const {
  if (!bag || !dimension_) return;
  ItemAnnotation annotation(*dimension_, toAxisSystem_, *bag);
  switch (dimension_->GetType()) {
    case ZORKelDimensionType::Length:
      return annotation.BuildLength();
    case ZORKelDimensionType::Point:
      return annotation.BuildPoint();
    case ZORKelDimensionType::Surface:
      return annotation.BuildSurface();
    case ZORKelDimensionType::Volume:
      return annotation.BuildVolume();
    default:
      return;
  }
}

void ZORDimensionItemRepBuilder::CreateItemManipulator(ZORCommand* father,
                                                       ZOR3DManipulator_var& plane) const {
  if (!dimension_ || !father) return;
  const ZORMathPoint point = dimension_->GetPoint1();
  const ZORMathPoint anchor = toViewer_ * (point + dimension_->GetOffset2());
  const ZORMathVector normal = dimension_->GetOffset1();
  ZORMathPlane dragPlane;
  if (normal.Norm() > kDrawingTolerance)
    dragPlane = ZORMathPlane(toViewer_ * point, normal);
  else
    ComputeScreenPlane(anchor, dragPlane);
  plane = CreatePlaneManipulator(father, nullptr, anchor, dragPlane);
}

void ZORDimensionItemRepBuilder::AttachItemManipulator(ZOR3DManipulator* plane) const {
  AttachChildren(dimension_, {{plane, kItemLabelChild}});
}

void ZORDimensionItemRepBuilder::AttachItemManipulatorToRep(ZOR3DManipulator* plane,
                                                            ZORRep* label) const {
  AttachRep(plane, label);
}

void ZORDimensionItemRepBuilder::DetachItemManipulator(ZOR3DManipulator* plane) const {
  DetachChildren(dimension_, {{plane, kItemLabelChild}});
}

void ZORDimensionItemRepBuilder::ApplyItemManipulation(ZOR3DManipulator* plane) const {
  if (!dimension_ || !plane) return;
  const ZORMathPoint dragged = toViewer_.Inverse() * plane->GetPosition().origin;
  dimension_->SetOffset2(dragged - dimension_->GetPoint1(), ZORNotify::Yes);
}
