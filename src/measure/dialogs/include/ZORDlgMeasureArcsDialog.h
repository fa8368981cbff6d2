#pragma once

#include <memory>

#include "ZORDlgDialog.h"
#include "ZORMathPoint.h"
#include "ZORMeasureFlags.h"
#include "ZORMeasurePanelOwners.h"

class ResultRows;
class ZORDlgCheckButton;
class ZORDlgFrame;

// The panel of the arc through three points. It is visible from the start. Make it with `MakeRef`
// and keep a `ZORWeak`: its parent holds it until its delayed destruction.
class ZORDlgMeasureArcsDialog : public ZORDlgDialog {
  ZOR_CLASS(ZORDlgMeasureArcsDialog, ZORDlgDialog)
  // Without `flags` the user's stored ones are taken.
  ZORDlgMeasureArcsDialog(ZORDialog* parent, ZORIStoringPanelOwner* command, bool editMode,
                          const ZORArcsCustomization* flags = nullptr);
  ~ZORDlgMeasureArcsDialog() override;

  // The keep choice, which lasts from one command to the next while the module is loaded.
  static bool GetKeepState();
  // Shows the command's own choice where it starts with another one.
  void ShowKeep(bool keep);

  // In millimetres and degrees.
  void SetResults(const ZORMathPoint& start, const ZORMathPoint& end, double length,
                  const ZORMathPoint& centre, double angle, double radius);
  // Empties the rows; of the values held it forgets the radius alone.
  void ResetResults();
  void ShowStartPoint(const ZORMathPoint& point);

  bool GetCustomisationFlag(ArcsFlag flag) const { return flags_[flag] != 0; }
  // The rows follow with the next result.
  void SetCustomisationFlag(ArcsFlag flag, bool value) { flags_[flag] = value; }
  void ApplyCustomisation(const ZORArcsCustomization& flags);
  void CustomDialogClosed() { customDialog_ = nullptr; }

 private:
  void Build();
  void BuildButtons();
  void DisplayResults();
  void CustomisePressed();

  ZORWeak<ZORIStoringPanelOwner> command_;
  const bool editMode_;
  ZORArcsCustomization flags_;
  ZORMathPoint start_;
  ZORMathPoint end_;
  ZORMathPoint centre_;
  double length_ = 0.0;
  double angle_ = 0.0;
  double radius_ = 0.0;
  // What the keep button shows; the command's choice.
  bool keep_;
  ZORDlgFrame* mainFrame_ = nullptr;
  ZORDlgCheckButton* keepButton_ = nullptr;
  std::unique_ptr<ResultRows> rows_;
  ZORWeak<ZORDlgDialog> customDialog_;
};
