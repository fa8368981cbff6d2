#pragma once

#include "ZORPathElement.h"

// A document that shows its objects under other paths than their own. The host's documents do not.
class ZORISPPPathAccess : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISPPPathAccess)
  // Empty when the document does not show the path.
  virtual ZORPathElement_var GetShownPath(const ZORPathElement& path) = 0;
};
using ZORISPPPathAccess_var = ZORVar<ZORISPPPathAccess>;
