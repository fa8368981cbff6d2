/*
 * Finds a one-way maximum: one body is reduced to sample points, each sample gets its shortest
 * distance to the other body, and the largest of these is the result. The constructor takes the
 * samples. `Compute` then visits the cells of the searched body one by one, and each cell offers
 * its feet to the same samples, so the minima build up over all cells. A cell or a sample on which
 * the host fails is left out and the rest goes on.
 */
#include "ZORKelTessDistanceMax.h"

#include <algorithm>
#include <cmath>

#include "ZORDistanceOperators.h"
#include "ZORError.h"
#include "ZORGeoFactory.h"
#include "ZORKelTessPointCollector.h"

namespace {

constexpr double kStepsAcrossFaces = 50;
constexpr double kStepsAcrossEdges = 100;
constexpr double kLongestEdgeStep = 1;  // millimetres
// A parameter within this share of the resolution from a limit lies on it.
constexpr double kParameterShare = 0.001;

// The sag is as large as the body, so that the step alone spaces the points.
ZORTessSettings SettingsFor(const ZORBody& body, double resolution) {
  if (body.GetDimension() == ZORCell::kVertex) return {kModelResolution, kModelResolution};
  const double diagonal = body.GetBoundingBox().Diagonal();
  // A face body with a diagonal of 200 gets a step of 4. An edge body of 200 gets 1, since 2 is
  // over the limit, and one of 50 gets 0.5.
  const double step = body.GetDimension() == ZORCell::kEdge
                          ? std::min(kLongestEdgeStep, diagonal / kStepsAcrossEdges)
                          : diagonal / kStepsAcrossFaces;
  // The resolution is the floor, so a body without extent does not ask for a step of zero.
  return {std::max(resolution, diagonal), std::max(resolution, step)};
}

// The feet of points on a curve. An end counts only where the point lies square to it.
class CurveFeet {
 public:
  CurveFeet(const ZORCurve& curve, double resolution)
      : curve_(curve),
        projector_(curve),
        low_(curve.GetStartPoint()),
        high_(curve.GetEndPoint()),
        resolution_(resolution) {}

  std::optional<ZORMathPoint> Of(const ZORMathPoint& point) {
    // The ends are tried before the projection, so a point lying on one has a foot whatever the
    // direction of the curve there.
    if (point.DistanceTo(high_) <= resolution_) return high_;
    if (point.DistanceTo(low_) <= resolution_) return low_;
    const double parameter = projector_.Run(point);
    const auto [low, high] = curve_.GetLimits();
    const double margin = std::min(parameter - low, high - parameter);
    if (margin < 0) return std::nullopt;
    // On a line from 0 to 10 along x, a projection at 10 has no margin: the point (10, 5) is
    // square to the end and counts, while (12, 5) is 2 off along the line and does not.
    if (margin < resolution_ * kParameterShare && !IsSquareToEnd(point, parameter)) {
      return std::nullopt;
    }
    return curve_.EvalPoint(parameter);
  }

 private:
  bool IsSquareToEnd(const ZORMathPoint& point, double parameter) const {
    const ZORMathPoint& end = point.DistanceTo(low_) <= point.DistanceTo(high_) ? low_ : high_;
    return std::abs(curve_.EvalFirstDeriv(parameter).Normalized().Dot(point - end)) <= resolution_;
  }

  const ZORCurve& curve_;
  ZORDistanceMinPtCrv projector_;
  ZORMathPoint low_;
  ZORMathPoint high_;
  double resolution_;
};

// The feet of points inside a face. The search for a neighbour of the previous point starts at that
// one's foot, which is much quicker than a search of the whole surface.
class FaceFeet {
 public:
  FaceFeet(const ZORFace& face, double resolution, double nearTolerance)
      : surface_(face.GetSurface()),
        projector_(*surface_),
        position_(face),
        start_(surface_->GetLimits().Middle()),
        resolution_(resolution),
        nearTolerance_(nearTolerance) {}

  std::optional<ZORMathPoint> Of(const ZORMathPoint& point) {
    auto foot = FromPreviousFoot(point);
    if (!foot) foot = projector_.Run(point);
    if (!foot) return std::nullopt;
    // Kept even when the foot falls outside the face, since it is still a good start for the next
    // neighbour. `start_` and `previous_` must change together, as the one is the foot of the
    // other.
    start_ = *foot;
    previous_ = point;
    if (position_.IsOutside(*foot)) return std::nullopt;
    return surface_->EvalPoint(*foot);
  }

 private:
  std::optional<ZORSurParam> FromPreviousFoot(const ZORMathPoint& point) {
    if (!previous_ || point.SquareDistanceTo(*previous_) > nearTolerance_) return std::nullopt;
    const ZORSurParam foot = projector_.RunFrom(point, start_);
    const ZORMathVector normal = surface_->EvalNormal(foot).Normalized();
    // The cross product tells how far the point lies beside the normal through the foot. Beyond
    // the resolution the local search has missed, and `Of` searches the whole surface.
    if (normal.Cross(point - surface_->EvalPoint(foot)).Norm() > resolution_) return std::nullopt;
    return foot;
  }

  // Must stay declared before `projector_` and `start_`, which are initialised from it.
  ZORSurface_var surface_;
  ZORDistanceMinPtSur projector_;
  ZORPositionPtFaceOperator position_;
  ZORSurParam start_;
  std::optional<ZORMathPoint> previous_;
  double resolution_;
  double nearTolerance_;
};

// A host error skips one sample.
template <class Feet, class Samples>
void OfferFeet(Feet feet, Samples& samples) {
  for (auto& sample : samples) {
    Attempt([&] {
      if (const auto foot = feet.Of(sample.point)) sample.Offer(*foot);
    });
  }
}

}  // namespace

void ZORKelTessDistanceMax::Sample::Offer(const ZORMathPoint& candidate) {
  const double distance = point.DistanceTo(candidate);
  // The negation also refuses a distance that is not a number; a tie keeps the earlier foot.
  if (!(distance < minimum)) return;
  minimum = distance;
  foot = candidate;
}

ZORKelTessDistanceMax::ZORKelTessDistanceMax(const ZORGeoFactory& factory, ZORBody_var searched,
                                             const ZORBody_var& sampled,
                                             const ZORTessSettings* settings)
    : resolution_(factory.GetResolution()), searched_(std::move(searched)) {
  SampleBody(sampled, settings);
}

void ZORKelTessDistanceMax::Compute() {
  if (searched_) ComputeMinimaToBody();
  for (const Sample& sample : samples_) {
    // Minima of 3, infinity and 7 give 7, as the infinite one had no foot. Of equal minima, the
    // first one passed wins.
    if (std::isfinite(sample.minimum) && (!result_ || sample.minimum > result_->distance)) {
      result_ = {sample.minimum, sample.foot, sample.point};
    }
  }
}

void ZORKelTessDistanceMax::Clear() {
  samples_ = {};
  searched_ = nullptr;
}

void ZORKelTessDistanceMax::SampleBody(const ZORBody_var& body, const ZORTessSettings* settings) {
  if (!body || body->GetDimension() < ZORCell::kVertex) return;
  const ZORTessSettings used = settings ? *settings : SettingsFor(*body, resolution_);
  // Squared to match `SquareDistanceTo`: a step of 4 gives 64, so samples up to 8 apart are
  // neighbours.
  nearTolerance_ = std::pow(2 * used.step, 2);
  ZORKelTessPointCollector collector;
  collector.Tessellate(body, used);
  for (const ZORMathPoint& point : collector.GetPoints()) samples_.push_back({point});
  std::reverse(samples_.begin(), samples_.end());
  // A vertex keeps one sample even when its tessellation yields no point.
  if (samples_.empty() && body->GetDimension() == ZORCell::kVertex) {
    samples_.push_back({body->GetCell(ZORCell::kVertex, 0)->GetPoint()});
  }
}

void ZORKelTessDistanceMax::ComputeMinimaToBody() {
  for (const ZORDomain_var& domain : searched_->GetDomains()) {
    for (const ZORCell_var& cell : domain->GetCells()) {
      if (const ZORFace_var face = cell) {
        ComputeMinimaToFace(*face);
      } else if (const ZOREdge_var edge = cell) {
        ComputeMinimaToEdge(*edge);
      } else if (const ZORVertex_var vertex = cell) {
        const ZORMathPoint point = vertex->GetPoint();
        for (Sample& sample : samples_) sample.Offer(point);
      }
    }
  }
}

// A cell for which the host makes no operator is skipped, here and for faces.
void ZORKelTessDistanceMax::ComputeMinimaToEdge(const ZOREdge& edge) {
  const ZOREdgeCurve_var curve = edge.GetCurve();
  if (!curve) return;
  const ZORCurve_var reference = curve->GetRefCurve();
  Attempt([&] { OfferFeet(CurveFeet(*reference, resolution_), samples_); });
}

void ZORKelTessDistanceMax::ComputeMinimaToFace(const ZORFace& face) {
  // Each face gets new feet, because a start parameter found on one surface means nothing on
  // another.
  Attempt([&] { OfferFeet(FaceFeet(face, resolution_, nearTolerance_), samples_); });
}
