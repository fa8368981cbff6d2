/*
 * Keeps up to five distinct messages, newest last, in a bar laid over the bottom of its parent; it
 * is hidden until a message arrives and again once dismissed.
 */
#include "MessageBar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kMostMessages = 5;

}  // namespace

MessageBar::MessageBar(QWidget* parent) : text_(new QLabel) {
  setObjectName("MessageBar");
  setStyleSheet(
      "#MessageBar { background: #fff3cd; border: 1px solid #d9b64a; } QLabel { color: black; }");
  setCursor(Qt::ArrowCursor);
  // Without this, a click on the bar would go on to the parent.
  setAttribute(Qt::WA_NoMousePropagation);
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(true);
  auto* dismiss = new QPushButton("Dismiss");
  connect(dismiss, &QPushButton::clicked, [this] {
    messages_.clear();
    hide();
  });

  auto* row = new QHBoxLayout(this);
  row->addWidget(text_, 1);
  row->addWidget(dismiss, 0, Qt::AlignTop);
  auto* column = new QVBoxLayout(parent);
  // At the bottom, clear of the dialogs that float over the top of the view.
  column->addStretch();
  column->addWidget(this);
  hide();
}

// A repeated message moves to the end instead of appearing twice; a sixth distinct one pushes out
// the oldest.
void MessageBar::Add(const QString& message) {
  messages_.removeAll(message);
  messages_ << message;
  if (messages_.size() > kMostMessages) messages_.removeFirst();
  text_->setText(messages_.join('\n'));
  show();
}
