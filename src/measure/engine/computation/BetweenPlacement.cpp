/*
 * Works out where the annotation of a measure between two selections goes: its offset, the normal
 * of its plane and, for two edges at an angle, the arc. A maximum distance takes a short way that
 * yields only the angle and an offset. Otherwise the edges are measured first, then a plane is
 * sought, and the arc's centre and axis follow from whether there is one. AngleArc then places the
 * ends of the arc and may replace the angle. Each step reads what the earlier ones left in the
 * shared output, so their order matters.
 */
#include "BetweenPlacement.h"

#include <cmath>

#include "AngleArc.h"
#include "Sideways.h"
#include "ZORMeasurePathUtils.h"
#include "ZORMeasureVisuUtils.h"
#include "ZORSiInMeasure.h"
#include "calculations/MeasuredEdge.h"

namespace {

// A plane is seen edge-on when the cosine between its normal and the sight is at most this.
constexpr double kEdgeOn = 0.01;
// In degrees.
constexpr double kSmallestAngle = 1e-6;

std::optional<ZORMathPlane> PlaneThrough(const ZORMathPoint& first, const ZORMathPoint& second,
                                         const ZORMathPoint& third) {
  ZORMathPlane plane;
  if (!plane.Set(first, second, third)) return std::nullopt;
  return plane;
}

// A zero vector stands for points that span no plane; the steps that use a normal test for it and
// fall back on another direction.
ZORMathVector NormalThrough(const ZORMathPoint& first, const ZORMathPoint& second,
                            const ZORMathPoint& third) {
  const auto plane = PlaneThrough(first, second, third);
  return plane ? plane->GetNormal() : ZORMathVector();
}

// Serves a single run, as the output and the edge flags are filled in along the way and not reset.
class Placement {
 public:
  Placement(const PlacedSelection& first, const PlacedSelection& second,
            const ZORBetweenResults& results)
      : first_(first), second_(second), results_(results) {}

  ZORBetweenAnnotation Run(ZORMeasureCalculations& engine, ZORMeasModeOfCalc mode,
                           bool measureAgain) {
    out_.angle = results_.angle;
    // With a maximum distance the edges are not measured, so their ends and types keep their
    // defaults.
    if (results_.maximumDistance != 0) {
      out_.offset = CrossedWithAxis(results_.maximumPoint1 - results_.maximumPoint2);
      return out_;
    }
    // Both edges come before the plane, which is first sought through their ends and types.
    isEdge1_ = MeasureEdge(engine, mode, first_, out_.start1, out_.end1, out_.edgeType1);
    isEdge2_ = MeasureEdge(engine, mode, second_, out_.start2, out_.end2, out_.edgeType2);
    const auto plane = MeasurePlane();
    out_.planeNormal = plane ? VisibleNormal(*plane) : NormalOfEdgeAndPoint();
    out_.offset = OffsetDirection() * results_.distance;

    out_.hasArc = IsAngleOfEdges();
    if (out_.hasArc && plane) out_.arcCentre = CentreInPlane();
    if (out_.hasArc && !plane) BringSkewEdgesTogether();
    // The axis is still zero here for edges in one plane, and for skew ones whose moved pick lies
    // in line with the first edge.
    if (out_.arcAxis.IsZero()) out_.arcAxis = out_.planeNormal;
    if (out_.hasArc) PlaceArc(measureAgain);
    return out_;
  }

 private:
  bool MeasureEdge(ZORMeasureCalculations& engine, ZORMeasModeOfCalc mode,
                   const PlacedSelection& side, ZORMathPoint& start, ZORMathPoint& end,
                   ZORSiMeasureEdgeType& type) {
    if (!engine.IsAnEdge(side.selection)) return false;
    MeasuredEdge edge;
    edge.Measure(engine, side.selection, mode);
    start = edge.start;
    end = edge.end;
    type = edge.type;
    // The second edge is measured last, so for an arc this is its length, and half of it is the
    // first nudge for both ends.
    lastEdgeLength_ = edge.length;
    return true;
  }

  std::optional<ZORMathPlane> MeasurePlane() const {
    // Straight edges give their plane from their ends alone; whatever they leave undecided goes to
    // the general search on the paths.
    if (const auto plane = PlaneOfStraightEdges()) return plane;
    return ZORSiInMeasure().PlaneBetween(KEL_BuildRepPath(first_.selection),
                                         KEL_BuildRepPath(second_.selection));
  }

  // Only when they are coplanar beyond all rounding.
  std::optional<ZORMathPlane> PlaneOfStraightEdges() const {
    constexpr auto kLine = ZORSiMeasureEdgeType::Line;
    if (out_.edgeType1 != kLine || out_.edgeType2 != kLine) return std::nullopt;
    const auto isApart = [&](const ZORMathPoint& point) {
      return point.DistanceTo(out_.start1) > kSamePlace && point.DistanceTo(out_.end1) > kSamePlace;
    };
    ZORMathPoint spanning = out_.start2;
    ZORMathPoint tested = out_.end2;
    // At a shared corner the other end has to span the plane. With a first edge from (0,0,0) to
    // (10,0,0) and a second from (10,0,0) to (10,5,0), the ends are swapped: (10,5,0) spans and
    // the corner is tested.
    if (!isApart(spanning)) std::swap(spanning, tested);
    if (!isApart(spanning)) return std::nullopt;
    const auto plane = PlaneThrough(out_.start1, out_.end1, spanning);
    // The comparison with 0 is exact on purpose of the rule above: the slightest deviation leaves
    // the matter to the general search.
    return plane && plane->SignedDistanceTo(tested) == 0 ? plane : std::nullopt;
  }

  static ZORMathVector VisibleNormal(const ZORMathPlane& plane) {
    const ZORMathVector sight = ZORMeasureVisuUtils::MEAS_GetSightDirection().Normalized();
    // A cosine of 0.01 is about 89.4 degrees, so a plane within some 0.6 degrees of edge-on gives
    // way to the sight itself, which keeps the annotation facing the viewer.
    return std::abs(plane.GetNormal().Dot(sight)) <= kEdgeOn ? sight : plane.GetNormal();
  }

  ZORMathVector NormalOfEdgeAndPoint() const {
    if (isEdge1_) return NormalThrough(out_.start1, out_.end1, results_.point2);
    if (isEdge2_) return NormalThrough(out_.start2, out_.end2, results_.point1);
    return {};
  }

  ZORMathVector OffsetDirection() const {
    if (out_.planeNormal.IsZero()) return Sideways(results_.components);
    // The cross product lies in the plane and square to the measured distance, so the annotation
    // moves aside without leaving the plane.
    return results_.components.Cross(out_.planeNormal).Normalized();
  }

  bool IsAngleOfEdges() const {
    const double angle = results_.angle;
    // Edges at 0 or 180 degrees run parallel and have no corner to draw an arc around; values of
    // 360 and more are kept out as well.
    return isEdge1_ && isEdge2_ && angle < 360 && std::abs(angle) >= kSmallestAngle &&
           std::abs(angle - 180) >= kSmallestAngle;
  }

  std::optional<ZORMathPoint> Meeting() const {
    ZORMathPoint point;
    auto type = ZORSiCalculationType::NotComputed;
    const HRESULT result =
        GetIntersectionPointNearPick(second_.selection, first_.selection, point, type);
    return SUCCEEDED(result) ? std::optional(point) : std::nullopt;
  }

  ZORMathPoint CentreInPlane() const {
    // Where the nearest points coincide the edges touch, and that point is the corner; otherwise
    // their intersection is asked for, and the first nearest point stands in when that fails.
    if (results_.point1.DistanceTo(results_.point2) < kSamePlace) return results_.point1;
    return Meeting().value_or(results_.point1);
  }

  // The second edge is drawn where it would touch the first; leader lines show the move.
  void BringSkewEdgesTogether() {
    // With nearest points (0,0,0) and (0,0,5) the move is (0,0,-5), which brings an edge at height
    // 5 down to height 0.
    const ZORMathVector move = results_.point1 - results_.point2;
    out_.arcCentre = results_.point1;
    out_.start2 += move;
    out_.end2 += move;
    out_.arcAxis = NormalThrough(out_.start1, out_.end1, results_.pick2 + move);
    out_.leaderOverlay1 = out_.leaderOverlay2 = true;
  }

  // The fit knows an edge by the line through its ends: of a curve, that is a chord, no leg of the
  // angle. Between a curve and another edge the angle stays the one measured along their tangents,
  // which is also what the picks that the arc leaves behind measure again.
  bool LegsAreStraight() const {
    constexpr auto kLine = ZORSiMeasureEdgeType::Line;
    return out_.edgeType1 == kLine && out_.edgeType2 == kLine;
  }

  void PlaceArc(bool measureAgain) {
    AngleArc arc(out_.arcCentre, {out_.start1, out_.end1, results_.pick1, first_.angleVector},
                 {out_.start2, out_.end2, results_.pick2, second_.angleVector}, lastEdgeLength_);
    // Without a meeting point the ends stay as the constructor placed them and the measured angle
    // is kept.
    if (const auto meeting = measureAgain && LegsAreStraight() ? Meeting() : std::nullopt) {
      arc.FitToEdges(*meeting, out_.angle);
      out_.angle = arc.Angle();
    }
    out_.arcEnd1 = arc.End1();
    out_.arcEnd2 = arc.End2();
    out_.arcRadius = arc.Radius();
    // Comes after the fit, since both the angle and the ends may have changed there.
    out_.initialDirection = arc.MiddleDirection(out_.angle, out_.arcAxis);
  }

  // The inputs are held by reference and must outlive the run; the caller's temporaries last until
  // the call returns.
  const PlacedSelection& first_;
  const PlacedSelection& second_;
  const ZORBetweenResults& results_;
  ZORBetweenAnnotation out_;
  bool isEdge1_ = false;
  bool isEdge2_ = false;
  double lastEdgeLength_ = 0;
};

}  // namespace

ZORBetweenAnnotation PlaceBetweenAnnotation(ZORMeasureCalculations& engine,
                                            const PlacedSelection& first,
                                            const PlacedSelection& second,
                                            const ZORBetweenResults& results,
                                            ZORMeasModeOfCalc calculationMode, bool measureAgain) {
  return Placement(first, second, results).Run(engine, calculationMode, measureAgain);
}
