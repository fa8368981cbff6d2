// The states, agents and transitions of the between command.

#include "MeasureTrace.h"
#include "ZORSiLaMeasureBetwCmd.h"

// Both sides are created in full before any transition is added, because a side's transitions also
// lead to the other side: AddSecondStateTransitions reads OtherSide(side).firstState, which must
// already be set. The finished graph is a loop, from the reference to the target and back to the
// reference for the next measure.
void ZORSiLaMeasureBetwCmd::BuildGraph() {
  const ZORTraceScope trace(kMeasureTrace, ClassName(), "BuildGraph");
  // CreateStates attaches this agent to states of both sides, so it has to exist before either
  // call.
  indicationAgent_ = AddAgent<ZORIndicationAgent>("Indication");
  CreateStates(reference_);
  CreateStates(target_);
  CreateAxisState();
  for (const Side* side : {&reference_, &target_}) {
    for (ZORDialogState* state :
         {side->firstState, side->secondState, side->coordinateState, side->arcCentreState}) {
      AddTransitionsToAxisState(state);
    }
  }
  AddTransitionsFromAxisState(reference_.firstState);
  // An axis system that came with the measure to edit counts as chosen at the start.
  if (axis_.path) stateBeforeAxis_ = reference_.firstState;

  // A given reference needs no pick, so the command passes straight on to the target. The arc
  // centre state has the same way out, as the reference may be waiting there.
  for (ZORDialogState* state : {reference_.firstState, reference_.arcCentreState}) {
    AddTransition(state, target_.firstState, [this] { return IsAlreadyGiven(reference_); });
  }
  // For the target, IsAlreadyGiven holds only when a measure with a failed update still has its
  // stored selection. No pick has shown that element, so the action does.
  AddTransition(
      target_.firstState, target_.secondState, [this] { return IsAlreadyGiven(target_); },
      Action([this] { ShowElement(target_); }));
  for (Side* side : {&reference_, &target_}) {
    AddFirstStateTransitions(*side);
    AddArcCentreTransitions(*side);
    AddSecondStateTransitions(*side);
  }
  // ShowPrompt asks panel_ for the input type and writes to firstState, so the panel and the
  // states must both exist by now.
  ShowPrompt(reference_);
  Await(reference_);
}

void ZORSiLaMeasureBetwCmd::CreateStates(Side& side) {
  const auto addState = [&](const char* key) {
    return AddDialogState(CatalogText(kBetweenCatalog, side.key + key));
  };
  side.firstState = addState("AnyGeometryMsg");
  side.secondState = addState("SecondaryIntersectionMsg");
  side.coordinateState = addState("CoordinateMsg");
  side.arcCentreState = addState("3PtsStateId");

  side.firstAgent = AddAgent<ZORPathElementAgent>("Primary" + side.key + "Selection");
  side.secondAgent = AddAgent<ZORPathElementAgent>("Secondary" + side.key + "Selection");
  AddCSOClient(side.firstAgent);
  side.firstState->AddDialogAgent(side.firstAgent);
  // The first state and the arc centre state share one agent, so a pick in either arrives through
  // firstAgent. The coordinate state gets no agent here.
  side.arcCentreState->AddDialogAgent(side.firstAgent);
  side.secondState->AddDialogAgent(side.secondAgent);
  for (ZORDialogState* state : {side.firstState, side.secondState, side.arcCentreState}) {
    state->AddDialogAgent(indicationAgent_);
    AddFeedback(state, indicationAgent_, [this] { IndicationMoved(); });
  }
}

void ZORSiLaMeasureBetwCmd::AddFirstStateTransitions(Side& side) {
  // Without the test of coordinateEntryClosed, the condition would hold again on a return to the
  // first state for as long as the awaited type is Coordinate.
  AddTransition(side.firstState, side.coordinateState,
                AndCondition(Awaits(side, ZORMeasInputType::Coordinate),
                             [&side] { return !side.coordinateEntryClosed; }),
                Action([this, &side] {
                  UpdatePrompt(side);
                  ShowCoordinateDialog(side);
                }));
  AddTransition(side.firstState, side.secondState,
                AndCondition(IsOutputSetCondition(side.firstAgent),
                             [this, &side] { return CheckFirstPick(side); }),
                FirstPickAction(side));
  AddFeedback(side.firstState, side.firstAgent, [this, &side] { FirstElementPreselected(side); });
  AddTransition(
      side.firstState, side.secondState, [this, &side] { return IsSightAxisClick(side); },
      Action([this, &side] { CreateSightAxis(side); }));
}

void ZORSiLaMeasureBetwCmd::AddArcCentreTransitions(Side& side) {
  const ZORStateCondition byThreePoints = Awaits(side, ZORMeasInputType::CenterArc3Pts);
  AddTransition(side.firstState, side.arcCentreState, byThreePoints,
                Action([this] { ShowArcPointCursor(); }));
  // The way back is the exact opposite of the way in, so a change of input type halfway through
  // drops the points gathered so far.
  AddTransition(side.arcCentreState, side.firstState, NotCondition(byThreePoints),
                Action([this] { ForgetArcPoints(); }));
  AddTransition(
      side.arcCentreState, side.secondState, [this] { return IsArcComplete(); },
      Action([this, &side] { TakeArcCentre(side); }));
  // This transition leads back to its own state, which leaves room for further points until
  // IsArcComplete lets the side move on.
  AddTransition(side.arcCentreState, side.arcCentreState,
                AndCondition(IsLastModifiedAgentCondition(side.firstAgent),
                             [this, &side] { return ArcCenterPicked(side); }));
}

void ZORSiLaMeasureBetwCmd::AddSecondStateTransitions(Side& side) {
  const ZORStateCondition picked = AndCondition(IsOutputSetCondition(side.secondAgent),
                                                [this, &side] { return CheckSecondPick(side); });
  // A side that needs no second element passes through at once; otherwise a checked pick is
  // required. SecondPickAction runs in both cases.
  AddTransition(side.secondState, OtherSide(side).firstState,
                OrCondition([this, &side] { return !AwaitsSecondElement(side); }, picked),
                SecondPickAction(side));
  AddFeedback(side.secondState, side.secondAgent,
              [this, &side] { SecondElementPreselected(side); });
}

// The type is compared at each evaluation, so a change in the panel takes effect without
// rebuilding the graph. The side is captured by reference and must outlive the condition, as the
// members reference_ and target_ do.
ZORStateCondition ZORSiLaMeasureBetwCmd::Awaits(const Side& side, ZORMeasInputType type) const {
  return [this, &side, type] { return AwaitedInputType(side) == type; };
}

void ZORSiLaMeasureBetwCmd::ResetAgents() {
  for (const Side* side : {&reference_, &target_}) {
    side->firstAgent->InitializeAcquisition();
    side->secondAgent->InitializeAcquisition();
  }
  indicationAgent_->InitializeAcquisition();
}
