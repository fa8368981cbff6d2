/*
 * Ties a document to the window and viewer that show it, and holds the selection sets and the
 * running command. The editors stand in a list by last use, whose most recent living entry is the
 * current one. Making another editor current ends the command of the earlier one, and undo and
 * redo go to the document's history.
 */
#include "ZORFrmEditor.h"

#include <vector>

#include "RecentList.h"
#include "ZOR3DBagRep.h"
#include "ZORDlgMenu.h"
#include "ZORDocument.h"
#include "ZORFrmLayout.h"
#include "ZORStateCommand.h"
#include "ZORUndoHistory.h"
#include "ZORViewer.h"

namespace {

// Holds weak entries, so the list keeps no editor alive. The list itself is never destroyed and
// can be used until the process ends.
std::vector<ZORWeak<ZORFrmEditor>>& Editors() {
  static auto* const editors = new std::vector<ZORWeak<ZORFrmEditor>>;
  return *editors;
}

}  // namespace

ZORFrmEditor::ZORFrmEditor(ZORDocument* document, ZORViewer* viewer)
    : document_(document),
      window_(MakeRef<ZORFrmWindow>(viewer)),
      uiActivePath_(MakeRef<ZORPathElement>(document->GiveDocRoots())),
      highlighted_(MakeRef<ZORHSO>()),
      preselected_(MakeRef<ZORPSO>()),
      selected_(MakeRef<ZORCSO>()) {
  viewer->SetHighlightSets(highlighted_, preselected_);
  viewer->SetContextualMenu(MakeRef<ZORDlgContextualMenu>());
}

ZORFrmEditor_var ZORFrmEditor::Open(ZORDocument* document, ZORViewer* viewer) {
  ZORViewer_var shownIn = viewer;
  if (!shownIn) shownIn = MakeRef<ZORNavigation3DViewer>();
  auto editor = ZORFrmEditor_var::Adopt(new ZORFrmEditor(document, shownIn));
  editor->MakeCurrent();
  shownIn->AddRep(&document->GetSceneRep());
  // Comes after AddRep, so that the document's rep is there to be fitted into the view.
  shownIn->Reframe();
  return editor;
}

ZORFrmEditor* ZORFrmEditor::GetCurrentEditor() { return MostRecent(Editors()); }

ZORFrmEditor::~ZORFrmEditor() {
  EndCommand();
  // Destroys ended commands now, while the members of this editor still exist.
  ZORCommand::RunDelayedDestructions();
  if (const ZORFrmEditor* next = GetCurrentEditor()) {
    ZORFrmLayout::GetCurrentLayout()->SetCurrentWindow(next->window_);
  }
}

void ZORFrmEditor::MakeCurrent() {
  ZORFrmEditor* earlier = GetCurrentEditor();
  // Ended before the list changes, so the earlier editor is still the current one while its
  // command ends.
  if (earlier && earlier != this) earlier->EndCommand();
  MakeMostRecent(Editors(), this);
  ZORFrmLayout::GetCurrentLayout()->SetCurrentWindow(window_);
}

void ZORFrmEditor::SetUIActiveObject(const ZORPathElement& path) {
  // Builds a plain path from the elements; what a derived path holds besides them is not carried
  // over.
  uiActivePath_ = MakeRef<ZORPathElement>(path.Elements());
  Dispatch(this, UIACTIVEOBJECT_CHANGECOMPLETED);
}

void ZORFrmEditor::EndCommand() {
  // End clears command_, so this reference keeps the command alive until the call returns.
  if (const ZORVar<ZORStateCommand> command = command_.Get()) {
    command->Suspend();
    command->End();
  }
}

void ZORFrmEditor::SuspendCommand() {
  if (command_) command_->Suspend();
}

void ZORFrmEditor::ResumeCommand() {
  if (command_) command_->Resume();
}

bool ZORFrmEditor::Undo() { return FollowHistory(document_->GetHistory().Undo()); }

bool ZORFrmEditor::Redo() { return FollowHistory(document_->GetHistory().Redo()); }

bool ZORFrmEditor::CanUndo() const { return document_->GetHistory().CanUndo(); }

bool ZORFrmEditor::CanRedo() const { return document_->GetHistory().CanRedo(); }

bool ZORFrmEditor::FollowHistory(bool replayed) {
  // While a command runs the sets are left to it. They also stay when there was nothing to replay.
  if (replayed && !command_) {
    // What was selected may be gone.
    selected_->Empty();
    highlighted_->Empty();
    preselected_->Empty();
  }
  return replayed;
}
