/*
 * Checks the small controls of the measure panels: the list of input types, the field that shows a
 * value and the dialog for typed coordinates. The list is read line by line and each type is set
 * back to see that it finds its line. The fields work in the user's display unit while the program
 * gets millimetres, so the tests change the global display settings and compare both sides.
 */
#include <cmath>
#include <string>

#include "MathChecks.h"
#include "PanelFixture.h"
#include "ZORCmdWorkshop.h"
#include "ZORDlgCoordinateEntryDialog.h"
#include "ZORDlgMeasureInputTypeCombo.h"
#include "ZORDlgMeasureValueField.h"
#include "ZORUnits.h"

namespace {

using Selector = ZORDlgMeasureInputTypeCombo;
using Fields = PanelTest;

// A failed ASSERT leaves only this helper, and the calling test goes on.
void ShowLengthsIn(const char* unit) {
  ASSERT_TRUE(
      ZORRhuNumbersDisplay::SetDisplayUnit(ZORParmDictionary::FindMagnitude("LENGTH"), unit));
}

class InputTypeSelector : public PanelTest {
 protected:
  // The current workbench belongs to the application and not to the test, so it has to be put back
  // for the next one.
  ~InputTypeSelector() override { SetWorkbench(""); }

  static void SetWorkbench(const char* name) {
    ZORApplicationFrame::GetFrame()->SetCurrentWorkshop("Workshop");
    ZORCmdWorkshop::Find("Workshop")->SetCurrentWorkbench(name);
  }

  // The type of each line, which must also lead back to that line.
  template <class List, class Type>
  std::vector<int> CodesOf(List list, Type (Selector::*get)() const, void (Selector::*set)(Type)) {
    Selector selector(frame_, "Selector", list);
    ZORDlgCombo* combo = selector.GetCombo();
    std::vector<int> codes;
    for (int line = 0; line < std::ssize(combo->GetLines()); ++line) {
      combo->SetSelect(line);
      const Type type = (selector.*get)();
      // Clears the choice, so that the line found below can come only from the setter.
      combo->SetSelect(ZORDlgList::kNoLine);
      (selector.*set)(type);
      EXPECT_EQ(combo->GetSelect(), line);
      codes.push_back(static_cast<int>(type));
    }
    return codes;
  }
  std::vector<int> BetweenCodes(Selector::BetweenList list) {
    return CodesOf(list, &Selector::GetInputType, &Selector::SetInputType);
  }
  std::vector<int> ItemCodes(Selector::ItemList list) {
    return CodesOf(list, &Selector::GetItemInputType, &Selector::SetItemInputType);
  }

  ZORDialog* frame_ = MainWindow()->Add<ZORDlgFrame>("Frame");
};

TEST_F(InputTypeSelector, OffersWhatTheSituationAllows) {
  EXPECT_THAT(BetweenCodes({}), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
  EXPECT_THAT(BetweenCodes({.restricted = true}), ElementsAre(0, 1, 3, 4, 5, 9, 10, 11, 12));
  EXPECT_THAT(BetweenCodes({.wysiwyg = true}), ElementsAre(2, 8));
  // The two conditions do not simply add up: type 2 stays although the restricted style alone
  // leaves it out, and type 8 goes.
  EXPECT_THAT(BetweenCodes({.restricted = true, .wysiwyg = true}), ElementsAre(2));
  EXPECT_THAT(ItemCodes({}), ElementsAre(0, 1, 2, 3, 4, 5, 6));
  EXPECT_THAT(ItemCodes({.restricted = true}), ElementsAre(0, 1, 2, 3, 6));
  SetWorkbench("Drw");
  // This workbench ends the list after 8; with the restricted style, only the types that both
  // allow remain.
  EXPECT_THAT(BetweenCodes({}), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_THAT(BetweenCodes({.restricted = true}), ElementsAre(0, 1, 3, 4, 5));

  // Type 12 is offered elsewhere, even in the restricted style, but not in this workbench, so a
  // stored 12 falls back on the first type.
  Store(kBetweenPanelKey, ZORPanelRecord{{0, 12, 0, 0, 0}});
  EXPECT_EQ(OpenBetween()->GetRefInputType(), ZORMeasInputType::AnyGeometry);
}

TEST_F(InputTypeSelector, ATypeThatTheStyleLeavesOutBecomesAnyGeometry) {
  Selector between(frame_, "Between", Selector::BetweenList{.restricted = true});
  between.SetInputType(ZORMeasInputType::Coordinate);
  // This type leaves the earlier choice alone, unlike PickingAxis below, which falls back on
  // AnyGeometry.
  between.SetInputType(ZORMeasInputType::CenterArc3Pts);
  EXPECT_EQ(between.GetInputType(), ZORMeasInputType::Coordinate);
  between.SetInputType(ZORMeasInputType::PickingAxis);
  EXPECT_EQ(between.GetInputType(), ZORMeasInputType::AnyGeometry);

  Selector item(frame_, "Item", Selector::ItemList{.restricted = true});
  item.SetItemInputType(ZORMeasItemInputType::EdgeOnly);
  item.SetItemInputType(ZORMeasItemInputType::Thickness);
  EXPECT_EQ(item.GetItemInputType(), ZORMeasItemInputType::AnyGeometry);
}

TEST_F(Fields, AValueIsShownInTheUsersUnitWithoutNoise) {
  auto* frame = MainWindow()->Add<ZORDlgFrame>("Frame");
  const auto shown = [frame](const char* magnitude, double value) {
    auto* field = frame->Add<ZORDlgMeasureValueField>(magnitude, "Value", "", true);
    // Puts a text in the field first, so that an empty one afterwards shows that the old value was
    // cleared.
    field->SetValue(1);
    field->SetValue(value);
    return field->GetEditor()->GetText();
  };
  // Only the marker of an undefined value and what is no number show as nothing.
  for (const double none : {kUndefinedValue, -kUndefinedValue, std::nan("")}) {
    EXPECT_EQ(shown("LENGTH", none), "") << none;
  }
  // Very large numbers are still values; a test by size for the undefined marker would hide them.
  for (const double far : {-1e38, 1e50}) EXPECT_DOUBLE_EQ(std::stod(shown("LENGTH", far)), far);
  EXPECT_EQ(shown("SCALAR", 9e-7), "0");
  EXPECT_EQ(shown("SCALAR", 1.0 / 3.0), "0.333333");
  ZORRhuNumbersDisplay::SetShowTrailingZerosProperty(true);
  ZORRhuNumbersDisplay::SetRWDecimalsNbProperty(ZORParmDictionary::FindMagnitude("LENGTH"), 7);
  ZORRhuNumbersDisplay::SetRWDecimalsNbProperty(ZORParmDictionary::FindMagnitude("ANGLE"), 7);
  // With seven decimals 5e-7 could be written out, yet a length this small is shown as zero while
  // an angle keeps its last digit.
  EXPECT_EQ(shown("LENGTH", 5e-7), "0.0000000mm");
  EXPECT_EQ(shown("ANGLE", 5e-7), "0.0000005deg");
  ShowLengthsIn("in");
  EXPECT_EQ(shown("LENGTH", 25.4), "1.0000000in");

  auto* typed = frame->Add<ZORDlgMeasureValueField>("LENGTH", "Typed", "", false);
  typed->GetEditor()->Type("2");
  // Typed text is read in the display unit: 2 inches are 50.8 mm. Text that is no number gives -1.
  EXPECT_DOUBLE_EQ(typed->GetValue(), 50.8);
  typed->GetEditor()->Type("abc");
  EXPECT_EQ(typed->GetValue(), -1.0);
}

TEST_F(Fields, TypedCoordinatesComeBackInMillimetresWithAnUpperLimit) {
  auto* dialog = OpenBetween()->Add<ZORDlgCoordinateEntryDialog>();
  const auto type = [](const char* x, const char* y, const char* z) {
    EXPECT_TRUE(Control<ZORDlgEditor>("XCoord").Type(x) &&
                Control<ZORDlgEditor>("YCoord").Type(y) && Control<ZORDlgEditor>("ZCoord").Type(z));
  };
  EXPECT_FALSE(dialog->IsVisible());
  dialog->Show("First point");
  type("4", "2e12", "-2e12");
  // The coordinates pass through single precision: 999999995904 is the float nearest to 1e12, the
  // upper limit. The negative value is not limited. The tolerance of 0 demands exactly these
  // floats.
  EXPECT_TRUE(IsNear(dialog->GetCoordinates(), {4, 999999995904.0, -2e12F}, 0));

  ShowLengthsIn("in");
  // A bare 1 is read in inches and gives 25.4, while a number with its own unit keeps it.
  type("1", "0", "10mm");
  EXPECT_TRUE(IsNear(dialog->GetCoordinates(), {25.4, 0, 10}, 1e-5));
}

}  // namespace
