#pragma once

#include <QOpenGLWidget>
#include <QPoint>
#include <QRect>

#include "ZORViewer.h"

// Shows a viewer and hands it the mouse. The left button picks, drags a label or turns the model;
// the middle or the right one pans, the right one also opens the menu; the wheel zooms.
class ViewerWidget : public QOpenGLWidget {
 public:
  // From the front, the right and above.
  static constexpr ZORMathVector kObliqueSight{-0.55, 1.0, -0.7};

  explicit ViewerWidget(QWidget* parent = nullptr);
  ~ViewerWidget() override;

  // Null shows nothing. The viewer is not kept alive. A camera that nobody has turned yet is turned
  // to the oblique view.
  void SetViewer(ZORViewer* viewer);
  void FitAll();
  // Has no effect on a 2D viewer.
  void LookAlong(const ZORMathVector& sight, const ZORMathVector& up);
  // Whether a view without a viewer asks for a model; it does not while one is read.
  void ShowPrompt(bool shown);

 protected:
  void paintGL() override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // `Pressed` becomes one of the later three once the mouse has really moved.
  enum class Gesture { None, Pressed, Dragging, Turning, Panning };

  void UpdateViewport();
  void FollowPlaceInWindow();
  void HoldModelOnScreen(const QRect& from, const QRect& to);
  bool CanTurn() const;
  Gesture StartGesture();
  void Turn(const QPointF& motion);
  void Pan(const QPointF& motion);
  void HoverAgain(const QPointF& position);
  void ShowContextualMenu(const QPoint& screenPosition);

  ZORWeak<ZORViewer> viewer_;
  Gesture gesture_ = Gesture::None;
  Qt::MouseButton button_ = Qt::NoButton;
  QPointF lastPosition_;
  // The whole model is kept in view as the window is resized, until the user moves the camera or
  // picks.
  bool followsSize_ = true;
  bool promptShown_ = true;
  // Whether the pointer has been over the model since the viewer was set.
  bool pointedAt_ = false;
  // The view's place in its window and the window's size when the view last took its place.
  QRect placeInWindow_;
  QSize windowSize_;
};
