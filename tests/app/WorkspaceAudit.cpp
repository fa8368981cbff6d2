/*
 * Checks after a user's action that the workspace still keeps its promises, and throws at the
 * first breach. The checks compare the document with what the previous call remembered: the ids of
 * its measures, the panel's last texts and the last revision examined. They therefore depend on
 * being run after every action, since a skipped one would blend two actions into one comparison.
 * Marks and blocked undo are looked at only while no command runs, because a running command may
 * have both.
 */
#include "WorkspaceAudit.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "FreshMeasure.h"
#include "StoredMeasures.h"
#include "ZORApplicationFrame.h"
#include "ZORDlgButtons.h"
#include "ZORDlgDialog.h"
#include "ZORDlgEditor.h"
#include "ZORDocumentObject.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORParameters.h"
#include "ZORUndoHistory.h"
#include "ZORViewer.h"

namespace {

// Each with the reader of the same value in the measure's first dimension.
constexpr std::pair<const char*, double (ZORISiDimension::*)()> kLengthFields[] = {
    {"MinDistValue", &ZORISiDimension::GetValue},
    {"MaxDistValue", &ZORISiDimension::GetDistancesMax},
    {"Length", &ZORISiDimension::GetValue}};

// The text is in millimetres, rounded to three decimals.
bool IsShownAs(double length, const std::string& text) {
  // Rounding moves a length by at most 0.0005, so 12.3456 may stand as 12.346. The relative part
  // matters for huge lengths alone: at 1e9 it adds another 1e-3. The number at the start of the
  // text is read and a unit after it is ignored; a text that starts with no number makes
  // `std::stod` throw.
  return std::abs(length - std::stod(text)) <= 1e-3 + length * 1e-12;
}

void Require(bool holds, const std::string& breach) {
  if (!holds) throw std::logic_error(breach);
}

std::string NameOf(const ZORISpecObject_var& measure) { return ZORIAlias_var(measure)->GetAlias(); }

// The first open dialog that has such a button decides. With none open the answer is false, just
// as for a cleared box.
bool IsChecked(const char* name) {
  for (const ZORDlgDialog* dialog : ZORDlgDialog::GetOpenDialogs()) {
    if (const auto* button = dialog->Find<ZORDlgCheckButton>(name)) return button->IsChecked();
  }
  return false;
}

}  // namespace

// Without an editor there is no document to look at, and what was remembered stays as it is for
// the next call.
void WorkspaceAudit::CheckAfter(MayRemove entitled) {
  if (!workspace_.GetEditor()) return;
  Require(!workspace_.GetDocument().GetHistory().IsInTransaction(), "a transaction stays open");
  CheckKeptMeasures(entitled);
  CheckValues();
  CheckPanel();
  if (workspace_.IsIdle()) CheckNothingIsLeftOver();
}

void WorkspaceAudit::CheckKeptMeasures(MayRemove entitled) {
  Ids present;
  for (const auto& measure : ZORMeasureDocumentUtils::GetMeasures(&workspace_.GetDocument())) {
    present.insert(Query<ZORDocumentObject>(measure)->GetId());
  }
  // Measures from before the command may go only with the widest entitlement; an undo within the
  // command does not excuse their loss.
  for (const auto id : earlier_) {
    Require(present.contains(id) || entitled == MayRemove::Any, "an earlier measure is gone");
  }
  // The command takes its newest measure again for another axis system, as a new feature, and for
  // another kind of distance, telling the user when that has no result.
  const bool hadOtherAxis = std::exchange(hasOtherAxis_, IsChecked("OtherAxisCheckBut"));
  // A replacement takes one measure and brings another, so the count must not drop. From kept {4,
  // 7} to present {4, 9} the loss of 7 is excused, but {4} alone is not. The box counts if it was
  // checked before or after the action, as clearing it also causes a replacement.
  const bool replaced = (hadOtherAxis || hasOtherAxis_) && present.size() >= kept_.size();
  const bool refused = !ZORApplicationFrame::GetFrame()->GetMessages().empty();
  // This is still the newest measure of the previous call; it is set anew only after the
  // comparison.
  if (replaced || refused) kept_.erase(newest_);
  for (const auto id : kept_) {
    Require(present.contains(id) || entitled != MayRemove::Unkept, "a kept measure is gone");
  }
  // During a command this set stands still, so the command's own measures join it only once the
  // workspace is idle again.
  if (workspace_.IsIdle()) earlier_ = present;
  kept_ = present;
  // The set is ordered, so its last id is the largest, which is taken for the newest.
  newest_ = present.empty() ? 0 : *present.rbegin();
  // Unless the box is checked, the next action may take the newest measure away. Once idle, that
  // measure is guarded all the same, as it is in the earlier set by now.
  if (!IsChecked("KeepState")) kept_.erase(newest_);
}

void WorkspaceAudit::CheckValues() {
  ZORDocument& document = workspace_.GetDocument();
  // Comparing with fresh measures is skipped while nothing has changed. The revision alone would
  // not do, since another document can have the same number.
  if (checkedDocument_.Get() == &document && checkedRevision_ == document.GetRevision()) return;
  for (const ZORISpecObject_var& measure : ZORMeasureDocumentUtils::GetMeasures(&document)) {
    for (const ZORIRhuParm_var& parameter : GetPublishedParameters(measure)) {
      Require(std::isfinite(parameter->Value()),
              NameOf(measure) + " publishes no number as " + parameter->Name());
    }
    // Only a measure that claims to be current has to agree with a fresh one. Its published
    // numbers must be finite in any state.
    if (StateOf(measure) != ZORMeasUpdateState::UpToDate) continue;
    const std::string difference = DifferenceFromFreshMeasure(measure);
    Require(difference.empty(), NameOf(measure) + " calls itself up to date, but " + difference);
  }
  checkedDocument_ = &document;
  checkedRevision_ = document.GetRevision();
}

// A length that appears in the panel of the between or the item command is that of one of the
// measures. It may outstay its measure.
void WorkspaceAudit::CheckPanel() {
  const auto dialogs = ZORDlgDialog::GetOpenDialogs();
  const auto measures = ZORMeasureDocumentUtils::GetMeasures(&workspace_.GetDocument());
  for (const ZORDlgDialog* panel : dialogs) {
    if (!panel->Find("OtherAxisCheckBut")) continue;
    for (const auto& [field, reader] : kLengthFields) {
      const auto* editor = panel->Find<ZORDlgEditor>(field);
      if (!editor || editor->GetText().empty()) continue;
      // Only a text that differs from the last one seen is checked, so a length may stay in the
      // panel after its measure is deleted. An empty field is passed over before this line and
      // does not replace the remembered text.
      if (std::exchange(shown_[field], editor->GetText()) == editor->GetText()) continue;
      const auto isShown = [&, read = reader](const ZORISiMeasure_var& measure) {
        const ZORISiDimension_var first = measure->GetDimension(0);
        return first && IsShownAs((first.Get()->*read)(), editor->GetText());
      };
      Require(std::ranges::any_of(measures, isShown),
              "no measure has the " + editor->GetText() + " that the panel shows as " + field);
    }
  }
}

void WorkspaceAudit::CheckNothingIsLeftOver() const {
  const ZORViewer& viewer = *workspace_.GetEditor()->GetViewer();
  // One rep is expected in an idle viewer; a second one, or any furtive rep or overlay viewpoint,
  // counts as left over.
  Require(viewer.GetReps().size() == 1 && viewer.GetFurtiveReps().empty() &&
              viewer.GetOverlayViewpoints().empty(),
          "a mark outlives its command");
  Require(!ZORUndoHistory::IsBlocked(), "undo stays blocked");
}

std::string DescribeMeasures(const ZORDocument& document) {
  std::ostringstream lines;
  for (const ZORISpecObject_var& measure : ZORMeasureDocumentUtils::GetMeasures(&document)) {
    // The state is written as the number of its enumerator, so reordering the enumeration changes
    // this text.
    lines << NameOf(measure) << " in state " << static_cast<int>(StateOf(measure));
    for (const ZORIRhuParm_var& parameter : GetPublishedParameters(measure)) {
      lines << ' ' << parameter->Name() << '=' << parameter->Value();
    }
    lines << '\n';
  }
  return lines.str();
}
