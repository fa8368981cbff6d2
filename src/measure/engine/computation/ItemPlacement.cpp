/*
 * Turns the results of one measured item into the offsets, anchor and directions of its
 * annotation. The mode picks one of three ways: a thickness gets a label offset, an angle by three
 * points gets its bisector, and the rest get an anchor near their centre of gravity with offsets
 * taken from their edge or arc. Fields that a mode does not set keep their defaults.
 */
#include "ItemPlacement.h"

#include "Sideways.h"
#include "ZOR3DGeomRep.h"
#include "ZORExtIVisu.h"
#include "ZORMeasureCalculations.h"
#include "ZORMeasurePathUtils.h"
#include "ZORPathElement.h"
#include "ZORSiInMeasure.h"

namespace {

// An arc of no more degrees than this is too flat to show a direction.
constexpr double kFlattestArc = 1.0;

ZORMathVector Bisector(const ZORItemResults& angle) {
  const ZORMathVector firstLeg = angle.point1 - angle.meanCentre;
  const ZORMathVector secondLeg = angle.point2 - angle.meanCentre;
  // Unit legs are added so that the longer one does not pull the direction its way. Legs of 4
  // along X and 8 along Y give (1,1,0) times 3, so (3,3,0); opposite legs cancel out to zero.
  return (firstLeg.Normalized() + secondLeg.Normalized()) *
         ((firstLeg.Norm() + secondLeg.Norm()) / 4);
}

ZORMathPoint NearestPoint(ZORMeasureCalculations& engine, ZORPathElement* selection,
                          const ZORMathPoint& point) {
  const auto rep = MakeRef<ZOR3DPointRep>(point, ZORSymbolType::FullSquare);
  ZORPathElement mark({MakeRef<ZORModelForRep3D>(rep)});
  double distance = 0;
  ZORMathVector components;
  ZORMathPoint onMark;
  ZORMathPoint onSelection;
  auto type = ZORSiCalculationType::NotComputed;
  // The distance is measured from a temporary point to the selection, for the sake of the nearest
  // point it yields on the way.
  engine.DistanceBetween(&mark, ZORExtent::Finite, selection, ZORExtent::Finite, distance,
                         components.x, components.y, components.z, onMark, onSelection, type);
  return onSelection;
}

// A centre of gravity in the matter of a solid touches the solid where it lies, yet the anchor is
// to be on its surface, where a leader can reach it.
ZORMathPoint AnchorNear(ZORMeasureCalculations& engine, ZORPathElement* selection,
                        const ZORMathPoint& point) {
  const ZORMathPoint nearest = NearestPoint(engine, selection, point);
  // Exact equality tells that the point already lies on or in the selection; when no border point
  // is found, the point itself stays the anchor.
  if (nearest != point) return nearest;
  return ZORSiInMeasure().ClosestPointOnBorders(GetLeafRepPath(selection), point).value_or(nearest);
}

ZORMathVector LabelOffset(const ZORItemResults& item) {
  if (item.edgeType != ZORSiMeasureEdgeType::Arc) {
    // A line of 30 along X gets its label 15 away along Z.
    return Sideways((item.point1 - item.point2).Normalized()) * (item.value / 2);
  }
  if (item.angle <= kFlattestArc) return {};
  // Leads from the centre out through the middle of the arc; a radius of 20 gives an offset of 10.
  return (item.meanMiddle - item.meanCentre).Normalized() * (item.radius / 2);
}

}  // namespace

ZORItemAnnotation PlaceItemAnnotation(ZORMeasureCalculations& engine, ZORPathElement* selection,
                                      ZORMeasureItemMode mode, const ZORItemResults& results) {
  ZORItemAnnotation annotation;
  if (mode == ZORMeasureItemMode::Thickness) {
    annotation.labelOffset = CrossedWithAxis(results.components).Normalized() * results.value;
  } else if (mode == ZORMeasureItemMode::AngleThreePoints) {
    annotation.angleDirection = Bisector(results);
  } else {
    annotation.anchor = AnchorNear(engine, selection, results.centreOfGravity);
    annotation.labelOffset = LabelOffset(results);
    annotation.angleDirection = (results.meanMiddle - results.meanCentre) / 2;
    annotation.arcTextOffset = -results.radius / 4;
  }
  return annotation;
}
