/*
 * Rebuilds a measure between two elements from its stored nodes. The sides are restored first;
 * then `BetweenResults` reads the distance and angle nodes once into its fields, and both the
 * dimensions and the published results are filled from those fields. The dimensions are appended
 * before the reading is announced, and the results are published last.
 */
#include "NodeReading.h"
#include "ZORISiDimensionFactory.h"
#include "ZORQEPMorvexServices.h"

using namespace measure_node;

namespace {

struct Distance {
  double value = 0.0;
  ZORMathPoint first;
  ZORMathPoint second;
};

void ReadSides(const NodeValues& node, ZORISiMeasure& measure) {
  const std::vector<std::string> extents = ZORQEPMorvexServices::Ph2_Unstream_GetListFromValue(
      node.Text(kExtentModes, kIntegerType).value_or(""));
  for (const int side : {1, 2}) {
    // The extent modes are set for both sides or for neither: a list of any length but two is
    // ignored. The selection points do not depend on it.
    if (extents.size() == 2) {
      // Text that is not an integer counts as mode 0.
      const int extent = ParseInteger(extents[side - 1]).value_or(0);
      measure.SetExtentMode(side, static_cast<ZORExtent>(extent));
    }
    measure.SetSelectionPoints(side, node.Point(kSelectionPoints, side));
  }
}

// Members are initialised in the order of their declaration, so `distanceNode_` has to stay
// declared before `isMinimum_` and `components_`, which are read from it.
class BetweenResults {
 public:
  explicit BetweenResults(const NodeReading& reading)
      : reading_(reading),
        distanceNode_(reading.node.Result(1)),
        angleNode_(reading.node.Result(2)),
        isMinimum_(distanceNode_.Text(kResultDistanceMode, kIntegerType) == kMinimumMode),
        components_(distanceNode_.Vector(kDistanceComponent)) {
    angleNode_.Read(kAngleValue, angle_);
    // The stored mode decides which of the two distances is filled; the other keeps its default
    // zero and points.
    Distance& distance = isMinimum_ ? minimum_ : maximum_;
    hasValue_ = distanceNode_.Read(kDistanceValue, distance.value);
    distanceNode_.Read(kDistancePoint1, distance.first);
    distanceNode_.Read(kDistancePoint2, distance.second);
  }

  void AddDimensions() const {
    // The combined kind needs both a minimum and an angle, whereas the separate angle dimension
    // below depends on the angle alone.
    const bool withAngle = HasAngle() && isMinimum_;
    const auto distance =
        reading_.Append(withAngle ? kDistanceWithAngleDimension : kDistanceDimension);
    if (distance) FillDistance(*distance);
    const auto angle = HasAngle() ? reading_.Append(kAngleBetweenDimension) : nullptr;
    if (angle) FillAngle(*angle);
  }

  // The distance that was measured, as a rebuild publishes it: the other has no value.
  void Publish() const {
    ResultsToPublish results;
    results.Add(ZORMeasParamRhu::Direction, components_);
    if (isMinimum_) {
      results.Add(ZORMeasParamRhu::Length, minimum_.value);
      results.Add(ZORMeasParamRhu::Point1, minimum_.first);
      results.Add(ZORMeasParamRhu::Point2, minimum_.second);
      if (HasAngle()) results.Add(ZORMeasParamRhu::Angle, angle_);
    } else {
      results.Add(ZORMeasParamRhu::DistanceMax, maximum_.value);
      results.Add(ZORMeasParamRhu::PointMax1, maximum_.first);
      results.Add(ZORMeasParamRhu::PointMax2, maximum_.second);
    }
    results.PublishOn(*reading_.measure);
  }

 private:
  // `angle_` starts as `kNoResult`, which doubles as the flag for a missing angle; a real angle of
  // 0 still counts as one.
  bool HasAngle() const { return angle_ != kNoResult; }

  void FillDistance(ZORISiDimension& dimension) const {
    if (isMinimum_) {
      if (hasValue_) dimension.SetValue(minimum_.value);
      // Without an angle this passes on `kNoResult`, as the other branch does explicitly.
      dimension.SetValue2(angle_);
    } else {
      if (hasValue_) dimension.SetDistancesMax(maximum_.value);
      dimension.SetPointsDistMax(maximum_.first, maximum_.second);
      // A maximum measures no angle; a second value left unset would be shown as one.
      dimension.SetValue2(kNoResult);
    }
    const Distance& distance = isMinimum_ ? minimum_ : maximum_;
    // The four arguments are two pairs, one for each side. `FillAngle` gives each pair two
    // different ends; here both ends of a pair are the measured point itself.
    dimension.SetEntityPoints(distance.first, distance.first, distance.second, distance.second);
    // For a maximum these two points are defaults, as its real ones went in through
    // `SetPointsDistMax`.
    dimension.SetPoints(minimum_.first, minimum_.second, components_);
    SetLook(distanceNode_, dimension);
  }

  // The file keeps the arc, not the elements: its leader lines run from the centre to its ends.
  void FillAngle(ZORISiDimension& dimension) const {
    const ZORMathPoint first = angleNode_.Point(kAnglePoints, 1);
    const ZORMathPoint second = angleNode_.Point(kAnglePoints, 2);
    const ZORMathPoint centre = angleNode_.Point(kAngleCenter);
    dimension.SetValue(angle_);
    dimension.SetPoints(first, second, centre);
    dimension.SetEntityPoints(centre, first, centre, second);
    dimension.SetLeaderLineOverlays(1, 1);
    dimension.SetOffset1(angleNode_.Vector(kAngleAxis), ZORNotify::Yes);
    dimension.SetInitialDirection(angleNode_.Vector(kInitialDirection));
    SetLook(angleNode_, dimension);
  }

  void SetLook(const NodeValues& node, ZORISiDimension& dimension) const {
    reading_.SetCustomisation(node, dimension);
    dimension.SetOffset3(node.Vector(kOffset, 1), ZORNotify::Yes);
    dimension.SetOffset2(node.Vector(kOffset, 2), ZORNotify::Yes);
  }

  // Held by reference, so the reading has to outlive this object.
  const NodeReading& reading_;
  NodeValues distanceNode_;
  NodeValues angleNode_;
  bool isMinimum_;
  ZORMathVector components_;
  bool hasValue_ = false;
  double angle_ = kNoResult;
  Distance minimum_;
  Distance maximum_;
};

}  // namespace

HRESULT ReadBetweenResults(const NodeReading& reading) {
  ReadSides(reading.node, *reading.measure);
  // A measure that cannot make dimensions is no error: its sides are restored by now, and nothing
  // is announced or published.
  if (!ZORISiDimensionFactory_var(reading.measure)) return S_OK;
  const BetweenResults results(reading);
  results.AddDimensions();
  reading.Announce();
  results.Publish();
  return S_OK;
}
