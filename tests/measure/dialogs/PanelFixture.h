#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DisplayOptionsSwitch.h"
#include "TestEnvironment.h"
#include "ZORApplicationFrame.h"
#include "ZORDlgEditor.h"
#include "ZORDlgFrame.h"
#include "ZORDlgMeasureBtwnDialog.h"
#include "ZORDlgMeasureEdgeDialog.h"
#include "ZORFrmEditor.h"
#include "ZORMeasureCreation.h"
#include "ZORModelBuilder.h"
#include "ZORSettingRepository.h"

using testing::ElementsAre;
using testing::IsEmpty;

// Stands for any of the four commands, and records what its panel tells it.
class CommandDouble : public ZORIBetweenPanelOwner {
 public:
  void SetDialog(ZORDlgDialog* panel) override { ended = panel == nullptr; }
  void SetKeep(bool value) override { keep = value; }
  void ApplyCustomisation() override { ++customisations; }
  int GetStyle() const override { return style; }
  std::vector<ZORISpecObject_var> GetMeasureList() const override { return measures; }
  bool GetOnlyShown() const override { return onlyShown; }
  std::optional<ZORMathTransformation> GetAxisTransformation() const override { return axis; }
  void SetOnlyShown(bool value) override { onlyShown = value; }
  void SetInvert(bool value) override { invert = value; }
  void SetUndoAtEnd(bool value) override { undoAtEnd = value; }
  bool GetWysiwygMode() const override { return wysiwyg; }
  void MeasureModeChanged() override { ++modeChanges; }
  void RefInputTypeChanged() override { ++refChanges; }
  void TargetInputTypeChanged() override { ++targetChanges; }
  void RecomputeMeasure() override { ++recomputations; }

  int style = 0;
  bool wysiwyg = false;
  std::vector<ZORISpecObject_var> measures;
  std::optional<ZORMathTransformation> axis;

  bool ended = false;
  bool keep = false;
  bool onlyShown = false;
  bool invert = false;
  bool undoAtEnd = true;
  int customisations = 0;
  int modeChanges = 0;
  int refChanges = 0;
  int targetChanges = 0;
  int recomputations = 0;
};

// The old display options, until the scope is left.
class ScopedOldScheme {
 public:
  ScopedOldScheme() { ReloadDisplayOptionsSwitch(); }
  ~ScopedOldScheme() {
    switch_.reset();
    ReloadDisplayOptionsSwitch();
  }

 private:
  std::optional<ScopedSwitch> switch_{std::in_place, "MEASURE_OLD_DISPLAY_OPTIONS"};
};

// A box of 10 x 20 x 30 in a part document, and the means to operate whichever dialog is on top.
class PanelTest : public testing::Test {
 protected:
  PanelTest();
  ~PanelTest() override;

  void OpenModel(ZORModelBuilder model, const ZORMathTransformation& boxPosition = {});
  // Between two selections; by default two corners of the box.
  ZORISiMeasure_var NewMeasure(ZORPathElement_var first = {}, ZORPathElement_var second = {});
  // As measured with the flags that the panel holds.
  ZORISiMeasure_var NewMeasureFor(const ZORDlgMeasurePanel& panel);

  // Each closes the dialogs that are still open. With a measure the panel edits it.
  ZORDlgMeasureBtwnDialog* OpenBetween(const ZORISiMeasure_var& edited = {});
  ZORDlgMeasureEdgeDialog* OpenItem(const ZORISiMeasure_var& edited = {});
  static void CloseDialogs();
  static ZORDialog* MainWindow() { return ZORApplicationFrame::GetFrame()->GetMainWindow(); }
  // The newest open dialog.
  static ZORDlgDialog& Top();

  // The control in the newest dialog that has one. Throws when none has.
  template <class T = ZORDialog>
  static T& Control(std::string_view path) {
    const auto dialogs = ZORDlgDialog::GetOpenDialogs();
    for (auto dialog = dialogs.rbegin(); dialog != dialogs.rend(); ++dialog) {
      if (T* control = (*dialog)->Find<T>(path)) return *control;
    }
    throw std::runtime_error("no control " + std::string(path));
  }
  static void Check(std::string_view path, bool checked = true);
  static void Press(std::string_view path);
  static void Press(ZORDlgButton button);
  static void Choose(std::string_view path, int line);
  static bool IsChecked(std::string_view path) {
    return Control<ZORDlgCheckButton>(path).IsChecked();
  }
  static bool IsReachable(std::string_view path) { return Control(path).IsReachable(); }

  // Each result row as its caption's name and its texts, such as "StartLabel 1mm 2mm 3mm". That of
  // an insensitive row is in brackets.
  static std::vector<std::string> Rows(const ZORDialog* panel);
  static std::vector<std::string> MessageKeys();

  // As a later run of the program would read them.
  template <class Values = ZORPanelRecord>
  static Values Stored(std::string_view key) {
    ZORSettingRepository::CloseAll();
    Values values{};
    ZORSettingRepository::GetRepository(kPanelSettingsRepository)->ReadSetting(key, values);
    return values;
  }
  static void Store(std::string_view key, std::span<const int> values);

  std::optional<ZORModelBuilder> model_;
  ZORModelPart* part_ = nullptr;
  ZORFrmEditor_var editor_;
  ZORVar<CommandDouble> command_ = MakeRef<CommandDouble>();
};

// From the origin to (3, 4, 12); the maximum distance is from (1, 1, 1) to (10, 20, 30).
ZORBetweenPanelResults PointToPointResults();
