#pragma once

#include <string>
#include <string_view>

#include "ZORModelFeature.h"

class ZORAxisSystem;
class ZORBodyFeature;
class ZORDocument;
class ZORSketch;

// A part: axis systems, bodies, geometrical sets and sketches. In an assembly it stands under no
// father; the leaf products refer to it.
class ZORModelPart : public ZORModelFeature,
                     public ZORIPrtPart,
                     public ZORIMuiPartModelEventManagement {
  ZOR_CLASS(ZORModelPart, ZORModelFeature)
  static constexpr std::string_view kLateType = "MechanicalPart";

  // A new part with nothing but the axis system at its origin.
  static ZORModelPart& Create(ZORDocument& document, const std::string& name);

  // Each of these starts empty.
  ZORBodyFeature& AddBody(const std::string& name);
  ZORBodyFeature& AddHybridBody(const std::string& name);
  ZORBodyFeature& AddGeometricalSet(const std::string& name,
                                    ZORGeometricalSetType type = ZORGeometricalSetType::Unordered);
  // It lies in the plane of the axis's first two directions.
  ZORSketch& AddSketch(const std::string& name, const ZORMathAxis& plane = {});
  ZORAxisSystem& AddAxisSystem(const std::string& name, const ZORMathAxis& axis);

  // The first axis system; null when all were deleted.
  ZORAxisSystem* GetOriginAxisSystem() const;
  // Bodies and geometrical sets, in their order.
  std::vector<ZORBodyFeature*> GetBodyFeatures() const;

  ZORVar<ZORISpecObject> GetHoldingFeature() override;
  ZORVar<ZORISpecObject> GetCurrentFeature() const override;
  void SetCurrentFeature(const ZORVar<ZORISpecObject>& feature) override;
  // A part holds nothing back.
  void FlushModelEvents() override {}

  // Those of the body features: sketches and axis systems are no part of the material.
  std::vector<ZORPlacedShape> GetPlacedShapes() override;
};
