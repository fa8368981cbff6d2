#include <cmath>

#include "EngineFixture.h"
#include "ZORModelSelection.h"
#include "ZORShapedFeature.h"

namespace {

using MaximumStandIns = EngineTest;

// Any geometry lets a circle count as its centre and a cylinder's axis as the segment that spans
// the face, so their farthest points are those and not points of the curve or the face. A maximum
// is sampled on curves, hence the tolerance.
TEST_F(MaximumStandIns, ACircleCountsAsItsCentreAndAnAxisAsItsSpan) {
  model_.AddGeometry("Hole", shapes::Circle({30, 40, 0}, ZORMathK, 10));
  const ZORBuiltShape tube = model_.AddGeometry(
      "Tube", shapes::Extruded(shapes::Circle({0, 0, 100}, ZORMathK, 5), {0, 0, 12}));
  const Side origin{AddVertex({})};
  const Side hole{model_.Edge({40, 40, 0})};
  const ZORBaseUnknown_var axisElement = tube.feature.GetFaceAxis(0);
  ASSERT_TRUE(axisElement);
  const Side axis{PathTo(*axisElement, tube.instance)};

  const struct {
    Side first;
    Side second;
    double distance;
  } cases[] = {
      {origin, hole, 50},
      {origin, {hole.path, Mode::EdgeOnly}, 60},
      {origin, axis, 112},
      {origin, {model_.Face({5, 0, 106})}, std::hypot(112, 5)},
  };
  for (const auto& [first, second, distance] : cases) {
    EXPECT_NEAR(Between(first, second, kMaximumBothWays).GetBetweenResults().maximumDistance,
                distance, 1e-3);
  }
}

}  // namespace
