#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "ZORBody.h"
#include "ZORSiInDistanceMaxServices.h"

class ZORGeoFactory;
struct ZORTessSettings;

// The sample point of one body that is farthest from the exact geometry of another. Only
// perpendicular feet on edges and inside faces count; a sample without any takes no part.
class ZORKelTessDistanceMax {
 public:
  // Without settings, the spacing of the samples follows the size of the sampled body.
  ZORKelTessDistanceMax(const ZORGeoFactory& factory, ZORBody_var searched,
                        const ZORBody_var& sampled, const ZORTessSettings* settings = nullptr);

  void Compute();
  // Point 1 lies on the searched body, point 2 is the sample. Nothing before `Compute`, or when no
  // sample has a foot.
  const std::optional<ZORMaximumGap>& GetResult() const { return result_; }
  // Lets go of the samples and of the body; the result stays.
  void Clear();

 private:
  struct Sample {
    ZORMathPoint point;
    ZORMathPoint foot{};
    double minimum = std::numeric_limits<double>::infinity();

    void Offer(const ZORMathPoint& candidate);
  };

  void SampleBody(const ZORBody_var& body, const ZORTessSettings* settings);
  void ComputeMinimaToBody();
  void ComputeMinimaToEdge(const ZOREdge& edge);
  void ComputeMinimaToFace(const ZORFace& face);

  double resolution_;
  ZORBody_var searched_;
  // Last point of the tessellation first, which is the order of every pass over them.
  std::vector<Sample> samples_;
  // Samples within this squared distance of each other are neighbours.
  double nearTolerance_ = 0;
  std::optional<ZORMaximumGap> result_;
};
