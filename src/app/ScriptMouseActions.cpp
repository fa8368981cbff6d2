// What a script does in the viewer.

#include "ScriptActions.h"
#include "Selection.h"
#include "Workspace.h"
#include "ZORApplicationFrame.h"
#include "ZORDlgMenu.h"
#include "ZORPlot.h"
#include "ZORUserInput.h"
#include "ZORViewer.h"

namespace {

// Parses the text and finds its element in the document. What is wrong with either step comes back
// through ReadArgument as a refusal of the script's line, whatever status it had before.
ZORPathElement_var ReadSelection(const Workspace& workspace, std::string_view text) {
  if (workspace.GetDocument().GetType() == kPlotterDocumentType)
    RefuseLine("a 2D drawing has no elements to select; use 'click X,Y,Z' on it instead");
  return ReadArgument([&] {
    const Selection selection = ParseSelection(text);
    if (selection.how)
      RefuseLine("a script's selection takes no HOW; the panel's input type decides");
    return ResolveSelection(workspace.GetDocument(), selection);
  });
}

// Going on after an ignored pick would give the next one its place, and measure the wrong pair.
void Pick(const Workspace& workspace, std::string_view text, ZORModifier modifier) {
  // Click tells whether the command took the element; a refusal here ends the script at this line.
  if (ZORUserInput::Click(*ReadSelection(workspace, text), modifier)) return;
  const std::string& prompt = ZORApplicationFrame::GetFrame()->GetPrompt();
  // The prompt is added when the frame has one, so that the message also says what the command is
  // waiting for.
  RefuseLine("the command does not take '" + std::string(text) + "' with the panel as it is set" +
             (prompt.empty() ? "" : "; it asks: " + prompt));
}

// Goes from model to screen through the present camera, so the same point gives another pixel
// after 'look'.
ZORMathPoint2D ReadPixel(const Workspace& workspace, std::string_view point) {
  return workspace.GetEditor()->GetViewer()->GetPixelFromModel(ReadPoint(point));
}

void Drag(const Workspace& workspace, std::string_view arguments) {
  const auto [from, to] = SplitFirstWord(arguments);
  // Both points are read before the drag begins. A bad end point thus refuses the line while no
  // drag is under way, and not between BeginDrag and EndDrag.
  const ZORMathPoint2D end = ReadPixel(workspace, to);
  if (!ZORUserInput::BeginDrag(ReadPixel(workspace, from))) {
    RefuseLine("nothing can be dragged at " + std::string(from));
  }
  ZORUserInput::DragTo(end);
  ZORUserInput::EndDrag();
}

// Z stays up on the screen, or Y when the camera looks along Z.
void Look(const Workspace& workspace, std::string_view direction) {
  const ZORMathVector sight = ReadPoint(direction).AsVector();
  ZORViewer* viewer = workspace.GetEditor()->GetViewer();
  // A zero vector gives no direction, and a viewer that is not a 3D one has no such camera to
  // turn.
  if (sight.IsZero() || viewer->As<ZOR3DViewer>() == nullptr) {
    RefuseLine("the camera cannot look along " + std::string(direction));
  }
  // The cross products below need an up vector that is not parallel to the sight, or they would
  // give zero.
  const ZORMathVector up = sight.IsParallel(ZORMathK) ? ZORMathJ : ZORMathK;
  // The double product is the part of 'up' that is square to the sight. For the sight (1,0,-1) and
  // Z up, the first product is (0,-1,0) and the second (1,0,1), which leans with the camera and
  // still points upwards.
  viewer->GetMain3DViewpoint().SetDirections(sight, sight.Cross(up).Cross(sight));
  viewer->Reframe();
}

void ChooseFromMenu(std::string_view name) {
  const ZORDlgContextualMenu* menu = ZORUserInput::OpenContextualMenu();
  // No menu at all and a menu without this item end in the same refusal.
  ZORDlgPushItem* item = menu ? menu->Find<ZORDlgPushItem>(name) : nullptr;
  if (!item) RefuseLine("the contextual menu offers no '" + std::string(name) + "' here");
  ZORUserInput::Perform([item] { item->Press(); });
}

}  // namespace

void AddMouseActions(ScriptPlayer& player, Workspace& workspace) {
  using Text = std::string_view;
  // Unlike 'try-pick', this goes through Pick and so checks the result of the click. Both refuse a
  // selection that cannot be read or resolved.
  player.AddAction("pick SELECTION", [&](Text text) { Pick(workspace, text, ZORModifier::None); });
  player.AddAction("ctrl-pick SELECTION",
                   [&](Text text) { Pick(workspace, text, ZORModifier::Control); });
  // Goes on when the command ignores the element, as a user may.
  player.AddAction("try-pick SELECTION",
                   [&](Text text) { ZORUserInput::Click(*ReadSelection(workspace, text)); });
  player.AddAction("hover SELECTION",
                   [&](Text text) { ZORUserInput::Hover(*ReadSelection(workspace, text)); });
  // These two aim at the pixels where the camera shows the points.
  player.AddAction("click X,Y,Z",
                   [&](Text point) { ZORUserInput::ClickAt(ReadPixel(workspace, point)); });
  player.AddAction("drag X,Y,Z X,Y,Z", [&](Text points) { Drag(workspace, points); });
  player.AddAction("look DX,DY,DZ", [&](Text direction) { Look(workspace, direction); });
  player.AddAction("menu NAME", ChooseFromMenu);
  player.AddAction("escape", [](Text) { ZORUserInput::Escape(); });
}
