// The menus of the main window, and what their lines do.

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QToolBar>
#include <algorithm>

#include "Icons.h"
#include "MainWindow.h"
#include "MessageBar.h"
#include "ModelFile.h"
#include "UserAction.h"
#include "ViewerWidget.h"
#include "ZORISiInfos.h"
#include "ZORIVisProperties.h"
#include "ZORModelProduct.h"
#include "ZORScope.h"
#include "ZORUserInput.h"
#include "ZORXSO.h"

namespace {

constexpr const char* kModelFiles =
    "Models (*.step *.stp *.STEP *.STP *.torrimex *.hpgl *.plt);;All files (*)";
constexpr const char* kDocumentSuffix = "torrimex";
constexpr const char* kXmlSuffix = "xml";
constexpr const char* kXmlFiles = "XML files (*.xml);;All files (*)";
constexpr double kLongestShift = 1e6;
constexpr int kShiftDecimals = 4;

bool Always() { return true; }

// Thrown through the reading when the user cancels it.
struct ReadingGivenUp {};

// Empty when the user gives up.
std::string AskForNewFile(QWidget* parent, const QString& title, const QString& suffix,
                          const QString& proposal = {}) {
  QFileDialog dialog(parent, title, {}, "*." + suffix);
  dialog.selectFile(proposal);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().front().toStdString() : "";
}

// Empty on Cancel, which the caller can tell from an accepted shift of zero. The fields and
// buttons pass to the dialog through its layout and are deleted with it.
std::optional<ZORMathVector> AskForShift(QWidget* parent, const std::string& instance) {
  QDialog dialog(parent);
  dialog.setWindowTitle("Move " + QString::fromStdString(instance));
  auto* form = new QFormLayout(&dialog);
  std::vector<QDoubleSpinBox*> fields;
  for (const char* axis : {"Along X", "Along Y", "Along Z"}) {
    auto* field = fields.emplace_back(new QDoubleSpinBox);
    field->setRange(-kLongestShift, kLongestShift);
    field->setDecimals(kShiftDecimals);
    field->setSuffix(" mm");
    form->addRow(axis, field);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return ZORMathVector(fields[0]->value(), fields[1]->value(), fields[2]->value());
}

// The element nearest to the leaf of the first selected path that answers `T`.
template <class T>
ZORVar<T> Selected(const Workspace& workspace) {
  // When the workspace is not idle the answer is null, so menu conditions built on this come out
  // false. An idle workspace must have an editor, since the next line uses it unchecked.
  if (!workspace.IsIdle()) return nullptr;
  const auto& paths = workspace.GetEditor()->GetCSO()->GetElements();
  return paths.empty() ? nullptr : paths.front()->Search<T>();
}

}  // namespace

// Turns a table of commands into a menu. Each action runs through `ReportingErrors`, so the
// functions behind the menu can throw without a handler of their own. The conditions are only
// stored here; `Refresh` evaluates them and enables or disables the actions.
QMenu* MainWindow::AddMenu(const char* title, const std::vector<Command>& commands) {
  QMenu* menu = menuBar()->addMenu(title);
  for (const Command& command : commands) {
    QAction* action = menu->addAction(IconNamed(command.icon), command.text,
                                      [run = command.run] { ReportingErrors(run); });
    // `iconText` drops the ampersand and the dots, so "&Open..." gives the object name "Open".
    action->setObjectName(action->iconText());
    action->setShortcut(command.shortcut);
    conditions_.emplace_back(action, command.enabled);
    if (command.inToolBar) toolBar_->addAction(action);
  }
  if (std::ranges::any_of(commands, &Command::inToolBar)) toolBar_->addSeparator();
  return menu;
}

// Returns a test to be run later, at each `Refresh`, not the present answer; hence the double call
// `HasDocument()()` where the answer is needed at once.
MainWindow::Condition MainWindow::HasDocument() const {
  return [this] { return workspace_.GetEditor() != nullptr; };
}

MainWindow::Condition MainWindow::IsIdle() const {
  return [this] { return workspace_.IsIdle(); };
}

std::vector<MainWindow::Command> MainWindow::FileCommands() {
  const auto closeDocument = [this] {
    if (MayCloseDocument()) workspace_.Show(nullptr);
  };
  // With no measure selected, `Selected` is null and goes to `MeasureFileWord` all the same. An
  // empty word disables the line.
  const auto measureFitsFile = [this] {
    return !Workspace::MeasureFileWord(Selected<ZORISiInfos>(workspace_)).empty();
  };
  return {
      {"&Open...", "I_Open", QKeySequence::Open, Always, [this] { AskAndOpen(); }, true},
      {"&Save", "I_Save", QKeySequence::Save, IsIdle(), [this] { Save(false); }, true},
      {"Save &as...", "", {"Ctrl+Shift+S"}, IsIdle(), [this] { Save(true); }},
      {"&Export measures...", "", {}, IsIdle(), [this] { AskAndExport(); }},
      {"&Import measures...", "", {}, IsIdle(), [this] { AskAndImport(); }},
      {"Export selected &measure...", "", {}, measureFitsFile, [this] { AskAndExportMeasure(); }},
      {"Import o&ne measure...", "", {}, IsIdle(), [this] { AskAndImportMeasure(); }},
      {"&Close", "", {"Ctrl+W"}, HasDocument(), closeDocument},
      {"&Quit", "", {"Ctrl+Q"}, Always, [this] { close(); }},
  };
}

std::vector<MainWindow::Command> MainWindow::EditCommands() {
  // Wraps a test of the editor for use as a condition. `HasDocument` comes first because the
  // editor is null without a document, and the test is then not called.
  const auto editorCan = [this](bool (ZORFrmEditor::*test)() const) {
    return [this, test] { return HasDocument()() && (workspace_.GetEditor()->*test)(); };
  };
  // Escape hangs on a document, not on an idle workspace, because it is there to end a command
  // that is running.
  return {
      {"&Undo", "I_Undo", {"Ctrl+Z"}, editorCan(&ZORFrmEditor::CanUndo), ZORUserInput::Undo, true},
      {"&Redo", "I_Redo", {"Ctrl+Y"}, editorCan(&ZORFrmEditor::CanRedo), ZORUserInput::Redo, true},
      {"U&pdate measures", "I_Update", {"Ctrl+U"}, IsIdle(), [this] { Update(); }, true},
      {"&End command", "", Qt::Key_Escape, HasDocument(), ZORUserInput::Escape},
  };
}

std::vector<MainWindow::Command> MainWindow::SelectionCommands() {
  const auto measure = [this] { return Selected<ZORISiInfos>(workspace_); };
  // The topmost product has no father, so only an instance below another product can be moved.
  const auto canMove = [this] {
    const auto instance = Selected<ZORModelProduct>(workspace_);
    return instance && instance->GetFatherProduct();
  };
  const auto canDelete = [this] {
    // `all_of` holds for an empty list, so that case is ruled out first. One object that cannot be
    // deleted disables the command for the whole selection.
    const auto objects = SelectedObjects();
    return !objects.empty() && std::ranges::all_of(objects, [this](const auto& one) {
      return workspace_.CanDelete(one);
    });
  };
  return {
      {"&Edit measure",
       "",
       {},
       [=] { return measure() != nullptr; },
       [=, this] { workspace_.Edit(measure()); }},
      {"&Hide or show",
       "",
       {"Ctrl+H"},
       [this] { return !SelectedObjects().empty(); },
       [this] { ToggleHidden(); }},
      {"&Move instance...", "", {"Ctrl+M"}, canMove, [this] { AskAndMove(); }},
      {"&Delete", "", QKeySequence::Delete, canDelete,
       [this] { workspace_.Delete(SelectedObjects()); }},
  };
}

std::vector<MainWindow::Command> MainWindow::ViewCommands() {
  // The inner lambda copies both vectors, since the references end with this call and the command
  // runs much later. The sight is the direction in which one looks, so Top passes minus K, with J
  // pointing up.
  const auto along = [this](const ZORMathVector& sight, const ZORMathVector& up) {
    return [=, this] { view_->LookAlong(sight, up); };
  };
  return {
      {"Fit &all", "I_FitAll", {"Ctrl+0"}, HasDocument(), [this] { view_->FitAll(); }, true},
      {"&Front", "", {"Ctrl+1"}, HasDocument(), along(ZORMathJ, ZORMathK)},
      {"&Right", "", {"Ctrl+2"}, HasDocument(), along(-ZORMathI, ZORMathK)},
      {"&Top", "", {"Ctrl+3"}, HasDocument(), along(-ZORMathK, ZORMathJ)},
      {"&Oblique", "", {"Ctrl+4"}, HasDocument(), along(ViewerWidget::kObliqueSight, ZORMathK)},
  };
}

std::vector<MainWindow::Command> MainWindow::MeasureCommands() {
  const auto start = [this](const char* command) {
    return [this, command] { workspace_.Start(command); };
  };
  return {
      {"Measure &between", "I_StartBetween", {"Ctrl+B"}, HasDocument(), start("between"), true},
      {"Measure &item", "I_StartItem", {"Ctrl+I"}, HasDocument(), start("item"), true},
      {"&Arc through three points", "I_StartArcs", {"Ctrl+R"}, HasDocument(), start("arcs"), true},
      {"&2D measure", "I_Start2D", {"Ctrl+D"}, HasDocument(), start("2d"), true},
  };
}

bool MainWindow::MayCloseDocument() {
  if (!HasDocument()() || !workspace_.GetDocument().IsModified()) return true;
  const auto answer = QMessageBox::question(
      this, "Unsaved changes",
      "The document has measures or changes that are not saved. Save them?",
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  // Discard gives true; Cancel, which also stands for closing the box, gives false, and the caller
  // goes no further.
  if (answer != QMessageBox::Save) return answer == QMessageBox::Discard;
  // Saving from the menu requires an idle workspace, but closing can be asked for during a
  // command, so the command is ended first. A false from `Save`, after a cancelled file dialog or
  // a failed write, keeps the document open.
  ZORUserInput::Perform([this] { workspace_.GetEditor()->EndCommand(); });
  return Save(false);
}

void MainWindow::AskAndOpen() {
  const QString path = QFileDialog::getOpenFileName(this, "Open a model", {}, kModelFiles);
  // The file is chosen first, so a user who gives up there is not asked about unsaved changes.
  if (!path.isEmpty() && MayCloseDocument()) Open(path.toStdString());
}

void MainWindow::Open(const std::string& path) {
  ReportingErrors([&] { Read(path, ProgressShown::AfterASecond); });
}

void MainWindow::Read(const std::string& path, ProgressShown shown) {
  const QString reading = "Reading " + QFileInfo(QString::fromStdString(path)).fileName();
  QProgressDialog progress(reading, "Cancel", 0, 0, this);
  progress.setWindowTitle(reading);
  progress.setWindowModality(Qt::WindowModal);
  view_->ShowPrompt(false);
  // Brings the prompt back on every way out, also when a `Refusal` passes through to the caller.
  const ScopeExit prompt([this] { view_->ShowPrompt(true); });
  // The dialog is modal, so of the user's input only its own reaches the window.
  const auto show = [&] {
    progress.show();
    QApplication::processEvents();
    // A click on Cancel is delivered by `processEvents`, so the test comes after it. During the
    // reading the exception leaves through `OpenModel` and is caught below, so `workspace_.Show`
    // is not reached.
    if (progress.wasCanceled()) throw ReadingGivenUp();
  };
  try {
    if (shown == ProgressShown::AtOnce) show();
    const ZORDocument_var document = OpenModel(path, [&](int seconds) {
      progress.setLabelText(QString("%1 (%2 s)").arg(reading).arg(seconds));
      show();
    });
    workspace_.Show(document);
  } catch (const ReadingGivenUp&) {
    // The reading's child process has ended, and the window shows what it showed before.
  }
}

bool MainWindow::Save(bool askForName) {
  std::string path = workspace_.GetDocument().GetPath();
  if (askForName || path.empty()) path = AskForNewFile(this, "Save the document", kDocumentSuffix);
  // False both when the user gave no name and when an error was reported; `MayCloseDocument`
  // relies on that.
  return !path.empty() && ReportingErrors([&] { workspace_.Save(path); });
}

void MainWindow::AskAndExport() {
  const std::string path = AskForNewFile(this, "Export the measures", kXmlSuffix);
  if (!path.empty()) workspace_.Export(path);
}

void MainWindow::AskAndImport() {
  const QString path = QFileDialog::getOpenFileName(this, "Import an exchange file", {}, kXmlFiles);
  if (!path.isEmpty()) workspace_.Import(path.toStdString());
}

void MainWindow::AskAndImportMeasure() {
  const QString path = QFileDialog::getOpenFileName(this, "Import one measure", {}, kXmlFiles);
  if (!path.isEmpty()) workspace_.ImportMeasure(path.toStdString());
}

void MainWindow::AskAndExportMeasure() {
  const auto measure = Selected<ZORISiInfos>(workspace_);
  const std::string proposal = std::string(Workspace::MeasureFileWord(measure)) + "_1.xml";
  const std::string path =
      AskForNewFile(this, "Export the measure", kXmlSuffix, QString::fromStdString(proposal));
  if (!path.empty()) workspace_.ExportMeasure(measure, path);
}

void MainWindow::Update() {
  for (const std::string& name : workspace_.Update()) {
    ReportProblem(name + " could not be updated and keeps its old value. Edit it or delete it.");
  }
}

// A picked face stands for its instance, and a line of an annotation for its measure.
std::vector<ZORBaseUnknown_var> MainWindow::SelectedObjects() const {
  std::vector<ZORBaseUnknown_var> objects;
  if (!workspace_.IsIdle()) return objects;
  for (const ZORPathElement_var& path : workspace_.GetEditor()->GetCSO()->GetElements()) {
    // The order matters. A measure wins wherever it is on the path. Failing that, the instance is
    // taken unless the leaf is itself a `ZORFeature`, and what is still empty falls back on a
    // `ZORModelFeature`. A path with none of these adds nothing.
    ZORBaseUnknown_var object = path->Search<ZORISiInfos>();
    if (!object && !ZORVar<ZORFeature>(path->Leaf())) object = path->Search<ZORModelProduct>();
    if (!object) object = path->Search<ZORModelFeature>();
    if (object) objects.emplace_back(object->GetImpl());
  }
  return objects;
}

void MainWindow::ToggleHidden() {
  const auto objects = SelectedObjects();
  // The first object decides for all: with one shown and one hidden, in that order, both end up
  // hidden. Two picked faces of one instance list it twice, and deciding once, before the loop,
  // keeps it from being switched back. `front` needs a selection, which the condition of the menu
  // line asks for.
  const bool hide = GetShowAttribute(objects.front()) == ZORShowAttribute::Shown;
  workspace_.Change(hide ? "Hide" : "Show", [&] {
    for (const ZORBaseUnknown_var& object : objects) workspace_.SetHidden(object, hide);
  });
}

void MainWindow::AskAndMove() {
  const auto instance = Selected<ZORModelProduct>(workspace_);
  // The menu line asks for an instance with a father, so `instance` is used unchecked; Cancel
  // leaves it where it is.
  if (const auto shift = AskForShift(this, instance->GetAlias()))
    workspace_.Move(*instance, *shift);
}
