/*
 * Describes loose segments as a straight edge, an arc or a plain curve, and measures the shortest
 * way along them. Both tasks find neighbouring segments through Joints, which matches end points
 * by their rounded keys. Recognition first chains the segments into one run of points, then tries
 * a line, then an arc, and otherwise keeps the curve. Measuring instead searches outwards from the
 * start, so it also copes with branches and loops.
 */
#include "Polyline.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <queue>
#include <set>

#include "Flat.h"
#include "PointKey.h"

namespace facetted {
namespace {

// Any three points lie on a circle, and so do the corners of a rectangle: an arc needs a fourth
// point, and must not turn by more than a twelfth of a circle (in radians) from chord to chord.
constexpr std::size_t kFewestArcPoints = 4;
constexpr double kWidestArcStep = 0.53;
// A point lies on a segment when it is no more than this many millimetres from it.
constexpr double kOnSegment = 1e-6;

using Points = std::vector<ZORMathPoint>;

// The segments that end at each point.
class Joints {
 public:
  explicit Joints(const std::vector<Simplex>& segments) : segments_(segments) {
    for (std::size_t i = 0; i < segments.size(); ++i) {
      for (const ZORMathPoint& end : segments[i].Corners()) ends_.emplace(KeyOf(end), i);
    }
  }

  // Calls `visit` with the number and the far end of each.
  template <class Visit>
  void ForEachAt(const ZORMathPoint& point, const Visit& visit) const {
    const PointKey key = KeyOf(point);
    for (auto [end, last] = ends_.equal_range(key); end != last; ++end) {
      const Simplex& segment = segments_[end->second];
      visit(end->second, segment.corner[KeyOf(segment.corner[0]) == key ? 1 : 0]);
    }
  }

 private:
  // Held by reference: the segments must outlive the joints.
  const std::vector<Simplex>& segments_;
  std::multimap<PointKey, std::size_t> ends_;
};

// The points of one run through all the segments, in the sense of the first.
std::optional<Points> Chain(const std::vector<Simplex>& segments) {
  const Joints joints(segments);
  std::vector<bool> used(segments.size());
  const auto takeNext = [&](const ZORMathPoint& point) {
    std::optional<ZORMathPoint> next;
    joints.ForEachAt(point, [&](std::size_t segment, const ZORMathPoint& farEnd) {
      // The visit cannot be stopped early, so later segments are passed over once one is taken.
      // The used marks keep the walk from turning back and end it on a closed loop.
      if (next || used[segment]) return;
      used[segment] = true;
      next = farEnd;
    });
    return next;
  };
  // Equal keys keep their order of insertion, so the first segment is the first one taken here,
  // and it sets the sense of the run.
  std::deque<ZORMathPoint> run{segments.front().corner[0]};
  while (const auto next = takeNext(run.back())) run.push_back(*next);
  while (const auto next = takeNext(run.front())) run.push_front(*next);
  // Each segment taken adds one point. Three segments that meet in one point give a run of only 3
  // points instead of 4, so they are no single run. A closed square gives 5, the first point
  // repeated at the end.
  if (run.size() != segments.size() + 1) return std::nullopt;
  return Points(run.begin(), run.end());
}

ZORFacettedEdge CurveOf(const std::vector<Simplex>& segments, const Points& points) {
  ZORFacettedEdge edge;
  edge.start = points.front();
  edge.end = points.back();
  // Both directions lead out of the edge, away from its neighbouring point. At least two points
  // are needed.
  edge.startDirection = (edge.start - points[1]).Normalized();
  edge.endDirection = (edge.end - points[points.size() - 2]).Normalized();
  // Summed over the segments, not the points, so the length also holds when the points form no
  // run.
  for (const Simplex& segment : segments) {
    edge.length += segment.corner[0].DistanceTo(segment.corner[1]);
  }
  return edge;
}

void SetSweep(ZORFacettedEdge& arc, const ZORMathPoint& end, double radians) {
  arc.end = end;
  // The cap keeps the rounding of the conversion from taking a full circle past 360.
  arc.angle = std::min(radians * ZORRadianToDegree, 360.0);
  arc.length = radians * arc.radius;
  // Outwards at both ends, as for a curve: an arc about z that starts at (1, 0, 0) gets (0, -1, 0)
  // here. Start, centre, axis and radius must already be set.
  arc.startDirection = (arc.start - arc.centre).Cross(arc.axis).Normalized();
  arc.endDirection = arc.axis.Cross(end - arc.centre).Normalized();
}

std::optional<ZORFacettedEdge> FitArc(const Points& points, double length) {
  if (points.size() < kFewestArcPoints) return std::nullopt;
  // The last point is not used, because on a closed run it is the first one again. Of 12 points,
  // numbers 0, 4 and 8 are taken.
  auto arc = ArcThrough(points.front(), points[points.size() / 3], points[points.size() * 2 / 3]);
  if (!arc) return std::nullopt;
  double sweep = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const ZORMathVector spoke = points[i] - arc->centre;
    // Joins the miss in radius with the height above the circle's plane.
    const double offCircle = std::hypot(spoke.Norm() - arc->radius, spoke.Dot(arc->axis));
    const double step = (points[i - 1] - arc->centre).AngleTo(spoke, arc->axis);
    if (offCircle > kFitTolerance * length || step > kWidestArcStep) return std::nullopt;
    sweep += step;
  }
  const bool closed = KeyOf(points.front()) == KeyOf(points.back());
  // Replaces the end at two thirds of the run that the arc was built with. A closed run gets
  // exactly one full turn, free of the rounding in the summed steps.
  SetSweep(*arc, points.back(), closed ? 2 * ZORPI : sweep);
  return arc;
}

bool Holds(const Simplex& segment, const ZORMathPoint& point) {
  return ClosestPoint(segment, point).DistanceTo(point) <= kOnSegment;
}

struct Way {
  double length = 0;
  ZORMathPoint end;

  bool operator>(const Way& other) const { return length > other.length; }
};

}  // namespace

ZORFacettedEdge RecogniseEdge(const std::vector<Simplex>& segments) {
  const auto points = Chain(segments);
  if (!points) return CurveOf(segments, CornersOf(segments));
  ZORFacettedEdge edge = CurveOf(segments, *points);
  if (!FitLine(*points)) return FitArc(*points, edge.length).value_or(edge);
  edge.type = ZORMeasureEdgeType::Straight;
  return edge;
}

std::optional<ZORFacettedEdge> ArcThrough(const ZORMathPoint& start, const ZORMathPoint& middle,
                                          const ZORMathPoint& end) {
  const ZORMathVector toMiddle = middle - start;
  const ZORMathVector toEnd = end - start;
  // Points in line would make the normal zero, and the division below has its square as divisor.
  if (toMiddle.IsParallel(toEnd)) return std::nullopt;
  const ZORMathVector normal = toMiddle.Cross(toEnd);
  // The centre of the circle through three points, counted from the start. With (2, 0, 0) to the
  // middle and (0, 2, 0) to the end, this is (32, 32, 0) / 32 = (1, 1, 0).
  const ZORMathVector toCentre =
      (toEnd * toMiddle.SquareNorm() - toMiddle * toEnd.SquareNorm()).Cross(normal) /
      (2 * normal.SquareNorm());
  ZORFacettedEdge arc;
  arc.type = ZORMeasureEdgeType::Arc;
  arc.start = start;
  arc.centre = start + toCentre;
  arc.radius = toCentre.Norm();
  arc.axis = normal.Normalized();
  SetSweep(arc, end, (-toCentre).AngleTo(end - arc.centre, arc.axis));
  return arc;
}

std::optional<double> LengthAlong(const std::vector<Simplex>& segments, const ZORMathPoint& from,
                                  const ZORMathPoint& to) {
  // Shortest way first, so the first arrival at a point is also the shortest.
  std::priority_queue<Way, std::vector<Way>, std::greater<>> ways;
  const auto follow = [&](const Way& way, const Simplex& segment) {
    for (const ZORMathPoint& end : segment.Corners()) {
      ways.push({way.length + way.end.DistanceTo(end), end});
    }
    // The target is pushed exactly as given, which lets the loop below recognise it by plain
    // equality.
    if (Holds(segment, to)) ways.push({way.length + way.end.DistanceTo(to), to});
  };
  for (const Simplex& segment : segments) {
    if (Holds(segment, from)) follow({0, from}, segment);
  }
  const Joints joints(segments);
  std::set<PointKey> reached;
  while (!ways.empty()) {
    const Way way = ways.top();
    ways.pop();
    // Must come before the check of reached points, since the target may share its key with a
    // joint that was already reached.
    if (way.end == to) return way.length;
    if (!reached.insert(KeyOf(way.end)).second) continue;
    joints.ForEachAt(way.end, [&](std::size_t i, const auto&) { follow(way, segments[i]); });
  }
  return std::nullopt;
}

}  // namespace facetted
