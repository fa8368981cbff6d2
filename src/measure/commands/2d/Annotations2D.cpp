/*
 * Builds the flat drawings that accompany a distance, an angle or an arc, from points already in
 * the drawing's plane. Each builder first looks for input too degenerate to draw and answers it
 * with a star at one point. Otherwise it hands lines, arrows and arcs to Annotation, which gives
 * them one style and nests them in bags. Arcs run counter-clockwise, so the builders choose the
 * order of their ends by the sign of a cross product.
 */
#include "Annotations2D.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Point = ZORMathPoint2D;

constexpr double kNegligible = 0.001;
constexpr double kAngleArcFactor = 0.5;
// Screen millimetres.
constexpr double kArrowHead = -3.0;

bool Coincide(const Point& a, const Point& b) { return a.DistanceTo(b) < kNegligible; }

ZORGraphicAttributeSet StyleOf(ZORColorIndex color) {
  return ZORGraphicAttributeSet().SetPickable(false).SetColor(color);
}

// One inner bag for each group of parts.
ZOR2DBagRep_var Annotation(ZORColorIndex color,
                           std::initializer_list<std::initializer_list<ZOR2DRep_var>> groups) {
  auto outer = MakeRef<ZOR2DBagRep>();
  for (const auto& parts : groups) {
    const auto inner = MakeRef<ZOR2DBagRep>();
    for (const ZOR2DRep_var& part : parts) {
      // Replaces any style a part came with, so all parts share the colour and none can be picked.
      part->SetGraphicAttributeSet(StyleOf(color));
      inner->AddChild(part);
    }
    outer->AddChild(inner);
  }
  return outer;
}

ZOR2DBagRep_var Star(const Point& point, ZORColorIndex color) {
  return Annotation(color, {{MakeRef<ZOR2DPointRep>(point, ZORSymbolType::Star)}});
}

ZOR2DRep_var Line(const Point& a, const Point& b) { return MakeRef<ZOR2DLineRep>(a, b); }

// Counter-clockwise from the direction of `from` to that of `to`.
ZOR2DRep_var Sector(const Point& from, const Point& to, const Point& centre, double radiusFactor) {
  constexpr ZORMathVector2D kXAxis{1, 0};
  // Based on the nearer end so that the arc crosses both legs: distances 10 and 4 with a factor of
  // 0.5 give a radius of 2.
  const double radius = std::min(from.DistanceTo(centre), to.DistanceTo(centre)) * radiusFactor;
  return MakeRef<ZOR2DArcCircleRep>(centre, radius, kXAxis.AngleTo(from - centre),
                                    kXAxis.AngleTo(to - centre));
}

}  // namespace

ZOR2DBagRep_var Build2DDistanceRep(const Point& a, const Point& b, ZORColorIndex color) {
  if (Coincide(a, b)) return Star(b, color);
  // One arrow at each end, with the tip on the end point and the other end as its direction.
  return Annotation(color, {{Build2DArrowReps(a, b, StyleOf(color)),
                             Build2DArrowReps(b, a, StyleOf(color)), Line(a, b)}});
}

ZOR2DBagRep_var Build2DAngleRep(const Point& a, const Point& vertex, const Point& b,
                                ZORColorIndex color) {
  // A leg without length has no direction from which to measure an angle.
  if (Coincide(a, vertex) || Coincide(b, vertex)) return Star(vertex, color);
  return Annotation(color, {{Line(a, vertex), Line(vertex, b),
                             Build2DArcBetweenDirectionsRep(a, b, vertex, kAngleArcFactor)}});
}

ZOR2DBagRep_var Build2DArcRep(const Point& a, const Point& middle, const Point& b,
                              const Point& centre, ZORColorIndex color) {
  // Positive when the way from a over middle to b turns left. For (1,0), (0,1), (-1,0) it is 2, so
  // the arc is counter-clockwise; 0 means that the points lie on a line.
  const double turn = (middle - a).Cross(b - middle);
  if (Coincide(a, middle) || Coincide(b, middle) || turn == 0.0) return Star(middle, color);
  const auto part = [&](const Point& from, const Point& to) {
    // For a clockwise arc the ends are swapped, so that the sector covers the short stretch
    // between them and not the rest of the circle.
    return turn > 0.0 ? Sector(from, to, centre, 1.0) : Sector(to, from, centre, 1.0);
  };
  return Annotation(color,
                    {{Line(centre, middle), Build2DArrowReps(middle, centre, StyleOf(color))},
                     {part(a, middle), part(middle, b)}});
}

ZOR2DRep_var Build2DArcBetweenDirectionsRep(const Point& a, const Point& b, const Point& centre,
                                            double radiusFactor) {
  // Picks the order that spans at most half a turn. Around the origin, a = (0,1) and b = (1,0)
  // give -1, so the arc starts at b and covers 90 degrees, not 270.
  const bool startsAtA = (a - centre).Cross(b - centre) >= 0.0;
  return startsAtA ? Sector(a, b, centre, radiusFactor) : Sector(b, a, centre, radiusFactor);
}

ZOR2DRep_var Build2DArrowReps(const Point& tip, const Point& towards,
                              const ZORGraphicAttributeSet& attributes) {
  return MakeRef<ZOR2DCustomRep>(MakeRef<ZOR2DFixedArrowGP>(tip, towards, 0.0, kArrowHead),
                                 attributes);
}
