/*
 * Drives the application as a user who acts at random, to see whether any sequence of actions
 * breaks it. Each call of Act performs one logged action: it draws member functions from one of
 * two weighted lots until one of them calls Note, then passes the audit what that action was
 * entitled to remove. An action that finds nothing to work on returns before Note, which makes Act
 * draw again. Picks, drags, menus and dialogs go through ZORUserInput, while other changes go to
 * the workspace directly or as script lines. A Refusal counts as a normal answer and is logged,
 * whereas a std::logic_error leaves Act.
 */
#include "RandomUser.h"

#include <ostream>
#include <sstream>
#include <stdexcept>

#include "ModelFile.h"
#include "RandomUserModels.h"
#include "Refusal.h"
#include "ScriptPlayer.h"
#include "TestEnvironment.h"
#include "ZORApplicationFrame.h"
#include "ZORDlgDialog.h"
#include "ZORDlgEditor.h"
#include "ZORDlgLists.h"
#include "ZORDlgMenu.h"
#include "ZORFeatureTree.h"
#include "ZORIVisProperties.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORModelBuilder.h"
#include "ZORModelProduct.h"
#include "ZORPlot.h"
#include "ZORRecordingRender.h"
#include "ZORUserInput.h"
#include "ZORViewer.h"

namespace {

// More measures find no more faults, and each is measured again after every change.
constexpr std::size_t kMostMeasures = 5;

constexpr char kExchangeFile[] = "exchange.xml";
// Ordinary numbers stand beside a value with a unit, very large and very small ones, and texts
// that are no finite number, so that editors also meet input they may have to reject.
constexpr const char* kEntries[] = {"0",    "12.5", "-7", "30",  "3mm", "1e30",
                                    "1e-9", "",     "x",  "nan", "inf"};

std::string Text(const ZORMathVector& vector) {
  std::ostringstream text;
  text << vector.x << ',' << vector.y << ',' << vector.z;
  return text.str();
}

std::string Text(const ZORMathPoint2D& pixel) { return Text(ZORMathVector(pixel.x, pixel.y, 0)); }

// Elements are joined in path order, each by its alias or, if it does not answer ZORIAlias, by its
// type name.
std::string Text(const ZORPathElement& path) {
  std::string text;
  for (const ZORBaseUnknown_var& element : path.Elements()) {
    const ZORIAlias_var named = element;
    text += '/' + (named ? named->GetAlias() : element->IsA());
  }
  return text;
}

// Walks the tree depth first and adds a line for each node ahead of the lines of its children. The
// path is cloned for every node because siblings share the one above them; appending to that one
// would leave each sibling with the earlier ones in its path.
void CollectLines(ZORFeatureTree& tree, const std::vector<ZORNavigNode_var>& nodes,
                  const ZORPathElement& above, std::vector<ZORPathElement_var>& lines) {
  for (const ZORNavigNode_var& node : nodes) {
    const ZORPathElement_var path = above.Clone();
    path->AddChildElement(node->GetObject());
    lines.push_back(path);
    CollectLines(tree, tree.GetChildren(*node), *path, lines);
  }
}

// Operate relies on this filter: it draws a line from any list it is given, so an empty list must
// not get through, and it takes whatever is no list, editor or check button for a push button.
bool TakesInput(ZORDialog& control) {
  if (const auto* editor = control.As<ZORDlgEditor>()) return !editor->IsReadOnly();
  if (const auto* list = control.As<ZORDlgList>()) return !list->GetLines().empty();
  return control.As<ZORDlgPushButton>() || control.As<ZORDlgCheckButton>();
}

// Descends into every child, even one that is unreachable or takes no input itself, since a mere
// container can hold controls that do.
void CollectControls(const ZORDialog& parent, std::vector<ZORDialog*>& controls) {
  for (const ZORDialog::Placement& child : parent.GetLayout()) {
    if (child.control->IsReachable() && TakesInput(*child.control)) {
      controls.push_back(child.control);
    }
    CollectControls(*child.control, controls);
  }
}

}  // namespace

// A weight is the number of entries the action gets in the lot for an idle workspace or for a
// running command; zero keeps it out of that lot. StartCommand and Escape have a weight in both
// and reach Note whenever they run, so the loop in Act cannot run out of actions that count.
const std::vector<RandomUser::Action> RandomUser::kActions = {
    {&RandomUser::PickElement, 4, 50},   {&RandomUser::PickInTree, 3, 10},
    {&RandomUser::PickAxisSystem, 0, 6}, {&RandomUser::PickPixel, 3, 20},
    {&RandomUser::ChooseFromMenu, 1, 8}, {&RandomUser::Drag, 2, 6},
    {&RandomUser::TurnCamera, 2, 3},     {&RandomUser::StartCommand, 8, 1},
    {&RandomUser::EditMeasure, 14, 0},   {&RandomUser::OperateControl, 3, 35},
    {&RandomUser::CheckKeep, 0, 10},     {&RandomUser::PressFootButton, 3, 16},
    {&RandomUser::Escape, 1, 1},         {&RandomUser::UndoOrRedo, 8, 10},
    {&RandomUser::Move, 8, 0},           {&RandomUser::HideOrShow, 5, 0},
    {&RandomUser::Reshape, 6, 0},        {&RandomUser::DeleteMeasure, 8, 0},
    {&RandomUser::DeleteFeature, 2, 0},  {&RandomUser::Update, 10, 0},
    {&RandomUser::SaveAndOpen, 3, 0},    {&RandomUser::Close, 1, 1},
    {&RandomUser::Export, 3, 0},         {&RandomUser::ExportMeasure, 2, 0},
    {&RandomUser::Import, 4, 0},
};

// Each user has habits of their own, so that rare sequences are common in some round.
RandomUser::RandomUser(unsigned seed, std::ostream& log) : dice_(seed), log_(log) {
  for (const Action& action : kActions) {
    // A favoured action gets five times its entries in both lots. PickElement, with weights 4 and
    // 50, then fills 20 and 250 places instead of 4 and 50.
    const std::size_t liking = dice_.OneIn(4) ? 5 : 1;
    idleLots_.insert(idleLots_.end(), liking * action.idleWeight, action.run);
    commandLots_.insert(commandLots_.end(), liking * action.commandWeight, action.run);
  }
}

void RandomUser::Act() {
  // Note raises actionCount_, so comparing with this value tells whether an action has really been
  // taken. Opening a document counts too, and the loop below is then skipped.
  const int done = actionCount_;
  try {
    if (!workspace_.GetEditor()) OpenNew();
    while (actionCount_ == done)
      (this->*dice_.AnyOf(workspace_.IsIdle() ? idleLots_ : commandLots_))();
  } catch (const Refusal& refusal) {
    log_ << "  refused: " << refusal.what() << '\n';
  }
  // Reached after a refusal as well, so a refused action is audited like any other. The messages
  // are forgotten last, which keeps them from being logged again after the next action.
  ZORApplicationFrame& frame = *ZORApplicationFrame::GetFrame();
  for (const ZORUserMessage& message : frame.GetMessages()) log_ << "  " << message.key << '\n';
  audit_.CheckAfter(entitled_);
  frame.ForgetMessages();
}

// To be called before the action is carried out: the log then names the action even if it throws,
// and entitled_ is set by the time Act hands it to the audit.
void RandomUser::Note(const std::string& action, MayRemove entitled) {
  log_ << std::to_string(++actionCount_) + ' ' + action + '\n';
  entitled_ = entitled;
}

void RandomUser::PickElement() {
  if (const ZORPathElement_var element = AnyElement()) Pick(*element);
}

void RandomUser::PickInTree() {
  const auto lines = TreeLines(dice_.OneIn(4) ? "ZORBaseUnknown" : "ZORModelFeature");
  if (!lines.empty()) Pick(*dice_.AnyOf(lines));
}

void RandomUser::PickAxisSystem() {
  const auto lines = TreeLines("ZORAxisSystem");
  if (!lines.empty()) Pick(*dice_.AnyOf(lines));
}

void RandomUser::Pick(const ZORPathElement& path) {
  const std::string place = Text(path) + " at " + Text(PickPointOf(path).AsVector());
  // A hover is an action of its own and ends here, without a click.
  if (dice_.OneIn(6)) {
    Note("hover " + place);
    ZORUserInput::Hover(path);
    return;
  }
  const bool adds = dice_.OneIn(4);
  Note((adds ? "ctrl-pick " : "pick ") + place);
  ZORUserInput::Click(path, adds ? ZORModifier::Control : ZORModifier::None);
}

void RandomUser::PickPixel() {
  const ZORMathPoint2D pixel = AnyPixel();
  if (dice_.OneIn(4)) {
    Note("hover at pixel " + Text(pixel));
    ZORUserInput::HoverAt(pixel);
    return;
  }
  const bool adds = dice_.OneIn(4);
  Note((adds ? "ctrl-click at pixel " : "click at pixel ") + Text(pixel));
  ZORUserInput::ClickAt(pixel, adds ? ZORModifier::Control : ZORModifier::None);
}

void RandomUser::ChooseFromMenu() {
  const ZORPathElement_var element = AnyElement();
  if (!element) return;
  // Noted before the menu is opened, so the action counts even if the menu offers nothing or is
  // left without a choice.
  Note("open the menu on " + Text(*element) + " at " + Text(PickPointOf(*element).AsVector()));
  // OpenContextualMenu is given no element, so the hover has to come first to point at one.
  ZORUserInput::Hover(*element);
  std::vector<ZORDialog*> items;
  if (const auto* menu = ZORUserInput::OpenContextualMenu()) CollectControls(*menu, items);
  if (items.empty() || dice_.OneIn(5)) return;
  ZORDialog* item = dice_.AnyOf(items);
  log_ << "  choose " << item->GetName() << '\n';
  ZORUserInput::Perform([&] { item->As<ZORDlgPushButton>()->Press(); });
}

// The keys stay live while the button is held.
void RandomUser::Drag() {
  ZORRecordingRender picture;
  Viewer().Render(picture);
  // Places worth grabbing are the position of every text and one random point of each line drawn
  // outside the model layer. Taking one point per line keeps a line with many points from crowding
  // out the rest.
  std::vector<ZORMathPoint> handles;
  for (const auto& text : picture.texts) handles.push_back(text.point);
  for (const auto& line : picture.lines) {
    if (line.style.layer != ZORDrawLayer::Model && !line.points.empty())
      handles.push_back(dice_.AnyOf(line.points));
  }
  if (handles.empty()) return;
  const ZORMathPoint2D from = Viewer().GetPixelFromModel(dice_.AnyOf(handles));
  const ZORMathPoint2D to = AnyPixel();
  // Undoing in mid-drag is tried only while a command runs, and the action is then entitled to
  // remove what is the command's own.
  const bool undoes = !workspace_.IsIdle() && dice_.OneIn(8);
  Note("drag from pixel " + Text(from) + " to " + Text(to) + (undoes ? ", undoing meanwhile" : ""),
       undoes ? MayRemove::CommandsOwn : MayRemove::Unkept);
  // When nothing is grabbed at the pixel the action ends here, so an announced undo does not take
  // place either.
  if (!ZORUserInput::BeginDrag(from)) return;
  if (undoes) ZORUserInput::Undo();
  ZORUserInput::DragTo(to);
  ZORUserInput::EndDrag();
}

void RandomUser::TurnCamera() {
  const ZORMathVector sight = dice_.Vector(1);
  // The product is zero if the two vectors are parallel or one of them is zero, and no view can be
  // built from that; the action then returns unnoted and Act draws again.
  const ZORMathVector right = sight.Cross(dice_.Vector(1));
  if (right.IsZero() || Query<ZOR2DViewer>(&Viewer())) return;
  Note("look along " + Text(sight));
  // The second direction is made perpendicular to the sight. With sight 1,0,0 and a drawn vector
  // 1,1,0, right is 0,0,1 and right.Cross(sight) gives 0,1,0.
  Viewer().GetMain3DViewpoint().SetDirections(sight, right.Cross(sight));
  Viewer().Reframe();
  // Nothing reads this picture; rendering it exercises the drawing code under the new view.
  ZORRecordingRender picture;
  Viewer().Render(picture);
}

ZORPathElement_var RandomUser::AnyElement() {
  using enum ZORSelectionKind;
  // Repeated entries act as weights: of eight, three are edges, two vertices, two faces and one a
  // body. The search may find nothing, so callers test the result for null.
  constexpr ZORSelectionKind kKinds[] = {Vertex, Vertex, Edge, Edge, Edge, Face, Face, Body};
  const ZORSelectionKind kind = dice_.AnyOf(kKinds);
  return SelectNearest(workspace_.GetDocument(), kind, AnyPointInScene());
}

// Builds a fresh tree at each call, so the lines match the document as it is now. A line stays if
// its last element is of the given kind by class or answers it as an interface.
std::vector<ZORPathElement_var> RandomUser::TreeLines(const char* kind) const {
  ZORFeatureTree tree(workspace_.GetDocument());
  std::vector<ZORPathElement_var> lines;
  CollectLines(tree, tree.GetRoots(), ZORPathElement(), lines);
  std::erase_if(lines, [kind](const ZORPathElement_var& line) {
    return !line->Leaf()->IsAKindOf(kind) && !line->Leaf()->Answers(kind);
  });
  return lines;
}

ZORMathPoint RandomUser::AnyPointInScene() {
  constexpr int kSteps = 20;
  const ZORMathBox& box = Viewer().GetBox();
  // A step is one fortieth of the box, so twenty steps from the centre reach a side: a box 80 wide
  // has steps of 2, and 20 of them make 40, half the width. An empty box has no extent to divide.
  const ZORMathVector step = box.IsEmpty() ? ZORMathVector() : (box.high - box.low) / (2 * kSteps);
  const ZORMathVector steps = dice_.Vector(kSteps);
  return box.Centre() + ZORMathVector(step.x * steps.x, step.y * steps.y, step.z * steps.z);
}

ZORMathPoint2D RandomUser::AnyPixel() {
  // Half the draws aim at an element's pick point; the others, and those that find no element,
  // take any point of the scene.
  const ZORPathElement_var element = dice_.OneIn(2) ? AnyElement() : nullptr;
  return Viewer().GetPixelFromModel(element ? PickPointOf(*element) : AnyPointInScene());
}

void RandomUser::StartCommand() {
  constexpr const char* kCommands[] = {"between", "between", "between", "between", "item",
                                       "item",    "item",    "arcs",    "2d"};
  const bool isDrawing = workspace_.GetDocument().GetType() == kPlotterDocumentType;
  // In a drawing half the starts are "2d" outright, and the other half can still draw it as one of
  // nine entries, which makes five in nine altogether.
  const std::string command = isDrawing && dice_.OneIn(2) ? "2d" : dice_.AnyOf(kCommands);
  Note("start " + command, MayRemove::CommandsOwn);
  workspace_.Start(command);
}

void RandomUser::EditMeasure() {
  const auto lines = TreeLines("ZORISiInfos");
  if (lines.empty()) return;
  const ZORPathElement_var measure = dice_.AnyOf(lines);
  Note("edit " + Text(*measure));
  workspace_.Edit(measure->Leaf());
}

void RandomUser::OperateControl() {
  const auto dialogs = ZORDlgDialog::GetOpenDialogs();
  if (dialogs.empty()) return;
  std::vector<ZORDialog*> controls;
  // Half the time the last dialog in the list is used, otherwise any of them. If no usable control
  // is left, nothing is noted and Act draws again.
  CollectControls(dice_.OneIn(2) ? *dialogs.back() : *dice_.AnyOf(dialogs), controls);
  // Lists have the most to offer.
  if (dice_.OneIn(4)) std::erase_if(controls, [](auto* one) { return !Query<ZORDlgCombo>(one); });
  if (!controls.empty()) ZORUserInput::Perform([&] { Operate(*dice_.AnyOf(controls)); });
}

// Needs a control that has a parent and has passed TakesInput. Each branch notes what it will do
// before doing it.
void RandomUser::Operate(ZORDialog& control) {
  const std::string name = control.GetParent()->GetName() + '/' + control.GetName();
  if (auto* list = control.As<ZORDlgList>()) {
    // The first line is the one under which most picks are taken.
    const int line = dice_.OneIn(3) ? 0 : static_cast<int>(dice_.Below(list->GetLines().size()));
    Note("choose " + name + ' ' + list->GetLine(line));
    list->Choose(line);
  } else if (auto* editor = control.As<ZORDlgEditor>()) {
    const std::string entry = dice_.AnyOf(kEntries);
    Note("type " + name + ' ' + entry);
    editor->Type(entry);
  } else if (auto* check = control.As<ZORDlgCheckButton>()) {
    // A radio button is only ever checked, as it is cleared by choosing another; a plain check
    // button is flipped.
    const bool checks = check->GetKind() == ZORDlgKind::RadioButton || !check->IsChecked();
    Note((checks ? "check " : "uncheck ") + name);
    check->Check(checks);
  } else {
    Note("press " + name);
    control.As<ZORDlgPushButton>()->Press();
  }
}

// Checks the first reachable "KeepState" that is still unchecked and stops there. Operate flips it
// and writes the note, so without such a button the action does not count.
void RandomUser::CheckKeep() {
  for (const ZORDlgDialog* dialog : ZORDlgDialog::GetOpenDialogs()) {
    auto* keep = dialog->Find<ZORDlgCheckButton>("KeepState");
    if (keep && keep->IsReachable() && !keep->IsChecked()) {
      return ZORUserInput::Perform([&] { Operate(*keep); });
    }
  }
}

void RandomUser::PressFootButton() {
  const auto dialogs = ZORDlgDialog::GetOpenDialogs();
  if (dialogs.empty()) return;
  ZORDlgDialog& dialog = dice_.OneIn(6) ? *dice_.AnyOf(dialogs) : *dialogs.back();
  const auto buttons = dialog.GetButtons();
  if (buttons.empty() || dice_.OneIn(15)) {
    Note("close " + dialog.GetName(), MayRemove::CommandsOwn);
    return ZORUserInput::Perform([&] { dialog.Close(); });
  }
  // Two times in three the first button is taken, otherwise any, which may be the first again. An
  // insensitive one ends the attempt unnoted.
  const ZORDlgDialog::Button button = dice_.OneIn(3) ? dice_.AnyOf(buttons) : buttons.front();
  if (!button.sensitive) return;
  // A panel with a single button keeps its work when it is closed.
  const bool cancels = button.which == ZORDlgButton::Cancel && buttons.size() > 1;
  Note("press " + button.title + " in " + dialog.GetName(),
       cancels ? MayRemove::CommandsOwn : MayRemove::Unkept);
  ZORUserInput::Perform([&] { dialog.Press(button.which); });
}

void RandomUser::Escape() {
  Note("escape", MayRemove::CommandsOwn);
  ZORUserInput::Escape();
}

void RandomUser::UndoOrRedo() {
  // The editor exists here because Act opens a document before it draws any action.
  const ZORFrmEditor& editor = *workspace_.GetEditor();
  const bool redoes = editor.CanRedo() && !dice_.OneIn(3);
  // With nothing to undo, an undo is still tried one time in ten, to see that it does no harm.
  if (!redoes && !editor.CanUndo() && !dice_.OneIn(10)) return;
  Note(redoes ? "redo" : "undo", workspace_.IsIdle() ? MayRemove::Any : MayRemove::CommandsOwn);
  const auto replay = redoes ? ZORUserInput::Redo : ZORUserInput::Undo;
  replay();
}

void RandomUser::Move() {
  const auto lines = TreeLines("ZORModelProduct");
  if (lines.empty()) return;
  const ZORPathElement_var line = dice_.AnyOf(lines);
  const ZORMathVector shift = dice_.Vector(10);
  Note("move " + Text(*line) + " by " + Text(shift));
  workspace_.Move(*line->Search<ZORModelProduct>(), shift);
}

// Instances and measures through the script's actions, other features as the window's menu does.
void RandomUser::HideOrShow() {
  auto lines = TreeLines(dice_.OneIn(4) ? "ZORISiInfos" : "ZORModelFeature");
  const bool hides = dice_.OneIn(3);
  // Hiding keeps only the lines that are shown, and showing only those that are not, so the action
  // always has something to change.
  std::erase_if(lines, [hides](const ZORPathElement_var& line) {
    return (GetShowAttribute(line->Leaf()) == ZORShowAttribute::Shown) != hides;
  });
  if (lines.empty()) return;
  const ZORPathElement_var line = dice_.AnyOf(lines);
  const std::string action = hides ? "hide " : "show ";
  if (const auto name = ScriptName(line->Leaf())) {
    Note(action + *name);
    return PlayLine(action + *name);
  }
  Note(action + Text(*line));
  workspace_.SetHidden(line->Leaf(), hides);
}

void RandomUser::Reshape() {
  const auto lines = TreeLines("ZORGeometricFeature");
  if (lines.empty()) return;
  const ZORPathElement_var line = dice_.AnyOf(lines);
  const auto feature = line->Search<ZORGeometricFeature>();
  Note("reshape " + Text(*line));
  workspace_.Change("Reshape",
                    [&] { feature->SetShape(Reshaped(feature->GetBodyResult(), dice_)); });
}

// One measure through the script's action, several as the window's menu deletes them.
void RandomUser::DeleteMeasure() {
  auto measures = ZORMeasureDocumentUtils::GetMeasures(&workspace_.GetDocument());
  if (measures.empty() || (measures.size() < kMostMeasures && !dice_.OneIn(4))) return;
  // Integer division makes this 1 below five measures: three give 1 + 0 * 1 = 1. Five give 1 + 1 *
  // 2 = 3, and random measures are then dropped from the list until three are left to delete.
  const std::size_t count = 1 + measures.size() / kMostMeasures * (measures.size() / 2);
  while (measures.size() > count) std::erase(measures, dice_.AnyOf(measures));
  if (count == 1) {
    // The measure comes from the same list that ScriptName searches, so there is always a number
    // to take.
    const std::string line = "delete " + ScriptName(measures.front()).value();
    Note(line, MayRemove::Any);
    return PlayLine(line);
  }
  Note("delete " + std::to_string(count) + " of the measures", MayRemove::Any);
  workspace_.Delete({measures.begin(), measures.end()});
}

void RandomUser::DeleteFeature() {
  const auto lines = TreeLines("ZORModelFeature");
  if (lines.empty()) return;
  const ZORPathElement_var line = dice_.AnyOf(lines);
  // Measures and instances have a script name and are deleted by a script line; anything else goes
  // straight to the workspace.
  if (const auto name = ScriptName(line->Leaf())) {
    Note("delete " + *name, MayRemove::Any);
    return PlayLine("delete " + *name);
  }
  Note("delete " + Text(*line));
  workspace_.Delete({line->Leaf()});
}

// A measure by its number, which no other measure shares, and an instance by its path below the
// root; nothing for the rest of the tree.
std::optional<std::string> RandomUser::ScriptName(const ZORBaseUnknown_var& object) const {
  const auto measures = ZORMeasureDocumentUtils::GetMeasures(&workspace_.GetDocument());
  for (std::size_t i = 0; i < measures.size(); ++i) {
    // Compares the implementations, since two handles to one object need not be equal. The number
    // is the position counted from 1, so it can change once a measure is deleted and should be
    // used at once.
    if (measures[i]->GetImpl() == object->GetImpl()) return std::to_string(i + 1);
  }
  const ZORVar<ZORModelProduct> instance = object;
  if (!instance || !instance->GetFatherProduct()) return std::nullopt;
  std::string path = instance->GetAlias();
  // Stops below the root, which has no father: an instance C inside B inside the root gives "B/C".
  // The root itself has been turned away above.
  for (ZORVar<ZORModelProduct> above = instance->GetFatherProduct();
       above && above->GetFatherProduct(); above = above->GetFatherProduct()) {
    path.insert(0, above->GetAlias() + '/');
  }
  return path;
}

void RandomUser::PlayLine(const std::string& line) {
  // A new player serves each line, and the text it reports is dropped.
  ScriptPlayer(workspace_, [](std::string_view) {}).Play(line);
}

void RandomUser::Update() {
  Note("update");
  // A feature that fails to update is only logged; it does not end the run.
  for (const std::string& name : workspace_.Update()) log_ << "  failed: " << name << '\n';
}

void RandomUser::SaveAndOpen() {
  const bool opens = dice_.OneIn(2);
  Note(opens ? "save and open" : "save", opens ? MayRemove::Any : MayRemove::Unkept);
  const std::string path = ScratchPath("saved.torrimex");
  // Describes the measures before and after as text. They must match even when the file is only
  // saved, because saving may not alter them.
  const std::string before = DescribeMeasures(workspace_.GetDocument());
  try {
    workspace_.Save(path);
    if (opens) Show(OpenModel(path));
  } catch (const Refusal& refusal) {
    // A refusal is no acceptable answer here. Act would merely log a Refusal, so it is rethrown as
    // a logic_error, which Act does not catch.
    throw std::logic_error(refusal.what());
  }
  const std::string after = DescribeMeasures(workspace_.GetDocument());
  if (after != before) throw std::logic_error("saved were\n" + before + "but now are\n" + after);
}

void RandomUser::Export() {
  Note("export");
  workspace_.Export(ScratchPath(kExchangeFile));
  // Recorded only once the export has succeeded, so Import never draws a file whose export was
  // refused. Repeated names stay in the list and are drawn more often.
  exported_.push_back(kExchangeFile);
}

void RandomUser::ExportMeasure() {
  const auto lines = TreeLines("ZORISiInfos");
  if (lines.empty()) return;
  const ZORPathElement_var line = dice_.AnyOf(lines);
  // Measures with the same word share one file name. Import tells the two formats apart by name
  // alone, so no word may yield kExchangeFile.
  const std::string file = std::string(Workspace::MeasureFileWord(line->Leaf())) + ".xml";
  Note("export " + Text(*line));
  workspace_.ExportMeasure(line->Leaf(), ScratchPath(file));
  exported_.push_back(file);
}

// The file may come from another document, or from an earlier state of this one.
void RandomUser::Import() {
  // The limit is tested before importing, so five measures still allow an import and the number
  // may end above it.
  if (exported_.empty() || TreeLines("ZORISiInfos").size() > kMostMeasures) return;
  const std::string file = dice_.AnyOf(exported_);
  Note("import " + file);
  if (file == kExchangeFile) return workspace_.Import(ScratchPath(file));
  workspace_.ImportMeasure(ScratchPath(file));
}

void RandomUser::Close() {
  if (!dice_.OneIn(3)) return;
  Note("close the document", MayRemove::Any);
  // Calls the workspace directly, because Show below would go on to reframe a viewer with no
  // document to show. Act opens a new document once it finds no editor.
  workspace_.Show(nullptr);
}

void RandomUser::OpenNew() {
  // Drawn before the note, which names the document's type.
  const ZORDocument_var document = AnyDocument(dice_);
  Note("open a new " + document->GetType(), MayRemove::Any);
  Show(document);
}

void RandomUser::Show(const ZORDocument_var& document) {
  workspace_.Show(document);
  Viewer().Reframe();
}
