#include "Round.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "ZORMesh.h"

namespace facetted {
namespace {

// Far more than the rounding of a distance between points of this size.
constexpr double kRelativeRounding = 1e-9;

// The points that a round mesh is told by, spread over its points.
constexpr std::size_t kSamples = 24;

// The points of a sphere or cylinder lie on it, so they keep one radius but for the rounding of the
// fit, to this share of it.
constexpr double kRoundness = 1e-6;

// Two directions this far from parallel, as a sine, tell an axis square to both.
constexpr double kSpread = 0.05;

// Centres or axes nearer than this share of the radius tell nearly the same.
constexpr double kLike = 1e-3;

struct Sample {
  ZORMathPoint point;
  ZORMathVector normal;
};

bool IsRigid(const ZORMath3x3Matrix& matrix) {
  constexpr double kOrthonormal = 1e-9;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const double expected = i == j ? 1 : 0;
      if (std::abs(matrix.Column(i).Dot(matrix.Column(j)) - expected) > kOrthonormal) return false;
    }
  }
  return matrix.Determinant() > 0;
}

std::vector<Sample> SamplesOf(const ZORMesh& mesh, const ZORMathTransformation& toScene) {
  const auto points = mesh.GetPoints();
  const auto normals = mesh.GetNormals();
  std::vector<Sample> samples;
  const std::size_t count = std::min(points.size(), kSamples);
  samples.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = i * points.size() / count;
    samples.push_back({toScene * points[at], toScene * normals[at]});
  }
  return samples;
}

// The point nearest to all the lines along the normals, which meet at the centre of a sphere and
// on the axis of a cylinder.
std::optional<ZORMathPoint> MeetingOfNormals(const std::vector<Sample>& samples) {
  ZORMath3x3Matrix sum = ZORMath3x3Matrix::Zero();
  ZORMathVector towards;
  for (const Sample& sample : samples) {
    const ZORMath3x3Matrix across = ZORMath3x3Matrix::FromRows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}) -
                                    ZORMath3x3Matrix::OuterProduct(sample.normal, sample.normal);
    sum = sum + across;
    towards += across * sample.point.AsVector();
  }
  // Normals nearly all one way, as on a plane, meet nowhere in particular.
  constexpr double kSingular = 1e-6;
  const double scale = static_cast<double>(samples.size());
  if (!(std::abs(sum.Determinant()) > kSingular * scale * scale * scale)) return std::nullopt;
  return ZORMathPoint(sum.Inverse() * towards);
}

// Square to the two normals that lie farthest from parallel.
std::optional<ZORMathVector> AxisOfNormals(const std::vector<Sample>& samples) {
  const ZORMathVector& first = samples.front().normal;
  ZORMathVector widest;
  for (const Sample& sample : samples) {
    const ZORMathVector cross = first.Cross(sample.normal);
    if (cross.SquareNorm() > widest.SquareNorm()) widest = cross;
  }
  if (!(widest.Norm() > kSpread)) return std::nullopt;
  return widest.Normalized();
}

}  // namespace

RadialSpan RadialSpan::Within(const RadialSpan& other) const {
  return {std::max(low, other.low), std::min(high, other.high)};
}

double RadialSpan::GapTo(const RadialSpan& other) const {
  return std::max(low - other.high, other.low - high);
}

std::optional<Round> Round::Of(const ZORMesh& mesh, const ZORMathTransformation& toScene) {
  if (mesh.GetKind() != ZORMeshKind::Triangles ||
      mesh.GetNormals().size() != mesh.GetPoints().size())
    return std::nullopt;
  if (mesh.GetPoints().size() < 3 || !IsRigid(toScene.GetMatrix())) return std::nullopt;
  const std::vector<Sample> samples = SamplesOf(mesh, toScene);
  // Normals all nearly one way, as on a plane, tell neither a centre nor an axis.
  const auto axis = AxisOfNormals(samples);
  if (!axis) return std::nullopt;
  const auto centre = MeetingOfNormals(samples);
  if (!centre) return std::nullopt;
  const auto keepsOneRadius = [&](Round& round) {
    double low = std::numeric_limits<double>::infinity();
    double high = 0;
    for (const Sample& sample : samples) {
      const ZORMathVector across = round.Across(sample.point);
      const double radius = across.Norm();
      // The points of a cylinder's two rims keep one distance from the middle of its axis, where
      // no normal points.
      if (!(across.Cross(sample.normal).Norm() <= kRoundness * radius)) return false;
      low = std::min(low, radius);
      high = std::max(high, radius);
    }
    round.radius_ = high;
    return high > 0 && high - low <= kRoundness * high;
  };
  if (Round sphere(*centre, std::nullopt); keepsOneRadius(sphere)) return sphere;
  if (Round cylinder(*centre, axis); keepsOneRadius(cylinder)) return cylinder;
  return std::nullopt;
}

double Round::RadiusOf(const ZORMathPoint& point) const { return Across(point).Norm(); }

double Round::Rounding(double radius) const {
  const double size = std::max({std::abs(origin_.x), std::abs(origin_.y), std::abs(origin_.z)});
  return kRelativeRounding * (1 + size + radius);
}

// The radius is convex along the element, so its corners reach the most; about an axis, the least
// is that of the element seen along the axis, whose corners are theirs across it.
RadialSpan Round::SpanOf(const Simplex& element) const {
  const Simplex across = AcrossOf(element);
  const double high = HighestOf(across);
  return SpanOf(across, high, Rounding(high));
}

Simplex Round::AcrossOf(const Simplex& element) const {
  Simplex across = element;
  for (std::size_t i = 0; i < static_cast<std::size_t>(element.count); ++i)
    across.corner[i] = ZORMathPoint(Across(element.corner[i]));
  return across;
}

double Round::HighestOf(const Simplex& across) {
  double squareHigh = 0;
  for (const ZORMathPoint& corner : across.Corners())
    squareHigh = std::max(squareHigh, corner.AsVector().SquareNorm());
  return std::sqrt(squareHigh);
}

RadialSpan Round::SpanOf(const Simplex& across, double high, double rounding) {
  const double low = ClosestPoint(across, ZORMathPoint()).AsVector().Norm();
  return {std::max(low - rounding, 0.0), high + rounding};
}

// Every point of the element lies at least as far along the way to the middle of its corners as
// the nearest corner does, and is no nearer to the origin than that: compared squared, without a
// root.
bool Round::LiesBeyond(const Simplex& across, double radius) {
  ZORMathVector sum;
  for (const ZORMathPoint& corner : across.Corners()) sum += corner.AsVector();
  double lowest = std::numeric_limits<double>::infinity();
  for (const ZORMathPoint& corner : across.Corners())
    lowest = std::min(lowest, corner.AsVector().Dot(sum));
  return lowest > 0 && lowest * lowest >= radius * radius * sum.SquareNorm();
}

// Every point of the box lies no nearer than its side nearest the origin along the way from the
// origin to its middle, and no farther than its middle and the ball around it reach.
RadialSpan Round::SpanOf(const OrientedBox& box) const {
  const ZORMathVector towards = Across(box.Centre());
  const double middle = towards.Norm();
  const double low = middle > 0 ? middle - box.Reach(towards / middle) : 0;
  const double high = middle + box.Radius();
  const double rounding = Rounding(high);
  return {std::max(low - rounding, 0.0), high + rounding};
}

// Radii are the same in the mesh's own frame, about the centre or axis placed there; the radius is
// convex along each element, so the corners reach the most.
RadialSpan Round::CornersOf(const ZORMesh& mesh, const ZORMathTransformation& toScene) const {
  const ZORMathTransformation toMesh = toScene.Inverse();
  const Round placed(toMesh * origin_, axis_ ? std::optional(toMesh * *axis_) : std::nullopt);
  double squareLow = std::numeric_limits<double>::infinity();
  double squareHigh = 0;
  for (const ZORMathPoint& point : mesh.GetPoints()) {
    const double square = placed.Across(point).SquareNorm();
    squareLow = std::min(squareLow, square);
    squareHigh = std::max(squareHigh, square);
  }
  const double high = std::sqrt(squareHigh);
  return {std::sqrt(squareLow), high + Rounding(high)};
}

RadialSpan Round::SpanOf(const ZORMesh& mesh, const ZORMathTransformation& toScene) const {
  const ZORMathTransformation toMesh = toScene.Inverse();
  const Round placed(toMesh * origin_, axis_ ? std::optional(toMesh * *axis_) : std::nullopt);
  RadialSpan span{std::numeric_limits<double>::infinity(), 0};
  Simplex element;
  element.count = static_cast<int>(mesh.GetCornerCount());
  for (std::size_t each = 0; each < mesh.GetElementCount(); ++each) {
    for (std::size_t i = 0; i < mesh.GetCornerCount(); ++i)
      element.corner[i] = mesh.GetCorner(each, i);
    const Simplex across = placed.AcrossOf(element);
    const double high = HighestOf(across);
    const double rounding = placed.Rounding(high);
    // The nearest point of an element that cannot come below the least so far is left untold.
    // The bound is rounded by far less than the rounding, and the nearest point no lower.
    if (span.low < std::numeric_limits<double>::infinity() &&
        LiesBeyond(across, span.low + 2 * rounding)) {
      span.high = std::max(span.high, high + rounding);
      continue;
    }
    const RadialSpan radii = SpanOf(across, high, rounding);
    span.low = std::min(span.low, radii.low);
    span.high = std::max(span.high, radii.high);
  }
  const double rounding = Rounding(span.high);
  return {std::max(span.low - rounding, 0.0), span.high + rounding};
}

bool Round::IsLike(const Round& other) const {
  if (axis_.has_value() != other.axis_.has_value()) return false;
  if (axis_ && axis_->Cross(*other.axis_).Norm() > kLike) return false;
  return RadiusOf(other.origin_) <= kLike * std::max(radius_, other.radius_);
}

}  // namespace facetted
