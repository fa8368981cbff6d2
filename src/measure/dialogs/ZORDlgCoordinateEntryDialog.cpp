#include "ZORDlgCoordinateEntryDialog.h"

#include <algorithm>
#include <limits>
#include <string>

#include "ZORDlgEditor.h"
#include "ZORRhuUnitFrame.h"
#include "ZORUnits.h"

namespace {

constexpr float kLargestCoordinate = 1e12F;
constexpr int kLastSelectedCharacter = 100;

// A number beyond the range of a float stays finite.
float Narrowed(double value) {
  constexpr double kLimit = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace

ZORDlgCoordinateEntryDialog::ZORDlgCoordinateEntryDialog(ZORDialog* panel)
    : ZORDlgDialog(panel, "Coordinates", ZORDlgButtonSet::OKCancel) {
  const ZORIRhuMagnitude_var length = ZORParmDictionary::FindMagnitude("LENGTH");
  auto* frame = Add<ZORDlgFrame>("CoordinateFrame");
  for (int axis = 0; axis < std::ssize(fields_); ++axis) {
    const std::string letter(1, "XYZ"[axis]);
    frame->Add<ZORDlgLabel>(letter + "Label")->SetCell({axis, 0});
    fields_[axis] = frame->Add<ZORRhuUnitFrame>(letter + "Coord", length, 0.0);
    fields_[axis]->SetCell({axis, 1});
  }
}

void ZORDlgCoordinateEntryDialog::Show(const ZORUnicodeString& title) {
  SetTitle(title);
  fields_.front()->GetEditor()->SetSelection(1, kLastSelectedCharacter);
  SetVisibility(true);
}

ZORMathPoint ZORDlgCoordinateEntryDialog::GetCoordinates() const {
  const ZORIRhuMagnitude_var length = ZORParmDictionary::FindMagnitude("LENGTH");
  ZORMathPoint point;
  for (int axis = 0; axis < std::ssize(fields_); ++axis) {
    const double metres = length->DisplayUnit()->ConvertToMKS(Narrowed(fields_[axis]->GetValue()));
    point[axis] =
        std::min(Narrowed(length->StorageUnit()->ConvertFromMKS(metres)), kLargestCoordinate);
  }
  return point;
}
