/*
 * Turns user input, given as pixels or as element paths, into values for the running command's
 * agents or into changes of the selection. Hovers and clicks share one route: the place becomes a
 * `Pointer`, and `Deliver` hands it to the listening command or, without one, to the editor's
 * sets. Nearly everything runs inside `Perform`, whose outermost call brings the host to rest
 * once, however deeply inputs nest. A drag spans several calls, linked by the remembered
 * manipulator.
 */
#include "ZORUserInput.h"

#include <utility>
#include <vector>

#include "PathPicking.h"
#include "ZOR3DManipulator.h"
#include "ZORApplicationFrame.h"
#include "ZORDlgMenu.h"
#include "ZORFrmEditor.h"
#include "ZORScope.h"
#include "ZORStateCommand.h"
#include "ZORViewer.h"
#include "ZORVisManager.h"

namespace {

bool inInput = false;
// Weak, so a manipulator that vanishes between two moves turns the rest of the drag into nothing.
ZORWeak<ZOR3DManipulator> dragged;

// Where the cursor is, and what lies under it: the best match first.
struct Pointer {
  ZORMathPoint2D pixel;
  std::vector<ZORPathElement_var> paths;
  // The viewer's pick for each path; empty when the path was given.
  std::vector<ZORPickPath> picks;
};

// Returns a counted reference, since a command may end during the input and `ClickMouse` still
// reads its count afterwards. A suspended command gives null too.
ZORVar<ZORStateCommand> ListeningCommand() {
  const ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  ZORStateCommand* command = editor ? editor->GetRunningCommand() : nullptr;
  return command && command->IsListening() ? command : nullptr;
}

// The editor is looked up afresh, as the input may have changed which one is current. Observers
// are told last, when destructions and drawing are done.
void ComeToRest() {
  ZORCommand::RunDelayedDestructions();
  if (const ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor()) editor->GetViewer()->Draw();
  ZORApplicationFrame::GetFrame()->AnnounceInputFinished();
}

// Holds a reference to the editor until the input is over, even if the action gives it up
// elsewhere. Without a current editor nothing runs, and no end of input is announced.
void PerformInEditor(const std::function<void(ZORFrmEditor&)>& action) {
  if (const ZORFrmEditor_var editor = ZORFrmEditor::GetCurrentEditor()) {
    ZORUserInput::Perform([&] { action(*editor); });
  }
}

Pointer PointAt(ZORViewer& viewer, const ZORMathPoint2D& pixel) {
  viewer.SetMousePosition(pixel);
  Pointer pointer{pixel, {}, {}};
  for (const ZORPickPath& pick : viewer.PickAtMouse()) {
    // Both lists grow together, so index i means the same hit in each. Of three picks whose second
    // cannot be decoded, the third lands at index 1 in both.
    if (const auto path = ZORVisManager::GetVisManager().DecodePick(pick)) {
      pointer.paths.emplace_back(path);
      pointer.picks.push_back(pick);
    }
  }
  return pointer;
}

Pointer PointAt(ZORViewer& viewer, const ZORPathElement& path) {
  const ZORMathPoint point = MakeCurrentPick(viewer, path);
  return {viewer.GetPixelFromModel(point), {path.Clone()}, {}};
}

bool OfferPaths(ZORPathElementAgent& agent, ZORViewer& viewer, const Pointer& pointer,
                ZORValuationState state, ZORModifier modifier) {
  for (std::size_t i = 0; i < pointer.paths.size(); ++i) {
    // Chosen before the offer, because taking the path may already run command code that looks at
    // the current pick.
    if (!pointer.picks.empty()) viewer.ChoosePick(pointer.picks[i]);
    if (agent.Offer(*pointer.paths[i], state, modifier)) return true;
  }
  // No path suited the agent, so a value left from hovering is dropped; a clicked one stays.
  if (agent.GetValuationState() == ZORValuationState::PreValuated) agent.InitializeAcquisition();
  return false;
}

bool OfferPoint(ZORIndicationAgent& agent, ZORViewer& viewer, const Pointer& pointer,
                ZORValuationState state, ZORModifier modifier) {
  const ZOR3DViewpoint& view = viewer.GetMain3DViewpoint();
  // The plane through the view's target and parallel to the screen, for agents that have no plane
  // of their own.
  const ZORMathPlane screen(view.GetTarget(), view.GetRightDirection(), view.GetUpDirection());
  const ZORRay ray = viewer.GetRayFromPixel(pointer.pixel);
  return agent.Offer(ZORMathLine(ray.origin, ray.direction), screen, state, modifier);
}

void GiveToAgents(const ZORDialogState& current, ZORViewer& viewer, const Pointer& pointer,
                  ZORValuationState state, ZORModifier modifier) {
  // A copy: the agent that takes the input may have more added to the state.
  const std::vector<ZORDialogAgent*> agents(current.GetAgents().begin(), current.GetAgents().end());
  // Path agents go first wherever they stand in the state: an indication agent listed before them
  // gets the point only if each of them declines.
  for (ZORDialogAgent* agent : agents) {
    auto* pathAgent = dynamic_cast<ZORPathElementAgent*>(agent);
    if (pathAgent && OfferPaths(*pathAgent, viewer, pointer, state, modifier)) return;
  }
  for (ZORDialogAgent* agent : agents) {
    auto* indication = dynamic_cast<ZORIndicationAgent*>(agent);
    if (indication && OfferPoint(*indication, viewer, pointer, state, modifier)) return;
  }
}

void EmptySelection(ZORFrmEditor& editor) {
  editor.GetCSO()->Empty();
  editor.GetHSO()->Empty();
}

// Without a modifier the path replaces the selection, so clicking the sole selected element leaves
// it selected. With one, the path is toggled. A click on nothing empties the selection only when
// no modifier is held.
void Select(ZORFrmEditor& editor, const ZORPathElement_var& path, ZORModifier modifier) {
  if (modifier == ZORModifier::None) EmptySelection(editor);
  if (!path) return;
  if (editor.GetCSO()->IsMember(path)) {
    editor.GetCSO()->RemoveElement(path);
    editor.GetHSO()->RemoveElement(path);
  } else {
    editor.GetCSO()->AddElement(path);
    editor.GetHSO()->AddElement(path);
  }
}

void Deliver(ZORFrmEditor& editor, const Pointer& pointer, ZORValuationState state,
             ZORModifier modifier) {
  if (const auto command = ListeningCommand()) {
    if (const ZORDialogState* current = command->GetCurrentState()) {
      GiveToAgents(*current, *editor.GetViewer(), pointer, state, modifier);
    }
    // A listening command keeps the input to itself even when no agent takes it, so the selection
    // stays as it was.
    return;
  }
  const ZORPathElement_var path = pointer.paths.empty() ? nullptr : pointer.paths.front();
  editor.GetPSO()->Empty();
  if (state == ZORValuationState::Valuated) {
    Select(editor, path, modifier);
  } else {
    editor.GetPSO()->AddElement(path);
  }
}

template <class Place>
void MoveMouse(const Place& place) {
  PerformInEditor([&](ZORFrmEditor& editor) {
    Deliver(editor, PointAt(*editor.GetViewer(), place), ZORValuationState::PreValuated,
            ZORModifier::None);
  });
}

// A click is a hover followed by a pick at the same `Pointer`. `Deliver` looks up the command and
// its state each time, so if the hover fires a transition, the pick goes to the new state's
// agents.
template <class Place>
bool ClickMouse(const Place& place, ZORModifier modifier) {
  const auto command = ListeningCommand();
  const std::size_t fired = command ? command->GetFiredCount() : 0;
  PerformInEditor([&](ZORFrmEditor& editor) {
    const Pointer pointer = PointAt(*editor.GetViewer(), place);
    Deliver(editor, pointer, ZORValuationState::PreValuated, modifier);
    Deliver(editor, pointer, ZORValuationState::Valuated, modifier);
  });
  // Transitions fired by the hover or by the closing `Evaluate` count as well. A count of 4 before
  // and after means the click was ignored; without a listening command the answer is true.
  return !command || command->GetFiredCount() != fired;
}

}  // namespace

void ZORUserInput::Perform(const std::function<void()>& action) {
  // A nested call runs just its action; evaluating and coming to rest are left to the outermost
  // one.
  if (inInput) return action();
  try {
    const ScopedValue performing(inInput, true);
    action();
    // What the action changed in a panel may let a transition fire that waits for no agent.
    if (const auto command = ListeningCommand()) command->Evaluate();
  } catch (...) {
    ComeToRest();
    throw;
  }
  // Stands outside the `try`, so an exception thrown in here does not bring the host to rest a
  // second time.
  ComeToRest();
}

void ZORUserInput::HoverAt(const ZORMathPoint2D& pixel) { MoveMouse(pixel); }

void ZORUserInput::ClickAt(const ZORMathPoint2D& pixel, ZORModifier modifier) {
  ClickMouse(pixel, modifier);
}

void ZORUserInput::Hover(const ZORPathElement& path) { MoveMouse(path); }

bool ZORUserInput::Click(const ZORPathElement& path, ZORModifier modifier) {
  return ClickMouse(path, modifier);
}

bool ZORUserInput::BeginDrag(const ZORMathPoint2D& pixel) {
  // Forgets an earlier drag first, so the result is false when no manipulator lies at the pixel or
  // no editor is current.
  dragged = {};
  PerformInEditor([&](ZORFrmEditor& editor) {
    if (const auto manipulator = editor.GetViewer()->FindManipulator(pixel)) {
      dragged = manipulator;
      manipulator->BeginDrag(editor.GetViewer()->GetRayFromPixel(pixel));
    }
  });
  return static_cast<bool>(dragged);
}

void ZORUserInput::DragTo(const ZORMathPoint2D& pixel) {
  PerformInEditor([&](ZORFrmEditor& editor) {
    if (const ZOR3DManipulator_var manipulator = dragged.Get()) {
      manipulator->Drag(editor.GetViewer()->GetRayFromPixel(pixel));
    }
  });
}

void ZORUserInput::EndDrag() {
  // Cleared before the manipulator is told, so a second `EndDrag` finds nothing to end. It calls
  // `Perform` directly and thus works without a current editor.
  if (const ZOR3DManipulator_var manipulator = std::exchange(dragged, {}).Get()) {
    Perform([&] { manipulator->EndDrag(); });
  }
}

ZORDlgContextualMenu* ZORUserInput::OpenContextualMenu() {
  ZORDlgContextualMenu* menu = nullptr;
  PerformInEditor([&](ZORFrmEditor& editor) {
    menu = Query<ZORDlgContextualMenu>(editor.GetViewer()->GetContextualMenu());
    if (!menu) return;
    // Emptied before the dispatch, so entries from an earlier opening don't pile up; whatever
    // answers `ZORContext` fills it anew. If it stays empty, the caller gets null.
    menu->Clear();
    Dispatch(editor.GetViewer(), ZORContext);
  });
  return menu && !menu->GetChildren().empty() ? menu : nullptr;
}

void ZORUserInput::Escape() {
  PerformInEditor([](ZORFrmEditor& editor) {
    // Asks for the running command and not the listening one, so a suspended command is ended as
    // well.
    if (editor.GetRunningCommand()) {
      editor.EndCommand();
    } else {
      EmptySelection(editor);
    }
  });
}

bool ZORUserInput::Undo() {
  bool undone = false;
  PerformInEditor([&](ZORFrmEditor& editor) { undone = editor.Undo(); });
  return undone;
}

bool ZORUserInput::Redo() {
  bool redone = false;
  PerformInEditor([&](ZORFrmEditor& editor) { redone = editor.Redo(); });
  return redone;
}
