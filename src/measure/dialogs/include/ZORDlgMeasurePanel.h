#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ZORDlgButtons.h"
#include "ZORDlgDialog.h"
#include "ZORDlgLists.h"
#include "ZORISiMeasure.h"
#include "ZORMeasureEnums.h"
#include "ZORMeasurePanelOwners.h"

class ResultRows;
class ZORDlgFrame;
class ZORDlgLabel;
class ZORDlgMeasureInputTypeCombo;
class ZORQEPGeoCreationPanel;
struct GeometryRequest;

// Set by a panel before it opens the host's choice of a part, which deactivates the command for a
// while: that deactivation must not end the command. The command clears it when it is activated.
inline bool GeometryCreationOpen = false;

// Whom the geometry dialog tells that the user kept what it made.
class ZORIGeometryCreationOwner : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGeometryCreationOwner)
  virtual void SetGeometryCreated(bool associative) = 0;
};

// What the between and the item panel share. From the top they show the definition, which is built
// once, and the results, the buttons and the shown-elements option, which are built anew for each
// result.
//
// Make a panel with `MakeRef` and keep a `ZORWeak`: its parent holds it until its delayed
// destruction.
class ZORDlgMeasurePanel : public ZORDlgDialog, public ZORIGeometryCreationOwner {
 public:
  ~ZORDlgMeasurePanel() override;

  ZORMeasModeOfCalc GetModeOfCalc() const;
  // False for a restricted panel.
  bool GetKeep() const { return keep_ && !restricted_; }
  // Shows the command's own choice where it starts with another one than the user's, without
  // changing the choice that the panel's settings keep.
  void ShowKeep(bool keep);
  const ZORResultCustomization& GetCustomisationFlags() const { return flags_; }

  // The panel listens to neither: the command does, and calls `ToggleOtherAxis`.
  ZORDlgCheckButton* GetOtherAxisCheckButton() const { return otherAxisButton_; }
  ZORDlgSelectorList* GetOtherAxisEditor() const { return otherAxisEditor_; }
  // Flips the panel's own record of the choice, and makes both controls show it without notifying.
  void ToggleOtherAxis();
  // That record. It lags behind the check button between the user's click and the toggle.
  bool IsOtherAxisOn() const { return otherAxis_; }

  // Stores the state of the shown-elements button on the measure.
  void ApplyShownElemsStatus(const ZORISiMeasure_var& measure);
  void DisableShownElements();

  void CustomDialogClosed() { customDialog_ = nullptr; }
  // Associative geometry needs its measure, so that is then kept.
  void SetGeometryCreated(bool associative) override;

 protected:
  // The radio buttons, from left to right. The first three are numbered as the between modes.
  enum class Mode { Between, Chain, Fan, Item, Thickness };
  using SelectorMaker = std::function<std::unique_ptr<ZORDlgMeasureInputTypeCombo>(
      ZORDialog* frame, const std::string& name)>;

  ZORDlgMeasurePanel(ZORDialog* parent, std::string name, ZORISwitchingPanelOwner* command,
                     ZORISiMeasure_var measure, bool editMode);

  bool HasRestrictedStyle() const;

  // Builds the definition, with no listener but the one on the calculation mode.
  void BuildDefinition(Mode mode, int calculationLine, const SelectorMaker& makeSelector);
  ZORDlgRadioButton* Radio(Mode mode) const { return radios_[static_cast<int>(mode)]; }
  void DisableRadios(std::initializer_list<Mode> modes);
  void DisableTargetRow();
  void ShowModeIcon(Mode mode);

  // Replaces all below the definition.
  void Build();
  // For the command that the parameter editor started; it stands below the rows.
  void AddInvertButton(const std::string& name);
  void EnableGeometryCreation() { createGeometryButton_->SetSensitivity(true); }

  virtual void OKPressed() { CloseKeepingWork(); }
  // Ends this command without undoing its work, and starts the other with its measures.
  void SwitchCommand(std::string_view commandClass);

  virtual void BuildResults() = 0;
  virtual void SavePanelSettings() = 0;
  virtual ZORVar<ZORDlgDialog> MakeCustomDialog() = 0;
  // Its points are absolute.
  virtual GeometryRequest MakeGeometryRequest() const = 0;

  ZORWeak<ZORISwitchingPanelOwner> command_;
  // The one being edited, or measured last.
  ZORISiMeasure_var measure_;
  const bool editMode_;
  // Neither keep nor geometry creation is offered.
  bool restricted_;
  bool keep_ = false;
  // The user's own keep choice, which the saved settings hold also where this panel must keep.
  bool chosenKeep_ = false;
  // What the keep button shows when the command started with another choice than `keep_`.
  std::optional<bool> keepShown_;
  ZORResultCustomization flags_{};
  // From the coordinates of the points held, where they are not absolute, to absolute ones.
  std::optional<ZORMathTransformation> pointsAxis_;
  std::unique_ptr<ZORDlgMeasureInputTypeCombo> refSelector_;
  std::unique_ptr<ZORDlgMeasureInputTypeCombo> targetSelector_;
  std::unique_ptr<ResultRows> rows_;

 private:
  static constexpr int kModeCount = 5;

  void BuildRadios(ZORDialog* frame, Mode mode);
  void BuildSelectors(ZORDialog* frame, const SelectorMaker& makeSelector);
  void BuildAxisAndCalculation(ZORDialog* frame, int calculationLine);
  void BuildButtons();
  void BuildShownElements();
  bool IsOnlyShownInForce() const;

  void CloseRequested();
  void CloseKeepingWork();
  void KeepStateChanged(bool keep);
  void CustomisePressed();

  void CreateGeometryPressed();
  void AskForPart();
  void GeometryCreationRequested();
  void ClosePartChoice();

  const bool offersShownElements_;
  bool otherAxis_ = false;
  ZORDlgRadioButton* radios_[kModeCount] = {};
  ZORDlgLabel* targetLabel_ = nullptr;
  ZORDlgLabel* iconLabel_ = nullptr;
  ZORDlgCheckButton* otherAxisButton_ = nullptr;
  ZORDlgSelectorList* otherAxisEditor_ = nullptr;
  ZORDlgCombo* calculationCombo_ = nullptr;
  ZORDlgFrame* buttonsFrame_ = nullptr;
  ZORDlgCheckButton* keepButton_ = nullptr;
  ZORDlgPushButton* createGeometryButton_ = nullptr;
  ZORDlgFrame* shownElementsFrame_ = nullptr;
  ZORDlgCheckButton* shownElementsButton_ = nullptr;
  ZORWeak<ZORDlgDialog> customDialog_;
  ZORWeak<ZORQEPGeoCreationPanel> partChoice_;
};
