#pragma once

// The dimensions that builds and imports give a measure.

#include "ZORISiMeasure.h"

struct DimensionKind {
  const char* name;
  ZORKelDimensionType type;
  ZORKelMeasureCmdType cmdType;
  ZORNotify notify;
};

inline constexpr DimensionKind kDistanceDimension{"Distance between", ZORKelDimensionType::Distance,
                                                  ZORKelMeasureCmdType::Between, ZORNotify::No};
inline constexpr DimensionKind kDistanceWithAngleDimension{
    kDistanceDimension.name, ZORKelDimensionType::DistanceWithAngle, ZORKelMeasureCmdType::Between,
    ZORNotify::No};
inline constexpr DimensionKind kAngleBetweenDimension{"Angle Between", ZORKelDimensionType::Angle,
                                                      ZORKelMeasureCmdType::Between, ZORNotify::No};

// The name of the dimension of such a surface.
const char* SurfaceName(ZORSiMeasureSurfaceType type);

// Appends a new dimension to the measure; empty when none could be made.
ZORISiDimension_var AppendDimension(ZORISiMeasure& measure, const DimensionKind& kind,
                                    ZORSiCalculationType calculationType);
