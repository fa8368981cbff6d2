#include "TemporaryReps.h"

#include "AnnotationPrimitives.h"
#include "FormatMeasureValue.h"
#include "ZORKelTextRep.h"
#include "ZORMathDegrees.h"
#include "ZORMeasurePathUtils.h"
#include "ZORSiInMeasure.h"
#include "ZORViewer.h"

namespace {

constexpr ZORGraphicAttributeSet kConstructionStyle(0xF6040401);
constexpr ZORGraphicAttributeSet kMarkStyle(0xFD040401);
constexpr ZORGraphicAttributeSet kCircleStyle(0xFD043401);
constexpr ZORGraphicAttributeSet kAxisLineStyle(0xFD100403);
constexpr ZORGraphicAttributeSet kPreviewStyle(0xFD040403);

constexpr ZORSymbolType kMarkSymbol = ZORSymbolType::Coincident;
constexpr double kHalfLineLength = 1000.0;
// Screen millimetres.
constexpr double kPlaneArrowLength = 6.0;
constexpr double kPlaneArrowHead = 2.0;
// A bound on lengths and, where squares are compared, on those.
constexpr double kNegligible = 0.001;

template <class Rep, class... Arguments>
ZORVar<Rep> MakeStyled(const ZORGraphicAttributeSet& style, const Arguments&... arguments) {
  auto rep = MakeRef<Rep>(arguments...);
  rep->SetGraphicAttributeSet(style);
  return rep;
}

template <class Bag>
ZORVar<Bag> MakeColoredBag(ZORColorIndex color) {
  auto bag = MakeRef<Bag>();
  bag->SetInheritanceMode(ZORInheritanceMode::Color);
  bag->SetColor(color == ZORColorIndex::None ? ZORColorIndex::Mark : color);
  return bag;
}

ZORRep_var MakePoint(const ZORMathPoint& point, ZORColorIndex color) {
  const auto rep = MakeStyled<ZOR3DPointRep>(kMarkStyle, point, kMarkSymbol);
  rep->SetColor(color);
  return rep;
}

void AddExtensionLines(ElementAxis& element, const ZORMathPoint& common,
                       ZORGraphicAttributeSet& style, ZOR3DBagRep_var& bag) {
  if (element.point1.SquareDistanceTo(element.point2) < kNegligible) {
    const ZORMathVector normal = element.vector1;
    AddPlaneSymbolRep(common, normal, &style, bag, element.vector1, element.vector2);
    bag->AddChild(MakeStyled<ZOR3DLineRep>(style, common, element.point1));
    return;
  }
  const bool firstIsNearer =
      element.point2.SquareDistanceTo(common) > element.point1.SquareDistanceTo(common);
  if (!firstIsNearer) element.vector1 = element.vector2;
  element.vector2 = {};
  AddLineSegmentRep(common, element.vector1, &style, bag);
  AddLineSegmentRep(common, -element.vector1, &style, bag);
}

std::optional<ElementAxis> AddEdgeAxis(const ZORRepPath& reps, ZOR3DBagRep_var& bag) {
  const auto edge = ZORSiInMeasure().MeasureEdge(reps);
  if (!edge) return std::nullopt;
  ZORGraphicAttributeSet style = kConstructionStyle;
  AddLineSegmentRep(edge->start, edge->startDirection, &style, bag);
  AddLineSegmentRep(edge->end, edge->endDirection, &style, bag);
  return ElementAxis{edge->start, edge->end, edge->startDirection, edge->endDirection};
}

// To the side on which the leader of a length stands.
ZORMathVector LeaderDirection(const ZORMathVector& direction) {
  ZORViewer* viewer = ZORViewer::GetCurrentViewer();
  const ZOR3DViewpoint view = viewer ? viewer->GetMain3DViewpoint() : ZOR3DViewpoint();
  ZORMathVector sight = view.GetSightDirection();
  if (direction.Cross(sight).IsZero()) sight = ZORMathJ;
  // Still zero when the length runs along Y too; that normalises to X.
  const ZORMathVector side = direction.Cross(sight).Normalized();
  return sight.Cross(view.GetUpDirection()).Dot(side) > 0.0 ? -side : side;
}

}  // namespace

ZOR3DBagRep_var BuildPointRep(const ZORMathPoint& point, ZORColorIndex color) {
  auto bag = MakeColoredBag<ZOR3DBagRep>(color);
  bag->AddChild(MakePoint(point, color));
  return bag;
}

ZOR2DBagRep_var Build2DPointRep(const ZORMathPoint2D& point, ZORColorIndex color) {
  auto bag = MakeColoredBag<ZOR2DBagRep>(color);
  bag->AddChild(MakeStyled<ZOR2DPointRep>(kMarkStyle, point, kMarkSymbol));
  return bag;
}

ZOR3DBagRep_var BuildLineRep(const ZORMathPoint& point, const ZORMathVector& direction) {
  const ZORMathVector half = direction.Normalized() * kHalfLineLength;
  auto bag = MakeRef<ZOR3DBagRep>();
  bag->AddChild(MakeStyled<ZOR3DLineRep>(kAxisLineStyle, point - half, point + half));
  return bag;
}

ZOR3DBagRep_var BuildArcThroughPointsRep(const ZORMathPoint& point1, const ZORMathPoint& point2,
                                         const ZORMathPoint& point3, const ZORMathPoint& centre,
                                         ZORColorIndex color) {
  auto bag = MakeColoredBag<ZOR3DBagRep>(color);
  const double radius = centre.DistanceTo(point1);
  if (point1.DistanceTo(point3) > kNegligible && point3.DistanceTo(centre) > kNegligible &&
      radius > kNegligible) {
    const ZORMathVector normal = (point1 - point2).Cross(point3 - point2);
    if (const auto circle = BuildArcCircleRep(point1, point3, centre, kFullTurn, normal, radius)) {
      circle->SetGraphicAttributeSet(kCircleStyle);
      circle->SetColor(color);
      bag->AddChild(circle);
    }
  }
  bag->AddChild(MakePoint(centre, color));
  return bag;
}

ZOR3DBagRep_var BuildLengthAnnotationReps(double length, const ZORMathPoint& start,
                                          const ZORMathVector& direction) {
  const ZORMathPoint end = start + direction * length;
  const ZORMathPoint middle = Midpoint(start, end);
  const ZORMathPoint label = middle + LeaderDirection(direction) * length;

  const auto text = MakeStyled<ZORKelTextRep>(kMarkStyle);
  text->AddLine(FormatMeasureValue(length, "LENGTH", ZORSiCalculationType::Approximate));
  text->SetPosition(label);
  text->SetColor(ZORColorIndex::Foreground);

  auto bag = MakeRef<ZOR3DBagRep>();
  bag->SetInheritanceMode(ZORInheritanceMode::Color);
  bag->AddChild(MakeStyled<ZOR3DPointRep>(kMarkStyle, start, kMarkSymbol));
  bag->AddChild(MakeStyled<ZOR3DLineRep>(kMarkStyle, start, end));
  bag->AddChild(BuildArrowRep(end, start, kMarkStyle));
  bag->AddChild(MakeStyled<ZOR3DLineRep>(kMarkStyle, middle, label));
  bag->AddChild(text);
  return bag;
}

std::optional<ElementAxis> BuildElementAxisReps(ZORPathElement* element, ZOR3DBagRep_var& bag,
                                                PlaneArrows arrows, const ZORMathPoint& fallback) {
  const ZORRepPath reps = KEL_BuildRepPath(element);
  const ZORSiInMeasure facetted;
  const ZORMeasureCategory category = facetted.DetermineCategory(reps);
  if (category == ZORMeasureCategory::Edge) return AddEdgeAxis(reps, bag);
  if (category != ZORMeasureCategory::Surface) return std::nullopt;
  const auto plane = facetted.MeasurePlane(reps);
  if (!plane) return std::nullopt;

  const ZORIMeasurableInContext_var measurable = GetLeafMeasurable(element);
  const ZORMathPoint origin = measurable ? measurable->GetPoint().value_or(fallback) : fallback;
  ZORGraphicAttributeSet style = kConstructionStyle;
  ZORMathVector u;
  ZORMathVector v;
  AddPlaneSymbolRep(origin, plane->GetNormal(), &style, bag, u, v);
  if (arrows == PlaneArrows::With) BuildPlaneArrowReps(origin, plane->GetNormal(), bag);
  return ElementAxis{origin, origin, plane->GetNormal(), {}};
}

void BuildPlaneArrowReps(const ZORMathPoint& point, const ZORMathVector& normal,
                         ZOR3DBagRep_var& bag) {
  if (!bag) bag = MakeRef<ZOR3DBagRep>();
  ZORMathVector u = normal.Cross(ZORMathI);
  if (u.SquareNorm() < kNegligible) u = normal.Cross(ZORMathJ);
  const ZORMathVector v = normal.Cross(u);
  for (const ZORMathVector& direction : {u, -u, v, -v}) {
    const auto arrow = MakeRef<ZOR3DFixedArrowGP>(point, direction.Normalized(), kPlaneArrowLength,
                                                  kPlaneArrowHead);
    bag->AddChild(MakeRef<ZOR3DCustomRep>(arrow, kConstructionStyle));
  }
}

void BuildExtensionLineReps(ElementAxis& first, ElementAxis& second, const ZORMathPoint& common,
                            ZOR3DBagRep_var& bag) {
  if (!bag) bag = MakeRef<ZOR3DBagRep>();
  ZORGraphicAttributeSet style = kConstructionStyle;
  AddExtensionLines(first, common, style, bag);
  AddExtensionLines(second, common, style, bag);
}

void SetBagRepLineType(ZORRep* bag, MarkLine line) {
  if (!bag) return;
  ZORGraphicAttributeSet style = kPreviewStyle;
  if (line == MarkLine::Dashed) style.SetLineType(ZORLineType::Axis);
  for (const ZORRep_var& child : bag->GetChildren()) {
    if (child->IsBag()) {
      SetBagRepLineType(child, line);
    } else {
      child->SetGraphicAttributeSet(style);
    }
  }
}
