// The interfaces of a part and of the features directly below it.
#pragma once

#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORPathElement.h"

class ZORBody;
class ZORISpecObject;

// A part; its late type is "MechanicalPart". All its instances share it.
class ZORIPrtPart : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPrtPart)
  // The feature that holds the part's features; it answers `ZORIDescendants`.
  virtual ZORVar<ZORISpecObject> GetHoldingFeature() = 0;
  // The feature after which new ones are inserted; empty for the end.
  virtual ZORVar<ZORISpecObject> GetCurrentFeature() const = 0;
  virtual void SetCurrentFeature(const ZORVar<ZORISpecObject>& feature) = 0;
};
using ZORIPrtPart_var = ZORVar<ZORIPrtPart>;

class ZORIMuiPartModelEventManagement : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMuiPartModelEventManagement)
  // Sends the events that the part has held back, so that its reps show its present state.
  virtual void FlushModelEvents() = 0;
};
using ZORIMuiPartModelEventManagement_var = ZORVar<ZORIMuiPartModelEventManagement>;

// A body feature: "MechanicalTool", "HybridBody" or the geometrical set "WQTTool".
class ZORIBodyRequest : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIBodyRequest)
  // The result bodies of its features, hidden ones included, in the order of the features.
  virtual std::vector<ZORVar<ZORBody>> GetResultBodies() = 0;
};
using ZORIBodyRequest_var = ZORVar<ZORIBodyRequest>;

enum class ZORGeometricalSetType { Unordered = 0, Ordered = 1 };

class ZORIWQTTool : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIWQTTool)
  virtual ZORGeometricalSetType GetSetType() const = 0;
};
using ZORIWQTTool_var = ZORVar<ZORIWQTTool>;

// A whole sketch; its late type is "PRTSketch".
class ZORISketch : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISketch)
  // In the part's coordinates: none for an empty sketch, else one body of all its points and
  // curves.
  virtual std::vector<ZORVar<ZORBody>> GetResultBodies() = 0;
};
using ZORISketch_var = ZORVar<ZORISketch>;

class ZORIBuildPath : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIBuildPath)
  // The path from the object's own part down to the object: it holds no product, so what is
  // measured on it is in the part's coordinates. A product's path starts at the root product.
  virtual ZORPathElement_var ExtractPathElement() = 0;
};
using ZORIBuildPath_var = ZORVar<ZORIBuildPath>;
