#include "Clearance.h"

#include <ElSLib.hxx>
#include <Precision.hxx>
#include <algorithm>
#include <cmath>
#include <limits>

namespace search {

double PlaneFaceClearance(const Carrier& carrier,
                          const std::function<FaceClassifier&()>& classifier, const gp_XYZ& point) {
  if (carrier.Dimension() != 2 || carrier.Surface().GetType() != GeomAbs_Plane) return 0.0;
  // The parameters of a plane keep lengths, and the face holds the points of its parameters that
  // the classifier finds in it: between one of those and a point outside lies the border.
  Params at{};
  ElSLib::Parameters(carrier.Surface().Plane(), gp_Pnt(point), at[0], at[1]);
  // The face lies within the bounds of its parameters: a point beyond them lies outside it, and
  // its nearest point of the face is one of the border, where that can tell.
  const ParamBox& limits = carrier.Limits();
  const double offU = std::max({limits.low[0] - at[0], at[0] - limits.high[0], 0.0});
  const double offV = std::max({limits.low[1] - at[1], at[1] - limits.high[1], 0.0});
  FaceClassifier& face = classifier();
  const std::optional<double> distance = face.DistanceToBorder(at);
  if (offU > 0.0 || offV > 0.0) return std::max(std::hypot(offU, offV), distance.value_or(0.0));
  if (!distance || face.Classify(at, Precision::PConfusion()) != TopAbs_OUT) return 0.0;
  // The classifier counts points nearer to the border than its tolerance as on it, which is more
  // than the rounding of the distance.
  return *distance;
}

double PlaneFaceReach(const Carrier& carrier, const std::function<FaceClassifier&()>& classifier,
                      const gp_XYZ& point) {
  constexpr double kUnbounded = std::numeric_limits<double>::infinity();
  if (carrier.Dimension() != 2 || carrier.Surface().GetType() != GeomAbs_Plane) return kUnbounded;
  Params at{};
  ElSLib::Parameters(carrier.Surface().Plane(), gp_Pnt(point), at[0], at[1]);
  // A distance from a point is convex, so over the face it is greatest on the border; the points
  // that the classifier finds in the face lie within it, as for the clearance.
  return classifier().FarthestOnBorder(at).value_or(kUnbounded);
}

}  // namespace search
