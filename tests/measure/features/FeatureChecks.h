#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "MathChecks.h"
#include "StoredMeasures.h"
#include "ZORAxisSystem.h"
#include "ZORBodyFeature.h"
#include "ZORDocument.h"
#include "ZOREvents.h"
#include "ZORFeatureTree.h"
#include "ZORISiInfos.h"
#include "ZORModelPart.h"
#include "ZORModelProduct.h"
#include "ZORModelSelection.h"
#include "ZORParameters.h"

using Names = std::vector<std::string>;
using State = ZORMeasUpdateState;
using DimensionType = ZORKelDimensionType;

// The model events of a document from now on, as "create Radius", "modify Radius" and so on.
class EventLog : public ZORBaseUnknown {
 public:
  explicit EventLog(ZORDocument* document) {
    Listen(document, "ZORSiMuCreateModelEvent", "create ");
    Listen(document, "ZORSiMuModifyModelEvent", "modify ");
    Listen(document, "ZORSiMuDeleteModelEvent", "delete ");
  }

  // Those since the last call.
  Names Take() { return std::exchange(lines_, {}); }

 private:
  void Listen(ZORDocument* document, const char* event, const std::string& verb) {
    AddCallback(this, document, event, [this, verb](const ZOREvent& sent) {
      const ZORISpecObject_var feature = sent.subject;
      const bool isMeasure = feature->GetTypeName() == "MEASURE";
      lines_.push_back(verb + (isMeasure ? "MEASURE" : feature->GetName()));
    });
  }

  Names lines_;
};

// Single names, and stems such as "Pt1*" that stand for their x, y and z.
inline Names Expanded(const Names& stems) {
  Names names;
  for (const std::string& stem : stems) {
    if (!stem.ends_with('*')) {
      names.push_back(stem);
      continue;
    }
    for (const char axis : {'x', 'y', 'z'}) names.push_back(stem.substr(0, stem.size() - 1) + axis);
  }
  return names;
}

// The parameters that the information service shows.
inline Names ShownParametersOf(const ZORISiMeasure_var& measure) {
  Names names;
  for (const ZORIRhuParm_var parameter : ZORISiInfos_var(measure)->GetParameterNames()) {
    names.push_back(parameter->Name());
  }
  return names;
}

inline std::string IconOf(const ZORISiMeasure_var& measure) {
  ZORFeatureTree tree(*GetDocumentOf(measure));
  return tree.GetNode(*measure->As<ZORDocumentObject>())->GetIconName();
}

inline int DisplayFlagCountOf(const ZORISiMeasure_var& measure) {
  return ZORISpecAttrAccess_var(measure)->GetListSize("ShowDim");
}

inline shapes::Body QuarterCircle(double radius) {
  const double middle = radius * std::sqrt(0.5);
  return shapes::Arc({radius, 0, 0}, {middle, middle, 0}, {0, radius, 0});
}

// Two points 50 mm apart, each in a product of its own, and the measure between them.
class TwoPointsTest : public StoredMeasureTest {
 protected:
  ZORBuiltShape a = model.AddGeometry("A", shapes::Point({0, 0, 0}));
  ZORBuiltShape b = model.AddGeometry("B", shapes::Point({30, 40, 0}));
  ZORISiMeasure_var measure = StoreBetween(model.Vertex({0, 0, 0}), model.Vertex({30, 40, 0}));
  ZORISiDimension_var distance = measure->GetDimension(0);
};
