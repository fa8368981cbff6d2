#pragma once

#include <string_view>

#include "ZORFrmWindow.h"
#include "ZORPathElement.h"

class ZORCSO;
class ZORDocument;
class ZORHSO;
class ZORPSO;
class ZORStateCommand;

// Lets an editor say that it shows its hidden elements instead of the visible ones.
class ZORIHideShow : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIHideShow)
  // Nothing can be measured while this is false.
  virtual bool IsShowingVisibleSpace() const = 0;
};
using ZORIHideShow_var = ZORVar<ZORIHideShow>;

class ZORFrmEditor;
using ZORFrmEditor_var = ZORVar<ZORFrmEditor>;

// The editing of one document: its window, its selection sets, the one command that runs on it, and
// undo. Whoever opened it keeps it alive; it ends its command when it dies.
class ZORFrmEditor : public ZORIHideShow {
  ZOR_CLASS(ZORFrmEditor, ZORBaseUnknown)
  // Dispatched by the editor once `SetUIActiveObject` is through.
  static constexpr std::string_view UIACTIVEOBJECT_CHANGECOMPLETED = "UIActiveObjectChanged";

  // Shows the document in a new window and makes editor, window and viewer the current ones. The
  // document's root is UI-active. Without a viewer given, a 3D viewer is made.
  static ZORFrmEditor_var Open(ZORDocument* document, ZORViewer* viewer = nullptr);
  // The editor that was made current last and still exists, or null.
  static ZORFrmEditor* GetCurrentEditor();

  ~ZORFrmEditor() override;
  // Ends the command of the editor that was current.
  void MakeCurrent();

  ZORDocument* GetDocument() const { return document_; }
  ZORViewer* GetViewer() const { return window_->GetViewer(); }

  // A copy of the path from the document's root to the UI-active object.
  ZORPathElement_var GetUIActiveObject() const { return uiActivePath_->Clone(); }
  void SetUIActiveObject(const ZORPathElement& path);

  // What is highlighted, what lies under the cursor, and what is selected. Never null.
  ZORHSO* GetHSO() const { return highlighted_; }
  ZORPSO* GetPSO() const { return preselected_; }
  ZORCSO* GetCSO() const { return selected_; }

  bool IsShowingVisibleSpace() const override { return showsVisibleSpace_; }
  void ShowVisibleSpace(bool visible) { showsVisibleSpace_ = visible; }

  // Null between commands.
  ZORStateCommand* GetRunningCommand() const { return command_.Get(); }
  // Ends the running command, if any, at once; its memory goes with the delayed destructions.
  void EndCommand();
  // For a host panel that takes over the user's input for a while: `Desactivate`, then `Activate`.
  void SuspendCommand();
  void ResumeCommand();

  // While a command runs these step through its picks; otherwise through whole commands and other
  // changes of the document. False when there is no such step, or while undo is blocked.
  bool Undo();
  bool Redo();
  bool CanUndo() const;
  bool CanRedo() const;

 private:
  friend class ZORStateCommand;

  ZORFrmEditor(ZORDocument* document, ZORViewer* viewer);
  // Gives `replayed` back, after letting the selection follow the document.
  bool FollowHistory(bool replayed);

  ZORVar<ZORDocument> document_;
  ZORFrmWindow_var window_;
  ZORPathElement_var uiActivePath_;
  ZORVar<ZORHSO> highlighted_;
  ZORVar<ZORPSO> preselected_;
  ZORVar<ZORCSO> selected_;
  ZORWeak<ZORStateCommand> command_;
  bool showsVisibleSpace_ = true;
};
