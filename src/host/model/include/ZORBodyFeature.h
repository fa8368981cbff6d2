#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZORIGeometricalElement.h"
#include "ZORShapedFeature.h"

// What a part's first body and first geometrical set are called.
inline constexpr const char* kMainBodyName = "PartBody";
inline constexpr const char* kMainSetName = "Geometrical Set.1";

// A solid, a surface, a curve or a point of a body feature.
class ZORGeometricFeature : public ZORShapedFeature,
                            public ZORIGeometricalElement,
                            public ZORINewDuplicate {
  ZOR_CLASS(ZORGeometricFeature, ZORShapedFeature)
  static constexpr std::string_view kLateType = "GeometricalElement3D";

  ZORVar<ZORBody> GetBodyResult() override { return GetShape()->GetBody(); }
  std::vector<ZORBaseUnknown_var> Duplicate(ZORGeoFactory& target) override;
};

// A body of a part, which holds geometric features.
class ZORBodyFeature : public ZORModelFeature, public ZORIBodyRequest, public ZORINewDuplicate {
  ZOR_CLASS(ZORBodyFeature, ZORModelFeature)
  static constexpr std::string_view kSolidLateType = "MechanicalTool";
  static constexpr std::string_view kHybridLateType = "HybridBody";

  // In the part's coordinates. Without a name it is called after its dimension and its number:
  // "Solid.1", "Surface.2", "Curve.1", "Point.3".
  ZORGeometricFeature& AddFeature(ZORShapeRef shape, const std::string& name = {});
  ZORGeometricFeature& AddFeature(const ZORVar<ZORBody>& body, const std::string& name = {});

  std::vector<ZORVar<ZORBody>> GetResultBodies() override;
  // One body with all its results.
  std::vector<ZORBaseUnknown_var> Duplicate(ZORGeoFactory& target) override;
};

class ZORGeometricalSet : public ZORBodyFeature, public ZORIWQTTool {
  ZOR_CLASS(ZORGeometricalSet, ZORBodyFeature)
  static constexpr std::string_view kLateType = "WQTTool";

  ZORGeometricalSetType GetSetType() const override;
  void SetSetType(ZORGeometricalSetType type);
};
