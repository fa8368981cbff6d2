/*
 * Runs a command as a graph of dialogue states. An agent's input reaches Evaluate, which fires
 * transitions from the current state until none applies, and records the whole step as one entry
 * in the document's history. The phases lead from Start through Active and Suspended to Ended, and
 * transitions fire only while the command is active. All steps lie in one undo group, opened by
 * the constructor and closed by End.
 */
#include "ZORStateCommand.h"

#include <algorithm>

#include "PathPicking.h"
#include "ZORApplicationFrame.h"
#include "ZORDocument.h"
#include "ZORError.h"
#include "ZORFrmEditor.h"
#include "ZORMsgCatalog.h"
#include "ZORScope.h"
#include "ZORUndoHistory.h"
#include "ZORXSO.h"

namespace {

// No dialogue takes that many steps by itself; one that does runs in a circle.
constexpr std::size_t kMostTransitionsInAStep = 100;

}  // namespace

bool ZORDialogState::Holds(const ZORDialogAgent* agent) const {
  return std::find(agents_.begin(), agents_.end(), agent) != agents_.end();
}

void ZORDialogState::SetMessage(ZORUnicodeString message) {
  message_ = std::move(message);
  // A state that is not current keeps its text until EnterState shows it.
  if (command_->GetCurrentState() == this) ZORApplicationFrame::GetFrame()->SetPrompt(message_);
}

ZORStateCondition AndCondition(ZORStateCondition first, ZORStateCondition second) {
  // The second condition is not asked when the first fails.
  return [first = std::move(first), second = std::move(second)] { return first() && second(); };
}

ZORStateCondition OrCondition(ZORStateCondition first, ZORStateCondition second) {
  return [first = std::move(first), second = std::move(second)] { return first() || second(); };
}

ZORStateCondition NotCondition(ZORStateCondition condition) {
  return [condition = std::move(condition)] { return !condition(); };
}

ZORStateCondition IsOutputSetCondition(const ZORDialogAgent* agent) {
  // The condition keeps a bare pointer, so the agent has to live as long as the transition that
  // uses it.
  return [agent] { return agent->IsOutputSet(); };
}

ZORDiaAction Action(std::function<void()> run, std::function<void()> undo,
                    std::function<void()> redo) {
  // Wraps an action without a result as one that succeeds, since a false result would stop the
  // transition.
  const auto succeed = [run = std::move(run)] {
    run();
    return true;
  };
  return {succeed, std::move(undo), std::move(redo)};
}

ZORStateCommand::ZORStateCommand(std::string name)
    : ZORCommand(nullptr, std::move(name)), editor_(ZORFrmEditor::GetCurrentEditor()) {
  if (editor_) document_ = editor_->GetDocument();
  // Opened here, so what a derived constructor changes in the document is in the group too.
  if (document_) document_->GetHistory().BeginGroup();
}

ZORStateCommand::~ZORStateCommand() {
  // Only a command whose construction failed gets here without having ended.
  if (document_) document_->GetHistory().RollBackGroup();
}

ZORFrmEditor* ZORStateCommand::GetEditor() const { return editor_.Get(); }

ZORUnicodeString ZORStateCommand::GetTitle() const {
  return ZORMsgCatalog::BuildMessage(GetResourceFilename(), GetResourceClass() + ".Title", {},
                                     GetName());
}

void ZORStateCommand::Start() {
  if (IsDestructionRequested() || !editor_) return End();
  editor_->command_ = this;
  BuildGraph();
  ZORApplicationFrame::GetFrame()->AnnounceCommand(this);
  // The state added first is the one the command starts in.
  if (!states_.empty()) current_ = &states_.front();
  // Resume works only from this phase, so the first activation takes the same way as later ones.
  phase_ = Phase::Suspended;
  Resume();
  ConsumeCurrentSelection();
}

void ZORStateCommand::End() {
  // A second call finds Ended and returns, even when it comes from within Cancel.
  if (std::exchange(phase_, Phase::Ended) == Phase::Ended) return;
  RequestDelayedDestruction();
  Cancel();
  current_ = nullptr;
  CloseUndoGroup();
  // Another command may have taken the editor over; its prompt and announcement must stay.
  if (editor_ && editor_->command_.Get() != this) return;
  if (editor_) editor_->command_ = {};
  ZORApplicationFrame::GetFrame()->SetPrompt({});
  ZORApplicationFrame::GetFrame()->AnnounceCommand(nullptr);
}

void ZORStateCommand::CloseUndoGroup() {
  // Emptying document_ also keeps the destructor from rolling back a group that is closed.
  const ZORDocument_var document = std::exchange(document_, nullptr);
  if (!document) return;
  if (undoAtEnd_) {
    document->GetHistory().RollBackGroup();
    // The rollback used up the group, so a new one takes what AfterUndoAtEnd changes and is closed
    // below.
    document->GetHistory().BeginGroup();
    AfterUndoAtEnd();
  }
  const ZORCommandGlobalUndo global = GetGlobalUndo();
  ZORUndoActions actions;
  actions.afterUndo = global.undo;
  actions.afterRedo = global.redo;
  document->GetHistory().EndGroup(GetTitle(), std::move(actions));
}

void ZORStateCommand::Suspend() {
  if (phase_ != Phase::Active) return;
  phase_ = Phase::Suspended;
  Desactivate();
}

void ZORStateCommand::Resume() {
  if (phase_ != Phase::Suspended) return;
  phase_ = Phase::Active;
  Activate();
  // Enters the same state again, which brings back its prompt.
  EnterState(current_);
  SendNotification(ZORActivate);
  // Conditions that already hold fire now, without waiting for input.
  Evaluate();
}

bool ZORStateCommand::IsListening() const {
  return phase_ == Phase::Active && !IsDestructionRequested();
}

ZORDialogState* ZORStateCommand::AddDialogState(ZORUnicodeString message) {
  // Transitions and current_ keep this pointer, so states_ must leave its elements in place as it
  // grows. The same holds for transitions_, whose elements fired steps point to.
  return &states_.emplace_back(this, std::move(message));
}

void ZORStateCommand::AddTransition(ZORDialogState* from, ZORDialogState* to,
                                    ZORStateCondition condition, ZORDiaAction action) {
  transitions_.push_back({from, to, std::move(condition), std::move(action)});
}

ZORStateCondition ZORStateCommand::IsLastModifiedAgentCondition(const ZORDialogAgent* agent) const {
  return [this, agent] { return lastModified_ == agent; };
}

void ZORStateCommand::Evaluate(ZORDialogAgent* modified) {
  if (!IsListening() || !current_) return;
  // An undo action may move a control; what follows from that waits until the document is whole.
  if (evaluating_ || document_->GetHistory().IsReplaying()) {
    // RunStep takes these up in the order they came. An evaluation without an agent is not queued.
    if (modified) waiting_.push_back(modified);
    return;
  }
  // An action may end the command, which must still exist when the step returns.
  const ZORVar<ZORStateCommand> alive = this;
  const ScopedValue evaluating(evaluating_, true);
  RunStep(modified);
}

// What was done before an error stays done, since the command's own state cannot be taken back.
void ZORStateCommand::RunStep(ZORDialogAgent* modified) {
  // End empties document_, but the step it happens in still has to be committed.
  const ZORDocument_var document = document_;
  std::vector<const Transition*> fired;
  document->GetHistory().Begin();
  // Runs on an exception too, so each Begin gets its Commit. It reads `fired` only then, when the
  // list is complete.
  const ScopeExit commit([&] { document->GetHistory().Commit(GetTitle(), UndoActionsOf(fired)); });
  FireTransitions(modified, fired);
  while (!waiting_.empty()) {
    ZORDialogAgent* next = waiting_.front();
    waiting_.pop_front();
    FireTransitions(next, fired);
  }
}

void ZORStateCommand::FireTransitions(ZORDialogAgent* modified,
                                      std::vector<const Transition*>& fired) {
  const ScopedValue last(lastModified_, modified);
  while (const Transition* transition = FireFirstTransition()) {
    fired.push_back(transition);
    ++firedCount_;
    // The agent counts as last modified for one transition only; otherwise a condition on it could
    // fire again in the next state.
    lastModified_ = nullptr;
    // `fired` covers the whole step with its waiting agents: the 101st transition throws.
    if (fired.size() > kMostTransitionsInAStep) {
      throw ZORError("the command " + GetTitle() + " does not come to rest");
    }
  }
}

const ZORStateCommand::Transition* ZORStateCommand::FireFirstTransition() {
  // By index: a condition may add transitions.
  for (std::size_t i = 0; i < transitions_.size() && IsListening(); ++i) {
    const Transition& transition = transitions_[i];
    if (transition.from != current_ || !transition.condition()) continue;
    // An action that gives false keeps the state and ends the search; later transitions are not
    // tried.
    if (transition.action.run && !transition.action.run()) return nullptr;
    EnterState(transition.to);
    return &transition;
  }
  return nullptr;
}

ZORUndoActions ZORStateCommand::UndoActionsOf(const std::vector<const Transition*>& fired) {
  const auto isUndoable = [](const Transition* t) { return static_cast<bool>(t->action.undo); };
  ZORUndoActions actions;
  // Without an undo action the step gets no actions, and undoing it leaves the dialogue state
  // alone.
  if (std::none_of(fired.begin(), fired.end(), isUndoable)) return actions;
  // For A to B and B to C the undo actions run for the second transition first, and the command is
  // back in A. Redo goes forwards and ends in C. Both use this command, so they must not outlive
  // it.
  actions.beforeUndo = [this, fired] {
    for (auto transition = fired.rbegin(); transition != fired.rend(); ++transition) {
      if ((*transition)->action.undo) (*transition)->action.undo();
    }
    EnterState(fired.front()->from);
  };
  actions.beforeRedo = [this, fired] {
    for (const Transition* transition : fired) {
      if (transition->action.redo) transition->action.redo();
    }
    EnterState(fired.back()->to);
  };
  return actions;
}

void ZORStateCommand::EnterState(ZORDialogState* state) {
  current_ = state;
  if (state) ZORApplicationFrame::GetFrame()->SetPrompt(state->GetMessage());
}

void ZORStateCommand::ConsumeCurrentSelection() {
  if (selectionClients_.empty()) return;
  // Copied before the set is emptied, so the paths are not lost with it.
  const std::vector<ZORPathElement_var> selection = editor_->GetCSO()->GetElements();
  editor_->GetCSO()->Empty();
  for (const ZORPathElement_var& path : selection) {
    // Asked anew for each path, since the one before may have changed the state or ended the
    // command.
    if (!IsListening() || !current_) return;
    MakeCurrentPick(*editor_->GetViewer(), *path);
    for (ZORPathElementAgent* client : selectionClients_) {
      if (!current_->Holds(client)) continue;
      // The first client of the current state that takes the path gets it; the others are not
      // offered it.
      if (client->Offer(*path, ZORValuationState::Valuated, ZORModifier::None)) break;
    }
  }
}
