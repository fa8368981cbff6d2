/*
 * Lists the parts of the current document in a dialog and reports the user's decision by an event.
 * The constructor collects the part paths before it builds the controls, because without a part
 * there is only a label and OK is disabled. The command running at that moment is suspended, and
 * destruction of the panel resumes it.
 */
#include "ZORQEPGeoCreationPanel.h"

#include <string>

#include "ZORApplicationFrame.h"
#include "ZORDlgFrame.h"
#include "ZORDlgLists.h"
#include "ZORDocument.h"
#include "ZORFrmEditor.h"
#include "ZORModelPart.h"
#include "ZORStateCommand.h"

namespace {

void CollectPartPaths(ZORModelFeature& feature, ZORPathElement& path,
                      std::vector<ZORPathElement_var>& parts) {
  path.AddChildElement(&feature);
  if (feature.As<ZORIPrtPart>() != nullptr) {
    // The recursion shares one path and keeps changing it, so each part found needs its own copy.
    parts.push_back(path.Clone());
  } else {
    for (ZORModelFeature* child : feature.GetPathChildren()) CollectPartPaths(*child, path, parts);
  }
  path.Truncate(path.GetSize() - 1);
}

// The instances below the root, such as "Tower.1/Pin.2"; the part's own name where there is none.
std::string NameOf(const ZORPathElement& partPath) {
  std::string name;
  // Skips the root at 0 and the part at the end: for root, Tower.1, Pin.2, part the size is 4, so
  // i takes 1 and 2. A root that is itself a part has size 1 and gets its own name.
  for (int i = 1; i < partPath.GetSize() - 1; ++i) {
    name += (i > 1 ? "/" : "") + ZORIAlias_var(partPath.At(i))->GetAlias();
  }
  return name.empty() ? ZORIAlias_var(partPath.Leaf())->GetAlias() : name;
}

}  // namespace

ZORQEPGeoCreationPanel::ZORQEPGeoCreationPanel()
    : ZORDlgDialog(ZORApplicationFrame::GetFrame()->GetMainWindow(), "GeoCreationPanel",
                   ZORDlgButtonSet::OKCancel) {
  if (ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor()) {
    ZORPathElement path;
    auto* root = Query<ZORModelFeature>(editor->GetDocument()->GetRoot());
    if (root != nullptr) CollectPartPaths(*root, path, parts_);
    suspended_ = editor->GetRunningCommand();
    editor->SuspendCommand();
  }
  Build();
  AddAnalyseNotificationCB(this, GetDiaOKNotification(),
                           [this](const ZOREvent&) { Finish(CREATE_GEOM); });
  OnCancelOrClose([this](const ZOREvent&) { Finish(CANCEL_GEOM); });
  SetVisibility(true);
}

void ZORQEPGeoCreationPanel::Build() {
  if (parts_.empty()) {
    Add<ZORDlgLabel>("NoPartLabel");
    SetButtonSensitivity(ZORDlgButton::OK, false);
    return;
  }
  SetOrientation(ZORDlgOrientation::Horizontal);
  Add<ZORDlgLabel>("PartLabel");
  partList_ = Add<ZORDlgCombo>("PartList");
  for (const ZORPathElement_var& part : parts_) partList_->AppendLine(NameOf(*part));
  partList_->SetSelect(0);
}

ZORPathElement_var ZORQEPGeoCreationPanel::GetPartPath() const {
  return partList_ != nullptr ? parts_[partList_->GetSelect()]->Clone() : nullptr;
}

void ZORQEPGeoCreationPanel::Finish(std::string_view event) {
  // The notification goes first, so a listener can still ask the panel for the chosen path.
  SendNotification(event);
  RequestDelayedDestruction();
}

void ZORQEPGeoCreationPanel::PrepareDestruction() {
  ZORFrmEditor* editor = suspended_ ? suspended_->GetEditor() : nullptr;
  // Another command may have taken over meanwhile, and resuming then would act on the wrong one.
  if (editor != nullptr && editor->GetRunningCommand() == suspended_.Get()) editor->ResumeCommand();
}
