#pragma once

#include <string_view>

#include "ZORShapedFeature.h"

// An axis system of a part. It is drawn as three arrows of a fixed size on the screen, which no
// measure on a tessellation sees.
class ZORAxisSystem : public ZORShapedFeature, public ZORIMeasurableAxisSystem {
  ZOR_CLASS(ZORAxisSystem, ZORShapedFeature)
  static constexpr std::string_view kLateType = "AxisSystem";

  // In the part's coordinates.
  ZORMathAxis GetDefinition() const;
  void SetDefinition(const ZORMathAxis& axis);

  // BRep references. 0 to 2 stand for X, Y and Z; a plane goes by its normal.
  ZORBaseUnknown_var GetAxisReference(int axis) { return GetCellReference({1, axis}); }
  ZORBaseUnknown_var GetPlaneReference(int plane) { return GetCellReference({2, plane}); }

  ZORShapeRef GetShape() const override;
  ZORRep* GetCellRep(const ZORCellIndex& cell) override;
  std::optional<ZORMathAxis> GetMeasuredAxisSystem() override;
  std::vector<ZORPlacedShape> GetPlacedShapes() override { return {}; }
  ZORRep_var BuildRep() override;
  HRESULT DecodeGraphic(ZORRepPath& picked, ZORPathElement& path) override;

 protected:
  ZORShapeForm FormInContext() override;
  ZORMeasurableName NameInContext() override { return ZORMeasurableName::AxisSystem; }
  void OnStateChanged() override;

 private:
  mutable ZORShapeRef shape_;
  ZORRep_var cellReps_;
};
