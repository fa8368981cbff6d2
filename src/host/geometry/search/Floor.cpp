#include "Floor.h"

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Ax3.hxx>
#include <gp_XY.hxx>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <optional>
#include <variant>
#include <vector>

namespace search {
namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();
// Directions whose cross product is below this sine count as parallel; what they turn apart
// within the region is given up from the floor.
constexpr double kParallelSine = 1e-12;

// Distances, or places along a line, that lie within it.
struct Range {
  double low = 0.0;
  double high = kUnbounded;
};

struct Point {
  gp_XYZ at;
};
struct Line {
  gp_XYZ origin;
  gp_XYZ direction;           // Of unit length.
  std::optional<Range> span;  // Of an edge: where its points lie along it from the origin.
};
struct Circle {
  gp_XYZ centre;
  gp_XYZ normal;  // Of unit length.
  double radius;
};
struct Plane {
  gp_XYZ origin;
  gp_XYZ normal;                         // Of unit length.
  const Clearance* clearance = nullptr;  // Of the face, where the plane is one.
  const Clearance* reach = nullptr;      // The same.

  // How near the points of the plane, or of its face, come to `point` of the plane.
  double ClearanceFrom(const gp_XYZ& point) const {
    return clearance && *clearance ? std::max((*clearance)(point), 0.0) : 0.0;
  }
  // How far they reach from it.
  double ReachFrom(const gp_XYZ& point) const {
    return reach && *reach ? (*reach)(point) : kUnbounded;
  }
};
// The points of a sphere whose longitude and latitude, in radians, lie within limits.
struct SpherePatch {
  gp_Ax3 frame;  // Longitude runs from x towards y, latitude towards the main direction.
  ParamBox limits;
};
// The points this far from a core: a sphere about a point, a cylinder about a line, a torus about
// a circle.
struct Shell {
  std::variant<Point, Line, Circle> core;
  double radius;
  std::optional<SpherePatch> patch;  // Of a sphere: where its points lie on it.
  std::optional<Range> span;         // Of a cylinder: where its points lie along its core.
};
// A spline: it lies within the hull of its poles.
struct Hull {
  std::vector<gp_XYZ> poles;
};
// A cone's points lie about its axis, on a line of the half plane of distances along and across it.
struct Cone {
  Line axis;
  double radius;  // Where the parameter along the axis is 0.
  double sine;    // Of the half angle: how much farther from the axis a point lies for each
  double cosine;  // unit of the parameter, and how much farther along it.
  Range span;     // Of the parameter, where its points lie.
};
// An arc of a hyperbola, as where a plane along a cone's axis cuts it: its points run along the
// major axis and across it as the hyperbolic cosine and sine of their parameter.
struct Hyperbola {
  gp_XYZ centre;
  gp_XYZ major;  // Of unit length, as `minor` and `normal`, the normal of its plane.
  gp_XYZ minor;
  gp_XYZ normal;
  double majorRadius;
  double minorRadius;
  Range turn;  // Of its parameter.

  // The hyperbolic cosines of its parameters, least and most.
  Range Cosines() const {
    const double low = std::cosh(turn.low);
    const double high = std::cosh(turn.high);
    if (turn.low <= 0.0 && turn.high >= 0.0) return {1.0, std::max(low, high)};
    return {std::min(low, high), std::max(low, high)};
  }
};
using Thin = std::variant<Point, Line, Circle, Plane>;
using Form = std::variant<Point, Line, Circle, Plane, Shell, Hull, Cone, Hyperbola>;

Hull HullOf(const TColgp_Array1OfPnt& poles) {
  Hull hull;
  for (int i = poles.Lower(); i <= poles.Upper(); ++i) hull.poles.push_back(poles(i).XYZ());
  return hull;
}

Hull HullOf(const TColgp_Array2OfPnt& poles) {
  Hull hull;
  for (int i = poles.LowerRow(); i <= poles.UpperRow(); ++i) {
    for (int j = poles.LowerCol(); j <= poles.UpperCol(); ++j)
      hull.poles.push_back(poles(i, j).XYZ());
  }
  return hull;
}

gp_XYZ Xyz(const gp_Pnt& point) { return point.XYZ(); }
gp_XYZ Xyz(const gp_Dir& direction) { return direction.XYZ(); }

std::optional<Form> FormOf(const Carrier& carrier) {
  if (carrier.Dimension() == 0) return Point{carrier.Point()};
  if (carrier.Dimension() == 1) {
    const GeomAdaptor_Curve& curve = carrier.Curve();
    if (curve.GetType() == GeomAbs_Line) {
      const gp_Lin line = curve.Line();
      const gp_XYZ origin = Xyz(line.Location());
      const gp_XYZ direction = Xyz(line.Direction());
      const double low = (carrier.Value(carrier.Limits().low) - origin).Dot(direction);
      const double high = (carrier.Value(carrier.Limits().high) - origin).Dot(direction);
      return Line{origin, direction, Range{std::min(low, high), std::max(low, high)}};
    }
    if (curve.GetType() == GeomAbs_Circle) {
      const gp_Circ circle = curve.Circle();
      return Circle{Xyz(circle.Location()), Xyz(circle.Axis().Direction()), circle.Radius()};
    }
    if (curve.GetType() == GeomAbs_Hyperbola) {
      const gp_Hypr hyperbola = curve.Hyperbola();
      return Hyperbola{Xyz(hyperbola.Location()),
                       Xyz(hyperbola.XAxis().Direction()),
                       Xyz(hyperbola.YAxis().Direction()),
                       Xyz(hyperbola.Axis().Direction()),
                       hyperbola.MajorRadius(),
                       hyperbola.MinorRadius(),
                       {carrier.Limits().low[0], carrier.Limits().high[0]}};
    }
    if (curve.GetType() == GeomAbs_BSplineCurve) return HullOf(curve.BSpline()->Poles());
    if (curve.GetType() == GeomAbs_BezierCurve) return HullOf(curve.Bezier()->Poles());
    return std::nullopt;
  }
  const GeomAdaptor_Surface& surface = carrier.Surface();
  switch (surface.GetType()) {
    case GeomAbs_Plane: {
      const gp_Pln plane = surface.Plane();
      return Plane{Xyz(plane.Location()), Xyz(plane.Axis().Direction())};
    }
    case GeomAbs_Cylinder: {
      const gp_Cylinder cylinder = surface.Cylinder();
      const gp_Ax1 axis = cylinder.Axis();
      const Range span{carrier.Limits().low[1], carrier.Limits().high[1]};
      return Shell{Line{Xyz(axis.Location()), Xyz(axis.Direction())}, cylinder.Radius(),
                   std::nullopt, span};
    }
    case GeomAbs_Sphere: {
      const gp_Sphere sphere = surface.Sphere();
      return Shell{Point{Xyz(sphere.Location())}, sphere.Radius(),
                   SpherePatch{sphere.Position(), carrier.Limits()}, std::nullopt};
    }
    case GeomAbs_Torus: {
      const gp_Torus torus = surface.Torus();
      // A torus whose tube crosses its axis comes nearer to its core circle than the tube's
      // radius, where the tube has passed the axis.
      if (torus.MinorRadius() > torus.MajorRadius()) return std::nullopt;
      const Circle core{Xyz(torus.Location()), Xyz(torus.Axis().Direction()), torus.MajorRadius()};
      return Shell{core, torus.MinorRadius(), std::nullopt, std::nullopt};
    }
    case GeomAbs_Cone: {
      const gp_Cone cone = surface.Cone();
      const gp_Ax1 axis = cone.Axis();
      return Cone{Line{Xyz(axis.Location()), Xyz(axis.Direction())},
                  cone.RefRadius(),
                  std::sin(cone.SemiAngle()),
                  std::cos(cone.SemiAngle()),
                  {carrier.Limits().low[1], carrier.Limits().high[1]}};
    }
    case GeomAbs_BSplineSurface:
      return HullOf(surface.BSpline()->Poles());
    case GeomAbs_BezierSurface:
      return HullOf(surface.Bezier()->Poles());
    default:
      return std::nullopt;
  }
}

// Where the forms lie: within `size` of the origin. It bounds what a near parallel costs.
class Bounds {
 public:
  explicit Bounds(double size) : size_(size) {}

  // Whether a turn of this sine counts as none; what it turns apart within the region is counted.
  bool IsNoTurn(double sine) {
    if (sine > kParallelSine) return false;
    Give(2 * sine * size_);
    return true;
  }
  // Whether two unit directions are parallel, in the same way.
  bool AreParallel(const gp_XYZ& first, const gp_XYZ& second) {
    return IsNoTurn(first.Crossed(second).Modulus());
  }
  // A floor taken as if a point were where it lies this near to.
  void Give(double distance) { loss_ += distance; }

  // What rounding and near parallels may have added to a floor.
  double Loss() const {
    constexpr double kOperations = 64;
    return loss_ + kOperations * std::numeric_limits<double>::epsilon() * (1 + size_);
  }

 private:
  double size_;
  double loss_ = 0.0;
};

double DistanceToLine(const gp_XYZ& point, const Line& line) {
  return (point - line.origin).Crossed(line.direction).Modulus();
}

// Of a point from a circle's plane, and from its axis.
std::pair<double, double> AlongAndAcross(const gp_XYZ& point, const Circle& circle) {
  const gp_XYZ offset = point - circle.centre;
  const double along = offset.Dot(circle.normal);
  return {along, (offset - along * circle.normal).Modulus()};
}

double DistanceToCircle(const gp_XYZ& point, const Circle& circle) {
  const auto [along, across] = AlongAndAcross(point, circle);
  return std::hypot(along, across - circle.radius);
}

// Points within `radius` of `centre` keep within this range of anything `distance` from it.
Range Around(double distance, double radius) {
  return {std::max(distance - radius, 0.0), distance + radius};
}

Range Exactly(double distance) { return {distance, distance}; }

// An arc of a circle whose angle runs from `start` up to `end`, in radians, from `x` towards `y`.
struct Arc {
  gp_XYZ centre;
  gp_XYZ x;  // Of unit length, as `y`.
  gp_XYZ y;
  double radius;
  double start;
  double end;
};

bool HoldsAngle(double start, double end, double angle) {
  constexpr double kTurn = 2 * std::numbers::pi;
  const double from = std::fmod(angle - start, kTurn);
  return (from < 0 ? from + kTurn : from) <= end - start;
}

double DistanceToArc(const gp_XYZ& point, const Arc& arc) {
  const gp_XYZ offset = point - arc.centre;
  const double x = offset.Dot(arc.x);
  const double y = offset.Dot(arc.y);
  const double across = std::hypot(x, y);
  const double along = std::sqrt(std::max(offset.SquareModulus() - across * across, 0.0));
  if (across == 0.0 || HoldsAngle(arc.start, arc.end, std::atan2(y, x)))
    return std::hypot(along, across - arc.radius);
  double least = kUnbounded;
  for (const double angle : {arc.start, arc.end}) {
    const gp_XYZ end =
        arc.centre + arc.radius * (std::cos(angle) * arc.x + std::sin(angle) * arc.y);
    least = std::min(least, (point - end).Modulus());
  }
  return least;
}

// Of a point from the points of a sphere within a patch: the nearest lies where the point's own
// direction from the centre meets the patch, or else on its border.
double DistanceToPatch(const gp_XYZ& point, const gp_XYZ& centre, double radius,
                       const SpherePatch& patch) {
  const gp_XYZ x = Xyz(patch.frame.XDirection());
  const gp_XYZ y = Xyz(patch.frame.YDirection());
  const gp_XYZ up = Xyz(patch.frame.Direction());
  const gp_XYZ offset = point - centre;
  const double distance = offset.Modulus();
  const Params& low = patch.limits.low;
  const Params& high = patch.limits.high;
  const double flat = std::hypot(offset.Dot(x), offset.Dot(y));
  const double latitude = std::atan2(offset.Dot(up), flat);
  const bool facesPatch =
      latitude >= low[1] && latitude <= high[1] &&
      (flat == 0.0 || HoldsAngle(low[0], high[0], std::atan2(offset.Dot(y), offset.Dot(x))));
  if (distance == 0.0 || facesPatch) return std::abs(distance - radius);
  double least = kUnbounded;
  for (const double longitude : {low[0], high[0]}) {
    const gp_XYZ towards = std::cos(longitude) * x + std::sin(longitude) * y;
    least = std::min(least, DistanceToArc(point, {centre, towards, up, radius, low[1], high[1]}));
  }
  for (const double height : {low[1], high[1]}) {
    const Arc parallel{
        centre + radius * std::sin(height) * up, x, y, radius * std::cos(height), low[0], high[0]};
    least = std::min(least, DistanceToArc(point, parallel));
  }
  return least;
}

// Of a point from the points of a cylinder about `axis` that lie within `span` along it: the
// nearest lies across from the point, or else on a rim.
Range ToCylinder(const gp_XYZ& point, const Line& axis, double radius, const Range& span) {
  const double along = (point - axis.origin).Dot(axis.direction);
  const double across = DistanceToLine(point, axis);
  const double beyond = std::max({span.low - along, along - span.high, 0.0});
  const double farthest = std::max(std::abs(along - span.low), std::abs(along - span.high));
  return {std::hypot(across - radius, beyond), std::hypot(across + radius, farthest)};
}

// Of the points of a circle from a line that runs along its plane: over the plane by the line's
// height, and within it by what the line passes the circle by. None for a line that does not.
std::optional<Range> AlongCirclePlane(const Line& line, const Circle& circle, Bounds& bounds) {
  if (!bounds.IsNoTurn(std::abs(line.direction.Dot(circle.normal)))) return std::nullopt;
  const gp_XYZ offset = line.origin - circle.centre;
  const double height = offset.Dot(circle.normal);
  const gp_XYZ across = circle.normal.Crossed(line.direction);
  const double beside = std::abs(offset.Dot(across)) / across.Modulus();
  return Range{std::hypot(height, std::max(beside - circle.radius, 0.0)),
               std::hypot(height, beside + circle.radius)};
}

// Of two lines that are not parallel: how far their origins lie apart along the normal of both.
// Their cross product is only as good as rounding, a few units of the last place, and turns the
// normal by that over the sine between them: lines that nearly run alike keep only what is left.
double SkewGap(const Line& one, const Line& other) {
  constexpr double kCrossRounding = 8 * std::numeric_limits<double>::epsilon();
  const gp_XYZ normal = one.direction.Crossed(other.direction);
  const double sine = normal.Modulus();
  const gp_XYZ offset = other.origin - one.origin;
  const double turned = kCrossRounding / sine * offset.Modulus();
  return std::max(std::abs(offset.Dot(normal)) / sine - turned, 0.0);
}

Range Between(const Point& core, const Thin& form, Bounds& /*bounds*/) {
  const gp_XYZ& at = core.at;
  return std::visit(
      [&](const auto& other) -> Range {
        using Other = std::decay_t<decltype(other)>;
        if constexpr (std::is_same_v<Other, Point>) return Exactly((other.at - at).Modulus());
        if constexpr (std::is_same_v<Other, Line>) {
          if (!other.span) return {DistanceToLine(at, other)};
          const double along = (at - other.origin).Dot(other.direction);
          const double beyond = std::max({other.span->low - along, along - other.span->high, 0.0});
          return {std::hypot(DistanceToLine(at, other), beyond)};
        }
        if constexpr (std::is_same_v<Other, Circle>) {
          const auto [along, across] = AlongAndAcross(at, other);
          return {std::hypot(along, across - other.radius),
                  std::hypot(along, across + other.radius)};
        }
        if constexpr (std::is_same_v<Other, Plane>) {
          const double height = (at - other.origin).Dot(other.normal);
          return {std::hypot(height, other.ClearanceFrom(at - height * other.normal))};
        }
        return {};
      },
      form);
}

Range Between(const Line& core, const Thin& form, Bounds& bounds) {
  return std::visit(
      [&](const auto& other) -> Range {
        using Other = std::decay_t<decltype(other)>;
        if constexpr (std::is_same_v<Other, Point>) return Exactly(DistanceToLine(other.at, core));
        if constexpr (std::is_same_v<Other, Line>) {
          if (bounds.AreParallel(core.direction, other.direction))
            return Exactly(DistanceToLine(other.origin, core));
          return {SkewGap(core, other)};
        }
        if constexpr (std::is_same_v<Other, Circle>) {
          const double centre = DistanceToLine(other.centre, core);
          if (bounds.AreParallel(core.direction, other.normal))
            return {std::abs(other.radius - centre), other.radius + centre};
          if (const auto along = AlongCirclePlane(core, other, bounds)) return *along;
          return Around(centre, other.radius);
        }
        if constexpr (std::is_same_v<Other, Plane>) {
          // Every point of a line through the plane lies over where it passes.
          if (bounds.AreParallel(core.direction, other.normal)) {
            const double height = (core.origin - other.origin).Dot(other.normal);
            return {other.ClearanceFrom(core.origin - height * other.normal)};
          }
          if (!bounds.IsNoTurn(std::abs(core.direction.Dot(other.normal)))) return {};
          return {std::abs((core.origin - other.origin).Dot(other.normal))};
        }
        return {};
      },
      form);
}

Range Between(const Circle& core, const Thin& form, Bounds& bounds) {
  return std::visit(
      [&](const auto& other) -> Range {
        using Other = std::decay_t<decltype(other)>;
        if constexpr (std::is_same_v<Other, Point>)
          return Exactly(DistanceToCircle(other.at, core));
        if constexpr (std::is_same_v<Other, Line>) {
          if (bounds.AreParallel(core.normal, other.direction)) {
            const double across = AlongAndAcross(other.origin, core).second;
            return {std::abs(across - core.radius)};
          }
          if (const auto along = AlongCirclePlane(other, core, bounds)) return *along;
          return Around(DistanceToLine(core.centre, other), core.radius);
        }
        if constexpr (std::is_same_v<Other, Circle>) {
          const auto [along, across] = AlongAndAcross(other.centre, core);
          const bool coaxial = across <= kParallelSine * (1 + core.radius) &&
                               bounds.AreParallel(core.normal, other.normal);
          if (coaxial) {
            bounds.Give(across);
            return Exactly(std::hypot(along, other.radius - core.radius));
          }
          return Around(DistanceToCircle(other.centre, core), other.radius);
        }
        if constexpr (std::is_same_v<Other, Plane>) {
          const double height = (core.centre - other.origin).Dot(other.normal);
          if (bounds.AreParallel(core.normal, other.normal)) return {std::abs(height)};
          // Its points rise and fall over the plane by its radius times the sine between the
          // normals.
          const double rise = core.radius * core.normal.Crossed(other.normal).Modulus();
          return {std::max(std::abs(height) - rise, 0.0)};
        }
        return {};
      },
      form);
}

using Core = std::variant<Point, Line, Circle>;

Range Between(const Core& core, const Thin& form, Bounds& bounds) {
  return std::visit([&](const auto& each) { return Between(each, form, bounds); }, core);
}

Thin AsThin(const Core& core) {
  return std::visit([](const auto& each) -> Thin { return each; }, core);
}

Range Between(const Core& core, const Form& form, Bounds& bounds) {
  if (const auto* shell = std::get_if<Shell>(&form)) {
    const auto* point = std::get_if<Point>(&core);
    const auto* centre = std::get_if<Point>(&shell->core);
    if (point && centre && shell->patch) {
      const double distance = (point->at - centre->at).Modulus();
      return {DistanceToPatch(point->at, centre->at, shell->radius, *shell->patch),
              distance + shell->radius};
    }
    const auto* line = std::get_if<Line>(&shell->core);
    if (point && line && shell->span)
      return ToCylinder(point->at, *line, shell->radius, *shell->span);
    const Range toCore = Between(core, AsThin(shell->core), bounds);
    return {std::max(toCore.low - shell->radius, 0.0), toCore.high + shell->radius};
  }
  return std::visit(
      [&](const auto& thin) -> Range {
        using Each = std::decay_t<decltype(thin)>;
        if constexpr (std::is_same_v<Each, Shell> || std::is_same_v<Each, Hull> ||
                      std::is_same_v<Each, Cone> || std::is_same_v<Each, Hyperbola>) {
          return {};
        } else {
          return Between(core, Thin{thin}, bounds);
        }
      },
      form);
}

// How far a shell of `radius` keeps from points whose distances to its core lie in `range`.
double GapOf(double radius, const Range& range) {
  return std::max({range.low - radius, radius - range.high, 0.0});
}

std::optional<Core> AsCore(const Form& form) {
  if (const auto* point = std::get_if<Point>(&form)) return *point;
  if (const auto* line = std::get_if<Line>(&form)) return *line;
  if (const auto* circle = std::get_if<Circle>(&form)) return *circle;
  return std::nullopt;
}

// Of a hull that lies wholly on one side of a plane; 0 for one that reaches it.
double HeightOver(const Plane& plane, const Hull& hull) {
  double low = kUnbounded;
  double high = -kUnbounded;
  for (const gp_XYZ& pole : hull.poles) {
    const double height = (pole - plane.origin).Dot(plane.normal);
    low = std::min(low, height);
    high = std::max(high, height);
  }
  return std::max({low, -high, 0.0});
}

// Of an arc of a hyperbola that lies wholly on one side of a plane; 0 for one that reaches it. Its
// height runs as a sum of a hyperbolic cosine and sine, which turns back at most once.
double HeightOver(const Plane& plane, const Hyperbola& hyperbola) {
  const double base = (hyperbola.centre - plane.origin).Dot(plane.normal);
  const double byCosine = hyperbola.majorRadius * hyperbola.major.Dot(plane.normal);
  const double bySine = hyperbola.minorRadius * hyperbola.minor.Dot(plane.normal);
  const auto height = [&](double at) {
    return base + byCosine * std::cosh(at) + bySine * std::sinh(at);
  };
  double low = std::min(height(hyperbola.turn.low), height(hyperbola.turn.high));
  double high = std::max(height(hyperbola.turn.low), height(hyperbola.turn.high));
  if (std::abs(bySine) < std::abs(byCosine)) {
    const double turning = std::atanh(-bySine / byCosine);
    if (turning > hyperbola.turn.low && turning < hyperbola.turn.high) {
      low = std::min(low, height(turning));
      high = std::max(high, height(turning));
    }
  }
  return std::max({low, -high, 0.0});
}

// Of points about a segment of an axis, each as far from it as the distance at its place along the
// segment, where that runs in step between corners, as along a cone or a cylinder: at each place
// their heights over a plane rise and fall by that distance times the sine between the axis and
// the normal, so the heights are least and most at the corners.
struct AxisCorner {
  gp_XYZ at;
  double distance;
};

double HeightOver(const Plane& plane, const gp_XYZ& direction,
                  const std::vector<AxisCorner>& corners) {
  const double sine = direction.Crossed(plane.normal).Modulus();
  double low = kUnbounded;
  double high = -kUnbounded;
  for (const AxisCorner& corner : corners) {
    const double height = (corner.at - plane.origin).Dot(plane.normal);
    low = std::min(low, height - corner.distance * sine);
    high = std::max(high, height + corner.distance * sine);
  }
  return std::max({low, -high, 0.0});
}

double HeightOver(const Plane& plane, const Cone& cone) {
  std::vector<AxisCorner> corners;
  const auto add = [&](double parameter) {
    corners.push_back({cone.axis.origin + cone.cosine * parameter * cone.axis.direction,
                       std::abs(cone.radius + cone.sine * parameter)});
  };
  add(cone.span.low);
  add(cone.span.high);
  // Past the apex its points lie across the axis.
  const double apex = -cone.radius / cone.sine;
  if (apex > cone.span.low && apex < cone.span.high) add(apex);
  return HeightOver(plane, cone.axis.direction, corners);
}

// One way round: what `form` keeps from `other`.
double OneWay(const Form& form, const Form& other, Bounds& bounds) {
  if (const auto* shell = std::get_if<Shell>(&form))
    return GapOf(shell->radius, Between(shell->core, other, bounds));
  if (const auto core = AsCore(form)) return Between(*core, other, bounds).low;
  const auto* plane = std::get_if<Plane>(&form);
  const auto* otherPlane = std::get_if<Plane>(&other);
  if (plane && otherPlane && bounds.AreParallel(plane->normal, otherPlane->normal))
    return std::abs((otherPlane->origin - plane->origin).Dot(plane->normal));
  const auto* hull = std::get_if<Hull>(&other);
  if (plane && hull) return HeightOver(*plane, *hull);
  const auto* hyperbola = std::get_if<Hyperbola>(&other);
  if (plane && hyperbola) return HeightOver(*plane, *hyperbola);
  const auto* cone = std::get_if<Cone>(&other);
  if (plane && cone) return HeightOver(*plane, *cone);
  const auto* shell = std::get_if<Shell>(&other);
  const Line* axis = shell ? std::get_if<Line>(&shell->core) : nullptr;
  if (plane && axis && shell->span) {
    const double radius = shell->radius;
    return HeightOver(*plane, axis->direction,
                      {{axis->origin + shell->span->low * axis->direction, radius},
                       {axis->origin + shell->span->high * axis->direction, radius}});
  }
  return 0.0;
}

double SizeOf(const Form& form) {
  const auto size = [](const gp_XYZ& at) { return at.Modulus(); };
  return std::visit(
      [&](const auto& each) -> double {
        using Each = std::decay_t<decltype(each)>;
        if constexpr (std::is_same_v<Each, Point>) return size(each.at);
        if constexpr (std::is_same_v<Each, Line>) return size(each.origin);
        if constexpr (std::is_same_v<Each, Circle>) return size(each.centre) + each.radius;
        if constexpr (std::is_same_v<Each, Plane>) return size(each.origin);
        if constexpr (std::is_same_v<Each, Shell>) {
          const Form core = std::visit([](const auto& c) -> Form { return c; }, each.core);
          return SizeOf(core) + each.radius;
        }
        if constexpr (std::is_same_v<Each, Hull>) {
          double most = 0.0;
          for (const gp_XYZ& pole : each.poles) most = std::max(most, size(pole));
          return most;
        }
        if constexpr (std::is_same_v<Each, Cone>) return size(each.axis.origin) + each.radius;
        if constexpr (std::is_same_v<Each, Hyperbola>) {
          const double cosine = each.Cosines().high;
          return size(each.centre) + (each.majorRadius + each.minorRadius) * cosine;
        }
        return 0.0;
      },
      form);
}

// Where the points of a carrier lie about an axis: how far along it, and how far from it.
// A circle in the half plane of distances along and across an axis: where the points of a sphere
// or a torus about the axis lie, turned into it.
// Its points run from `start` up to `end` (radians) from the direction across the axis towards
// `sense` times the direction along it.
struct Ring {
  double along;
  double across;
  double radius;
  double start = -std::numbers::pi;
  double end = std::numbers::pi;
  double sense = 1.0;

  gp_XY At(double angle) const {
    return {across + radius * std::cos(angle), along + sense * radius * std::sin(angle)};
  }
  bool Holds(const gp_XY& direction) const {
    return HoldsAngle(start, end, std::atan2(sense * direction.Y(), direction.X()));
  }
};
struct AxialBox {
  Range along;
  Range across;
  std::optional<Ring> ring;  // Of a sphere or a torus, within the box.
};

// The axis of a cylinder, a cone, a circle or a torus, that of the latitudes of a piece of a
// sphere, and that of one of the two cones that hold an arc of a hyperbola.
std::optional<Line> AxisOf(const Form& form) {
  if (const auto* circle = std::get_if<Circle>(&form)) return Line{circle->centre, circle->normal};
  if (const auto* cone = std::get_if<Cone>(&form)) return cone->axis;
  if (const auto* hyperbola = std::get_if<Hyperbola>(&form))
    return Line{hyperbola->centre + hyperbola->minorRadius * hyperbola->normal, hyperbola->major};
  if (const auto* shell = std::get_if<Shell>(&form)) {
    if (const auto* centre = std::get_if<Point>(&shell->core); centre && shell->patch)
      return Line{centre->at, Xyz(shell->patch->frame.Direction())};
    if (const auto* line = std::get_if<Line>(&shell->core)) return *line;
    if (const auto* circle = std::get_if<Circle>(&shell->core))
      return Line{circle->centre, circle->normal};
  }
  return std::nullopt;
}

// How far a line through `point` along the axis lies beside it: 0 where it lies on it, what it
// lies off then counted as given up.
double Beside(const gp_XYZ& point, const Line& axis, Bounds& bounds) {
  const double off = DistanceToLine(point, axis);
  if (off > kParallelSine * (1 + (point - axis.origin).Modulus())) return off;
  bounds.Give(off);
  return 0.0;
}

// The box of points about their own axis, which lies `beside` this far beside the axis: their
// distances from the two axes differ by no more than that, and they no longer lie on a ring.
AxialBox Beside(AxialBox box, double beside) {
  if (beside == 0.0) return box;
  box.across = {std::max(box.across.low - beside, 0.0), box.across.high + beside};
  box.ring.reset();
  return box;
}

// Each value of `range` times `scale`, moved by `shift`.
Range Mapped(const Range& range, double scale, double shift) {
  const double low = shift + scale * range.low;
  const double high = shift + scale * range.high;
  return {std::min(low, high), std::max(low, high)};
}

Range Magnitudes(const Range& range) {
  if (range.low <= 0.0 && range.high >= 0.0) return {0.0, std::max(-range.low, range.high)};
  return {std::min(std::abs(range.low), std::abs(range.high)),
          std::max(std::abs(range.low), std::abs(range.high))};
}

// The sine and the cosine of the angles from `low` up to `high`, in radians: their values at the
// ends, and the peaks that lie between.
Range SineOver(double low, double high) {
  constexpr double kQuarter = std::numbers::pi / 2;
  Range range{std::min(std::sin(low), std::sin(high)), std::max(std::sin(low), std::sin(high))};
  if (HoldsAngle(low, high, kQuarter)) range.high = 1.0;
  if (HoldsAngle(low, high, -kQuarter)) range.low = -1.0;
  return range;
}

Range CosineOver(double low, double high) {
  Range range{std::min(std::cos(low), std::cos(high)), std::max(std::cos(low), std::cos(high))};
  if (HoldsAngle(low, high, 0.0)) range.high = 1.0;
  if (HoldsAngle(low, high, std::numbers::pi)) range.low = -1.0;
  return range;
}

double SenseAlong(const gp_XYZ& direction, const Line& axis) {
  return direction.Dot(axis.direction) > 0 ? 1.0 : -1.0;
}

double Along(const gp_XYZ& point, const Line& axis) {
  return (point - axis.origin).Dot(axis.direction);
}

Range Spread(double middle, double half) { return {middle - half, middle + half}; }

// A cylinder's points run along its own axis as far as its parameters go.
Range AlongCylinder(const Carrier& carrier, const Line& axis) {
  const gp_Cylinder cylinder = carrier.Surface().Cylinder();
  const double start = Along(Xyz(cylinder.Location()), axis);
  const double sense = Xyz(cylinder.Axis().Direction()).Dot(axis.direction) > 0 ? 1.0 : -1.0;
  const double low = start + sense * carrier.Limits().low[1];
  const double high = start + sense * carrier.Limits().high[1];
  return {std::min(low, high), std::max(low, high)};
}

Range AlongLine(const Carrier& carrier, const Line& axis) {
  const double low = Along(carrier.Value(carrier.Limits().low), axis);
  const double high = Along(carrier.Value(carrier.Limits().high), axis);
  return {std::min(low, high), std::max(low, high)};
}

// The angle of a sphere's latitude, or of a torus about its tube, runs from across its axis
// towards the axis's direction.
Ring LimitedRing(Ring ring, const ParamBox& limits, double sense) {
  ring.start = limits.low[1];
  ring.end = limits.high[1];
  ring.sense = sense > 0 ? 1.0 : -1.0;
  return ring;
}

// Of the points of a segment or a plane's rectangle of parameters, from its corners: a distance
// from a line is greatest at a corner of what is flat and convex. None where it has no bounds.
std::optional<AxialBox> CornersBox(const std::vector<gp_XYZ>& corners, const Line& axis) {
  AxialBox box{{kUnbounded, -kUnbounded}, {0.0, 0.0}, {}};
  for (const gp_XYZ& corner : corners) {
    if (!std::isfinite(corner.Modulus())) return std::nullopt;
    const double along = Along(corner, axis);
    box.along = {std::min(box.along.low, along), std::max(box.along.high, along)};
    box.across.high = std::max(box.across.high, DistanceToLine(corner, axis));
  }
  return box;
}

std::optional<AxialBox> SegmentBox(const Carrier& carrier, const Line& axis) {
  const ParamBox& limits = carrier.Limits();
  return CornersBox({carrier.Value(limits.low), carrier.Value(limits.high)}, axis);
}

std::optional<AxialBox> RectangleBox(const Carrier& carrier, const Line& axis) {
  const ParamBox& limits = carrier.Limits();
  return CornersBox({carrier.Value(limits.low), carrier.Value({limits.high[0], limits.low[1]}),
                     carrier.Value({limits.low[0], limits.high[1]}), carrier.Value(limits.high)},
                    axis);
}

// Of the points of an arc of a circle, along the axis: the circle's turn towards the axis is a
// cosine of its angle.
Range ArcAlong(const Carrier& carrier, const Line& axis) {
  const gp_Circ circle = carrier.Curve().Circle();
  const double x = Xyz(circle.XAxis().Direction()).Dot(axis.direction);
  const double y = Xyz(circle.YAxis().Direction()).Dot(axis.direction);
  const double phase = std::atan2(y, x);
  const Range turn = CosineOver(carrier.Limits().low[0] - phase, carrier.Limits().high[0] - phase);
  return Mapped(turn, circle.Radius() * std::hypot(x, y), Along(Xyz(circle.Location()), axis));
}

// A sphere's points, with its latitudes where they turn about the axis.
AxialBox SphereBox(const Point& centre, double radius, const std::optional<SpherePatch>& patch,
                   const Line& axis, Bounds& bounds) {
  const double along = Along(centre.at, axis);
  const double beside = Beside(centre.at, axis, bounds);
  const Ring ring{along, 0.0, radius};
  if (patch) {
    const gp_XYZ up = Xyz(patch->frame.Direction());
    if (bounds.AreParallel(up, axis.direction)) {
      const double sense = SenseAlong(up, axis);
      const double low = patch->limits.low[1];
      const double high = patch->limits.high[1];
      const AxialBox box{Mapped(SineOver(low, high), sense * radius, along),
                         Magnitudes(Mapped(CosineOver(low, high), radius, 0.0)),
                         LimitedRing(ring, patch->limits, sense)};
      return Beside(box, beside);
    }
  }
  // About an axis beside it, a whole sphere is as near to it and as far from it as its centre,
  // less and more its radius.
  if (beside > 0.0) return AxialBox{Spread(along, radius), Around(beside, radius), {}};
  return AxialBox{Spread(along, radius), {0.0, radius}, ring};
}

// A torus's points, with the arc about its tube where they turn about the axis.
AxialBox TorusBox(const Carrier& carrier, const Circle& core, double radius, const Line& axis,
                  double beside) {
  const double along = Along(core.centre, axis);
  const double sense = SenseAlong(core.normal, axis);
  const double low = carrier.Limits().low[1];
  const double high = carrier.Limits().high[1];
  const Ring ring{along, core.radius, radius};
  const AxialBox box{Mapped(SineOver(low, high), sense * radius, along),
                     Mapped(CosineOver(low, high), radius, core.radius),
                     LimitedRing(ring, carrier.Limits(), sense)};
  return Beside(box, beside);
}

// A cone's points: along and away from its axis both in step with the parameter along it.
AxialBox ConeBox(const Carrier& carrier, const Cone& cone, const Line& axis, double beside) {
  const Range span{carrier.Limits().low[1], carrier.Limits().high[1]};
  const double sense = SenseAlong(cone.axis.direction, axis);
  const AxialBox box{Mapped(span, sense * cone.cosine, Along(cone.axis.origin, axis)),
                     Magnitudes(Mapped(span, cone.sine, cone.radius)),
                     {}};
  return Beside(box, beside);
}

// An arc of a hyperbola about an axis along its major axis: about the nearer of the axes of the
// cones that hold it, both along and across in step with the hyperbolic cosine of its parameter.
std::optional<AxialBox> HyperbolaBox(const Hyperbola& hyperbola, const Line& axis, Bounds& bounds) {
  if (!bounds.AreParallel(hyperbola.major, axis.direction)) return std::nullopt;
  const Range cosines = hyperbola.Cosines();
  const gp_XYZ off = hyperbola.minorRadius * hyperbola.normal;
  const gp_XYZ& centre = hyperbola.centre;
  const gp_XYZ nearer = DistanceToLine(centre + off, axis) <= DistanceToLine(centre - off, axis)
                            ? centre + off
                            : centre - off;
  const AxialBox box{Mapped(cosines, SenseAlong(hyperbola.major, axis) * hyperbola.majorRadius,
                            Along(centre, axis)),
                     Mapped(cosines, hyperbola.minorRadius, 0.0),
                     {}};
  return Beside(box, Beside(nearer, axis, bounds));
}

std::optional<AxialBox> AxialBoxOf(const Carrier& carrier, const Form& form, const Line& axis,
                                   Bounds& bounds) {
  if (const auto* point = std::get_if<Point>(&form))
    return AxialBox{Exactly(Along(point->at, axis)), Exactly(DistanceToLine(point->at, axis)), {}};
  if (const auto* line = std::get_if<Line>(&form)) {
    if (!bounds.AreParallel(line->direction, axis.direction)) return SegmentBox(carrier, axis);
    return AxialBox{AlongLine(carrier, axis), Exactly(DistanceToLine(line->origin, axis)), {}};
  }
  if (const auto* circle = std::get_if<Circle>(&form)) {
    const double beside = Beside(circle->centre, axis, bounds);
    if (!bounds.AreParallel(circle->normal, axis.direction))
      return Beside(AxialBox{ArcAlong(carrier, axis), {0.0, circle->radius}, {}}, beside);
    const AxialBox box{Exactly(Along(circle->centre, axis)), Exactly(circle->radius), {}};
    return Beside(box, beside);
  }
  if (const auto* plane = std::get_if<Plane>(&form)) {
    if (!bounds.AreParallel(plane->normal, axis.direction)) return RectangleBox(carrier, axis);
    const double height = Along(plane->origin, axis);
    const gp_XYZ centre = axis.origin + height * axis.direction;
    return AxialBox{Exactly(height), {plane->ClearanceFrom(centre), plane->ReachFrom(centre)}, {}};
  }
  if (const auto* cone = std::get_if<Cone>(&form)) {
    if (!bounds.AreParallel(cone->axis.direction, axis.direction)) return std::nullopt;
    return ConeBox(carrier, *cone, axis, Beside(cone->axis.origin, axis, bounds));
  }
  if (const auto* hyperbola = std::get_if<Hyperbola>(&form))
    return HyperbolaBox(*hyperbola, axis, bounds);
  const auto* shell = std::get_if<Shell>(&form);
  if (!shell) return std::nullopt;
  const double radius = shell->radius;
  if (const auto* centre = std::get_if<Point>(&shell->core))
    return SphereBox(*centre, radius, shell->patch, axis, bounds);
  if (const auto* line = std::get_if<Line>(&shell->core)) {
    if (!bounds.AreParallel(line->direction, axis.direction)) return std::nullopt;
    const AxialBox box{AlongCylinder(carrier, axis), Exactly(radius), {}};
    return Beside(box, Beside(line->origin, axis, bounds));
  }
  const auto& core = std::get<Circle>(shell->core);
  if (!bounds.AreParallel(core.normal, axis.direction)) return std::nullopt;
  return TorusBox(carrier, core, radius, axis, Beside(core.centre, axis, bounds));
}

double GapBetween(const Range& one, const Range& other) {
  return std::max({one.low - other.high, other.low - one.high, 0.0});
}

// Of the centre of a ring from the points of a box in the half plane, or of its own ring.
Range FromCentre(const Ring& ring, const AxialBox& box) {
  if (box.ring) {
    const double apart = std::hypot(ring.along - box.ring->along, ring.across - box.ring->across);
    return Around(apart, box.ring->radius);
  }
  const auto beyond = [](double at, const Range& range) {
    return std::max({range.low - at, at - range.high, 0.0});
  };
  const auto farthest = [](double at, const Range& range) {
    return std::max(std::abs(at - range.low), std::abs(at - range.high));
  };
  return {std::hypot(beyond(ring.along, box.along), beyond(ring.across, box.across)),
          std::hypot(farthest(ring.along, box.along), farthest(ring.across, box.across))};
}

double DistanceToSegment(const gp_XY& point, const gp_XY& start, const gp_XY& end) {
  const gp_XY along = end - start;
  const double length = along.SquareModulus();
  const double share =
      length > 0.0 ? std::clamp((point - start).Dot(along) / length, 0.0, 1.0) : 0.0;
  return (point - (start + share * along)).Modulus();
}

double DistanceToRing(const gp_XY& point, const Ring& ring) {
  const gp_XY offset = point - gp_XY(ring.across, ring.along);
  if (offset.Modulus() > 0.0 && ring.Holds(offset)) return std::abs(offset.Modulus() - ring.radius);
  return std::min((point - ring.At(ring.start)).Modulus(), (point - ring.At(ring.end)).Modulus());
}

// Of the points of a ring from a segment: at the ends of either, where a normal of the segment
// through the centre meets the ring, or nothing where they cross.
double RingToSegment(const Ring& ring, const gp_XY& start, const gp_XY& end) {
  double least = std::min({DistanceToSegment(ring.At(ring.start), start, end),
                           DistanceToSegment(ring.At(ring.end), start, end),
                           DistanceToRing(start, ring), DistanceToRing(end, ring)});
  const gp_XY centre(ring.across, ring.along);
  const gp_XY along = end - start;
  const double length = along.Modulus();
  if (length == 0.0) return least;
  const gp_XY direction = along / length;
  const gp_XY normal(-direction.Y(), direction.X());
  const double height = (centre - start).Dot(normal);  // Of the centre over the segment's line.
  const double foot = (centre - start).Dot(direction);
  for (const double side : {-1.0, 1.0}) {
    const gp_XY towards = side * normal;
    const gp_XY point = centre + ring.radius * towards;
    const double at = (point - start).Dot(direction);
    if (ring.Holds(towards) && at >= 0.0 && at <= length)
      least = std::min(least, std::abs((point - start).Dot(normal)));
    // Where the line crosses the circle.
    if (std::abs(height) <= ring.radius) {
      const double half = std::sqrt(ring.radius * ring.radius - height * height);
      const double crossing = foot + side * half;
      const gp_XY point = start + crossing * direction;
      if (crossing >= 0.0 && crossing <= length && ring.Holds(point - centre)) return 0.0;
    }
  }
  return least;
}

// A box that is a point or a segment, as in the half plane a circle, a line, a cylinder or a
// plane about the axis is, and its far end where it has none: beyond the ring nothing is nearer.
std::optional<std::pair<gp_XY, gp_XY>> AsSegment(const AxialBox& box, const Ring& ring) {
  const bool thinAlong = box.along.low == box.along.high;
  const bool thinAcross = box.across.low == box.across.high;
  if (!thinAlong && !thinAcross) return std::nullopt;
  const double far = std::abs(ring.across) + std::abs(ring.along) + 2 * ring.radius;
  const auto bounded = [&](double value, double other) {
    return std::isfinite(value) ? value : std::abs(other) + far;
  };
  return std::pair{
      gp_XY(box.across.low, box.along.low),
      gp_XY(bounded(box.across.high, box.across.low), bounded(box.along.high, box.along.low))};
}

double RingFloor(const Ring& ring, const AxialBox& box) {
  const double floor = GapOf(ring.radius, FromCentre(ring, box));
  if (box.ring) return floor;
  const auto segment = AsSegment(box, ring);
  if (!segment) return floor;
  return std::max(floor, RingToSegment(ring, segment->first, segment->second));
}

// Points about one axis keep apart by at least both what lies between their spans along it and
// what lies between their distances from it.
double AxialFloor(const Carrier& first, const Form& one, const Carrier& second, const Form& other,
                  const Line& axis, Bounds& bounds) {
  const auto box1 = AxialBoxOf(first, one, axis, bounds);
  if (!box1) return 0.0;
  const auto box2 = AxialBoxOf(second, other, axis, bounds);
  if (!box2) return 0.0;
  double floor =
      std::hypot(GapBetween(box1->along, box2->along), GapBetween(box1->across, box2->across));
  // Turning each point about the axis into the half plane keeps it no nearer to any other.
  for (const auto& [ringed, boxed] : {std::pair{&*box1, &*box2}, {&*box2, &*box1}}) {
    if (ringed->ring) floor = std::max(floor, RingFloor(*ringed->ring, *boxed));
  }
  return floor;
}

// A point or a segment of the half plane of distances across and along an axis.
using Meridian = std::pair<gp_XY, gp_XY>;

// No more than two lines, kept without the heap: floors are asked for every pair of cells.
class Axes {
 public:
  Axes() = default;
  Axes(std::initializer_list<Line> lines) {
    for (const Line& line : lines) Add(line);
  }
  void Add(const Line& line) { lines_[count_++] = line; }
  bool IsEmpty() const { return count_ == 0; }
  const Line* begin() const { return lines_.data(); }
  const Line* end() const { return lines_.data() + count_; }

 private:
  std::array<Line, 2> lines_{};
  std::size_t count_ = 0;
};

// The lines about which the points of a form lie on a meridian: the axis of a circle, a cone or a
// cylinder, a segment itself, and for an arc of a hyperbola the axes of the two cones that hold
// it, which run along its major axis, as far from its centre as its minor radius on either side
// of its plane.
Axes AxesAbout(const Form& form) {
  if (const auto* hyperbola = std::get_if<Hyperbola>(&form)) {
    const gp_XYZ off = hyperbola->minorRadius * hyperbola->normal;
    return {Line{hyperbola->centre + off, hyperbola->major},
            Line{hyperbola->centre - off, hyperbola->major}};
  }
  if (const auto* line = std::get_if<Line>(&form); line && line->span) return {*line};
  if (std::holds_alternative<Circle>(form) || std::holds_alternative<Cone>(form))
    return {*AxisOf(form)};
  const auto* shell = std::get_if<Shell>(&form);
  if (shell && std::holds_alternative<Line>(shell->core)) return {*AxisOf(form)};
  return {};
}

// Where the points of a form lie about one of its `AxesAbout`, or a point about any line through
// it, measured along `axis`, which runs along that line in either sense.
Meridian MeridianOf(const Carrier& carrier, const Form& form, const Line& axis) {
  if (const auto* point = std::get_if<Point>(&form)) {
    const gp_XY at(0.0, Along(point->at, axis));
    return {at, at};
  }
  if (std::holds_alternative<Line>(form)) {
    const Range span = AlongLine(carrier, axis);
    return {gp_XY(0.0, span.low), gp_XY(0.0, span.high)};
  }
  if (const auto* circle = std::get_if<Circle>(&form)) {
    const gp_XY at(circle->radius, Along(circle->centre, axis));
    return {at, at};
  }
  const auto slant = [&](double radius, double byRadius, double along, double byAlong,
                         const Range& parameter) {
    const auto at = [&](double value) {
      return gp_XY(radius + byRadius * value, along + byAlong * value);
    };
    return Meridian{at(parameter.low), at(parameter.high)};
  };
  if (const auto* cone = std::get_if<Cone>(&form)) {
    const Range span{carrier.Limits().low[1], carrier.Limits().high[1]};
    return slant(cone->radius, cone->sine, Along(cone->axis.origin, axis),
                 SenseAlong(cone->axis.direction, axis) * cone->cosine, span);
  }
  // Across such an axis a hyperbola's point lies its minor radius times its hyperbolic cosine
  // away, and along it its major radius times that.
  if (const auto* hyperbola = std::get_if<Hyperbola>(&form)) {
    return slant(0.0, hyperbola->minorRadius, Along(hyperbola->centre, axis),
                 SenseAlong(hyperbola->major, axis) * hyperbola->majorRadius, hyperbola->Cosines());
  }
  const Range span = AlongCylinder(carrier, axis);
  const double radius = std::get<Shell>(form).radius;
  return {gp_XY(radius, span.low), gp_XY(radius, span.high)};
}

// Of two segments that a line along the axis parts.
double ApartInHalfPlane(const Meridian& one, const Meridian& other) {
  return std::min({DistanceToSegment(one.first, other.first, other.second),
                   DistanceToSegment(one.second, other.first, other.second),
                   DistanceToSegment(other.first, one.first, one.second),
                   DistanceToSegment(other.second, one.first, one.second)});
}

// Points about parallel axes that lie farther apart than the points reach from them: seen along
// the axes, a point of one keeps from a point of the other at least the axes' distance less both
// of theirs from them. So they keep at least what the meridian of one keeps from that of the
// other turned about to face it, as they do in the plane through both axes.
double SideBySide(const Carrier& first, const Form& one, const Line& axis1, const Carrier& second,
                  const Form& other, const Line& axis2, Bounds& bounds) {
  if (!bounds.AreParallel(axis1.direction, axis2.direction)) return 0.0;
  // The second's axis, measured along the first's: what that turns apart is given up once more.
  bounds.AreParallel(axis2.direction, axis1.direction);
  const Line alongside{axis2.origin - Along(axis2.origin, axis1) * axis1.direction,
                       axis1.direction};
  const Meridian meridian1 = MeridianOf(first, one, axis1);
  const Meridian meridian2 = MeridianOf(second, other, alongside);
  const auto reach = [](const Meridian& meridian) {
    return std::max(meridian.first.X(), meridian.second.X());
  };
  // Past its apex a cone's points lie across the axis, off the segment.
  const auto crosses = [](const Meridian& meridian) {
    return std::min(meridian.first.X(), meridian.second.X()) < 0.0;
  };
  if (crosses(meridian1) || crosses(meridian2)) return 0.0;
  const double apart = DistanceToLine(axis2.origin, axis1);
  if (apart < reach(meridian1) + reach(meridian2)) return 0.0;
  const auto facing = [apart](const gp_XY& at) { return gp_XY(apart - at.X(), at.Y()); };
  return ApartInHalfPlane(meridian1, {facing(meridian2.first), facing(meridian2.second)});
}

double SideBySideFloor(const Carrier& first, const Form& one, const Carrier& second,
                       const Form& other, Bounds& bounds) {
  Axes axes1 = AxesAbout(one);
  Axes axes2 = AxesAbout(other);
  // A point lies on the line through it along any axis.
  const auto through = [](const Form& form, const Axes& axes) {
    Axes lines;
    if (const auto* point = std::get_if<Point>(&form)) {
      for (const Line& axis : axes) lines.Add({point->at, axis.direction});
    }
    return lines;
  };
  if (axes1.IsEmpty()) axes1 = through(one, axes2);
  if (axes2.IsEmpty()) axes2 = through(other, axes1);
  double floor = 0.0;
  for (const Line& axis1 : axes1) {
    for (const Line& axis2 : axes2)
      floor = std::max(floor, SideBySide(first, one, axis1, second, other, axis2, bounds));
  }
  return floor;
}

}  // namespace

double Floor(const Carrier& first, const Carrier& second, double size) {
  return Floor(first, second, size, {});
}

double Floor(const Carrier& first, const Carrier& second, double size,
             const std::array<Clearance, 2>& clearances) {
  return Floor(first, second, size, clearances, {});
}

double Floor(const Carrier& first, const Carrier& second, double size,
             const std::array<Clearance, 2>& clearances, const std::array<Clearance, 2>& reaches) {
  std::optional<Form> one = FormOf(first);
  std::optional<Form> other = FormOf(second);
  if (!one || !other) return 0.0;
  const std::array forms{&one, &other};
  for (std::size_t side = 0; side < forms.size(); ++side) {
    if (auto* plane = std::get_if<Plane>(&**forms[side])) {
      plane->clearance = &clearances[side];
      plane->reach = &reaches[side];
    }
  }
  Bounds bounds(std::max({size, SizeOf(*one), SizeOf(*other)}));
  double floor = std::max(OneWay(*one, *other, bounds), OneWay(*other, *one, bounds));
  for (const Form* form : {&*one, &*other}) {
    if (const auto axis = AxisOf(*form))
      floor = std::max(floor, AxialFloor(first, *one, second, *other, *axis, bounds));
  }
  floor = std::max(floor, SideBySideFloor(first, *one, second, *other, bounds));
  return std::max(floor - bounds.Loss(), 0.0);
}

}  // namespace search
