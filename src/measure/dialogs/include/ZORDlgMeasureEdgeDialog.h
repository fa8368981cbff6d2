#pragma once

#include "ZORDlgMeasurePanel.h"
#include "ZORMathPlane.h"
#include "ZORMathPoint.h"
#include "ZORMeasureFlags.h"

// The panel of the measure-item command. It is visible from the start.
class ZORDlgMeasureEdgeDialog : public ZORDlgMeasurePanel {
  ZOR_CLASS(ZORDlgMeasureEdgeDialog, ZORDlgDialog)
  // `measure` is empty unless one is edited.
  ZORDlgMeasureEdgeDialog(ZORDialog* parent, ZORISwitchingPanelOwner* command,
                          const ZORISiMeasure_var& measure, bool editMode);
  ~ZORDlgMeasureEdgeDialog() override;

  // The command is not told of a change: it asks when it needs the type.
  ZORMeasItemInputType GetInputType() const;
  void DisableInputTypeCombo();

  bool GetCustomisationFlag(ItemFlag flag) const { return flags_[flag] != 0; }
  void ApplyCustomisation(const ZORResultCustomization& flags);

  // Values are in millimetres, degrees, square metres and cubic metres. Points are in the command's
  // other axis system whenever its `GetAxisTransformation` gives one. The text of "MultiSelection"
  // as the name stands for several elements.
  void SetPointResults(const ZORISiMeasure_var& measure, const ZORUnicodeString& name,
                       ZORSiCalculationType calculationType, const ZORMathPoint& point);
  void SetEdgeResults(const ZORISiMeasure_var& measure, const ZORUnicodeString& name,
                      ZORSiCalculationType calculationType, const ZORMathPoint& start,
                      const ZORMathPoint& end, double length, ZORSiMeasureEdgeType edgeType,
                      const ZORMathPoint& centre, double angle, double radius);
  void SetSurfaceResults(const ZORISiMeasure_var& measure, const ZORUnicodeString& name,
                         ZORSiCalculationType calculationType, double area,
                         const ZORMathPoint& centreOfGravity, double perimeter,
                         const ZORMathPlane& plane, double radius,
                         ZORSiMeasureSurfaceType surfaceType);
  // Described as "`leafName` in `name`".
  void SetVolumeResults(const ZORISiMeasure_var& measure, const ZORUnicodeString& name,
                        ZORSiCalculationType calculationType, const ZORUnicodeString& leafName,
                        double volume, double area, const ZORMathPoint& centreOfGravity);
  void SetThicknessResults(const ZORISiMeasure_var& measure, const ZORUnicodeString& name,
                           double thickness, const ZORMathPoint& point1,
                           const ZORMathPoint& point2);
  void SetAngle3PointsResults(const ZORISiMeasure_var& measure,
                              ZORSiCalculationType calculationType, double angle, double angleXY,
                              double angleYZ, double angleZX, const ZORMathPoint& point1,
                              const ZORMathPoint& point2, const ZORMathPoint& point3);
  // Empties most rows; they stay until the next result or customisation.
  void ResetResults();

 private:
  struct Results {
    // `NotAcceptable` while there is no result.
    ZORSiMeasureItemType kind = ZORSiMeasureItemType::NotAcceptable;
    ZORSiCalculationType calculationType = ZORSiCalculationType::NotComputed;
    ZORUnicodeString name{};
    ZORUnicodeString leafName{};
    ZORSiMeasureEdgeType edgeType = ZORSiMeasureEdgeType::Undetermined;
    ZORSiMeasureSurfaceType surfaceType = ZORSiMeasureSurfaceType::Other;
    ZORMathPoint point1{};
    ZORMathPoint point2{};
    ZORMathPoint point3{};
    // Of an arc, or of gravity.
    ZORMathPoint centre{};
    // Also a thickness.
    double length = 0.0;
    double angle = 0.0;
    // On XY, YZ and ZX.
    ZORMathVector projectedAngles{};
    double radius = 0.0;
    double area = 0.0;
    double volume = 0.0;
    double perimeter = 0.0;
    ZORMathPlane plane{};
  };

  // Both give the input type with which the selector starts.
  ZORMeasItemInputType InitSettings();
  ZORMeasItemInputType InitFromMeasure();
  bool IsThicknessChosen() const;
  void RestrictDefinition(ZORMeasItemInputType inputType);
  void ListenToDefinition();
  void ItemModeSelected(Mode mode);
  void InputTypeSelected();
  void BetweenModeSelected(Mode mode);

  void TakeResults(const ZORISiMeasure_var& measure, Results results);
  bool IsMultipleSelection() const;
  void BuildPointRows();
  void BuildThicknessRows();
  void BuildEdgeRows();
  void BuildArcRows();
  void BuildSurfaceRows();
  void BuildVolumeRows();
  void BuildAngleRows();
  void DisplayResults();
  void DisplayDerivedValues();
  void BlankValuesOfOneElement();
  ZORUnicodeString Description() const;

  void BuildResults() override;
  void SavePanelSettings() override;
  ZORVar<ZORDlgDialog> MakeCustomDialog() override;
  GeometryRequest MakeGeometryRequest() const override;

  ZORPanelRecord record_ = kItemPanelDefaults;
  Results results_;
};
