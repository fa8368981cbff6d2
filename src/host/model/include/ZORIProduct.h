// The interfaces of the product structure.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORMathTransformation.h"

class ZORIProduct;
using ZORIProduct_var = ZORVar<ZORIProduct>;

// An assembly, a sub-assembly or an instance of a part; its late type is "ASMPRODUCT".
class ZORIProduct : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIProduct)
  // What this product is an instance of: its part, else itself.
  virtual ZORBaseUnknown_var GetReferenceProduct() = 0;
  // Empty for the root.
  virtual ZORIProduct_var GetFatherProduct() const = 0;
  // The products of all levels below this one, each before its own children.
  virtual std::vector<ZORIProduct_var> GetAllChildren() const = 0;
  // Of the next level only.
  virtual std::size_t GetChildrenCount() const = 0;
};

class ZORIProductInSession : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIProductInSession)
  // The part that a leaf product instantiates; empty for an assembly.
  virtual ZORBaseUnknown_var GetShapeRep() const = 0;
};
using ZORIProductInSession_var = ZORVar<ZORIProductInSession>;

class ZORIMovable : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMovable)
  // Relative to the father.
  virtual ZORMathTransformation GetPosition() const = 0;
  // Redraws, raises the update-stamp event and `ZORPrdMovedNotification`, and tells each
  // `ZORIQEPUpdateObj` of the document that depends on this product or on one below it.
  virtual void SetPosition(const ZORMathTransformation& position) = 0;
};
using ZORIMovable_var = ZORVar<ZORIMovable>;

// Raised on the root event dispatcher; its subject is the product that moved.
struct ZORPrdMovedNotification {
  static constexpr std::string_view ClassName() { return "ZORPrdMovedNotification"; }
};

// The publisher of the events of every product structure.
ZORBaseUnknown* ZORPrdGetRootEventDispatcher();

// Every product is loaded with its exact geometry, never as a picture alone ("VisuMode").
struct ZORPrdWorkModeServices {
  static std::string_view CurrentWorkMode(const ZORIProduct& /*product*/) { return "DesignMode"; }
};
