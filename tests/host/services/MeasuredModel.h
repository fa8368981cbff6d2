#pragma once

#include <gtest/gtest.h>

#include "ZORContainer.h"
#include "ZORFeatureCatalog.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORModelBuilder.h"

// A plate at the origin, and a sub-assembly 100 mm along x that holds a pin 20 mm along y.
class MeasuredModel : public testing::Test {
 protected:
  using Services = ZORKelMeasFeatServices;

  // A bare MEASURE: these tests run without the module.
  ZORVar<ZORFeature> NewMeasure(const Services::Paths& selections = {}) {
    ZORISpecObject_var measure;
    ZOROsmSUHandler("MEASURE", "", kMeasureCatalog)
        .Instanciate(measure,
                     ZORSiMuFindMeasureContainers(model_.Document(), kMeasureContainerType, true),
                     "");
    measure->SetFather(&model_.Root());
    Services::SetMultiSelection_i(1, measure, selections);
    return measure;
  }
  ZORPathElement_var PlateTop() { return model_.Face({5, 5, 10}); }
  ZORPathElement_var PinTop() { return model_.Face({101, 21, 30}); }

  ZORModelBuilder model_;
  ZORBuiltShape plate_ = model_.AddSolid("Plate", shapes::Box({0, 0, 0}, {10, 10, 10}));
  ZORModelProduct& tower_ = model_.Root().AddAssembly("Tower", ZORMathTransformation({100, 0, 0}));
  ZORBuiltShape pin_ = model_.AddSolid("Pin", shapes::Box({0, 0, 0}, {2, 2, 30}),
                                       ZORMathTransformation({0, 20, 0}), &tower_);
};
