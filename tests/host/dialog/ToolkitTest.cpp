/*
 * Tests the dialog toolkit by acting as the user on real controls and listening to what they
 * notify. Each test adds controls to one visible dialog, and `Record` writes the name and event of
 * chosen ones to a list whose order and length are then checked. Calls such as `Check`, `Choose`,
 * `Type` and `Press` stand for user input and return whether it was accepted, while the setters
 * act for the program and notify only on request.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZORDlgButtons.h"
#include "ZORDlgDialog.h"
#include "ZORDlgEditor.h"
#include "ZORDlgFrame.h"
#include "ZORDlgLists.h"
#include "ZORRhuUnitFrame.h"
#include "ZORUnits.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Toolkit : public testing::Test {
 protected:
  // A hidden dialog would refuse the input that the tests give to its controls.
  Toolkit() { dialog_->SetVisibility(true); }

  void Record(ZORDialog* control, std::string_view notification) {
    window_->AddAnalyseNotificationCB(
        control, notification, [this, control](const ZOREvent& event) {
          heard_.push_back(control->GetName() + " " + std::string(event.name));
        });
  }

  // Declared before the dialog, whose initialiser already uses the window.
  ZORVar<ZORDlgWindow> window_ = MakeRef<ZORDlgWindow>();
  ZORDlgDialog* dialog_ = window_->Add<ZORDlgDialog>("Dialog", ZORDlgButtonSet::OKCancel);
  std::vector<std::string> heard_;
};

TEST_F(Toolkit, AButtonNotifiesOnlyRealChangesAndOnlyWhenAsked) {
  auto* button = dialog_->Add<ZORDlgCheckButton>("Box");
  Record(button, button->GetModifyNotification());
  // A real change, but no notification is asked for; the next call asks for one but changes
  // nothing.
  button->SetChecked(true);
  button->SetChecked(true, ZORDlgNotify::Yes);
  // The input is accepted although the box is already checked, and still nothing is heard.
  EXPECT_TRUE(button->Check());
  EXPECT_THAT(heard_, IsEmpty());
  // Now both conditions are met. The user's check that follows reverses the change and makes the
  // second entry.
  button->SetChecked(false, ZORDlgNotify::Yes);
  button->Check();
  EXPECT_EQ(heard_.size(), 2U);
}

TEST_F(Toolkit, TheRadioThatLosesItsCheckNotifiesFirst) {
  auto* frame = dialog_->Add<ZORDlgFrame>("Frame");
  auto* winner = frame->Add<ZORDlgRadioButton>("Winner");
  auto* loser = frame->Add<ZORDlgRadioButton>("Loser");
  auto* elsewhere = dialog_->Add<ZORDlgRadioButton>("Elsewhere");
  loser->SetChecked(true);
  elsewhere->SetChecked(true);
  // Recording starts after the initial checks, so the list holds only what the user's choice
  // causes. "Elsewhere" has another parent and is not heard.
  for (auto* radio : {winner, loser, elsewhere}) Record(radio, radio->GetModifyNotification());

  winner->Check();
  EXPECT_THAT(heard_, ElementsAre("Loser Modify", "Winner Modify"));
  EXPECT_FALSE(loser->IsChecked());
  // A user cannot clear a radio button by hand; it loses its check only to another.
  EXPECT_FALSE(winner->Check(false));
}

TEST_F(Toolkit, WhatTheUserCannotReachRefusesInput) {
  auto* frame = dialog_->Add<ZORDlgFrame>("Frame");
  auto* combo = frame->Add<ZORDlgCombo>("Combo");
  combo->AppendLine("one");
  Record(combo, combo->GetSelectNotification());

  frame->SetSensitivity(false);
  // The combo's own flag is untouched: it refuses because its parent is insensitive.
  EXPECT_TRUE(combo->IsSensitive());
  EXPECT_FALSE(combo->Choose(0));
  frame->SetSensitivity(true);
  frame->SetVisibility(false);
  EXPECT_FALSE(combo->Choose(0));
  frame->SetVisibility(true);
  EXPECT_FALSE(combo->Choose("two"));
  // An editor made with `true` as its second argument takes no typing.
  EXPECT_FALSE(frame->Add<ZORDlgEditor>("Result", true)->Type("1"));
  // The dialog was made with OK and Cancel, so it has no Apply to press.
  EXPECT_FALSE(dialog_->Press(ZORDlgButton::Apply));
  dialog_->SetButtonSensitivity(ZORDlgButton::OK, false);
  EXPECT_FALSE(dialog_->Press(ZORDlgButton::OK));
  EXPECT_THAT(heard_, IsEmpty());

  // The same combo accepts a choice once its frame is back, so the refusals above came from the
  // state of things and not from the combo.
  EXPECT_TRUE(combo->Choose("one"));
  EXPECT_THAT(heard_, ElementsAre("Combo Select"));
}

TEST_F(Toolkit, AFrameReplacedByItsOwnButtonLivesUntilTheHandlerReturns) {
  auto* old = dialog_->Add<ZORDlgFrame>("Frame");
  auto* button = old->Add<ZORDlgPushButton>("Rebuild");
  const ZORWeak<ZORDialog> watched = button;
  window_->AddAnalyseNotificationCB(
      button, button->GetActivateNotification(), [&](const ZOREvent&) {
        // Both are still in use, as the button is in the middle of notifying. The requests take
        // them out of the dialog at once but leave them alive, so the name can be given to a new
        // frame straight away.
        old->RequestDelayedDestruction();
        button->RequestDelayedDestruction();
        auto* fresh = dialog_->Add<ZORDlgFrame>("Frame")->Add<ZORDlgPushButton>("Rebuild");
        EXPECT_THAT(dialog_->FindAll("Frame/Rebuild"), ElementsAre(fresh));
        EXPECT_EQ(dialog_->GetLayout().size(), 1U);
        // A button that awaits its end takes no more input.
        EXPECT_FALSE(button->Press());
        EXPECT_TRUE(watched);
      });
  bool changed = false;
  ZORDialog::SetChangeObserver([&] { changed = true; });
  EXPECT_TRUE(button->Press());
  // The old button goes as soon as its press has returned.
  EXPECT_FALSE(watched);
  EXPECT_TRUE(changed);
  // The observer refers to a local variable and must be removed before the test ends.
  ZORDialog::SetChangeObserver({});
}

TEST_F(Toolkit, ADialogWithoutListenersIsHiddenByCancelAndByItsClose) {
  auto* child = dialog_->Add<ZORDlgDialog>("Child", ZORDlgButtonSet::OKCancel);
  Record(child, child->GetVisibilityNotification());
  // The child can be opened while its parent is hidden, and is then the only open dialog.
  dialog_->SetVisibility(false);

  child->SetVisibility(true);
  EXPECT_THAT(ZORDlgDialog::GetOpenDialogs(), ElementsAre(child));
  EXPECT_TRUE(child->Press(ZORDlgButton::Cancel));
  child->SetVisibility(true);
  EXPECT_TRUE(child->Close());
  // Two showings, one Cancel and one close make four changes of visibility.
  EXPECT_EQ(heard_.size(), 4U);
  EXPECT_THAT(ZORDlgDialog::GetOpenDialogs(), IsEmpty());
}

TEST_F(Toolkit, ChildrenWithoutACellFollowThoseThatHaveOne) {
  dialog_->Add<ZORDlgLabel>("Flowing");
  // It covers rows 1 and 2, so row 3 is the first one below it. "Flowing" goes there and "Last" to
  // row 4, while the hidden label and the nested dialog take no row.
  dialog_->Add<ZORDlgLabel>("Placed")->SetCell({.row = 1, .column = 2, .rowSpan = 2});
  dialog_->Add<ZORDlgLabel>("Hidden")->SetVisibility(false);
  dialog_->Add<ZORDlgDialog>("Holder");
  dialog_->Add<ZORDlgLabel>("Last");

  auto layout = dialog_->GetLayout();
  ASSERT_EQ(layout.size(), 3U);
  EXPECT_EQ(layout[0].cell, (ZORDlgCell{3, 0}));
  EXPECT_EQ(layout[2].cell, (ZORDlgCell{4, 0}));
  dialog_->SetOrientation(ZORDlgOrientation::Horizontal);
  // Now columns are counted: the placed label ends in column 2, "Flowing" takes column 3 and
  // "Last" column 4.
  EXPECT_EQ(dialog_->GetLayout()[2].cell, (ZORDlgCell{0, 4}));
}

TEST_F(Toolkit, AUnitFrameTakesANumberWithOrWithoutAUnitAndNothingElse) {
  auto* frame = dialog_->Add<ZORRhuUnitFrame>("X", ZORParmDictionary::FindMagnitude("LENGTH"), 0.0);
  ZORDlgEditor* editor = dialog_->Find<ZORDlgEditor>("X");
  // A bare number counts as millimetres, spaces around the text do no harm, and 2 inches give 2 *
  // 25.4 = 50.8.
  for (const auto& [text, millimetres] :
       {std::pair{"-12.5", -12.5}, {"3mm", 3.0}, {" 0.5 m ", 500.0}, {"2in", 50.8}}) {
    EXPECT_TRUE(editor->Type(text)) << text;
    EXPECT_NEAR(frame->GetValue(), millimetres, 1e-9) << text;
  }
  // An angle is no length, and a comma is not taken as a decimal point.
  for (const char* text : {"", "abc", "1,5", "3deg", "nan"})
    EXPECT_FALSE(editor->Type(text)) << text;
  // The refused texts left no trace: the editor still shows the last accepted value, in
  // millimetres and not in the inches that were typed.
  EXPECT_EQ(editor->GetText(), "50.8mm");
}

}  // namespace
