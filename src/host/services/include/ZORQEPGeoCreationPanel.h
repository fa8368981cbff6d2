#pragma once

#include <string_view>
#include <vector>

#include "ZORDlgDialog.h"
#include "ZORPathElement.h"

class ZORDlgCombo;
class ZORStateCommand;

// Asks which part of the current editor's document is to receive new geometry. It is visible from
// the start, holds the running command suspended, and destroys itself after its one event.
class ZORQEPGeoCreationPanel : public ZORDlgDialog {
  ZOR_CLASS(ZORQEPGeoCreationPanel, ZORDlgDialog)
  // Its events: the user has chosen a part, or given up.
  static constexpr std::string_view CREATE_GEOM = "CreateGeom";
  static constexpr std::string_view CANCEL_GEOM = "CancelGeom";

  ZORQEPGeoCreationPanel();

  // From the root through the instance to the chosen part; null when the document has no part.
  ZORPathElement_var GetPartPath() const;

 protected:
  void PrepareDestruction() override;

 private:
  void Build();
  void Finish(std::string_view event);

  // One for each line of the list.
  std::vector<ZORPathElement_var> parts_;
  ZORDlgCombo* partList_ = nullptr;
  ZORWeak<ZORStateCommand> suspended_;
};
