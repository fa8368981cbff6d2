#pragma once

#include <string>

#include "ZORDlgButtons.h"
#include "ZORDlgDialog.h"
#include "ZORDlgLists.h"
#include "ZORDlgMeasureValueField.h"
#include "ZORMeasurePanelOwners.h"

class ZORDlgFrame;

// The lines of the measure-type combo.
enum class ZORMeasure2DType { Distance = 0, Angle = 1, Arc = 2 };

// The panel of the 2D measure command. It starts visible and in measure mode. Make it with
// `MakeRef` and keep a `ZORWeak`: its parent holds it until its delayed destruction.
class ZORDlgMeasure2DDialog : public ZORDlgDialog {
  ZOR_CLASS(ZORDlgMeasure2DDialog, ZORDlgDialog)
  ZORDlgMeasure2DDialog(ZORDialog* parent, ZORIMeasurePanelOwner* command);

  // The panel listens to none of these: the command does.
  ZORDlgCheckButton* GetMeasureCheckButton() const { return measureButton_; }
  ZORDlgCheckButton* GetCalibCheckButton() const { return calibrationButton_; }
  ZORDlgCombo* GetMeasureTypeCombo() const { return typeCombo_; }
  ZORDlgMeasureValueField* GetCalibValueField() const { return calibration_.field; }
  ZORMeasure2DType GetMeasureType() const;

  // Goes from measuring to calibrating or back, whichever button was clicked; it does not notify.
  void ToggleMode();
  // Shows what belongs to the mode and the measure type. In millimetres and degrees.
  void SetResults(double distance, double angle, double radius, double calibration);

 private:
  struct Row {
    ZORDlgLabel* label = nullptr;
    ZORDlgMeasureValueField* field = nullptr;

    // Otherwise the field is empty and the label insensitive.
    void ShowIf(bool applies, double value) const;
  };

  void Build();
  void BuildTypeRow();
  Row AddValueRow(int number, const std::string& labelName, const std::string& fieldPrefix,
                  const char* magnitude);

  bool measureMode_ = true;
  ZORDlgFrame* measureFrame_ = nullptr;
  ZORDlgFrame* calibrationFrame_ = nullptr;
  ZORDlgCheckButton* measureButton_ = nullptr;
  ZORDlgCheckButton* calibrationButton_ = nullptr;
  ZORDlgCombo* typeCombo_ = nullptr;
  Row distance_;
  Row angle_;
  Row radius_;
  Row calibration_;
};
