/*
 * Fills a combo with the input types that fit the situation found when it is built, and translates
 * between combo lines and enum codes. A constructor walks one of two tables in code order and
 * offers each line that passes the filter, which records its code in codes_. The getters and
 * setters go through codes_, because a left-out line makes line numbers and codes differ. What a
 * blank or missing selection means depends on the restricted and wysiwyg flags stored at
 * construction.
 */
#include "ZORDlgMeasureInputTypeCombo.h"

#include <algorithm>
#include <utility>

#include "PanelSupport.h"
#include "ZORMeasurePathUtils.h"

namespace {

constexpr int kComboWidth = 12;
constexpr int kNoLine = ZORDlgList::kNoLine;

// The situations that bear on a line.
enum Situation : unsigned {
  // The first two flags take a line away in a situation, while kAlsoInWysiwyg grants one. A line
  // without flags is thus offered everywhere except in wysiwyg mode.
  kNotRestricted = 1U << 0U,
  kNotInDrawing = 1U << 1U,
  // In wysiwyg mode nothing else is offered.
  kAlsoInWysiwyg = 1U << 2U,
};

struct Line {
  const char* key;
  unsigned situations = 0;
};

// Both tables are indexed by the input type.
constexpr Line kBetweenLines[] = {
    {"MeasInputTypeAnyGeometry"},
    {"MeasInputTypeAnyGeometryInfinite"},
    {"MeasInputTypePointOnGeometry", kNotRestricted | kAlsoInWysiwyg},
    {"MeasInputTypePointOnly"},
    {"MeasInputTypeEdgeOnly"},
    {"MeasInputTypeSurfaceOnly"},
    {"MeasInputTypeProductOnly", kNotRestricted},
    {"MeasInputTypePartOnly", kNotRestricted},
    {"MeasInputTypePickingAxis", kNotRestricted | kAlsoInWysiwyg},
    {"MeasInputTypeIntersection", kNotInDrawing},
    {"MeasInputTypeEdgelimits", kNotInDrawing},
    {"MeasInputTypeArcCenter", kNotInDrawing},
    {"MeasInputTypeCoordinate", kNotInDrawing},
    {"MeasInputTypeCenterArc3Pts", kNotRestricted | kNotInDrawing},
};

// A line's position is the code that Offer stores and the getter casts back, so a new entry has to
// match the enum's order.
constexpr Line kItemLines[] = {
    {"MeasInputTypeAnyGeometry"},
    {"MeasInputTypePointOnly"},
    {"MeasInputTypeEdgeOnly"},
    {"MeasInputTypeSurfaceOnly"},
    {"MeasInputTypeProductOnly", kNotRestricted},
    {"MeasInputTypeThickness", kNotRestricted},
    {"MeasInputTypeAngle3Pts"},
};

// Restricted and wysiwyg together leave a single line: PickingAxis fails styleAllows, and
// PointOnGeometry is let through before that test counts.
bool IsOffered(int code, ZORDlgMeasureInputTypeCombo::BetweenList list, bool inDrawing) {
  const unsigned situations = kBetweenLines[code].situations;
  const bool styleAllows = !list.restricted || (situations & kNotRestricted) == 0;
  // CenterArc3Pts carries both flags, so it needs an unrestricted list outside the drawing
  // workbench. The workbench has no influence in wysiwyg mode.
  if (!list.wysiwyg) return styleAllows && (!inDrawing || (situations & kNotInDrawing) == 0);
  // The picked point stays in any style, since the list would otherwise be empty.
  if (code == static_cast<int>(ZORMeasInputType::PointOnGeometry)) return true;
  return styleAllows && (situations & kAlsoInWysiwyg) != 0;
}

}  // namespace

ZORDlgMeasureInputTypeCombo::ZORDlgMeasureInputTypeCombo(ZORDialog* frame, const std::string& name,
                                                         bool restricted, bool wysiwyg)
    : combo_(frame->Add<ZORDlgCombo>(name)), restricted_(restricted), wysiwyg_(wysiwyg) {
  combo_->SetVisibleTextWidth(kComboWidth);
}

ZORDlgMeasureInputTypeCombo::ZORDlgMeasureInputTypeCombo(ZORDialog* frame, const std::string& name,
                                                         BetweenList list)
    : ZORDlgMeasureInputTypeCombo(frame, name, list.restricted, list.wysiwyg) {
  const bool inDrawing = GetWorkbenchContextCode() == "Qy";
  for (int code = 0; code < std::ssize(kBetweenLines); ++code) {
    if (IsOffered(code, list, inDrawing)) Offer(code, BetweenText(kBetweenLines[code].key));
  }
}

ZORDlgMeasureInputTypeCombo::ZORDlgMeasureInputTypeCombo(ZORDialog* frame, const std::string& name,
                                                         ItemList list)
    : ZORDlgMeasureInputTypeCombo(frame, name, list.restricted, false) {
  for (int code = 0; code < std::ssize(kItemLines); ++code) {
    const Line& line = kItemLines[code];
    if (!list.restricted || (line.situations & kNotRestricted) == 0)
      Offer(code, ItemText(line.key));
  }
}

// Both appends belong together: the position in codes_ is the combo's line number.
void ZORDlgMeasureInputTypeCombo::Offer(int code, ZORUnicodeString text) {
  codes_.push_back(code);
  combo_->AppendLine(std::move(text));
}

int ZORDlgMeasureInputTypeCombo::LineOf(int code) const {
  const auto found = std::ranges::find(codes_, code);
  return found == codes_.end() ? kNoLine : static_cast<int>(found - codes_.begin());
}

int ZORDlgMeasureInputTypeCombo::SelectedCode(int codeWhenBlank) const {
  const int line = combo_->GetSelect();
  return line == kNoLine ? codeWhenBlank : codes_[line];
}

// Wysiwyg is tested last and so wins over restricted when both are set. A blank list with neither
// flag gives kNoLine cast to the enum, not a named type.
ZORMeasInputType ZORDlgMeasureInputTypeCombo::GetInputType() const {
  int whenBlank = kNoLine;
  if (restricted_) whenBlank = static_cast<int>(ZORMeasInputType::AnyGeometryInfinite);
  if (wysiwyg_) whenBlank = static_cast<int>(ZORMeasInputType::PickingAxis);
  return static_cast<ZORMeasInputType>(SelectedCode(whenBlank));
}

void ZORDlgMeasureInputTypeCombo::SetInputType(ZORMeasInputType type) {
  const int line = LineOf(static_cast<int>(type));
  // With neither flag set, a missing type passes kNoLine on and clears the selection.
  if (line != kNoLine || (!wysiwyg_ && !restricted_)) {
    combo_->SetSelect(line);
  } else if (wysiwyg_ || type <= ZORMeasInputType::PickingAxis) {
    combo_->SetSelect(0);
  } else if (type < ZORMeasInputType::CenterArc3Pts) {
    // These types are missing from a restricted list only because of the drawing workbench. The
    // list goes blank, and GetInputType then answers AnyGeometryInfinite.
    combo_->SetSelect(kNoLine);
  }
}

ZORMeasItemInputType ZORDlgMeasureInputTypeCombo::GetItemInputType() const {
  // front() needs a filled list; a restricted item list has at least code 0, which carries no
  // flag.
  return static_cast<ZORMeasItemInputType>(SelectedCode(restricted_ ? codes_.front() : kNoLine));
}

void ZORDlgMeasureInputTypeCombo::SetItemInputType(ZORMeasItemInputType type) {
  const int line = LineOf(static_cast<int>(type));
  if (line != kNoLine || !restricted_) {
    combo_->SetSelect(line);
  } else if (type == ZORMeasItemInputType::ProductOnly || type == ZORMeasItemInputType::Thickness) {
    combo_->SetSelect(0);
  }
}

void ZORDlgMeasureInputTypeCombo::SelectFirstLineIfBlank() {
  if (combo_->GetSelect() == kNoLine) combo_->SetSelect(0);
}
