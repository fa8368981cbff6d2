#include "Screen.h"

#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QWindow>
#include <array>
#include <chrono>
#include <memory>

#include "MainWindow.h"
#include "ModelFile.h"
#include "Refusal.h"
#include "ZORError.h"
#include "ZORScope.h"
#include "ZORSystem.h"
#include "ZORViewer.h"

namespace {

constexpr std::chrono::seconds kLongestWaitForScreen(10);
constexpr int kEventSliceMilliseconds = 20;

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!qEnvironmentVariableIsEmpty(name)) return true;
  }
  return false;
}

// Qt aborts when it cannot reach the display; a refusal of one line serves the user better.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  ReportProblem("the display cannot be opened; check DISPLAY, or run under xvfb-run");
  std::_Exit(static_cast<int>(ExitStatus::NoResult));
}

// Empty when Qt runs already.
std::unique_ptr<QApplication> StartQt() {
  if (QCoreApplication::instance() != nullptr) return nullptr;
  if (!HasDisplay()) {
    throw Refusal(ExitStatus::NoResult, "the window needs a display; without one, use xvfb-run");
  }
  static int argumentCount = 1;
  static std::array name = std::to_array("torrimex");
  static std::array<char*, 2> arguments = {name.data(), nullptr};
  const QtMessageHandler earlier = qInstallMessageHandler(OnQtMessage);
  auto application = std::make_unique<QApplication>(argumentCount, arguments.data());
  qInstallMessageHandler(earlier);
  return application;
}

void WaitUntilShown(QWidget& window) {
  const QDeadlineTimer deadline(kLongestWaitForScreen);
  while (!window.windowHandle()->isExposed() && !deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, kEventSliceMilliseconds);
  }
  QApplication::processEvents();
}

void RequireModelFile(const std::string& path) {
  try {
    RequireRegularFile(path);
  } catch (const ZORError& error) {
    throw Refusal(ExitStatus::BadInput, error.what());
  }
}

}  // namespace

// The window opens at once, and a large model is read in it.
void RunWindow(const std::string& model) {
  // A missing file is refused before the window could flash up.
  if (!model.empty()) RequireModelFile(model);
  const auto application = StartQt();
  Workspace workspace;
  MainWindow window(workspace);
  window.show();
  if (!model.empty()) {
    WaitUntilShown(window);
    window.Read(model, MainWindow::ProgressShown::AtOnce);
  }
  QApplication::exec();
}

void WriteSnapshot(Workspace& workspace, const std::string& path) {
  const auto application = StartQt();
  // The line of sight enters measures, and a picture must not change those that follow.
  ZORViewer& viewer = *workspace.GetEditor()->GetViewer();
  const ScopedValue camera(viewer.GetMain3DViewpoint(), viewer.GetMain3DViewpoint());
  const ScopeExit restore([&, viewport = viewer.GetViewport()] { viewer.SetViewport(viewport); });

  MainWindow window(workspace);
  window.show();
  WaitUntilShown(window);
  QBuffer png;
  window.TakePicture().save(&png, "PNG");
  WriteFileAtomically(path, png.data().toStdString());
}
