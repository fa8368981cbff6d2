#pragma once

#include <QFrame>

class QLabel;

// Shows messages over the top of its parent until they are dismissed; nothing waits for that.
class MessageBar : public QFrame {
 public:
  explicit MessageBar(QWidget* parent);

  void Add(const QString& message);

 private:
  QLabel* text_;
  QStringList messages_;
};
