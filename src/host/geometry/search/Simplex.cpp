#include "Simplex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace search {
namespace {

// A corner, a side or the inside of a simplex, by the indices of its corners.
struct Part {
  int spanCount;
  std::array<int, 3> corners;
};

// The first 1, 3 and 7 entries are the parts of a point, a segment and a triangle.
constexpr std::array<Part, 7> kParts{
    {{0, {0}}, {0, {1}}, {1, {0, 1}}, {0, {2}}, {1, {0, 2}}, {1, {1, 2}}, {2, {0, 1, 2}}}};

std::span<const Part> PartsOf(const Simplex& simplex) {
  return std::span(kParts).first((1U << simplex.size) - 1);
}

using Factors = std::array<double, 3>;

// The combination of the first `count` spans that comes nearest to `target`. Cross products keep
// this accurate for nearly parallel spans, where the normal equations would not be.
std::optional<Factors> Combine(std::array<gp_XYZ, 3> spans, int count, const gp_XYZ& target) {
  if (count == 0) return Factors{};
  if (count == 1) {
    const double squared = spans[0].SquareModulus();
    if (squared == 0.0) return std::nullopt;
    return Factors{target.Dot(spans[0]) / squared};
  }
  if (count == 2) spans[2] = spans[0].Crossed(spans[1]);
  const double volume = spans[2].DotCross(spans[0], spans[1]);
  if (volume == 0.0) return std::nullopt;
  return Factors{spans[2].DotCross(target, spans[1]) / volume,
                 spans[2].DotCross(spans[0], target) / volume,
                 target.DotCross(spans[0], spans[1]) / volume};
}

// The weights that `factors` give along the spans of `part`; none outside the part.
std::optional<Weights> WeightsWithin(const Part& part, const double* factors) {
  Weights weights{};
  double rest = 1.0;
  for (int i = 0; i < part.spanCount; ++i) {
    if (!(factors[i] >= 0.0)) return std::nullopt;
    weights[part.corners[i + 1]] = factors[i];
    rest -= factors[i];
  }
  if (rest < 0.0) return std::nullopt;
  weights[part.corners[0]] = rest;
  return weights;
}

gp_XYZ PointAt(const Simplex& simplex, const Weights& weights) {
  gp_XYZ point;
  for (int i = 0; i < simplex.size; ++i) point += simplex.corners[i] * weights[i];
  return point;
}

std::optional<SimplexGap> GapInside(const Simplex& first, const Part& a, const Simplex& second,
                                    const Part& b) {
  const gp_XYZ& originA = first.corners[a.corners[0]];
  const gp_XYZ& originB = second.corners[b.corners[0]];
  std::array<gp_XYZ, 3> spans;
  int count = 0;
  for (int i = 1; i <= a.spanCount; ++i) spans[count++] = first.corners[a.corners[i]] - originA;
  for (int i = 1; i <= b.spanCount; ++i) spans[count++] = originB - second.corners[b.corners[i]];

  const std::optional<Factors> factors = Combine(spans, count, originB - originA);
  if (!factors) return std::nullopt;
  const std::optional<Weights> onFirst = WeightsWithin(a, factors->data());
  if (!onFirst) return std::nullopt;
  const std::optional<Weights> onSecond = WeightsWithin(b, factors->data() + a.spanCount);
  if (!onSecond) return std::nullopt;
  const double distance = (PointAt(first, *onFirst) - PointAt(second, *onSecond)).Modulus();
  return SimplexGap{distance, *onFirst, *onSecond};
}

double ToSegment(const gp_XYZ& a, const gp_XYZ& b, const gp_XYZ& point) {
  const gp_XYZ along = b - a;
  const double length = along.SquareModulus();
  const double share = length > 0.0 ? std::clamp((point - a).Dot(along) / length, 0.0, 1.0) : 0.0;
  return (point - (a + along * share)).Modulus();
}

// Beyond a corner, beside a side, or over the inside: the region that the point lies in tells
// which part of the triangle is nearest. None for a triangle without area.
std::optional<double> ToTriangle(const std::array<gp_XYZ, 3>& corners, const gp_XYZ& point) {
  const gp_XYZ& a = corners[0];
  const gp_XYZ& b = corners[1];
  const gp_XYZ& c = corners[2];
  const gp_XYZ ab = b - a;
  const gp_XYZ ac = c - a;
  const gp_XYZ normal = ab.Crossed(ac);
  const double area = normal.Modulus();
  if (!(area > 0.0)) return std::nullopt;
  const gp_XYZ ap = point - a;
  const gp_XYZ bp = point - b;
  const gp_XYZ cp = point - c;
  // The point lies over the inside when it is on the inner side of each side's plane.
  const bool insideAB = normal.Dot(ab.Crossed(ap)) >= 0.0;
  const bool insideBC = normal.Dot((c - b).Crossed(bp)) >= 0.0;
  const bool insideCA = normal.Dot((a - c).Crossed(cp)) >= 0.0;
  if (insideAB && insideBC && insideCA) return std::abs(ap.Dot(normal)) / area;
  return std::min({ToSegment(a, b, point), ToSegment(b, c, point), ToSegment(c, a, point)});
}

gp_XYZ Middle(const Simplex& simplex) {
  gp_XYZ sum;
  for (int i = 0; i < simplex.size; ++i) sum += simplex.corners[i];
  return sum / simplex.size;
}

// How far apart the simplices lie along `axis`, of unit length.
double GapAlong(const gp_XYZ& axis, const Simplex& first, const Simplex& second) {
  const auto spread = [&](const Simplex& simplex) {
    std::pair<double, double> range{std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity()};
    for (int i = 0; i < simplex.size; ++i) {
      const double along = simplex.corners[i].Dot(axis);
      range = {std::min(range.first, along), std::max(range.second, along)};
    }
    return range;
  };
  const auto [low1, high1] = spread(first);
  const auto [low2, high2] = spread(second);
  return std::max({low2 - high1, low1 - high2, 0.0});
}

}  // namespace

double PartingGap(const Simplex& first, const Simplex& second) {
  double gap = 0.0;
  const auto tryAxis = [&](const gp_XYZ& direction) {
    const double length = direction.Modulus();
    if (length > 0.0) gap = std::max(gap, GapAlong(direction / length, first, second));
  };
  tryAxis(Middle(second) - Middle(first));
  for (const Simplex* simplex : {&first, &second}) {
    if (simplex->size == 3) {
      const auto& corners = simplex->corners;
      tryAxis((corners[1] - corners[0]).Crossed(corners[2] - corners[0]));
    }
  }
  return gap;
}

double DistanceTo(const Simplex& simplex, const gp_XYZ& point) {
  switch (simplex.size) {
    case 1:
      return (point - simplex.corners[0]).Modulus();
    case 2:
      return ToSegment(simplex.corners[0], simplex.corners[1], point);
    default:
      if (const std::optional<double> distance = ToTriangle(simplex.corners, point))
        return *distance;
      return NearestPoints(simplex, {1, {point}}).distance;
  }
}

SimplexGap NearestPoints(const Simplex& first, const Simplex& second) {
  SimplexGap best{std::numeric_limits<double>::infinity(), {1.0}, {1.0}};
  for (const Part& a : PartsOf(first)) {
    for (const Part& b : PartsOf(second)) {
      // Two triangles that cross do so on a side of one of them too.
      if (a.spanCount + b.spanCount > 3) continue;
      const std::optional<SimplexGap> gap = GapInside(first, a, second, b);
      if (gap && gap->distance < best.distance) best = *gap;
    }
  }
  return best;
}

}  // namespace search
