#pragma once

#include "ZORIPrtPart.h"
#include "ZORMeasureInertiaOperations.h"

// The operations of a part. It has no duplicate as a whole: it enters a distance by its bodies.
class ZORMeasureOperations_Part : public ZORMeasureBodiesOperations {
  ZOR_CLASS(ZORMeasureOperations_Part, ZORExtISiMeasureOperations)
  int IsAPart() override { return 1; }

 protected:
  ZORBaseUnknown* Subject() override { return As<ZORIPrtPart>(); }
  std::optional<std::vector<ZORVar<ZORBody>>> BodiesOf(ZORBaseUnknown* element) override;
  // The measure's own when it has one.
  ZORSoftwareConfiguration_var DistanceConfiguration() override;
};
