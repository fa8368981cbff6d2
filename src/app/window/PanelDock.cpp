#include "PanelDock.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "UserAction.h"

namespace {

constexpr int kMargin = 6;
// What the buttons of the title bar take.
constexpr int kTitleButtonsWidth = 48;

const std::map<ZORDlgButton, const char*> kButtonNames = {
    {ZORDlgButton::OK, "OK"}, {ZORDlgButton::Apply, "Apply"}, {ZORDlgButton::Cancel, "Cancel"}};

}  // namespace

PanelDock::PanelDock(ZORDlgDialog& dialog, QWidget* parent)
    : QDockWidget(parent),
      dialog_(&dialog),
      content_(ControlMirror::For(dialog)),
      scroller_(new QScrollArea) {
  scroller_->setWidget(content_->Widget());
  scroller_->setWidgetResizable(true);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  auto* foot = new QHBoxLayout;
  foot->addStretch();
  for (const ZORDlgDialog::Button& button : dialog.GetButtons()) {
    auto* push = buttons_[button.which] = new QPushButton;
    push->setObjectName(kButtonNames.at(button.which));
    connect(push, &QPushButton::clicked, [this, which = button.which] { Press(which); });
    foot->addWidget(push);
  }

  setWidget(new QWidget);
  auto* column = new QVBoxLayout(widget());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(scroller_);
  column->addLayout(foot);
}

void PanelDock::Refresh() {
  if (!dialog_) return;
  setWindowTitle(QString::fromStdString(dialog_->GetTitle()));
  content_->Refresh();
  for (const ZORDlgDialog::Button& button : dialog_->GetButtons()) {
    buttons_.at(button.which)->setText(QString::fromStdString(button.title));
    buttons_.at(button.which)->setEnabled(button.sensitive);
  }
  FitContent();
  if (std::exchange(focusRequests_, dialog_->GetFocusRequestCount()) != focusRequests_) {
    raise();
    activateWindow();
  }
}

void PanelDock::FitContent() {
  // Nested layouts tell each other of a change one event at a time.
  const QWidget* content = content_->Widget();
  QSize needed;
  while (needed != content->minimumSizeHint()) {
    needed = content->minimumSizeHint();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }
  scroller_->setMinimumHeight(isFloating() ? content->sizeHint().height() : 0);
  // Beside the model, the width is that of the controls when the panel opens: were it to follow
  // the results, the model would move under the pointer between two clicks. What is wider
  // scrolls. A dialog that floats over the model only ever widens.
  if (!isFloating() && scroller_->minimumWidth() > 0) return;
  const int width = needed.width() + scroller_->verticalScrollBar()->sizeHint().width();
  const int titleWidth = fontMetrics().horizontalAdvance(windowTitle()) + kTitleButtonsWidth;
  scroller_->setMinimumWidth(std::max({scroller_->minimumWidth(), width, titleWidth}));
}

bool PanelDock::PointAtRefusedEntry() {
  for (QLineEdit* field : findChildren<QLineEdit*>()) {
    if (!field->isVisible() || field->hasAcceptableInput()) continue;
    field->setFocus();
    field->selectAll();
    return true;
  }
  return false;
}

void PanelDock::Press(ZORDlgButton which) {
  // The dialog still holds the value from before that entry, and would go on with it.
  if (which != ZORDlgButton::Cancel && PointAtRefusedEntry()) return;
  // What has been typed counts, also when the editor still has the focus.
  if (QWidget* editor = focusWidget()) editor->clearFocus();
  if (dialog_) PerformUserAction([&] { dialog_->Press(which); });
}

void PanelDock::closeEvent(QCloseEvent* event) {
  // The dialog decides; the dock goes when it is no longer open.
  event->ignore();
  if (dialog_) PerformUserAction([&] { dialog_->Close(); });
}

void PanelDock::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && dialog_ && dialog_->GetDefaultButton()) {
    Press(*dialog_->GetDefaultButton());
  } else {
    QDockWidget::keyPressEvent(event);
  }
}
