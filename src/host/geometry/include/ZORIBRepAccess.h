#pragma once

#include <vector>

#include "ZORBody.h"

// A reference to vertices, edges or faces of a feature's result.
class ZORIBRepAccess : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIBRepAccess)
  // Empty when the reference no longer leads anywhere.
  virtual std::vector<ZORCell_var> GetCells() = 0;

  // That of the first cell; -1 without one.
  int GetCellDimension() {
    const std::vector<ZORCell_var> cells = GetCells();
    return cells.empty() ? -1 : cells.front()->GetDimension();
  }

  // A new body of just these cells, in no factory; null without cells.
  ZORBody_var CreateBody() { return ZORBody::FromCells(GetCells()); }
};
using ZORIBRepAccess_var = ZORVar<ZORIBRepAccess>;
