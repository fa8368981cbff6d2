// Sketch elements, measured through their 3D equivalents.

#include <cmath>

#include "MeasureTrace.h"
#include "Protocol.h"
#include "ZORError.h"
#include "ZORGeoFactory.h"
#include "ZORI2DEquivalentGeometry.h"

namespace {

using Type = ZORSiCalculationType;

// The 3D equivalent of a selection's leaf, in a container of its own that goes with it.
class Equivalent {
 public:
  explicit Equivalent(const ZORPathElement* selection) : position_(GetPathPosition(selection)) {
    const ZORI2DEquivalentGeometry_var element = GetLeafElement(selection);
    if (!element) return;
    const auto equivalents = element->GetEquivalentGeometry(*container_);
    if (!equivalents.geometries.empty()) operations_ = equivalents.geometries.front();
  }

  // Null when the leaf has no equivalent that can be measured.
  ZORISiMeasureOperations* Operations() const { return operations_; }
  ZORMathTransformation& Position() { return position_; }

  ZORISiMeasureOperations& Prepared(const ZORMeasureEngineSettings& settings) const {
    Configure(*operations_, settings);
    operations_->SetPosition(position_);
    return *operations_;
  }

 private:
  ZORGeoFactory_var container_ = BRYCreateRootContainer();
  ZORISiMeasureOperations_var operations_;
  ZORMathTransformation position_;
};

// A point of the arc that is not in line with its centre and its start.
ZORMathPoint PointAcross(ZORISiMeasureOperations& arc, double angle) {
  constexpr double kAngleTolerance = 0.001;
  if (std::abs(angle - 180) < kAngleTolerance) return arc.GetPointAtParam(0.5);
  if (std::abs(angle - 360) < kAngleTolerance) return arc.GetPointAtParam(0.25);
  return arc.GetEndPoint();
}

}  // namespace

void ZORMeasureCalculations::Measure2DPoint(ZORPathElement* selection, ZORMathPoint& point,
                                            Type& calculationType) {
  point = {};
  Equivalent equivalent(selection);
  if (!equivalent.Operations()) return;
  equivalent.Operations()->SetPosition(equivalent.Position());
  point = equivalent.Operations()->GetPoint();
  calculationType = Type::Exact;
}

void ZORMeasureCalculations::Measure2DEdge(ZORPathElement* selection, ZORMathPoint& start,
                                           ZORMathPoint& end, ZORMathPoint& middle, double& length,
                                           ZORSiMeasureEdgeType& edgeType, ZORMathPoint& centre,
                                           double& angle, double& radius, ZORMathVectorf& axis,
                                           Type& calculationType) {
  start = end = centre = {};
  length = angle = radius = 0;
  edgeType = ZORSiMeasureEdgeType::Line;
  calculationType = Type::Approximate;
  const Equivalent equivalent(selection);
  if (!equivalent.Operations()) return;
  Attempt([&] {
    ZORISiMeasureOperations& edge = equivalent.Prepared(settings_);
    start = edge.GetStartPoint();
    end = edge.GetEndPoint();
    middle = edge.GetPointAtParam(0.5);
    length = edge.GetLength();
    edgeType = edge.GetEdgeType();
    if (edgeType == ZORSiMeasureEdgeType::Arc) {
      centre = edge.GetCenterPoint();
      radius = edge.GetRadius();
      angle = edge.GetAngle();
      axis = ZORMathVectorf(ZORMathPlane(centre, start, PointAcross(edge, angle)).GetNormal());
    }
    calculationType = Type::Exact;
  });
}

void ZORMeasureCalculations::Distance2DBetween(ZORPathElement* selection1, ZORExtent extent1,
                                               ZORPathElement* selection2, ZORExtent extent2,
                                               double& distance, double& dx, double& dy, double& dz,
                                               ZORMathPoint& point1, ZORMathPoint& point2,
                                               Type& calculationType) {
  distance = dx = dy = dz = 0;
  point1 = point2 = {};
  calculationType = Type::Approximate;
  // An element against itself, or against what holds it, is measured too, so that its 0 lies on
  // the element and not at the origin. The modules that call this have always had such a pair as
  // approximate, and it stays so.
  const bool oneElement = ComparePathElements(selection1, selection2) != 0;
  const Equivalent first(selection1);
  Equivalent second(selection2);
  if (!first.Operations() || !second.Operations()) return;
  Attempt([&] {
    auto type1 = ZORRealisedItemType::VolumeOrNone;
    auto type2 = ZORRealisedItemType::VolumeOrNone;
    first.Prepared(settings_).DistanceBetween(
        second.Operations()->GetImpl(), second.Position(), distance, dx, dy, dz, point1, point2,
        type1, nullptr, nullptr, type2, nullptr, nullptr, ToExtend(extent1), ToExtend(extent2), 0);
    kMeasureTrace.TraPutLN("Exact distance = ", static_cast<float>(distance));
    calculationType = oneElement ? Type::Approximate : Type::Exact;
  });
}

int ZORMeasureCalculations::IsA2DPoint(ZORPathElement* selection) {
  return Ask(Equivalent(selection).Operations(), &ZORISiMeasureOperations::IsAPoint)
      .value_or(false);
}
