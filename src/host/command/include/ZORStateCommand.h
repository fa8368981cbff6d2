#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ZORDialogAgent.h"
#include "ZORUnicodeString.h"

class ZORDocument;
class ZORFrmEditor;
struct ZORUndoActions;

// A step of a dialogue: its prompt, and the agents that listen meanwhile.
class ZORDialogState {
 public:
  ZORDialogState(ZORStateCommand* command, ZORUnicodeString message)
      : command_(command), message_(std::move(message)) {}

  void AddDialogAgent(ZORDialogAgent* agent) { agents_.push_back(agent); }
  const std::vector<ZORDialogAgent*>& GetAgents() const { return agents_; }
  bool Holds(const ZORDialogAgent* agent) const;

  // Also shown at once when this is the current state.
  void SetMessage(ZORUnicodeString message);
  const ZORUnicodeString& GetMessage() const { return message_; }

 private:
  ZORStateCommand* command_;
  ZORUnicodeString message_;
  std::vector<ZORDialogAgent*> agents_;
};

// Conditions may have side effects: each runs at most once in a pass, and only as far as needed.
using ZORStateCondition = std::function<bool()>;
ZORStateCondition AndCondition(ZORStateCondition first, ZORStateCondition second);
ZORStateCondition OrCondition(ZORStateCondition first, ZORStateCondition second);
ZORStateCondition NotCondition(ZORStateCondition condition);
ZORStateCondition IsOutputSetCondition(const ZORDialogAgent* agent);

// Each function may be empty.
struct ZORDiaAction {
  // False keeps the command in its state.
  std::function<bool()> run = {};
  // Called before the document is rolled back, or forward, by a step that holds the transition.
  std::function<void()> undo = {};
  std::function<void()> redo = {};
};

// An action that cannot fail.
ZORDiaAction Action(std::function<void()> run, std::function<void()> undo = {},
                    std::function<void()> redo = {});

// Called after the work of an ended command has been undone or redone. The command is gone by then.
struct ZORCommandGlobalUndo {
  void (*undo)() = nullptr;
  void (*redo)() = nullptr;
};

// A dialogue as a graph of states. After each input the transitions of the current state are tried
// in the order in which they were added; the first true one fires, and those of the new state are
// tried in turn. All that fires on one input is one step of undo.
//
// The maker's reference is given up by the delayed destruction, with which every command ends. A
// constructor that requests it refuses the start: then only `Cancel` is called.
class ZORStateCommand : public ZORCommand {
  ZOR_CLASS(ZORStateCommand, ZORCommand)
  // The command works in the editor that is current now.
  explicit ZORStateCommand(std::string name);
  ~ZORStateCommand() override;

  // Null when there was none, or when it has been closed.
  ZORFrmEditor* GetEditor() const;
  // Null before the start, and for a command without states.
  ZORDialogState* GetCurrentState() const { return current_; }

  // The catalog and the key of the command's title.
  virtual std::string GetResourceFilename() const { return {}; }
  virtual std::string GetResourceClass() const { return IsA(); }
  ZORUnicodeString GetTitle() const;

  // For `ZORFrmEditor`, `ZORCommandHeader` and `ZORUserInput`, which drive the command.
  void Start();
  void End();
  void Suspend();
  void Resume();
  // Started, not ended, and not suspended.
  bool IsListening() const;
  // Tries the transitions; `modified` is the agent that has just got a value, if any.
  void Evaluate(ZORDialogAgent* modified = nullptr);
  // How many transitions have fired. An input that leaves it unchanged was ignored.
  std::size_t GetFiredCount() const { return firedCount_; }

 protected:
  virtual void BuildGraph() = 0;
  virtual void Activate() {}
  virtual void Desactivate() {}
  // Called once, when the command ends for whatever reason.
  virtual void Cancel() {}
  virtual ZORCommandGlobalUndo GetGlobalUndo() { return {}; }

  // States and agents belong to the command. The first state added is the initial one.
  ZORDialogState* AddDialogState(ZORUnicodeString message);
  template <class Agent>
  Agent* AddAgent(std::string name) {
    const auto agent = MakeRef<Agent>(this, std::move(name));
    agents_.emplace_back(agent);
    return agent;
  }
  // May also be called while the command runs.
  void AddTransition(ZORDialogState* from, ZORDialogState* to, ZORStateCondition condition,
                     ZORDiaAction action = {});
  // True in the first pass after the agent got a value, by hovering too.
  ZORStateCondition IsLastModifiedAgentCondition(const ZORDialogAgent* agent) const;
  // At the start the elements of the current selection go, one each, to such agents as they listen.
  void AddCSOClient(ZORPathElementAgent* agent) { selectionClients_.push_back(agent); }

  // Has all that this command did to the document rolled back, once `Cancel` has returned.
  void ExecuteUndoAtEnd() { undoAtEnd_ = true; }
  // Called after that rollback. What it changes stays, as a step of its own.
  virtual void AfterUndoAtEnd() {}

  void PrepareDestruction() override { End(); }

 private:
  struct Transition {
    ZORDialogState* from;
    ZORDialogState* to;
    ZORStateCondition condition;
    ZORDiaAction action;
  };
  enum class Phase { Constructed, Active, Suspended, Ended };

  void RunStep(ZORDialogAgent* modified);
  void FireTransitions(ZORDialogAgent* modified, std::vector<const Transition*>& fired);
  ZORUndoActions UndoActionsOf(const std::vector<const Transition*>& fired);
  const Transition* FireFirstTransition();
  void EnterState(ZORDialogState* state);
  void ConsumeCurrentSelection();
  void CloseUndoGroup();

  ZORWeak<ZORFrmEditor> editor_;
  // Its history holds an open group from the construction to the end.
  ZORVar<ZORDocument> document_;
  std::deque<ZORDialogState> states_;
  std::vector<ZORVar<ZORDialogAgent>> agents_;
  std::deque<Transition> transitions_;
  std::vector<ZORPathElementAgent*> selectionClients_;
  ZORDialogState* current_ = nullptr;
  ZORDialogAgent* lastModified_ = nullptr;
  // Agents that got a value while the transitions were being tried.
  std::deque<ZORDialogAgent*> waiting_;
  std::size_t firedCount_ = 0;
  Phase phase_ = Phase::Constructed;
  bool evaluating_ = false;
  bool undoAtEnd_ = false;
};
