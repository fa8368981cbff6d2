#pragma once

#include "ZORIPrtPart.h"
#include "ZORMeasureInertiaOperations.h"

// The operations of a body feature: a solid body, a hybrid body or a geometrical set.
class ZORMeasureOperations_Body : public ZORMeasureBodiesOperations {
  ZOR_CLASS(ZORMeasureOperations_Body, ZORExtISiMeasureOperations)
  using ZORMeasureBodiesOperations::GetDuplicatedBody;
  // Writes one line on standard output that says what kind of element the feature is.
  ZORBody* GetDuplicatedBody(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                             ZORMathTransformation& position, ZORExtend extent) override;

  int IsAPartBody() override { return GetImpl()->IsA() == "MechanicalTool"; }
  int IsAHybridBody() override { return GetImpl()->IsA() == "HybridBody"; }
  int IsAGeometricalSet() override { return IsASetOfType(ZORGeometricalSetType::Unordered); }
  int IsAnOrderedGeometricalSet() override { return IsASetOfType(ZORGeometricalSetType::Ordered); }

 protected:
  ZORBaseUnknown* Subject() override { return As<ZORIBodyRequest>(); }
  std::optional<std::vector<ZORVar<ZORBody>>> BodiesOf(ZORBaseUnknown* element) override;
  // Always a default one, whatever the measure's own.
  ZORSoftwareConfiguration_var DistanceConfiguration() override;

 private:
  bool IsASetOfType(ZORGeometricalSetType type);
};
