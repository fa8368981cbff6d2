#pragma once

#include <optional>
#include <vector>

#include "MeasureCalls.h"
#include "ZORDistanceOperators.h"
#include "ZORMeasureOperations.h"

// The operations of the other side of `call`, which only a picked point may lack; otherwise the
// measure error. Both sides are given `configuration`.
ZORISiMeasureOperations_var ConfigureSides(ZORMeasureOperations& self, const DistanceCall& call,
                                           ZORSoftwareConfiguration* configuration);

// The two bodies that are nearest to each other, and where.
struct BodyGap : ZORBodyDistance {
  ZORBody* firstBody = nullptr;
  ZORBody* secondBody = nullptr;
};

// Measures every placed body of one side against every one of the other, and writes the outputs of
// `call` but for its vectors. Throws the measure error when the nearest pair may be one that cannot
// be measured. Answers the gap when the two points are its ends, and none when they were moved to
// where the bodies touch.
std::optional<BodyGap> MeasureNearestBodies(ZORMeasureOperations& self, const DistanceCall& call,
                                            ZORGeoFactory& factory, const ZORRawCollPV& first,
                                            const ZORRawCollPV& second);

// What differs between the distances of a body feature, a part and a sketch.
struct BodySides {
  ZORSoftwareConfiguration_var configuration;
  // The bodies of the measured element, in its own coordinates.
  std::vector<ZORBody_var> own;
  // Those of the other element when it is of the same class. Otherwise it copies them itself.
  std::optional<std::vector<ZORBody_var>> other;
};

// The whole distance of such an element, on copies made by its `GetDuplicatedBody`.
void MeasureBodyDistance(ZORMeasureOperations& self, const DistanceCall& call,
                         const BodySides& sides);
