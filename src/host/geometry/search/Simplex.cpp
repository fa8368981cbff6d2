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

// The combination of the first `count` spans that comes nearest to `target`, as `factors`; false
// where the spans are degenerate. Cross products keep this accurate for nearly parallel spans,
// where the normal equations would not be.
bool Combine(const std::array<const gp_XYZ*, 3>& spans, int count, const gp_XYZ& target,
             Factors& factors) {
  if (count == 0) {
    factors = {};
    return true;
  }
  if (count == 1) {
    const double squared = spans[0]->SquareModulus();
    if (squared == 0.0) return false;
    factors = {target.Dot(*spans[0]) / squared};
    return true;
  }
  const gp_XYZ normal = count == 2 ? spans[0]->Crossed(*spans[1]) : *spans[2];
  const double volume = normal.DotCross(*spans[0], *spans[1]);
  if (volume == 0.0) return false;
  factors = {normal.DotCross(target, *spans[1]) / volume,
             normal.DotCross(*spans[0], target) / volume,
             target.DotCross(*spans[0], *spans[1]) / volume};
  return true;
}

// The weights that `factors` give along the spans of `part`, as `weights`; false outside the part.
bool WeightsWithin(const Part& part, const double* factors, Weights& weights) {
  weights = {};
  double rest = 1.0;
  for (int i = 0; i < part.spanCount; ++i) {
    if (!(factors[i] >= 0.0)) return false;
    weights[part.corners[i + 1]] = factors[i];
    rest -= factors[i];
  }
  if (rest < 0.0) return false;
  weights[part.corners[0]] = rest;
  return true;
}

// The point that `weights` give in `part`. The corners outside it weigh nothing, so leaving them
// out changes at most the sign of a coordinate that is 0, which no distance tells.
gp_XYZ PointIn(const Simplex& simplex, const Part& part, const Weights& weights) {
  gp_XYZ point = simplex.corners[part.corners[0]] * weights[part.corners[0]];
  for (int i = 1; i <= part.spanCount; ++i)
    point += simplex.corners[part.corners[i]] * weights[part.corners[i]];
  return point;
}

// The spans of each part of a simplex, from its first corner: towards its other corners on the near
// side, and back from them on the far side, so that a combination of both reaches from one part to
// the other. Worked out once for all the pairs of parts, as the same differences.
struct PartSpans {
  std::array<std::array<gp_XYZ, 2>, kParts.size()> spans;

  PartSpans(const Simplex& simplex, bool isNear) {
    const std::span<const Part> parts = PartsOf(simplex);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const gp_XYZ& origin = simplex.corners[parts[i].corners[0]];
      for (int j = 1; j <= parts[i].spanCount; ++j) {
        const gp_XYZ& corner = simplex.corners[parts[i].corners[j]];
        spans[i][j - 1] = isNear ? corner - origin : origin - corner;
      }
    }
  }
};

// The nearest points of the spans of two parts, as `gap`, where they lie within both; false else.
bool GapInside(const Simplex& first, const Part& a, const std::array<gp_XYZ, 2>& spansA,
               const Simplex& second, const Part& b, const std::array<gp_XYZ, 2>& spansB,
               const gp_XYZ& target, SimplexGap& gap) {
  std::array<const gp_XYZ*, 3> spans{};
  int count = 0;
  for (int i = 0; i < a.spanCount; ++i) spans[count++] = &spansA[i];
  for (int i = 0; i < b.spanCount; ++i) spans[count++] = &spansB[i];

  Factors factors;
  if (!Combine(spans, count, target, factors)) return false;
  if (!WeightsWithin(a, factors.data(), gap.first)) return false;
  if (!WeightsWithin(b, factors.data() + a.spanCount, gap.second)) return false;
  gap.distance = (PointIn(first, a, gap.first) - PointIn(second, b, gap.second)).Modulus();
  return true;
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
  const std::span<const Part> parts1 = PartsOf(first);
  const std::span<const Part> parts2 = PartsOf(second);
  const PartSpans spans1(first, true);
  const PartSpans spans2(second, false);
  // From each corner of the first to each of the second.
  std::array<std::array<gp_XYZ, 3>, 3> across;
  for (int i = 0; i < first.size; ++i) {
    for (int j = 0; j < second.size; ++j) across[i][j] = second.corners[j] - first.corners[i];
  }
  SimplexGap gap;
  for (std::size_t i = 0; i < parts1.size(); ++i) {
    const Part& a = parts1[i];
    for (std::size_t j = 0; j < parts2.size(); ++j) {
      const Part& b = parts2[j];
      // Two triangles that cross do so on a side of one of them too.
      if (a.spanCount + b.spanCount > 3) continue;
      if (GapInside(first, a, spans1.spans[i], second, b, spans2.spans[j],
                    across[a.corners[0]][b.corners[0]], gap) &&
          gap.distance < best.distance)
        best = gap;
    }
  }
  return best;
}

}  // namespace search
