/*
 * Builds the geometric parts that annotations share: arcs, arrows, symbols for infinite elements
 * and the manipulators that drag them. The symbol functions append to a bag that they create on
 * first use, so a caller can start with a null bag and chain several calls. They also restyle the
 * attributes that the caller passes, and those changes stay for whatever is drawn next with them.
 * The manipulator functions share one creator and then add the constraint of their own style.
 */
#include "AnnotationPrimitives.h"

#include <array>

#include "AnnotationShapes.h"
#include "ZORMathDegrees.h"

namespace {

// How many times its vector a symbol reaches from its centre.
constexpr double kSymbolReach = 4;
// In screen millimetres; negative, so that the head lies behind its tip.
constexpr double kArrowHead = -4;

// Readies the bag and the attributes of a symbol, and gives the latter.
ZORGraphicAttributeSet& BeginSymbol(ZORGraphicAttributeSet* given, ZORGraphicAttributeSet& fallback,
                                    ZOR3DBagRep_var& bag) {
  // An existing bag is kept and appended to; only a null one is replaced.
  if (!bag) bag = MakeBag();
  // The setters work on the chosen set itself and the result refers to it. That is why the
  // fallback is a local of the caller: one declared here would be gone on return.
  return (given ? *given : fallback).SetPickable(false).SetLineType(ZORLineType::Axis);
}

ZOR3DManipulator_var CreateManipulator(ZORCommand* father, const char* name,
                                       ZORManipulationStyle style, ZORRep* rep,
                                       const ZORMathPoint& position) {
  // No father means no manipulator, so the public functions below test the result before they set
  // a constraint.
  if (!father) return {};
  auto manipulator = MakeRef<ZOR3DManipulator>(father, name, style);
  manipulator->AddRepToManipulate(rep);
  manipulator->SetPosition({position});
  return manipulator;
}

}  // namespace

ZORGraphicAttributeSet CreateDefaultGraphicAttributeSet() {
  return ZORGraphicAttributeSet().SetColor(ZORColorIndex::Annotation);
}

ZORVar<ZOR3DArcCircleRep> BuildArcCircleRep(const ZORMathPoint& start, const ZORMathPoint& end,
                                            const ZORMathPoint& center, double sweepDegrees,
                                            const ZORMathVector& fallbackNormal, double radius) {
  ZORMathPlane plane;
  // Centre, start and end span no plane when they lie on one line, as for a half or a full turn.
  // The caller's normal then decides the side.
  ZORMathVector normal = plane.Set(center, start, end) ? plane.GetNormal() : fallbackNormal;
  // The normal of the three points suits the short way from start to end. An arc of 270 degrees
  // goes the long way, so it turns about the opposite normal and still ends at `end`. A sweep of
  // -90 about the flipped normal equals 90 about the first one.
  if (sweepDegrees > kHalfTurn || sweepDegrees < 0) normal = -normal;
  // The direction to the start serves as the zero angle, hence the start angle of 0 and an end
  // angle equal to the sweep, converted to radians.
  return MakeRef<ZOR3DArcCircleRep>(ZORArcCircle{center, normal.Normalized(), radius,
                                                 (start - center).Normalized(), 0,
                                                 sweepDegrees * ZORDegreeToRadian});
}

ZOR3DCustomRep_var BuildArrowRep(const ZORMathPoint& tip, const ZORMathPoint& second,
                                 const ZORGraphicAttributeSet& attributes) {
  return MakeRef<ZOR3DCustomRep>(MakeRef<ZOR3DFixedArrowGP>(tip, second - tip, 0, kArrowHead),
                                 attributes);
}

void AddLineSegmentRep(const ZORMathPoint& start, const ZORMathVector& direction,
                       ZORGraphicAttributeSet* attributes, ZOR3DBagRep_var& bag) {
  ZORGraphicAttributeSet fallback;
  const ZORGraphicAttributeSet& style = BeginSymbol(attributes, fallback, bag);
  // A direction of length 5 gives a segment of length 20, on one side of the start only. For a
  // full line, callers add the opposite direction too.
  bag->AddChild(MakeLine(start, start + direction * kSymbolReach, style));
}

void AddSquareRep(const ZORMathPoint& center, const ZORMathVector& u, const ZORMathVector& v,
                  ZORGraphicAttributeSet* attributes, ZOR3DBagRep_var& bag) {
  ZORGraphicAttributeSet fallback;
  const ZORGraphicAttributeSet& style =
      BeginSymbol(attributes, fallback, bag).SetType(ZORGraphicType::Wire);
  // Listed in order around the outline, so that neighbours share a side. With unit u and v along x
  // and y the corners lie at (4,4), (-4,4), (-4,-4) and (4,-4). Another order would draw the
  // diagonals.
  const std::array corners{u + v, v - u, -u - v, u - v};
  // The modulo joins the last corner to the first and so closes the square.
  for (std::size_t i = 0; i < corners.size(); ++i)
    bag->AddChild(MakeLine(center + corners[i] * kSymbolReach,
                           center + corners[(i + 1) % corners.size()] * kSymbolReach, style));
}

void AddPlaneSymbolRep(const ZORMathPoint& center, const ZORMathVector& normal,
                       ZORGraphicAttributeSet* attributes, ZOR3DBagRep_var& bag, ZORMathVector& u,
                       ZORMathVector& v) {
  constexpr double kTooShortSquared = 0.001;
  // The caller may pass the normal as one of the outputs.
  const ZORMathVector across = normal;
  u = across.Cross(ZORMathI);
  // A normal along the first axis gives a cross product near zero, which has no usable direction.
  // The second axis then takes over: for (1,0,0), u becomes (0,0,1) and v becomes (0,-1,0).
  if (u.SquareNorm() < kTooShortSquared) u = across.Cross(ZORMathJ);
  v = across.Cross(u);
  AddSquareRep(center, u, v, attributes, bag);
}

ZOR3DManipulator_var CreateLineRotationManipulator(ZORCommand* father, ZORRep* rep,
                                                   const ZORMathPoint& position,
                                                   const ZORMathLine& line) {
  auto manipulator = CreateManipulator(father, "LineRotationManipulator",
                                       ZORManipulationStyle::LineRotation, rep, position);
  if (manipulator) manipulator->SetRotationLine(line);
  return manipulator;
}

ZOR3DManipulator_var CreatePlaneManipulator(ZORCommand* father, ZORRep* rep,
                                            const ZORMathPoint& position,
                                            const ZORMathPlane& plane) {
  auto manipulator =
      CreateManipulator(father, "PlaneManipulator", ZORManipulationStyle::Plane, rep, position);
  if (manipulator) manipulator->SetTranslationPlane(plane);
  return manipulator;
}

ZOR3DManipulator_var CreateTranslationManipulator(ZORCommand* father, ZORRep* rep,
                                                  const ZORMathPoint& position,
                                                  const ZORMathPoint& from,
                                                  const ZORMathPoint& to) {
  auto manipulator = CreateManipulator(father, "TranslationManipulator",
                                       ZORManipulationStyle::Translation, rep, position);
  // Only the difference of the two points matters; the handle itself sits at `position`.
  if (manipulator) manipulator->SetTranslationDirection(to - from);
  return manipulator;
}
