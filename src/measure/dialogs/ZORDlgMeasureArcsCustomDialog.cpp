/*
 * Adds one button per arc result that the panel can show or hide, where the Angle button governs
 * two rows at once, the arc's angle and the inscribed one, because the panel's row table ties both
 * to that flag.
 */
#include "ZORDlgMeasureArcsCustomDialog.h"

ZORDlgMeasureArcsCustomDialog::ZORDlgMeasureArcsCustomDialog(ZORDialog* parent,
                                                             ZORDlgMeasureArcsDialog* panel,
                                                             bool editMode,
                                                             const ZORArcsCustomization* flags)
    : ZORDlgMeasureCustomDialog(parent, "MeasArcsCustomise", panel, editMode, kArcsFlagsKey,
                                flags) {
  AddFlagButtons(this, {{"Length", ArcsFlag::Length},
                        {"Angle", ArcsFlag::Angle},
                        {"Radius", ArcsFlag::Radius},
                        {"Diameter", ArcsFlag::Diameter},
                        {"StartPoint", ArcsFlag::StartPoint},
                        {"EndPoint", ArcsFlag::EndPoint},
                        {"CenterPoint", ArcsFlag::CenterPoint}});
}
