#pragma once

#include <optional>

#include "ZORDlgMeasurePanel.h"
#include "ZORMathPoint.h"
#include "ZORMeasureFlags.h"

enum class ZORMeasureBetweenMode { Between = 0, Chain = 1, Fan = 2 };

enum class ZORDistanceKind { Minimum, Maximum, Maximum1To2 };
// The kind that the flags of a between measure show.
ZORDistanceKind ShownDistanceKind(const ZORResultCustomization& flags);

// What the between panel shows of one measure, in millimetres and degrees.
struct ZORBetweenPanelResults {
  struct Selection {
    ZORUnicodeString name;
    ZORSiMeasureItemType itemType = ZORSiMeasureItemType::NotAcceptable;
    ZORSiMeasureEdgeType edgeType = ZORSiMeasureEdgeType::Undetermined;
    ZORSiMeasureSurfaceType surfaceType = ZORSiMeasureSurfaceType::Other;
  };

  ZORMathPoint minPoint1;
  ZORMathPoint minPoint2;
  // Always absolute.
  ZORMathPoint maxPoint1;
  ZORMathPoint maxPoint2;
  double distance = 0.0;
  double maxDistance = 0.0;
  ZORMathVector components;
  double angle = kNoResult;
  // 0 or `kNoResult` when there is none.
  double curveLength = 0.0;
  ZORSiCalculationType calculationType = ZORSiCalculationType::NotComputed;
  // The angle may come from facets while the distance is exact.
  ZORSiCalculationType angleType = ZORSiCalculationType::NotComputed;
  Selection reference;
  Selection target;
  // Whether the command has re-expressed the minimum points in its other axis system, as it does
  // after measuring but not after loading. Geometry made from them is misplaced when this is wrong.
  bool minPointsInOtherAxis = false;
};

// The panel of the measure-between command. It is visible from the start.
class ZORDlgMeasureBtwnDialog : public ZORDlgMeasurePanel {
  ZOR_CLASS(ZORDlgMeasureBtwnDialog, ZORDlgDialog)
  // `measure` is empty unless one is edited.
  ZORDlgMeasureBtwnDialog(ZORDialog* parent, ZORIBetweenPanelOwner* command,
                          const ZORISiMeasure_var& measure, bool editMode);

  ZORMeasureBetweenMode GetMeasureMode() const { return measureMode_; }
  // No control follows.
  void SetMeasureMode(ZORMeasureBetweenMode mode) { measureMode_ = mode; }

  // The setters do not notify.
  ZORMeasInputType GetRefInputType() const;
  ZORMeasInputType GetTargetInputType() const;
  void SetRefInputType(ZORMeasInputType type);
  void SetTargetInputType(ZORMeasInputType type);
  // The text of the line selected for the reference.
  ZORUnicodeString GetRefInputTypeLine() const;
  bool IsRefInputTypeComboSensitive() const;
  bool IsTargetInputTypeComboSensitive() const;
  void DisableRefInputTypeCombo();
  void DisableTargetInputTypeCombo();

  bool GetCustomisationFlag(BetweenFlag flag) const { return flags_[flag] != 0; }
  // Without `applyNow`, a result that is shown keeps its rows and its measure keeps its flags. The
  // rows of another kind of distance stay empty until a result of that kind arrives.
  void ApplyCustomisation(const ZORResultCustomization& flags, bool applyNow);

  // Whether a result is held that was measured as another kind than the flags now ask for.
  bool HoldsAnotherKind() const;

  // The results are of the kind that the measure's own flags name, and are shown as that.
  void SetResults(const ZORISiMeasure_var& measure, const ZORBetweenPanelResults& results);
  // The command holds the measure of the results shown no more, as after a refused pick: they stay
  // shown, and a change of flags goes to the next measure alone.
  void LetGoOfMeasure() { measureLetGo_ = true; }
  // Empties all rows but those of the calculation mode, the curve length and the maximum distance.
  void ResetResults();
  // Each does nothing without its row. The first also resets the results.
  void ShowRefPoint(const std::optional<ZORMathPoint>& point);
  void ShowTargetPoint(const std::optional<ZORMathPoint>& point);
  // It is not shown while the result has no angle.
  void SetAngle(double angle);

 private:
  ZORPanelRecord InitSettings();
  void ReadFlags();
  void DropSmallestAngle();
  void SetUpDefinition(const ZORPanelRecord& record);
  void ListenToDefinition();
  void MeasureModeSelected(Mode mode);
  void ItemModeSelected(int definition);

  bool IsDistanceOnPanel() const;
  void DisplayResults();
  void DisplayAngle();

  void OKPressed() override;
  void BuildResults() override;
  void SavePanelSettings() override;
  ZORVar<ZORDlgDialog> MakeCustomDialog() override;
  GeometryRequest MakeGeometryRequest() const override;

  ZORWeak<ZORIBetweenPanelOwner> betweenCommand_;
  ZORMeasureBetweenMode measureMode_ = ZORMeasureBetweenMode::Between;
  ZORBetweenPanelResults results_;
  // What the results were measured as; none before the first.
  std::optional<ZORDistanceKind> resultsKind_;
  // Whether the measure of the results shown is no longer the command's.
  bool measureLetGo_ = false;
  // What the rows are built for: the last to change of the results and the flags.
  ZORDistanceKind rowsKind_ = ZORDistanceKind::Minimum;
  // The input types that the user chose last. An edition shows those of the measure, which the
  // saved settings do not take.
  ZORMeasInputType chosenRefType_ = ZORMeasInputType::AnyGeometry;
  ZORMeasInputType chosenTargetType_ = ZORMeasInputType::AnyGeometry;
};
