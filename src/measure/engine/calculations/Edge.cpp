/*
 * Measures one edge: its end and middle points, length, kind, and for arcs the centre, radius,
 * angle and axis. The measurable of the selection's leaf is asked first; when it gives no full
 * answer, the tessellation is measured instead, unless the mode is ExactOnly. Both ways fill the
 * same MeasuredEdge, so the second has to overwrite what a failed first one left there. On the
 * tessellated way, a circle may then correct the shape but not the length.
 */
#include <algorithm>

#include "MeasuredEdge.h"
#include "Protocol.h"
#include "paths/ZORKelRepLeafIterator.h"

namespace {

using EdgeType = ZORSiMeasureEdgeType;
using Type = ZORSiCalculationType;

double DegreesBetween(const ZORMathVector& first, const ZORMathVector& second) {
  return first.GetAngleTo(second) * ZORRadianToDegree;
}

// Leaves the edge untouched when there are no points, which RefineCircle relies on to keep the
// tessellated ones.
bool ReadPoints(ZORIMeasurableInContext& curve, MeasuredEdge& edge) {
  const auto points = curve.GetPoints();
  if (!points) return false;
  edge.start = points->start;
  edge.middle = points->middle;
  edge.end = points->end;
  return true;
}

// The points must have been read before, because the angle may be worked out from them. Nothing is
// written unless centre, radius and axis are all known.
bool ReadCircle(ZORIMeasurableInContext& circle, MeasuredEdge& edge) {
  const auto centre = circle.GetCenter();
  const auto radius = circle.GetRadius();
  const auto axis = circle.GetAxis();
  if (!centre || !radius || !axis) return false;
  edge.type = EdgeType::Arc;
  edge.centre = *centre;
  edge.radius = *radius;
  edge.axis = ZORMathVectorf(*axis);
  // The angle seen from the middle point gives the arc where the circle does not state it: a
  // quarter circle is seen under 135 degrees, and 360 - 2 * 135 = 90. Where start and end coincide
  // it is 0, which gives the full 360.
  const double inscribed = DegreesBetween(edge.middle - edge.start, edge.middle - edge.end);
  edge.angle = circle.GetAngle().value_or(360 - 2 * inscribed);
  return true;
}

// All but the length.
bool ReadShape(ZORIMeasurableInContext& measurable, MeasuredEdge& edge) {
  if (!ReadPoints(measurable, edge)) return false;
  const std::string_view nameInContext = measurable.GetContextInterfaceName();
  // Anything that is not itself a circle needs no more than its points. It becomes a line if its
  // context calls it one, and otherwise keeps the type it had.
  if (measurable.GetInterfaceName() != ZORIMeasurableCircle::ClassName()) {
    if (nameInContext == ZORIMeasurableLine::ClassName()) edge.type = EdgeType::Line;
    return true;
  }
  if (nameInContext == ZORIMeasurableCircle::ClassName()) return ReadCircle(measurable, edge);
  // The context gives this circle another interface, so the values come from the circle itself.
  // Without one the whole reading fails, and the tessellation can take over.
  auto* circle = measurable.As<ZORIMeasurableCircle>();
  return circle && ReadCircle(*circle, edge);
}

// The bags of some imported models hold closed outlines beside the edge itself.
std::optional<ZORFacettedEdge> FacettedEdge(const ZORSiInMeasure& facetted,
                                            const ZORRepPath& reps) {
  const auto isImportedBag = [](const ZORRep_var& rep) { return rep->IsA() == "VUL3DBagRep"; };
  if (std::none_of(reps.GetReps().begin(), reps.GetReps().end(), isImportedBag)) {
    return facetted.MeasureEdge(reps);
  }
  std::optional<ZORFacettedEdge> edge;
  ZORKelRepLeafIterator leaves(reps, ZORKelRepLeafIterator::Filter::None, true);
  // The first open edge ends the search. If all are closed, the last one measured is the answer,
  // so a circle in such a bag is still found.
  while (const ZORRepPath* leaf = leaves.Next()) {
    if (auto measured = facetted.MeasureEdge(*leaf)) edge = measured;
    if (edge && edge->start != edge->end) break;
  }
  return edge;
}

void TakeFacetted(const ZORFacettedEdge& facetted, MeasuredEdge& edge) {
  edge.start = facetted.start;
  edge.end = facetted.end;
  edge.length = facetted.length;
  edge.centre = facetted.centre;
  edge.angle = facetted.angle;
  edge.radius = facetted.radius;
  edge.type = EdgeType::Curve;
  // A plain curve has no computed middle, so its start stands in. Lines and arcs replace it below.
  edge.middle = edge.start;
  if (facetted.type == ZORMeasureEdgeType::Straight) {
    edge.type = EdgeType::Line;
    edge.middle = Midpoint(edge.start, edge.end);
  } else if (facetted.type == ZORMeasureEdgeType::Arc) {
    edge.type = EdgeType::Arc;
    // The axis is written for arcs alone; other edges keep the one already there.
    edge.axis = ZORMathVectorf(facetted.axis);
    edge.middle = ZORSiInMeasure::PtOnArc(edge.start, edge.end, edge.centre, edge.angle,
                                          edge.radius, facetted.axis, 0.5);
  }
}

// A circle whose tessellation is too coarse to give it back speaks for itself.
bool RefineCircle(const ZORPathElement* selection, MeasuredEdge& edge) {
  const ZORIMeasurableCircle_var circle = GetLeafMeasurable(selection);
  if (!circle || !circle->RefinesFacettedMeasure()) return false;
  // This must come before the type is set, as it tests what the tessellation found: a radius
  // already measured on an arc is kept.
  if (edge.type != EdgeType::Arc) edge.radius = circle->GetRadius().value_or(edge.radius);
  edge.type = EdgeType::Arc;
  edge.centre = circle->GetCenter().value_or(edge.centre);
  edge.axis = ZORMathVectorf(circle->GetAxis().value_or(edge.axis));
  ReadPoints(*circle, edge);
  const ZORMathVector toStart = (edge.start - edge.centre).Normalized();
  edge.angle = DegreesBetween(toStart, (edge.end - edge.centre).Normalized());
  // The angle between the two directions cannot tell an arc from its complement, but the middle
  // can. On an arc of 270 degrees the ends lie 90 apart and the middle 135 from the start, so the
  // dot product is negative and 360 - 90 = 270. An angle of 0 is taken as the full circle.
  const bool isReflex = toStart.Dot((edge.middle - edge.centre).Normalized()) < 0;
  if (isReflex || edge.angle == 0) edge.angle = 360 - edge.angle;
  return true;
}

bool MeasureThroughMeasurable(const ZORSiInMeasure& facetted, const ZORPathElement* selection,
                              ZORMeasModeOfCalc mode, MeasuredEdge& edge) {
  const ZORIMeasurableInContext_var measurable = GetLeafMeasurable(selection);
  if (!measurable) return false;
  edge.calculationType = measurable->GetCalculationType();
  const bool isApproximate = edge.calculationType == Type::Approximate;
  if (isApproximate && mode == ZORMeasModeOfCalc::ExactOnly) return false;
  // When this is false, a measurable that does not give approximate values yields no length here,
  // and the edge goes on to the tessellation.
  const bool mayBeExact = !isApproximate && mode != ZORMeasModeOfCalc::ApproximateOnly;
  if (mayBeExact) edge.calculationType = Type::Exact;

  if (measurable->GivesApproximateValues()) {
    // The length comes from the tessellation, while the shape is still read from the measurable.
    edge.length =
        facetted.MeasureEdge(GetLeafRepPath(selection)).value_or(ZORFacettedEdge()).length;
  } else if (const auto length = mayBeExact ? measurable->GetLength() : std::nullopt) {
    edge.length = *length;
  } else {
    return false;
  }
  return ReadShape(*measurable, edge);
}

// Where the engine sees no edge, as in a hidden one for a measure of shown elements only, there is
// nothing to measure: that is no length of 0.
bool MeasureOnTessellation(const ZORSiInMeasure& facetted, const ZORPathElement* selection,
                           MeasuredEdge& edge) {
  edge.calculationType = Type::Approximate;
  const std::optional<ZORFacettedEdge> seen = FacettedEdge(facetted, GetLeafRepPath(selection));
  // Taken over even when nothing was seen, so that the defaults replace what the attempt through
  // the measurable may have left.
  TakeFacetted(seen.value_or(ZORFacettedEdge()), edge);
  if (!seen) return false;
  RefineCircle(selection, edge);
  return true;
}

}  // namespace

HRESULT ZORMeasureCalculations::MeasureEdge(ZORPathElement* selection,
                                            ZORMeasModeOfCalc calculationMode, ZORMathPoint& start,
                                            ZORMathPoint& end, ZORMathPoint& middle, double& length,
                                            EdgeType& edgeType, ZORMathPoint& centre, double& angle,
                                            double& radius, ZORMathVectorf& axis,
                                            Type& calculationType) {
  const ZORSiInMeasure facetted = FacettedEngine(settings_);
  MeasuredEdge edge;
  // Seeded from the caller, because some paths write neither; the caller then gets its own values
  // back.
  edge.middle = middle;
  edge.axis = axis;
  const bool measured = MeasureThroughMeasurable(facetted, selection, calculationMode, edge) ||
                        (calculationMode != ZORMeasModeOfCalc::ExactOnly &&
                         MeasureOnTessellation(facetted, selection, edge));
  // The outputs are written after a failure too. NotComputed and the returned result tell that
  // they do not count.
  start = edge.start;
  end = edge.end;
  middle = edge.middle;
  length = edge.length;
  edgeType = edge.type;
  centre = edge.centre;
  angle = edge.angle;
  radius = edge.radius;
  axis = edge.axis;
  calculationType = measured ? edge.calculationType : Type::NotComputed;
  return ResultOf(measured);
}
