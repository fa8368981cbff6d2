#include "Floor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace search {
namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();
// Directions whose cross product is below this sine count as parallel; what they turn apart
// within the region is given up from the floor.
constexpr double kParallelSine = 1e-12;

struct Point {
  gp_XYZ at;
};
struct Line {
  gp_XYZ origin;
  gp_XYZ direction;  // Of unit length.
};
struct Circle {
  gp_XYZ centre;
  gp_XYZ normal;  // Of unit length.
  double radius;
};
struct Plane {
  gp_XYZ origin;
  gp_XYZ normal;  // Of unit length.
};
// The points this far from a core: a sphere about a point, a cylinder about a line, a torus about
// a circle.
struct Shell {
  std::variant<Point, Line, Circle> core;
  double radius;
};
using Thin = std::variant<Point, Line, Circle, Plane>;
using Form = std::variant<Point, Line, Circle, Plane, Shell>;

gp_XYZ Xyz(const gp_Pnt& point) { return point.XYZ(); }
gp_XYZ Xyz(const gp_Dir& direction) { return direction.XYZ(); }

std::optional<Form> FormOf(const Carrier& carrier) {
  if (carrier.Dimension() == 0) return Point{carrier.Point()};
  if (carrier.Dimension() == 1) {
    const GeomAdaptor_Curve& curve = carrier.Curve();
    if (curve.GetType() == GeomAbs_Line) {
      const gp_Lin line = curve.Line();
      return Line{Xyz(line.Location()), Xyz(line.Direction())};
    }
    if (curve.GetType() == GeomAbs_Circle) {
      const gp_Circ circle = curve.Circle();
      return Circle{Xyz(circle.Location()), Xyz(circle.Axis().Direction()), circle.Radius()};
    }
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
      return Shell{Line{Xyz(axis.Location()), Xyz(axis.Direction())}, cylinder.Radius()};
    }
    case GeomAbs_Sphere: {
      const gp_Sphere sphere = surface.Sphere();
      return Shell{Point{Xyz(sphere.Location())}, sphere.Radius()};
    }
    case GeomAbs_Torus: {
      const gp_Torus torus = surface.Torus();
      // A torus whose tube crosses its axis comes nearer to its core circle than the tube's
      // radius, where the tube has passed the axis.
      if (torus.MinorRadius() > torus.MajorRadius()) return std::nullopt;
      const Circle core{Xyz(torus.Location()), Xyz(torus.Axis().Direction()), torus.MajorRadius()};
      return Shell{core, torus.MinorRadius()};
    }
    default:
      return std::nullopt;
  }
}

// The distances from a core to the points of a form lie within it.
struct Range {
  double low = 0.0;
  double high = kUnbounded;
};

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

Range Between(const Point& core, const Thin& form, Bounds& /*bounds*/) {
  const gp_XYZ& at = core.at;
  return std::visit(
      [&](const auto& other) -> Range {
        using Other = std::decay_t<decltype(other)>;
        if constexpr (std::is_same_v<Other, Point>) return Exactly((other.at - at).Modulus());
        if constexpr (std::is_same_v<Other, Line>) return {DistanceToLine(at, other)};
        if constexpr (std::is_same_v<Other, Circle>) {
          const auto [along, across] = AlongAndAcross(at, other);
          return {std::hypot(along, across - other.radius),
                  std::hypot(along, across + other.radius)};
        }
        if constexpr (std::is_same_v<Other, Plane>)
          return {std::abs((at - other.origin).Dot(other.normal))};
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
          const gp_XYZ normal = core.direction.Crossed(other.direction).Normalized();
          return {std::abs((other.origin - core.origin).Dot(normal))};
        }
        if constexpr (std::is_same_v<Other, Circle>) {
          const double centre = DistanceToLine(other.centre, core);
          if (bounds.AreParallel(core.direction, other.normal))
            return {std::abs(other.radius - centre), other.radius + centre};
          return Around(centre, other.radius);
        }
        if constexpr (std::is_same_v<Other, Plane>) {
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
          if (!bounds.AreParallel(core.normal, other.direction)) return {};
          const double across = AlongAndAcross(other.origin, core).second;
          return {std::abs(across - core.radius)};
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
          if (!bounds.AreParallel(core.normal, other.normal)) return {};
          return {std::abs((core.centre - other.origin).Dot(other.normal))};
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
    const Range toCore = Between(core, AsThin(shell->core), bounds);
    return {std::max(toCore.low - shell->radius, 0.0), toCore.high + shell->radius};
  }
  return std::visit(
      [&](const auto& thin) -> Range {
        if constexpr (std::is_same_v<std::decay_t<decltype(thin)>, Shell>) {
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

// One way round: what `form` keeps from `other`.
double OneWay(const Form& form, const Form& other, Bounds& bounds) {
  if (const auto* shell = std::get_if<Shell>(&form))
    return GapOf(shell->radius, Between(shell->core, other, bounds));
  if (const auto core = AsCore(form)) return Between(*core, other, bounds).low;
  const auto* plane = std::get_if<Plane>(&form);
  const auto* otherPlane = std::get_if<Plane>(&other);
  if (plane && otherPlane && bounds.AreParallel(plane->normal, otherPlane->normal))
    return std::abs((otherPlane->origin - plane->origin).Dot(plane->normal));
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
        return 0.0;
      },
      form);
}

}  // namespace

double Floor(const Carrier& first, const Carrier& second, double size) {
  const std::optional<Form> one = FormOf(first);
  const std::optional<Form> other = FormOf(second);
  if (!one || !other) return 0.0;
  Bounds bounds(std::max({size, SizeOf(*one), SizeOf(*other)}));
  const double floor = std::max(OneWay(*one, *other, bounds), OneWay(*other, *one, bounds));
  return std::max(floor - bounds.Loss(), 0.0);
}

}  // namespace search
