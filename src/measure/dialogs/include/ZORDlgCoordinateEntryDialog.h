#pragma once

#include <array>

#include "ZORDlgDialog.h"
#include "ZORMathPoint.h"

class ZORRhuUnitFrame;

// Where the user types a point. It starts hidden and listens to nothing: the command watches its OK
// and visibility notifications. Make it with `panel->Add`; it goes with the panel at the latest.
class ZORDlgCoordinateEntryDialog : public ZORDlgDialog {
  ZOR_CLASS(ZORDlgCoordinateEntryDialog, ZORDlgDialog)
  explicit ZORDlgCoordinateEntryDialog(ZORDialog* panel);

  void Show(const ZORUnicodeString& title);
  void Hide() { SetVisibility(false); }
  // In millimetres, to single precision, and each at most 1e12.
  ZORMathPoint GetCoordinates() const;

 private:
  std::array<ZORRhuUnitFrame*, 3> fields_{};
};
