// What a script does to the document, and what it prints of it.

#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "ModelFile.h"
#include "ScriptActions.h"
#include "Selection.h"
#include "Workspace.h"
#include "ZORApplicationFrame.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMathTransformation.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORModelProduct.h"
#include "ZORRecordingRender.h"
#include "ZORUserInput.h"

namespace {

using Json = nlohmann::ordered_json;

struct MessageKeys : ZORFrameObserver {
  void MessageShown(const ZORUserMessage& message) override { keys.push_back(message.key); }

  // Nothing here empties the list, so a later 'print' repeats the keys that an earlier one has
  // shown.
  std::vector<std::string> keys;
};

std::string NameOf(const ZORISpecObject_var& measure) { return ZORIAlias_var(measure)->GetAlias(); }

Json Describe(const ZORISpecObject_var& measure) {
  Json parameters = Json::object();
  for (const ZORIRhuParm_var& parameter : GetPublishedParameters(measure)) {
    // The name is the key, so of two parameters with the same name the later value stays.
    parameters[parameter->Name()] = parameter->Value();
  }
  return {{"name", NameOf(measure)},
          {"state", static_cast<int>(ZORKelMeasFeatServices::CheckMeasureUpdateState(measure))},
          {"parameters", std::move(parameters)},
          {"labels", GetDrawnTextLines(measure)}};
}

std::string DescribeMeasures(const ZORDocument& document, const MessageKeys& messages) {
  Json measures = Json::array();
  for (const auto& measure : ZORMeasureDocumentUtils::GetMeasures(&document)) {
    measures.push_back(Describe(measure));
  }
  const Json line = {{"measures", std::move(measures)}, {"messages", messages.keys}};
  // The indent of -1 keeps the whole object on one line. The replace handler puts a substitute
  // character for bytes that are not UTF-8, where the default would throw on such a name or label.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

// The shift is the last word, since the name of an instance may hold blanks.
void Move(Workspace& workspace, std::string_view arguments) {
  // 'A/My part 1,0,0' splits into the path 'A/My part' and the shift '1,0,0'. The shift itself
  // must hold no blanks: of '1, 0, 0' just the last '0' would reach ReadPoint, which refuses it.
  const std::size_t gap = arguments.find_last_of(" \t");
  if (gap == std::string_view::npos) RefuseLine("write 'move NAME/NAME DX,DY,DZ'");
  const ZORMathVector shift = ReadPoint(arguments.substr(gap + 1)).AsVector();
  const std::string_view path = Trimmed(arguments.substr(0, gap));
  // The lambda returns a pointer because its deduced return type would drop the reference and
  // yield a copy of the product. ReadArgument turns the BadInput refusal of FindInstance into a
  // refused line.
  ZORModelProduct& instance =
      *ReadArgument([&] { return &FindInstance(workspace.GetDocument(), path); });
  // Finite shifts may still add up to a place that no number can hold.
  if (!(ZORMathTransformation(shift) * instance.GetPlacement()).GetVector().IsFinite())
    RefuseLine("the move would take '" + std::string(path) + "' beyond any finite place");
  workspace.Move(instance, shift);
}

}  // namespace

// The first measure in document order that fits by number or by name wins. With the name '2', a
// first measure called '2' is found before the second measure is reached.
ZORISpecObject_var FindMeasure(const ZORDocument& document, std::string_view name,
                               const std::string& otherwise) {
  int number = 0;
  for (const auto& measure : ZORMeasureDocumentUtils::GetMeasures(&document)) {
    // A name that is no integer gives an empty optional, which equals no number. The count must go
    // up on each pass, so the increment stands in the first operand, which is evaluated every
    // time.
    if (ParseInteger(name) == ++number || NameOf(measure) == name) return measure;
  }
  if (!otherwise.empty()) RefuseLine(otherwise);
  RefuseLine("the document has no measure '" + std::string(name) + "'; 'print' lists them");
}

// The actions keep a reference to the workspace, so it must outlive the player. The printer is a
// parameter by value and is moved into its action, since a reference to it would dangle after the
// return.
void AddDocumentActions(ScriptPlayer& player, Workspace& workspace, ScriptPlayer::Printer print) {
  using Text = std::string_view;
  player.AddAction("start COMMAND", [&](Text command) { workspace.Start(command); });
  player.AddAction("edit MEASURE",
                   [&](Text name) { workspace.Edit(FindMeasure(workspace.GetDocument(), name)); });
  player.AddAction("undo", [](Text) {
    if (!ZORUserInput::Undo()) RefuseLine("nothing can be undone now");
  });
  player.AddAction("redo", [](Text) {
    if (!ZORUserInput::Redo()) RefuseLine("nothing can be redone now");
  });
  // A measure that fails shows it in its state, as in the window.
  player.AddAction("update", [&](Text) { workspace.Update(); });
  player.AddAction("move NAME/NAME DX,DY,DZ", [&](Text arguments) { Move(workspace, arguments); });
  using File = const std::string&;
  player.AddFileAction("save FILE", [&](Text, File file) { workspace.Save(file); });
  player.AddFileAction("export FILE", [&](Text, File file) { workspace.Export(file); });
  player.AddFileAction("import FILE", [&](Text, File file) { workspace.Import(file); });
  // The two words after the action's name tell the player to expect a measure before the file. The
  // other file actions here have one, and get an empty first argument.
  player.AddFileAction("export-measure MEASURE FILE", [&](Text measure, File file) {
    workspace.ExportMeasure(FindMeasure(workspace.GetDocument(), measure), file);
  });
  player.AddFileAction("import-measure FILE",
                       [&](Text, File file) { workspace.ImportMeasure(file); });
  // The model is opened before Show is entered, so a file that cannot be read leaves the present
  // document and its command as they are.
  player.AddFileAction("open FILE",
                       [&](Text, File file) { workspace.Show(OpenModel(file, ModelUse::Shown)); });
  // The shared pointer lets copies of this closure use one observer, so the collected keys stay
  // together.
  player.AddAction(
      "print", [&workspace, print = std::move(print), messages = std::make_shared<MessageKeys>()](
                   Text) { print(DescribeMeasures(workspace.GetDocument(), *messages)); });
}
