#pragma once

#include <optional>
#include <string_view>

#include "ZORBaseUnknown.h"
#include "ZORMeasureEnums.h"

// Whether an element has exact geometry or only a picture of it.
enum class ZORMeasurableKind { Exact = 0, Approximate = 1 };

// What kind of thing an element is to a measure.
class ZORIMeasurable : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMeasurable)
  virtual ZORMeasurableKind GetKind() = 0;
  // How the element's values are obtained.
  virtual ZORSiCalculationType GetCalculationType() = 0;
  // Nothing for an element without geometry.
  virtual std::optional<ZORMeasurableName> GetMeasurableName() = 0;
  // The `ClassName` of the specialised interface that describes the element, such as
  // `ZORIMeasurableCircle`; empty when there is none.
  virtual std::string_view GetInterfaceName() = 0;
};
using ZORIMeasurable_var = ZORVar<ZORIMeasurable>;

// Host-wide switches of the measurables. They are kept for whoever reads them: the host's own
// measurables always detect canonical forms.
class ZORMeasurableModes {
 public:
  static int GetCanonicDetectionMode() { return canonicDetection_; }
  static void SetCanonicDetectionMode(int mode) { canonicDetection_ = mode; }
  static int GetCrossDetectionMode() { return crossDetection_; }
  static void SetCrossDetectionMode(int mode) { crossDetection_ = mode; }

  static int _CrossDetectionOrv;

 private:
  static int canonicDetection_;
  static int crossDetection_;
};
