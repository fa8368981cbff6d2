#pragma once

// Kinds of object that other applications of the host bring along, and that the measure commands
// treat specially. None of the host's own objects is one.

#include <cstdint>

#include "ZORBaseUnknown.h"

// Mark the curves and points of a drawing.
class IDMCurve2D : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(IDMCurve2D)
};

class IDMPoint2D : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(IDMPoint2D)
};

// A piece of a point cloud.
class ZORCldGenEntity : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORCldGenEntity)
  // The type of the entities that have no surface to measure on.
  static constexpr std::uint32_t kCloudType = 0xD100003;

  virtual bool IsATypeOf(std::uint32_t type) const = 0;
};

// A document of an assembly review.
class ZORIQEPVastrelEnvironment : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIQEPVastrelEnvironment)
  // Has the data loaded that its review commands work on.
  virtual void Prepare(bool load) = 0;
};
