/*
 * Holds the open document through its editor and carries out what a user or a script asks of it.
 * Requests run inside ZORUserInput::Perform, and the methods check first that a document is open
 * or that no command is running. Update, Move, SetHidden and Delete go through Change, which wraps
 * them in one titled transaction and afterwards drops picks that the change has made stale. Show
 * replaces the editor and is also how the destructor closes everything. What cannot be done is
 * thrown as a Refusal.
 */
#include "Workspace.h"

#include <map>
#include <utility>

#include "Refusal.h"
#include "ZORCommandHeader.h"
#include "ZORDlgDialog.h"
#include "ZORError.h"
#include "ZOREvents.h"
#include "ZORISiInfos.h"
#include "ZORIVisProperties.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORModelPart.h"
#include "ZORModelProduct.h"
#include "ZORPlot.h"
#include "ZORUndoHistory.h"
#include "ZORUserInput.h"
#include "ZORViewer.h"
#include "ZORXSO.h"

namespace {

const std::map<std::string_view, std::string_view> kCommandClasses = {
    {"between", "ZORSiLaMeasureBetwCmd"},
    {"item", "ZORSiLaMeasureEdgeCmd"},
    {"arcs", "ZORSiLaMeasureArcsCmd"},
    {"2d", "ZORSiLaMeasure2DCmd"}};

[[noreturn]] void Refuse(const std::string& reason) { throw Refusal(ExitStatus::NoResult, reason); }

ZORFrmEditor_var OpenEditor(ZORDocument& document) {
  if (document.GetType() != kPlotterDocumentType) return ZORFrmEditor::Open(&document);
  // A drawing gets a 2D viewer of its own; other documents take the one that Open provides.
  return ZORFrmEditor::Open(&document, MakeRef<ZOR2DViewer>());
}

// A dialog may outlive its command, but not the document that it works on.
void CloseDialogs() {
  const std::vector<ZORDlgDialog*> open = ZORDlgDialog::GetOpenDialogs();
  // The copy holds a counted reference to each dialog, so that one stays valid in the loop even if
  // closing another releases it.
  for (const auto& dialog : std::vector<ZORVar<ZORDlgDialog>>(open.begin(), open.end())) {
    dialog->Close();
  }
}

// A pick holds the place and the geometry that it met, and the next command would measure those.
void ForgetPicks(const ZORFrmEditor& editor) {
  for (ZORXSO* set :
       std::initializer_list<ZORXSO*>{editor.GetCSO(), editor.GetHSO(), editor.GetPSO()}) {
    // The elements are copied first, because RemoveElement changes the set that is being walked.
    // Paths that are not graphic picks, and so hold no place, stay selected.
    for (const ZORPathElement_var& path : std::vector(set->GetElements())) {
      if (ZORGraphicPathElement_var(path)) set->RemoveElement(path);
    }
  }
}

}  // namespace

Workspace::~Workspace() { Show(nullptr); }

// The order matters: the command ends while its editor is still there, then the dialogs close, and
// then the editor is exchanged. A null document leaves the workspace empty.
void Workspace::Show(const ZORDocument_var& document) {
  if (editor_) ZORUserInput::Perform([&] { editor_->EndCommand(); });
  ZORUserInput::Perform(CloseDialogs);
  ZORUserInput::Perform([&] {
    // The earlier editor lives until the end of this block, past the notice. Whoever receives the
    // notice already finds the new editor in place, while the old one still exists.
    const ZORFrmEditor_var earlier =
        std::exchange(editor_, document ? OpenEditor(*document) : nullptr);
    Dispatch(this, kDocumentChanged);
  });
}

ZORDocument& Workspace::GetDocument() const {
  RequireDocument();
  return *editor_->GetDocument();
}

void Workspace::Start(std::string_view command) {
  RequireDocument();
  const auto found = kCommandClasses.find(command);
  // An unknown word and a class without a header both give null, and so the same refusal.
  ZORCommandHeader* header =
      found != kCommandClasses.end() ? KEL_GetHeader(found->second) : nullptr;
  if (header == nullptr) {
    Refuse("there is no command '" + std::string(command) + "'; use between, item, arcs or 2d");
  }
  bool started = false;
  // The result is carried out of Perform, so that the refusal below is thrown after the input has
  // been handled.
  ZORUserInput::Perform([&] { started = header->StartCommand(); });
  if (started) return;
  const bool isDrawing = GetDocument().GetType() == kPlotterDocumentType;
  Refuse("the command '" + std::string(command) + "' cannot run on " +
         (isDrawing ? "a 2D drawing; use the 2d command" : "this document"));
}

void Workspace::Edit(const ZORBaseUnknown_var& measure) {
  RequireIdle();
  const ZORISiInfos_var infos = measure;
  ZORUserInput::Escape();
  // An object that is no measure gives a null here and starts nothing, which the test below turns
  // into a refusal.
  if (infos) ZORUserInput::Perform([&] { infos->EditMeasure(); });
  if (IsIdle()) Refuse("this cannot be edited as a measure");
}

// Also false when no document is open, so RequireIdle asks for the document first to give the
// right reason.
bool Workspace::IsIdle() const { return editor_ && editor_->GetRunningCommand() == nullptr; }

void Workspace::Save(const std::string& path) {
  RequireIdle();
  try {
    ZORUserInput::Perform([&] { GetDocument().Save(path); });
  } catch (const ZORError& error) {
    Refuse(error.what());
  }
}

// Returns the names of the measures that failed. A failure among them is no error here, and the
// update is still committed.
std::vector<std::string> Workspace::Update() {
  std::vector<std::string> failed;
  Change("Update", [&] {
    for (const auto& measure : ZORMeasureDocumentUtils::UpdateMeasures(&GetDocument()).failed) {
      failed.push_back(ZORIAlias_var(measure)->GetAlias());
    }
  });
  return failed;
}

void Workspace::Move(ZORModelProduct& instance, const ZORMathVector& shift) {
  if (GetDocument().GetRoot() == &instance) Refuse("the root cannot be moved; move an instance");
  Change("Move", [&] { instance.Translate(shift); });
}

void Workspace::SetHidden(const ZORBaseUnknown_var& object, bool hidden) {
  Change(hidden ? "Hide" : "Show", [&] {
    // A feature keeps its own hidden state; other objects get a show attribute. A refusal below
    // leaves Change before the commit.
    if (const ZORVar<ZORModelFeature> feature = object) return feature->SetHidden(hidden);
    const auto show = hidden ? ZORShowAttribute::Hidden : ZORShowAttribute::Shown;
    if (FAILED(SetShowAttribute(object, show))) Refuse("this cannot be hidden or shown");
  });
}

bool Workspace::CanDelete(const ZORBaseUnknown_var& object) const {
  if (ZORISiInfos_var(object)) return true;
  const ZORVar<ZORModelFeature> feature = object;
  // The root must stay, as the document is built on it, and a part is refused too.
  return feature && feature != GetDocument().GetRoot() && !ZORVar<ZORModelPart>(object);
}

void Workspace::Delete(const std::vector<ZORBaseUnknown_var>& objects) {
  // All objects are checked before the first is deleted, so a list with one bad entry changes
  // nothing.
  for (const ZORBaseUnknown_var& object : objects) {
    if (!CanDelete(object)) Refuse("only measures, instances, bodies and features can be deleted");
  }
  Change("Delete", [&] {
    // The sets are emptied first, so that they do not keep paths to objects that are about to go.
    editor_->GetCSO()->Empty();
    editor_->GetHSO()->Empty();
    editor_->GetPSO()->Empty();
    for (const ZORBaseUnknown_var& object : objects) {
      if (const ZORVar<ZORModelFeature> feature = object) {
        feature->Delete();
      } else {
        LifeCycleObject_var(object)->remove();
      }
    }
  });
}

void Workspace::Change(const std::string& title, const std::function<void()>& change) {
  RequireIdle();
  ZORUserInput::Perform([&] {
    const ZORFeature& root = *GetDocument().GetRoot();
    // The stamps before and after tell whether the model itself has changed. If they are equal,
    // the picks still fit the geometry and are kept.
    const ZORStamp before = root.GetDeepStamp(false);
    ZORTransaction transaction(GetDocument(), title);
    // If this throws, neither the commit nor the clearing of picks is reached.
    change();
    transaction.Commit();
    if (root.GetDeepStamp(false) != before) ForgetPicks(*editor_);
  });
}

void Workspace::RequireDocument() const {
  if (!editor_) Refuse("no document is open");
}

void Workspace::RequireIdle() const {
  RequireDocument();
  if (!IsIdle()) Refuse("a command is running; close its panel with OK or Cancel first");
}
