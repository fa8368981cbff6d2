#pragma once

// What the three readers of feature nodes share.

#include <optional>

#include "ImportedResults.h"
#include "ZORKelMORVEXServicesUnstream.h"
#include "ZORMeasureNodeNames.h"
#include "ZORMorvexInterfaces.h"

// The values of a feature node or a result node, which may be absent. Each reader answers whether
// the attribute is there, and leaves its output alone when it has no value for it.
class NodeValues {
 public:
  explicit NodeValues(ZORLightXmlElementItf* node) : node_(node) {}

  ZORLightXmlElementItf* Get() const { return node_; }
  // Counted from 1.
  NodeValues Result(int position) const;

  std::optional<std::string> Text(std::string_view name, std::string_view type) const;
  // The number may stand in square brackets.
  bool Read(std::string_view name, double& value) const;
  bool Read(std::string_view name, ZORMathPoint& point, int index = 1) const;
  bool Read(std::string_view name, ZORMathVector& vector, int index = 1) const;
  bool ReadTextOffset(ZORMathVector& offset) const;

  // The origin, or zero, for a missing attribute.
  ZORMathPoint Point(std::string_view name, int index = 1) const;
  ZORMathVector Vector(std::string_view name, int index = 1) const;

 private:
  ZORLightXmlElementItf* node_;
};

// One measure on its way from its node into the document.
struct NodeReading {
  // Empty when none could be made.
  ZORISiDimension_var Append(const DimensionKind& kind) const {
    return AppendDimension(*measure, kind, calculationType);
  }
  void SetCustomisation(const NodeValues& result, ZORISiDimension& dimension) const {
    ZORKelMORVEXServicesUnstream::Ph2_Unstream_SetCustomisation(result.Get(), dimension, *measure);
  }
  // Has the measure and its dimensions drawn.
  void Announce() const;

  NodeValues node;
  ZORISiMeasure_var measure;
  ZORSiCalculationType calculationType = ZORSiCalculationType::NotComputed;
};

// Each fills a measure that has its type and, but for an arc, its modes.
HRESULT ReadBetweenResults(const NodeReading& reading);
HRESULT ReadItemResults(const NodeReading& reading);
HRESULT ReadArcsResults(const NodeReading& reading);

// Says which attribute of a result node feeds which of a review scene.
void RegisterMeasureMappingRules(ZORBaseUnknown* target, ZORIMorvexImportManager* manager);
