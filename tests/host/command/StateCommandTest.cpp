/*
 * Tests state commands through a single command class whose graph each test passes in as a
 * function. Simulated clicks, presses, undo and redo drive it, while its overrides and the test's
 * conditions and actions write words to one static log. Tests compare that log in order, together
 * with the prompt, which shows the name of the current state, and the position of a box that the
 * command moves. Starting a command clears the log, so it has to be read before the next start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MathChecks.h"
#include "ZORApplicationFrame.h"
#include "ZORCommandHeader.h"
#include "ZORDictionary.h"
#include "ZORDlgButtons.h"
#include "ZORError.h"
#include "ZORFrmEditor.h"
#include "ZORModelBuilder.h"
#include "ZORStateCommand.h"
#include "ZORUserInput.h"
#include "ZORViewer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Its graph is the test's.
class OpenCommand : public ZORStateCommand {
 public:
  using Graph = std::function<void(OpenCommand&)>;
  explicit OpenCommand(Graph graph) : ZORStateCommand("Open"), graph_(std::move(graph)) {}

  using ZORStateCommand::AddAgent;
  using ZORStateCommand::AddDialogState;
  using ZORStateCommand::AddTransition;
  using ZORStateCommand::ExecuteUndoAtEnd;
  using ZORStateCommand::IsLastModifiedAgentCondition;

  // Static, because undo and redo steps still write to it after their command has ended.
  static inline std::vector<std::string> log;

 private:
  // The graph is stored by the constructor and run here, when the base class asks for it.
  void BuildGraph() override { graph_(*this); }
  void Activate() override { log.emplace_back("activate"); }
  void Desactivate() override { log.emplace_back("desactivate"); }
  void Cancel() override { log.emplace_back("cancel"); }
  ZORCommandGlobalUndo GetGlobalUndo() override {
    return {[] { log.emplace_back("global undo"); }, [] { log.emplace_back("global redo"); }};
  }

  Graph graph_;
};

// The argument arrives as an untyped pointer, so whoever starts this command must pass the address
// of a `Graph` and nothing else. The graph is copied into the command, and the pointer need not
// outlive its creation.
const ZORFillDictionary kEntry("OpenCommand", [](void* graph) -> ZORCommand* {
  return new OpenCommand(*static_cast<OpenCommand::Graph*>(graph));
});

class StateCommand : public testing::Test {
 protected:
  StateCommand() : box(model.AddSolid("Box", shapes::Box({}, {10, 20, 30}))) {
    editor = ZORFrmEditor::Open(model.Document());
  }

  static void Start(OpenCommand::Graph graph) {
    ZORUserInput::Perform([&] { KEL_GetHeader("OpenCommand")->StartCommand(&graph); });
    // Drops "activate", and also what a command that was still running wrote when this one took
    // its place.
    OpenCommand::log.clear();
  }
  // The text is captured by value, since the function runs long after this call, at an undo or
  // redo.
  static std::function<void()> Note(const std::string& text) {
    return [text] { OpenCommand::log.push_back(text); };
  }
  // The word is logged whenever the condition is asked, whatever it answers, which shows how far
  // the evaluation went.
  static ZORStateCondition Answer(const std::string& text, bool answer) {
    return [text, answer] {
      OpenCommand::log.push_back(text);
      return answer;
    };
  }
  // Empties the log as it reads it, so each check sees only what came after the one before.
  static std::vector<std::string> TakeLog() { return std::exchange(OpenCommand::log, {}); }
  static std::string Prompt() { return ZORApplicationFrame::GetFrame()->GetPrompt(); }
  double BoxX() const { return box.instance->GetPosition().GetVector().x; }

  // A click moves the box and goes from "first" through "passing" to "last".
  void StartMovingCommand() {
    Start([&](OpenCommand& command) {
      ZORDialogState* first = command.AddDialogState("first");
      ZORDialogState* passing = command.AddDialogState("passing");
      auto* agent = command.AddAgent<ZORPathElementAgent>("Pick");
      first->AddDialogAgent(agent);
      // Captures the agent pointer by value: the action runs at the click, when the local
      // variables of the graph function are gone.
      const auto move = [this, agent] {
        box.instance->Translate({1, 0, 0});
        agent->InitializeAcquisition();
      };
      command.AddTransition(first, passing, IsOutputSetCondition(agent),
                            Action(move, Note("undo 1"), Note("redo 1")));
      // This condition always holds, so the step from "passing" follows at once, without further
      // input, and one click fires both actions.
      command.AddTransition(
          passing, command.AddDialogState("last"), [] { return true; },
          Action([] {}, Note("undo 2"), Note("redo 2")));
    });
    ZORUserInput::Click(*model.Face({5, 10, 30}));
  }

  // The order matters: the box is made by the model and must be initialised after it.
  ZORModelBuilder model;
  ZORBuiltShape box;
  ZORFrmEditor_var editor;
};

TEST_F(StateCommand, TriesTransitionsInOrderAndOnlyAsFarAsNeeded) {
  const auto button = MakeRef<ZORDlgPushButton>(nullptr, "Button");
  Start([&](OpenCommand& command) {
    ZORDialogState* first = command.AddDialogState("first");
    ZORDialogState* second = command.AddDialogState("second");
    auto* agent = command.AddAgent<ZORDialogAgent>("Button");
    agent->AcceptOnNotify(button, ZORDlgPushButton::GetActivateNotification());
    first->AddDialogAgent(agent);
    second->AddDialogAgent(agent);
    const ZORStateCondition pressed = command.IsLastModifiedAgentCondition(agent);
    // A condition that fails passes the turn to the next transition from the same state.
    command.AddTransition(first, first, AndCondition(pressed, Answer("refused", false)));
    // "a" already decides the alternative, so "b" is never asked and stays out of the log.
    command.AddTransition(first, second,
                          AndCondition(pressed, OrCondition(Answer("a", true), Answer("b", true))));
    // Not asked either, because the transition before it has fired.
    command.AddTransition(first, first, AndCondition(pressed, Answer("too late", true)));
    // The extra condition in braces can still hold the transition back: it is asked after the
    // press is recognised, and the command remains in "second".
    command.AddTransition(second, first, pressed, {Answer("vetoed", false)});
  });
  ZORUserInput::Perform([&] { button->Press(); });
  EXPECT_THAT(TakeLog(), ElementsAre("refused", "a"));
  ZORUserInput::Perform([&] { button->Press(); });
  EXPECT_THAT(TakeLog(), ElementsAre("vetoed"));
  EXPECT_EQ(Prompt(), "second");
}

TEST_F(StateCommand, TheIndicationGetsWhatNoPathAgentTakes) {
  ZORPathElementAgent* path = nullptr;
  ZORIndicationAgent* indication = nullptr;
  Start([&](OpenCommand& command) {
    ZORDialogState* state = command.AddDialogState("only");
    path = command.AddAgent<ZORPathElementAgent>("Part");
    path->SetElementType("MechanicalPart");
    indication = command.AddAgent<ZORIndicationAgent>("Point");
    // The plane is left at its default, and the indicated point is expected at z = 0.
    indication->SetMathPlane({});
    // The indication is added first and yet gets nothing over the box, so it is not the order of
    // adding that gives the path agent its precedence.
    state->AddDialogAgent(indication);
    state->AddDialogAgent(path);
  });
  const ZORViewer& viewer = *editor->GetViewer();
  ZORUserInput::HoverAt(viewer.GetPixelFromModel({5, 10, 30}));
  EXPECT_EQ(path->GetValuationState(), ZORValuationState::PreValuated);
  // The pixel lies on the top face, but the path ends at the part, the type that the agent asks
  // for.
  EXPECT_TRUE(IsSameObject(path->GetValue()->Leaf(), &box.part));
  EXPECT_EQ(indication->GetValuationState(), ZORValuationState::Empty);

  // With x = -4 the point lies beside the box, which starts at x = 0. No part is hit, and the
  // click falls to the indication, which also keeps the modifier.
  ZORUserInput::ClickAt(viewer.GetPixelFromModel({-4, 7, 0}), ZORModifier::Control);
  EXPECT_EQ(path->GetValue(), nullptr);
  EXPECT_TRUE(indication->IsOutputSet());
  EXPECT_EQ(indication->GetModifier(), ZORModifier::Control);
  EXPECT_TRUE(IsNear(InPlane(indication->GetValue()), {-4, 7, 0}));
}

TEST_F(StateCommand, AllThatOneClickFiresIsOneStepAndTheCommandAnother) {
  StartMovingCommand();
  EXPECT_EQ(Prompt(), "last");
  ASSERT_TRUE(ZORUserInput::Undo());
  EXPECT_EQ(Prompt(), "first");
  EXPECT_EQ(BoxX(), 0);
  // One undo took back both actions, so nothing is left to undo within the command.
  EXPECT_FALSE(editor->CanUndo());
  ASSERT_TRUE(ZORUserInput::Redo());
  EXPECT_EQ(Prompt(), "last");
  // Undo runs backwards through the two actions and redo forwards.
  EXPECT_THAT(TakeLog(), ElementsAre("undo 2", "undo 1", "redo 1", "redo 2"));

  ZORUserInput::Escape();
  EXPECT_EQ(BoxX(), 1);
  // After the command has ended its work is one step. The global undo answers for it, and the
  // notes of the single actions do not appear again.
  ZORUserInput::Undo();
  EXPECT_EQ(BoxX(), 0);
  ZORUserInput::Redo();
  EXPECT_THAT(TakeLog(), ElementsAre("desactivate", "cancel", "global undo", "global redo"));
}

TEST_F(StateCommand, UndoAtEndTakesBackThisCommandAlone) {
  StartMovingCommand();
  StartMovingCommand();
  EXPECT_EQ(BoxX(), 2);
  // A weak reference, so that the test can see below that the command is gone.
  const ZORWeak<OpenCommand> command = Query<OpenCommand>(editor->GetRunningCommand());
  ZORUserInput::Perform([&] {
    command->ExecuteUndoAtEnd();
    command->RequestDelayedDestruction();
    // Both requests wait: nothing is undone or destroyed until the surrounding input has been
    // dealt with.
    EXPECT_THAT(TakeLog(), IsEmpty());
  });
  EXPECT_THAT(TakeLog(), ElementsAre("cancel"));
  EXPECT_FALSE(command);
  // Each command moved the box by 1, so going from 2 to 1 leaves the first one's move in place.
  EXPECT_EQ(BoxX(), 1);
  EXPECT_FALSE(editor->CanRedo());
}

TEST_F(StateCommand, AGraphThatNeverRestsIsAnError) {
  const auto circle = [](OpenCommand& command) {
    ZORDialogState* state = command.AddDialogState("round");
    command.AddTransition(state, state, [] { return true; });
  };
  // The only state leads back to itself unconditionally. The error comes out of the start itself,
  // before any input.
  EXPECT_THROW(Start(circle), ZORError);
}

}  // namespace
