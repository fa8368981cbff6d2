/*
 * Builds the window around a workspace and keeps what it shows in step with it. The end of an
 * input calls `Refresh` directly, while a change in a dialog only starts a timer that calls it
 * soon after. `Refresh` then matches the panels to the open dialogs and brings the title, the
 * tree, the commands and the view up to date. A change of document takes another path: the
 * workspace's callback runs `ShowDocument`, which hands the new editor to the tree and its viewer
 * to the view.
 */
#include "MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "Icons.h"
#include "MessageBar.h"
#include "PanelDock.h"
#include "TreeWidget.h"
#include "UserAction.h"
#include "ViewerWidget.h"
#include "ZORFeature.h"
#include "ZORISiInfos.h"

namespace {

const QSize kStartSize(1400, 860);
constexpr int kTreeWidth = 250;
const QPoint kFloatingOffset(12, 12);

}  // namespace

MainWindow::MainWindow(Workspace& workspace)
    : workspace_(workspace),
      toolBar_(addToolBar("Tools")),
      view_(new ViewerWidget),
      tree_(new TreeWidget),
      prompt_(new QLabel) {
  setWindowIcon(IconNamed("I_StartBetween"));
  resize(kStartSize);
  setCentralWidget(view_);
  messageBar_ = new MessageBar(view_);
  prompt_->setTextFormat(Qt::PlainText);
  statusBar()->addWidget(prompt_, 1);

  auto* treeDock = new QDockWidget("Model", this);
  treeDock->setFeatures(QDockWidget::DockWidgetMovable);
  treeDock->setWidget(tree_);
  addDockWidget(Qt::LeftDockWidgetArea, treeDock);
  resizeDocks({treeDock}, {kTreeWidth}, Qt::Horizontal);

  AddMenu("&File", FileCommands());
  AddMenu("&Edit", EditCommands());
  tree_->SetSelectionMenu(AddMenu("&Selection", SelectionCommands()));
  AddMenu("&View", ViewCommands());
  AddMenu("&Measure", MeasureCommands());
  connect(tree_, &QTreeWidget::itemDoubleClicked, [this](const QTreeWidgetItem* item) {
    const ZORPathElement_var path = TreeWidget::PathOf(item);
    if (const auto measure = path ? path->Search<ZORISiInfos>() : nullptr) {
      ReportingErrors([&] { workspace_.Edit(measure); });
    }
  });

  earlierProblemHandler_ = SetProblemHandler(
      [this](const std::string& text) { messageBar_->Add(QString::fromStdString(text)); });
  // With its default interval of zero the timer fires once the event loop is free again, so many
  // changes in a row, each restarting it, end in a single `Refresh`.
  refreshTimer_.setSingleShot(true);
  refreshTimer_.callOnTimeout([this] { Refresh(); });
  ZORDialog::SetChangeObserver([this] { refreshTimer_.start(); });
  AddCallback(&listener_, &workspace_, Workspace::kDocumentChanged,
              [this](const ZOREvent&) { ShowDocument(); });
  ShowDocument();
  PromptChanged(ZORApplicationFrame::GetFrame()->GetPrompt());
  Refresh();
}

MainWindow::~MainWindow() {
  // The observer and the problem handler both hold this window, so they are taken back before its
  // members go.
  ZORDialog::SetChangeObserver({});
  SetProblemHandler(earlierProblemHandler_);
  tree_->SetEditor(nullptr);
}

void MainWindow::ShowDocument() {
  ZORFrmEditor* editor = workspace_.GetEditor();
  tree_->SetEditor(editor);
  view_->SetViewer(editor != nullptr ? editor->GetViewer() : nullptr);
}

void MainWindow::Refresh() {
  refreshTimer_.stop();
  // Override cursors pile up in Qt, so the flag makes sure that the one set in `BusyStarted` is
  // taken off exactly once, however often either function is called.
  if (std::exchange(busy_, false)) QApplication::restoreOverrideCursor();
  RefreshPanels();
  RefreshTitle();
  tree_->Refresh();
  for (const auto& [action, enabled] : conditions_) action->setEnabled(enabled());
  view_->update();
}

// A changed document at "part.step" gives "part.step* – Torrimex"; without a path the root's alias
// stands in, and without a document the name stays empty.
void MainWindow::RefreshTitle() {
  QString name;
  if (workspace_.GetEditor() != nullptr) {
    const ZORDocument& document = workspace_.GetDocument();
    name = QFileInfo(QString::fromStdString(document.GetPath())).fileName();
    if (name.isEmpty() && document.GetRoot() != nullptr) {
      name = QString::fromStdString(document.GetRoot()->GetAlias());
    }
    name += document.IsModified() ? "* – " : " – ";
  }
  setWindowTitle(name + "Torrimex");
}

// Panels already shown are kept: with A and B shown and B and C open, B is reused, C is added, and
// A, left over in `earlier`, is removed.
void MainWindow::RefreshPanels() {
  const std::vector<ZORDlgDialog*> open = ZORDlgDialog::GetOpenDialogs();
  std::vector<PanelDock*> earlier = std::exchange(panels_, {});
  for (ZORDlgDialog* dialog : open) {
    const auto shown = std::ranges::find(earlier, dialog, &PanelDock::Dialog);
    panels_.push_back(shown != earlier.end() ? *shown : AddPanel(*dialog));
    std::erase(earlier, panels_.back());
  }
  for (PanelDock* closed : earlier) {
    removeDockWidget(closed);
    closed->deleteLater();
  }
  for (PanelDock* panel : std::vector(panels_)) panel->Refresh();
}

// A command's panel stands beside the model; the dialogs that it opens float over the model.
PanelDock* MainWindow::AddPanel(ZORDlgDialog& dialog) {
  auto* panel = new PanelDock(dialog, this);
  addDockWidget(Qt::RightDockWidgetArea, panel);
  // `panels_` does not hold the new panel yet: the first stays docked, the second floats with rank
  // 1.
  if (!panels_.empty()) {
    panel->setFloating(true);
    panel->Refresh();
    panel->adjustSize();
    PlaceOverView(*panel, static_cast<int>(panels_.size()));
  }
  panel->show();
  return panel;
}

// Rank 2 puts the corner at (24, 24). In a view 800 wide, a panel 790 wide is pulled back to x =
// 10, and one 900 wide starts at -100.
void MainWindow::PlaceOverView(PanelDock& panel, int rank) const {
  QPoint corner = kFloatingOffset * rank;
  // A wide one covers the tree rather than the results.
  corner.setX(std::min(corner.x(), view_->width() - panel.width()));
  panel.move(view_->mapToGlobal(corner));
}

// Dialogs that were open before the window were placed while its view had no place yet; it has
// its place once the layouts have answered the showing, after this event.
void MainWindow::showEvent(QShowEvent* event) {
  if (event->spontaneous()) return;
  QTimer::singleShot(0, this, [this] {
    for (int rank = 1; rank < std::ssize(panels_); ++rank) PlaceOverView(*panels_[rank], rank);
  });
}

void MainWindow::PromptChanged(const ZORUnicodeString& prompt) {
  prompt_->setText(QString::fromStdString(prompt));
}

void MainWindow::CursorChanged(const ZORCursor& cursor) { view_->setCursor(CursorFor(cursor)); }

void MainWindow::BusyStarted() {
  if (!std::exchange(busy_, true)) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void MainWindow::MessageShown(const ZORUserMessage& message) {
  messageBar_->Add(QString::fromStdString(message.text));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!MayCloseDocument()) return event->ignore();
  ReportingErrors([&] { workspace_.Show(nullptr); });
}

QPixmap MainWindow::TakePicture() {
  QPixmap picture = grab();
  QPainter painter(&picture);
  for (PanelDock* panel : panels_) {
    // A floating panel is a window of its own and no part of what `grab` draws, so it is painted
    // in at its place.
    if (panel->isFloating()) painter.drawPixmap(mapFromGlobal(panel->pos()), panel->grab());
  }
  return picture;
}
