#pragma once

#include "ZORBaseUnknown.h"
#include "ZORUnicodeString.h"

// A stored analysis that the host can run again, show and hide.
class ZORISiAnalysis : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISiAnalysis)

  // Shows the analysis and computes it again. When that fails it stays shown, and out of date.
  virtual void Run() = 0;
  // Not 0 while the analysis has a window of results open.
  virtual void GetBrowseState(int& state) = 0;
  // Open and close that window, for the analyses that have one.
  virtual void Browse() = 0;
  virtual void EndBrowse() = 0;
  virtual ZORUnicodeString GetTypeName() = 0;
  // 1 shows; any other value hides.
  virtual void ShowHide(int show) = 0;
};

using ZORISiAnalysis_var = ZORVar<ZORISiAnalysis>;
