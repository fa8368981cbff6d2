#include "ViewerWidget.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QOpenGLPaintDevice>
#include <QOpenGLVersionFunctionsFactory>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Icons.h"
#include "UserAction.h"
#include "WindowRender.h"
#include "ZORDlgMenu.h"
#include "ZORUserInput.h"

namespace {

constexpr double kRadiansPerPixel = 0.008;
constexpr double kZoomPerWheelDegree = 1.012;
constexpr double kWheelStepsPerDegree = 8.0;
// In millimetres.
constexpr double kNearestFocus = 1e-4;
constexpr double kFarthestFocus = 1e9;
constexpr int kSamples = 4;
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;
const QColor kSkyColor(62, 76, 104);
const QColor kGroundColor(128, 140, 164);

ZORMathPoint2D ToPixel(const QPointF& position) { return {position.x(), position.y()}; }

}  // namespace

ViewerWidget::ViewerWidget(QWidget* parent) : QOpenGLWidget(parent) {
  QSurfaceFormat format;
  format.setVersion(2, 1);
  format.setSamples(kSamples);
  format.setDepthBufferSize(kDepthBits);
  format.setStencilBufferSize(kStencilBits);
  setFormat(format);
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setContextMenuPolicy(Qt::PreventContextMenu);
}

ViewerWidget::~ViewerWidget() { SetViewer(nullptr); }

void ViewerWidget::SetViewer(ZORViewer* viewer) {
  if (viewer_) viewer_->SetRedrawHandler({});
  viewer_ = viewer;
  gesture_ = Gesture::None;
  pointedAt_ = false;
  if (viewer == nullptr) return;
  viewer->SetRedrawHandler([this] { update(); });
  UpdateViewport();
  if (viewer->GetMain3DViewpoint().GetSightDirection() == ZOR3DViewpoint().GetSightDirection()) {
    LookAlong(kObliqueSight, ZORMathK);
  }
  FitAll();
}

void ViewerWidget::FitAll() {
  if (viewer_) viewer_->Reframe();
  followsSize_ = true;
  // A key or a window's resize moved the model, and the pointer may rest on the view.
  if (pointedAt_ && underMouse() && gesture_ == Gesture::None) HoverAgain(lastPosition_);
  update();
}

void ViewerWidget::LookAlong(const ZORMathVector& sight, const ZORMathVector& up) {
  if (!CanTurn()) return;
  viewer_->GetMain3DViewpoint().SetDirections(sight, sight.Cross(up).Cross(sight));
  FitAll();
}

void ViewerWidget::ShowPrompt(bool shown) {
  promptShown_ = shown;
  update();
}

bool ViewerWidget::CanTurn() const { return Query<ZOR3DViewer>(viewer_.Get()) != nullptr; }

void ViewerWidget::UpdateViewport() {
  if (viewer_) viewer_->SetViewport({std::max(width(), 1), std::max(height(), 1)});
}

void ViewerWidget::resizeEvent(QResizeEvent* event) {
  FollowPlaceInWindow();
  QOpenGLWidget::resizeEvent(event);
}

void ViewerWidget::moveEvent(QMoveEvent* event) {
  FollowPlaceInWindow();
  QOpenGLWidget::moveEvent(event);
}

// Within a window of the same size, the view changes its place when a panel opens or closes beside
// it or the tree is widened: once the user has pointed at the model, it stays where it is on the
// screen, so that a click aimed at it still meets it, and a panel covers what lies behind it.
// Before, and when the window itself is resized, the view keeps the model's centre, or fits the
// whole model while it follows the size.
void ViewerWidget::FollowPlaceInWindow() {
  const QRect place(mapTo(window(), QPoint()), size());
  const QRect earlier = std::exchange(placeInWindow_, place);
  const bool sameWindow = std::exchange(windowSize_, window()->size()) == window()->size();
  const bool besideOthers = sameWindow && earlier.isValid() && pointedAt_;
  if (besideOthers && viewer_) HoldModelOnScreen(earlier, place);
  UpdateViewport();
  if (!besideOthers && followsSize_) FitAll();
}

// The camera keeps its scale and the depth of the point that it turns about; its centre moves with
// the view's.
void ViewerWidget::HoldModelOnScreen(const QRect& from, const QRect& to) {
  ZOR3DViewpoint& camera = viewer_->GetMain3DViewpoint();
  const ZORViewport& viewport = viewer_->GetViewport();
  const double pixelSize = camera.GetPixelSize(viewport);
  const QPointF shift = QRectF(to).center() - QRectF(from).center();
  const ZORMathPoint target = camera.GetTarget() +
                              camera.GetRightDirection() * (shift.x() * pixelSize) -
                              camera.GetUpDirection() * (shift.y() * pixelSize);
  camera.SetFocusDistance(camera.GetFocusDistance() * std::max(to.height(), 1) / viewport.height);
  camera.SetOrigin(target - camera.GetSightDirection() * camera.GetFocusDistance());
}

void ViewerWidget::paintGL() {
  // A painter on the widget itself is diverted from the frame buffer while a picture is taken.
  QOpenGLPaintDevice frameBuffer(size() * devicePixelRatioF());
  frameBuffer.setDevicePixelRatio(devicePixelRatioF());
  QPainter painter(&frameBuffer);
  QLinearGradient background(0, 0, 0, height());
  background.setColorAt(0, kSkyColor);
  background.setColorAt(1, kGroundColor);
  painter.fillRect(rect(), background);

  auto* gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(context());
  if (gl == nullptr || (!viewer_ && promptShown_)) {
    painter.setPen(Qt::white);
    painter.drawText(
        rect(), Qt::AlignCenter,
        gl != nullptr ? "Open a model with File > Open." : "The view needs OpenGL 2.1.");
    return;
  }
  if (!viewer_) return;
  painter.beginNativePainting();
  gl->glPushAttrib(GL_ALL_ATTRIB_BITS);
  gl->glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  WindowRender render(*gl, viewer_->GetBox(), devicePixelRatioF());
  ReportingErrors([&] { viewer_->Render(render); });
  gl->glPopClientAttrib();
  gl->glPopAttrib();
  // The painter uses the depth buffer for its own clipping.
  gl->glClear(GL_DEPTH_BUFFER_BIT);
  painter.endNativePainting();
  render.PaintTopLayer(painter);
}

void ViewerWidget::mousePressEvent(QMouseEvent* event) {
  if (!viewer_ || gesture_ != Gesture::None) return;
  gesture_ = Gesture::Pressed;
  pointedAt_ = true;
  button_ = event->button();
  lastPosition_ = event->position();
  followsSize_ = false;
}

ViewerWidget::Gesture ViewerWidget::StartGesture() {
  if (button_ != Qt::LeftButton) return Gesture::Panning;
  bool held = false;
  ReportingErrors([&] { held = ZORUserInput::BeginDrag(ToPixel(lastPosition_)); });
  if (held) return Gesture::Dragging;
  return CanTurn() ? Gesture::Turning : Gesture::Panning;
}

void ViewerWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!viewer_) return;
  pointedAt_ = true;
  const QPointF position = event->position();
  const QPointF motion = position - lastPosition_;
  if (gesture_ == Gesture::Pressed) {
    if (motion.manhattanLength() < QApplication::startDragDistance()) return;
    gesture_ = StartGesture();
  }
  lastPosition_ = position;

  if (gesture_ == Gesture::Turning) {
    Turn(motion);
  } else if (gesture_ == Gesture::Panning) {
    Pan(motion);
  } else if (gesture_ == Gesture::Dragging) {
    ReportingErrors([&] { ZORUserInput::DragTo(ToPixel(position)); });
  } else {
    ReportingErrors([&] { ZORUserInput::HoverAt(ToPixel(position)); });
  }
  update();
}

void ViewerWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != button_) return;
  const Gesture gesture = std::exchange(gesture_, Gesture::None);
  if (gesture == Gesture::Dragging) ReportingErrors(ZORUserInput::EndDrag);
  if (gesture == Gesture::Turning || gesture == Gesture::Panning) HoverAgain(event->position());
  if (gesture != Gesture::Pressed) return;

  if (button_ == Qt::LeftButton) {
    const bool adds = event->modifiers().testFlag(Qt::ControlModifier);
    ReportingErrors([&] {
      ZORUserInput::ClickAt(ToPixel(lastPosition_),
                            adds ? ZORModifier::Control : ZORModifier::None);
    });
  } else if (button_ == Qt::RightButton) {
    ShowContextualMenu(event->globalPosition().toPoint());
  }
}

void ViewerWidget::wheelEvent(QWheelEvent* event) {
  if (!viewer_) return;
  ZOR3DViewpoint& camera = viewer_->GetMain3DViewpoint();
  const ZORMathPoint2D pixel = ToPixel(event->position());
  const ZORMathPoint target = camera.GetTarget();
  const ZORMathPoint held = viewer_->GetRayFromPixel(pixel).origin;

  const double zoom = std::pow(kZoomPerWheelDegree, event->angleDelta().y() / kWheelStepsPerDegree);
  camera.SetFocusDistance(
      std::clamp(camera.GetFocusDistance() / zoom, kNearestFocus, kFarthestFocus));
  // What lay under the pointer stays there.
  const ZORMathVector slip = held - viewer_->GetRayFromPixel(pixel).origin;
  camera.SetOrigin(target + slip - camera.GetSightDirection() * camera.GetFocusDistance());
  followsSize_ = false;
  if (gesture_ == Gesture::None) HoverAgain(event->position());
  update();
}

// The model has moved under a pointer that stayed where it was: the hover shows what lies under it
// now, as a click there would take it.
void ViewerWidget::HoverAgain(const QPointF& position) {
  ReportingErrors([&] { ZORUserInput::HoverAt(ToPixel(position)); });
}

void ViewerWidget::Turn(const QPointF& motion) {
  ZOR3DViewpoint& camera = viewer_->GetMain3DViewpoint();
  const ZORMathVector axis =
      camera.GetUpDirection() * -motion.x() + camera.GetRightDirection() * -motion.y();
  camera = camera.Transformed(
      ZORMathTransformation::Rotation(axis, axis.Norm() * kRadiansPerPixel, camera.GetTarget()));
}

void ViewerWidget::Pan(const QPointF& motion) {
  ZOR3DViewpoint& camera = viewer_->GetMain3DViewpoint();
  const ZORMathVector shift =
      camera.GetUpDirection() * motion.y() - camera.GetRightDirection() * motion.x();
  const double pixelSize = camera.GetPixelSize(viewer_->GetViewport());
  camera.SetOrigin(camera.GetOrigin() + shift * pixelSize);
}

void ViewerWidget::ShowContextualMenu(const QPoint& screenPosition) {
  ZORDlgContextualMenu* lines = nullptr;
  ReportingErrors([&] { lines = ZORUserInput::OpenContextualMenu(); });
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addAction(IconNamed("I_FitAll"), "Fit all", [this] { FitAll(); });
  for (ZORDialog* line : lines != nullptr ? lines->GetChildren() : std::vector<ZORDialog*>()) {
    const ZORWeak<ZORDlgPushItem> item = line->As<ZORDlgPushItem>();
    if (!item) {
      menu->addSeparator();
      continue;
    }
    menu->addAction(IconNamed(item->GetIconName()), QString::fromStdString(item->GetTitle()),
                    [item] {
                      if (item) PerformUserAction([&] { item->Press(); });
                    })
        ->setEnabled(item->IsSensitive());
  }
  menu->popup(screenPosition);
}
