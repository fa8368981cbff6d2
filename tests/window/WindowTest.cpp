#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/wait.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "MainWindow.h"
#include "MessageBar.h"
#include "ModelFile.h"
#include "PanelDock.h"
#include "Refusal.h"
#include "Screen.h"
#include "ScriptedCommandTest.h"
#include "StepText.h"
#include "TestEnvironment.h"
#include "TreeWidget.h"
#include "ViewerWidget.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORModelProduct.h"
#include "ZORRecordingRender.h"
#include "ZORXSO.h"

namespace {

// Two blocks whose tops, which the oblique view shows, are 3 apart along X and 4 along Z.
const ZORMathPoint kOnLowTop(5, 5, 10);
const ZORMathPoint kOnHighTop(18, 5, 14);

class Screen : public testing::Environment {
  void SetUp() override {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    static int argumentCount = 1;
    static std::string name = "test_window";
    static char* arguments[] = {name.data(), nullptr};
    application_.emplace(argumentCount, arguments);
  }
  void TearDown() override {
    KeepLibrariesLoaded();
    application_.reset();
    CheckForLeaksWhileNoThreadEnds();
  }

  // The message bus keeps a thread of its own until the process ends, and a thread that ends while
  // the leak checker reads the threads' memory can bring the checker down. So the check runs here,
  // once the threads that the application stopped are gone, and not again at the end.
  static void CheckForLeaksWhileNoThreadEnds() {
#if defined(__SANITIZE_ADDRESS__)
    WaitUntilNoThreadEnds();
    __lsan_do_leak_check();
#endif
  }

  static std::ptrdiff_t ThreadCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                         std::filesystem::directory_iterator());
  }

  // A thread that has been joined may still be on its way out; it leaves the list when it is gone.
  static void WaitUntilNoThreadEnds() {
    constexpr auto kPause = std::chrono::milliseconds(100);
    constexpr int kMostPauses = 50;
    std::ptrdiff_t before = ThreadCount();
    for (int pause = 0; pause < kMostPauses; ++pause) {
      std::this_thread::sleep_for(kPause);
      const std::ptrdiff_t now = ThreadCount();
      if (now == before) return;
      before = now;
    }
  }

  // What an unloaded OpenGL driver held in its globals would count as leaked.
  static void KeepLibrariesLoaded() {
    static std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void*) {
      libraries.emplace_back(library->dlpi_name);
      return 0;
    };
    dl_iterate_phdr(note, nullptr);
    for (const std::string& name : libraries) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  }

  std::optional<QApplication> application_;
};
const auto* const screen = testing::AddGlobalTestEnvironment(new Screen);

// Every action is a mouse or key event, sent to the window as the window system would.
class WindowTest : public ScriptedCommandTest {
 protected:
  WindowTest() {
    model.AddSolid("Low", shapes::Box({0, 0, 0}, {10, 10, 10}));
    model.AddSolid("High", shapes::Box({13, 0, 0}, {23, 10, 14}));
    model.Document()->MarkUnmodified();
    workspace.Show(model.Document());
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  ~WindowTest() override { Settle(); }

  static void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  template <class T>
  T* Find(const QString& name = {}) {
    for (QWidget* widget : window.findChildren<QWidget*>(name)) {
      if (auto* typed = dynamic_cast<T*>(widget); typed != nullptr && typed->isVisible())
        return typed;
    }
    return nullptr;
  }
  QPoint PixelOf(const ZORMathPoint& point) {
    const ZORMathPoint2D pixel = Viewer().GetPixelFromModel(point);
    return Find<ViewerWidget>()->mapTo(&window, QPointF(pixel.x, pixel.y).toPoint());
  }
  void ClickAt(const QPoint& position) {
    QTest::mouseMove(window.windowHandle(), position);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, position);
    Settle();
  }
  QPoint PlaceOf(const QString& button) {
    const auto* widget = Find<QAbstractButton>(button);
    if (widget == nullptr) throw ZORError("the window shows no " + button.toStdString());
    return widget->mapTo(&window, QPoint(widget->height() / 2, widget->height() / 2));
  }
  QPoint PlaceOfLine(const QString& text) {
    auto* tree = Find<TreeWidget>();
    const auto lines = tree->findItems(text, Qt::MatchStartsWith | Qt::MatchRecursive);
    if (lines.empty()) throw ZORError("the tree shows no " + text.toStdString());
    return tree->viewport()->mapTo(&window, tree->visualItemRect(lines.front()).center());
  }
  void Drag(const QPoint& from, const QPoint& to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseMove(window.windowHandle(), from);
    QTest::mousePress(window.windowHandle(), button, {}, from);
    QTest::mouseMove(window.windowHandle(), (from + to) / 2);
    QTest::mouseMove(window.windowHandle(), to);
    QTest::mouseRelease(window.windowHandle(), button, {}, to);
    Settle();
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
    Settle();
  }
  // Answers the question that the next action asks.
  void WillAnswer(QMessageBox::StandardButton answer) {
    QTimer::singleShot(std::chrono::milliseconds(10), &window, [this, answer] {
      auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (question == nullptr) return WillAnswer(answer);
      question->button(answer)->click();
    });
  }

  // Chooses a line of a menu, and types the file's name into the dialog that it opens.
  void ChooseWithFile(const QString& line, const char* file) {
    auto* action = window.findChild<QAction*>(line);
    ASSERT_TRUE(action != nullptr && action->isEnabled()) << line.toStdString();
    QTimer typing;
    typing.callOnTimeout([path = QString::fromStdString(ScratchPath(file))] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      name->setText(path);
      QTest::keyClick(name, Qt::Key_Return);
      dialog->close();
    });
    typing.start(std::chrono::milliseconds(10));
    action->trigger();
    Settle();
  }

  void MeasureBetweenTheTops() {
    Press(Qt::Key_B);
    if (!Find<QAbstractButton>("KeepState")->isChecked()) ClickAt(PlaceOf("KeepState"));
    ClickAt(PixelOf(kOnLowTop));
    ClickAt(PixelOf(kOnHighTop));
  }
  QPoint PlaceOfLabel() {
    ZORRecordingRender render;
    Viewer().Render(render);
    if (render.texts.empty()) throw ZORError("no label is drawn");
    return PixelOf(render.texts.front().point) + QPoint(6, -4);
  }

  MainWindow window{workspace};
};

TEST_F(WindowTest, MeasuresBetweenTwoFacesAndKeepsTheDraggedLabel) {
  MeasureBetweenTheTops();
  ASSERT_NE(Find<QLineEdit>("MinDistValue"), nullptr);
  EXPECT_EQ(Find<QLineEdit>("MinDistValue")->text(), "5mm");

  const QPoint target = PlaceOfLabel() + QPoint(60, -80);
  Drag(PlaceOfLabel(), target);
  ClickAt(PlaceOf("OK"));

  EXPECT_EQ(Find<PanelDock>(), nullptr);
  EXPECT_THAT(Values(), AreNear({5}));
  // The view has grown by the panel's width, and the model stayed where it was.
  EXPECT_LE((PlaceOfLabel() - target).manhattanLength(), 2);
}

// A panel that docks beside the model, or goes, would otherwise centre the model in what is left
// of the view, and the click aimed at a face would meet another or nothing.
TEST_F(WindowTest, AnOpeningOrClosingPanelLeavesTheModelUnderTheCursor) {
  const QPoint low = PixelOf(kOnLowTop);
  const QPoint high = PixelOf(kOnHighTop);
  const int viewWidth = Find<ViewerWidget>()->width();
  QTest::mouseMove(window.windowHandle(), low);
  Press(Qt::Key_B);
  ASSERT_LT(Find<ViewerWidget>()->width(), viewWidth - 100);
  EXPECT_EQ(PixelOf(kOnLowTop), low);
  ClickAt(low);
  ClickAt(high);
  ASSERT_NE(Find<QLineEdit>("MinDistValue"), nullptr);
  EXPECT_EQ(Find<QLineEdit>("MinDistValue")->text(), "5mm");

  ClickAt(PlaceOf("Cancel"));
  ASSERT_EQ(Find<PanelDock>(), nullptr);
  EXPECT_EQ(Find<ViewerWidget>()->width(), viewWidth);
  EXPECT_EQ(PixelOf(kOnLowTop), low);
  EXPECT_EQ(PixelOf(kOnHighTop), high);
}

// A panel that widened as its results came in would move the model under the next click.
TEST_F(WindowTest, ThePanelKeepsItsWidthAsItsResultsFill) {
  // Names that the panel's selection rows show in full.
  for (ZORModelProduct* product : model.Root().GetChildProducts())
    product->SetAlias(product->GetAlias() +
                      " of the fixture, on its side of the gap between the two");
  Press(Qt::Key_B);
  const QSize view = Find<ViewerWidget>()->size();
  const QSize whole = window.size();
  const int panelWidth = Find<PanelDock>()->width();
  const QPoint high = PixelOf(kOnHighTop);
  ClickAt(PixelOf(kOnLowTop));
  EXPECT_EQ(PixelOf(kOnHighTop), high);
  ClickAt(high);
  ASSERT_NE(Find<QLineEdit>("MinDistValue"), nullptr);
  EXPECT_EQ(Find<QLineEdit>("MinDistValue")->text(), "5mm");
  EXPECT_EQ(Find<PanelDock>()->width(), panelWidth);
  EXPECT_EQ(window.size(), whole);
  EXPECT_EQ(Find<ViewerWidget>()->size(), view);
  EXPECT_EQ(PixelOf(kOnHighTop), high);
}

TEST_F(WindowTest, TheTreeSelectsDeletesAndEdits) {
  MeasureBetweenTheTops();
  ClickAt(PlaceOf("OK"));
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, PlaceOfLine("Measure Between"));
  Settle();
  ASSERT_NE(Find<QLineEdit>("MinDistValue"), nullptr);
  EXPECT_EQ(Find<QLineEdit>("MinDistValue")->text(), "5mm");
  Press(Qt::Key_Escape, {});

  ClickAt(PlaceOfLine("High.1"));
  Press(Qt::Key_Delete, {});
  EXPECT_EQ(ZORKelMeasFeatServices::CheckMeasureUpdateState(LastMeasure()),
            ZORMeasUpdateState::Failed);
  Press(Qt::Key_Z);
  EXPECT_EQ(ZORKelMeasFeatServices::CheckMeasureUpdateState(LastMeasure()),
            ZORMeasUpdateState::UpToDate);
}

TEST_F(WindowTest, AnEntryThatIsNoNumberHoldsBackOK) {
  Play("start between; choose _RefMeasInputCombo 12");
  Settle();
  auto* x = Find<QLineEdit>("XCoord");
  ASSERT_NE(x, nullptr);
  const auto enter = [x](const char* text) {
    x->selectAll();
    QTest::keyClicks(x, text);
    QTest::keyClick(x, Qt::Key_Return);
    Settle();
  };
  enter("1,5");
  ASSERT_EQ(ZORDlgDialog::GetOpenDialogs().size(), 2U);
  enter("1.5");
  Play("pick vertex@0,0,0");
  EXPECT_THAT(Values(), AreNear({1.5}));
}

TEST_F(WindowTest, ASecondOkBeforeThePanelIsGoneDoesNothing) {
  MeasureBetweenTheTops();
  auto* ok = Find<QAbstractButton>("OK");
  ok->click();
  ok->click();
  EXPECT_THAT(Values(), AreNear({5}));
}

TEST_F(WindowTest, ClosingThePanelTheDocumentOrTheWindowEndsTheCommand) {
  MeasureBetweenTheTops();
  Find<PanelDock>()->close();
  Settle();
  EXPECT_TRUE(workspace.IsIdle());
  EXPECT_TRUE(Measures().empty());

  MeasureBetweenTheTops();
  WillAnswer(QMessageBox::Discard);
  Press(Qt::Key_W);
  EXPECT_EQ(workspace.GetEditor(), nullptr);
  EXPECT_EQ(Find<PanelDock>(), nullptr);

  workspace.Show(model.Document());
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  MeasureBetweenTheTops();
  WillAnswer(QMessageBox::Cancel);
  EXPECT_FALSE(window.close());
  EXPECT_NE(Find<PanelDock>(), nullptr);
  WillAnswer(QMessageBox::Discard);
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(ZORDlgDialog::GetOpenDialogs().empty());
}

TEST_F(WindowTest, TheFileMenuExportsAndImportsMeasures) {
  MeasureBetweenTheTops();
  ClickAt(PlaceOf("OK"));
  ClickAt(PlaceOfLine("Measure Between"));
  ChooseWithFile("Export selected measure", "MeasureBetween");
  ChooseWithFile("Export measures", "all");
  ChooseWithFile("Import one measure", "MeasureBetween.xml");
  ChooseWithFile("Import measures", "all.xml");
  EXPECT_THAT(Values(), AreNear({5, 5, 5}));
  EXPECT_NO_THROW(PlaceOfLine("Measure Between.1 (2)"));
  EXPECT_EQ(Find<MessageBar>(), nullptr);

  ChooseWithFile("Import measures", "MeasureBetween.xml");
  EXPECT_NE(Find<MessageBar>(), nullptr);
}

TEST_F(WindowTest, TheModelFollowsTheMouseWhenItIsZoomedPannedAndTurned) {
  const QPoint held = PixelOf(kOnLowTop);
  const int span = (PixelOf(kOnHighTop) - held).manhattanLength();
  auto* view = Find<ViewerWidget>();
  QWheelEvent wheel(view->mapFrom(&window, held), {}, {}, {0, 240}, {}, {}, Qt::NoScrollPhase,
                    false);
  QApplication::sendEvent(view, &wheel);
  EXPECT_LE((PixelOf(kOnLowTop) - held).manhattanLength(), 2);
  EXPECT_GT((PixelOf(kOnHighTop) - held).manhattanLength(), span);

  const QPoint target = held + QPoint(50, 30);
  Drag(held, target, Qt::MiddleButton);
  EXPECT_LE((PixelOf(kOnLowTop) - target).manhattanLength(), 2);

  // The corner nearest to the eye goes the mouse's way.
  const int cornerBefore = PixelOf({23, 0, 14}).x();
  Drag(held, held - QPoint(40, 0));
  EXPECT_LT(PixelOf({23, 0, 14}).x(), cornerBefore);
  EXPECT_EQ(Editor().GetCSO()->GetSize(), 0);
}

TEST_F(WindowTest, MovesUpdatesHidesAndSaves) {
  MeasureBetweenTheTops();
  ClickAt(PlaceOf("OK"));
  ClickAt(PlaceOfLine("High.1"));
  QTimer filling;
  filling.callOnTimeout([] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    dialog->findChildren<QDoubleSpinBox*>().front()->setValue(-3);
    dialog->accept();
  });
  filling.start(std::chrono::milliseconds(10));
  window.findChild<QAction*>("Move instance")->trigger();
  filling.stop();
  window.findChild<QAction*>("Update measures")->trigger();
  window.findChild<QAction*>("Hide or show")->trigger();
  ChooseWithFile("Save", "blocks");
  EXPECT_FALSE(workspace.GetDocument().IsModified());

  window.Open(ScratchPath("blocks.torrimex"));
  EXPECT_THAT(Values(), AreNear({4}));
  EXPECT_TRUE(ZORModelBuilder(&workspace.GetDocument()).Root().FindProduct("High.1")->IsHidden());
}

// Bounded, the tops are 5 apart; the plane of the high one lies 4 above the low one.
TEST_F(WindowTest, TheViewersMenuOffersWhatTheElementUnderTheCursorCanStandFor) {
  const ScopedSwitch offered("KEL_MEASURE_CONTEXTUAL_MENU");
  Press(Qt::Key_B);
  if (!Find<QAbstractButton>("KeepState")->isChecked()) ClickAt(PlaceOf("KeepState"));
  ClickAt(PixelOf(kOnLowTop));
  QTest::mouseMove(window.windowHandle(), PixelOf(kOnHighTop));
  Settle();
  EXPECT_EQ(Find<ViewerWidget>()->cursor().shape(), Qt::BitmapCursor);
  QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, PixelOf(kOnHighTop));
  Settle();

  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QStringList lines;
  QAction* extended = nullptr;
  for (QAction* action : menu->actions()) {
    lines << action->text();
    if (action->text() == "Plane, extended without end") extended = action;
  }
  EXPECT_THAT(lines, testing::Contains("The surface itself"));
  ASSERT_NE(extended, nullptr) << lines.join(", ").toStdString();
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(extended).center());
  Settle();

  EXPECT_EQ(Find<QLineEdit>("MinDistValue")->text(), "4mm");
  ClickAt(PlaceOf("OK"));
  EXPECT_THAT(Values(), AreNear({4}));
  EXPECT_EQ(Find<ViewerWidget>()->cursor().shape(), Qt::ArrowCursor);
}

// 40 plotter units make a millimetre; an uncalibrated drawing is measured as drawn. A click just
// past the end of a line takes the end, which makes up for the width of a pixel.
TEST_F(WindowTest, ADrawingIsMeasuredWhereTheMouseClicksInItsView) {
  const std::string drawing = ScratchPath("line.hpgl");
  WriteFileAtomically(drawing, "IN;PU0,0;PD1200,1600;PU;");
  window.Open(drawing);
  Settle();
  Press(Qt::Key_D);
  ClickAt(PlaceOf("Meas2DMeasureCheckBut"));
  ClickAt(PixelOf({-0.3, -0.4, 0}));
  ClickAt(PixelOf({30.3, 40.4, 0}));
  ASSERT_NE(Find<QLineEdit>("DistEditor"), nullptr);
  EXPECT_EQ(Find<QLineEdit>("DistEditor")->text(), "50mm");
}

TEST_F(WindowTest, AFileThatCannotBeReadIsNamedAndTheDocumentStays) {
  window.Open(ScratchPath("missing.step"));
  EXPECT_NE(Find<MessageBar>(), nullptr);
  EXPECT_EQ(&workspace.GetDocument(), model.Document().Get());
}

// The window is there before the model, and says what it is reading.
TEST_F(WindowTest, AModelIsReadInTheWindowWithItsProgress) {
  WriteFileAtomically(ScratchPath("store.step"), step_text::Store(1, 1));
  QString shown;
  QTimer::singleShot(0, &window, [&] {
    if (auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
      shown = progress->labelText();
  });
  window.Read(ScratchPath("store.step"), MainWindow::ProgressShown::AtOnce);
  EXPECT_EQ(shown, "Reading store.step");
  EXPECT_NE(&workspace.GetDocument(), model.Document().Get());
  EXPECT_EQ(ListInstances(workspace.GetDocument()), "Rack.1/Ball.1\n");

  const ZORDocument* read = &workspace.GetDocument();
  EXPECT_THROW(window.Read(ScratchPath("missing.step"), MainWindow::ProgressShown::AtOnce),
               Refusal);
  EXPECT_EQ(&workspace.GetDocument(), read);
}

// `torrimex view MODEL`: its own window is up, and says what it reads, while the model is read.
TEST_F(WindowTest, TheProgramsWindowIsUpWhileItReadsTheModel) {
  WriteFileAtomically(ScratchPath("store.step"), step_text::Store(1, 1));
  const auto programsWindow = [&]() -> MainWindow* {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* other = dynamic_cast<MainWindow*>(widget);
      if (other != nullptr && other != &window) return other;
    }
    return nullptr;
  };
  QString readingIn;
  QString shownIn;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    MainWindow* other = programsWindow();
    if (other == nullptr) return;
    auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (progress != nullptr && other->isVisible()) readingIn = progress->labelText();
    // Only the window's own event loop may end.
    if (progress == nullptr && QThread::currentThread()->loopLevel() > 0) {
      shownIn = other->windowTitle();
      other->close();
      QApplication::quit();
    }
  });
  watch.start(0);
  RunWindow(ScratchPath("store.step"));
  EXPECT_EQ(readingIn, "Reading store.step");
  // The root of the file, named in the title.
  EXPECT_EQ(shownIn.toStdString(), "Store – Torrimex");
}

// The kinds of the elements of a set, as the host names them.
std::string KindsIn(const ZORXSO& set) {
  std::string kinds;
  for (const ZORPathElement_var& path : set.GetElements()) kinds += path->Leaf()->IsA() + ' ';
  return kinds;
}

// In "Any geometry", what the hover shows before a click is what the click takes: an edge only
// within a few pixels of it, the face elsewhere, and a rod's axis in its middle.
TEST_F(WindowTest, AnEdgeIsTakenOnlyNearItAndTheHoverShowsWhatTheClickTakes) {
  const auto hoverAndClick = [this](const QPoint& place) {
    QTest::mouseMove(window.windowHandle(), place);
    Settle();
    const std::string hovered = KindsIn(*Editor().GetPSO());
    ClickAt(place);
    EXPECT_EQ(KindsIn(*Editor().GetHSO()), hovered);
    return hovered;
  };
  // Pixels inside the low top, from the middle of its front edge.
  const struct {
    double pixels;
    const char* taken;
  } cases[] = {{0, "ZORREdgeImpl "},
               {ZORViewer::kPickPixels - 2, "ZORREdgeImpl "},
               {ZORViewer::kPickPixels + 2, "ZORRSurImpl "},
               {18, "ZORRSurImpl "}};
  for (const auto& [pixels, taken] : cases) {
    SCOPED_TRACE(pixels);
    Press(Qt::Key_B);
    const QPointF edge = PixelOf({5, 0, 10});
    QPointF along = PixelOf({10, 0, 10}) - PixelOf({0, 0, 10});
    QPointF inward = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
    if (QPointF::dotProduct(inward, PixelOf(kOnLowTop) - edge) < 0) inward = -inward;
    EXPECT_EQ(hoverAndClick((edge + inward * pixels).toPoint()), taken);
    Press(Qt::Key_Escape, {});
  }

  // Seen from the front, the rod's seam runs along its top.
  ZORModelBuilder rod;
  rod.AddSolid("Rod", shapes::Cylinder({0, 0, 0}, {40, 0, 0}, 2));
  workspace.Show(rod.Document());
  Press(Qt::Key_1);
  Press(Qt::Key_B);
  EXPECT_EQ(hoverAndClick(PixelOf({20, 0, 0})), "ZORAxisImpl ");
}

// The wheel and a turn move the model under a pointer that stays where it is: the hover then shows
// what lies under the pointer now, which is what a click there takes.
TEST_F(WindowTest, TheHoverFollowsAModelThatMovesUnderTheStillPointer) {
  Press(Qt::Key_B);
  const QPointF edge = PixelOf({5, 0, 10});
  const QPointF along = PixelOf({10, 0, 10}) - PixelOf({0, 0, 10});
  QPointF inward = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
  if (QPointF::dotProduct(inward, PixelOf(kOnLowTop) - edge) < 0) inward = -inward;
  // Twice the pixels within which the edge is taken, less one, so that halving the model brings it
  // within them.
  const QPoint place = (edge + inward * (2 * ZORViewer::kPickPixels - 1)).toPoint();
  QTest::mouseMove(window.windowHandle(), place);
  Settle();
  ASSERT_EQ(KindsIn(*Editor().GetPSO()), "ZORRSurImpl ");

  auto* view = Find<ViewerWidget>();
  const QPoint inView = view->mapFrom(&window, place);
  // 1.012 to the power of 60 wheel degrees: the model shrinks by about half about the pointer.
  QWheelEvent wheel(inView, view->mapToGlobal(inView), {}, {0, -480}, {}, {}, Qt::NoScrollPhase,
                    false);
  QApplication::sendEvent(view, &wheel);
  Settle();
  EXPECT_EQ(KindsIn(*Editor().GetPSO()), "ZORREdgeImpl ");
  ClickAt(place);
  EXPECT_EQ(KindsIn(*Editor().GetHSO()), "ZORREdgeImpl ");
  Press(Qt::Key_Escape, {});

  // The turn ends where the view shows nothing.
  Press(Qt::Key_B);
  const QPoint corner = view->mapTo(&window, QPoint(10, 10));
  Drag(PixelOf(kOnLowTop), corner);
  const std::string hovered = KindsIn(*Editor().GetPSO());
  ClickAt(corner);
  EXPECT_EQ(hovered, KindsIn(*Editor().GetHSO()));
  Press(Qt::Key_Escape, {});

  // The view from the front leaves the top of the low block edge on, away from the pointer.
  Press(Qt::Key_B);
  Press(Qt::Key_0);
  const QPoint onTop = PixelOf(kOnLowTop);
  QTest::mouseMove(window.windowHandle(), onTop);
  Settle();
  const std::vector<ZORPathElement_var> top = Editor().GetPSO()->GetElements();
  ASSERT_EQ(top.size(), 1U);
  Press(Qt::Key_1);
  const std::vector<ZORPathElement_var> shown = Editor().GetPSO()->GetElements();
  EXPECT_TRUE(shown.empty() || shown.front()->Leaf() != top.front()->Leaf());
  ClickAt(onTop);
  const std::vector<ZORPathElement_var> taken = Editor().GetHSO()->GetElements();
  ASSERT_EQ(taken.size(), shown.size());
  if (!taken.empty()) {
    EXPECT_EQ(taken.front()->Leaf(), shown.front()->Leaf());
  }
}

// Every row of an empty view is of one colour: it shows no text.
bool ShowsNoText(const QImage& view) {
  for (int row = 0; row < view.height(); ++row) {
    for (int column = 1; column < view.width(); ++column)
      if (view.pixel(column, row) != view.pixel(0, row)) return false;
  }
  return true;
}

// Cancel ends the reading's child process, and the window shows what it showed before.
TEST_F(WindowTest, TheReadingDialogNamesTheFileAndItsCancelLeavesTheWindowAsItWas) {
  WriteFileAtomically(ScratchPath("long.step"), step_text::Store(1, 6000));
  auto* view = Find<ViewerWidget>();
  struct Seen {
    QString label;
    QString title;
    bool prompt = true;
  };
  const auto readAndCancel = [&](MainWindow::ProgressShown shown) {
    Seen seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
      auto* cancel = progress != nullptr ? progress->findChild<QPushButton*>() : nullptr;
      if (cancel == nullptr || !cancel->isVisible() || !seen.label.isEmpty()) return;
      seen = {progress->labelText(), progress->windowTitle(),
              !ShowsNoText(view->grabFramebuffer())};
      QTest::mouseClick(progress->windowHandle(), Qt::LeftButton, {},
                        cancel->mapTo(progress, cancel->rect().center()));
    });
    watch.start(10);
    window.Read(ScratchPath("long.step"), shown);
    return seen;
  };

  const QString title = window.windowTitle();
  const Seen over = readAndCancel(MainWindow::ProgressShown::AfterASecond);
  EXPECT_TRUE(over.label.startsWith("Reading long.step")) << over.label.toStdString();
  EXPECT_EQ(over.title, "Reading long.step");
  EXPECT_EQ(&workspace.GetDocument(), model.Document().Get());
  EXPECT_EQ(window.windowTitle(), title);

  workspace.Show(nullptr);
  Settle();
  ASSERT_FALSE(ShowsNoText(view->grabFramebuffer()));
  const Seen alone = readAndCancel(MainWindow::ProgressShown::AtOnce);
  // The seconds join the name once the first has passed.
  EXPECT_TRUE(alone.label.startsWith("Reading long.step")) << alone.label.toStdString();
  EXPECT_FALSE(alone.prompt);
  EXPECT_EQ(workspace.GetEditor(), nullptr);
  Settle();
  EXPECT_FALSE(ShowsNoText(view->grabFramebuffer()));
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(WindowTest, ThePictureShowsTheModelShadedAndAHoveredFaceInAnotherColour) {
  const auto colourAt = [&](const ZORMathPoint& point) {
    return window.TakePicture().toImage().pixelColor(PixelOf(point));
  };
  const QColor top = colourAt(kOnLowTop);
  EXPECT_NE(top, colourAt({5, 0, 5}));
  EXPECT_EQ(top, colourAt({8, 2, 10}));
  QTest::mouseMove(window.windowHandle(), PixelOf(kOnLowTop));
  EXPECT_NE(colourAt(kOnLowTop), top);
}

// The panels and the dialogs that they open each have a dock of their own, with buttons of the same
// names.
class DialogWindowTest : public WindowTest {
 protected:
  PanelDock* DockWith(const QString& control) {
    for (PanelDock* dock : window.findChildren<PanelDock*>()) {
      const auto* widget = dock->findChild<QWidget*>(control);
      if (dock->isVisible() && widget != nullptr && widget->isVisible()) return dock;
    }
    return nullptr;
  }
  // The control of that name in the dock that shows `inDockWith`.
  void ClickIn(const QString& inDockWith, const QString& name) {
    PanelDock* dock = DockWith(inDockWith);
    if (dock == nullptr) throw ZORError("no dock shows " + inDockWith.toStdString());
    auto* button = dock->findChild<QAbstractButton*>(name);
    if (button == nullptr) throw ZORError("the dock shows no " + name.toStdString());
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(button->height() / 2, button->height() / 2));
    Settle();
  }
  // Opens the drop-down and clicks the line.
  void ChooseLine(const QString& comboName, int line) {
    auto* combo = Find<QComboBox>(comboName);
    if (combo == nullptr) throw ZORError("the window shows no " + comboName.toStdString());
    QTest::mouseClick(combo, Qt::LeftButton);
    // A release that comes as quickly as a double click's is taken for the one that opened it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QAbstractItemView* lines = combo->view();
    // As the wheel would, for a line below those on show.
    lines->scrollTo(combo->model()->index(line, 0));
    const QRect place = lines->visualRect(combo->model()->index(line, 0));
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, place.center());
    Settle();
  }
};

TEST_F(DialogWindowTest, AnEditionOffersTheMeasuresOwnInputTypes) {
  constexpr int kAnyGeometryLine = 0;
  constexpr int kTypedCoordinatesLine = 12;
  MeasureBetweenTheTops();
  ClickAt(PlaceOf("OK"));
  Press(Qt::Key_B);
  ChooseLine("_RefMeasInputCombo", kTypedCoordinatesLine);
  ASSERT_NE(Find<QLineEdit>("XCoord"), nullptr);
  ClickIn("XCoord", "Cancel");
  EXPECT_EQ(Find<QLineEdit>("XCoord"), nullptr);
  Press(Qt::Key_Escape, {});

  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, PlaceOfLine("Measure Between"));
  Settle();
  ASSERT_NE(Find<QComboBox>("_RefMeasInputCombo"), nullptr);
  EXPECT_EQ(Find<QComboBox>("_RefMeasInputCombo")->currentIndex(), kAnyGeometryLine);
  EXPECT_EQ(Find<QLineEdit>("XCoord"), nullptr);
  ClickIn("_RefMeasInputCombo", "Cancel");
  Press(Qt::Key_B);
  EXPECT_EQ(Find<QComboBox>("_RefMeasInputCombo")->currentIndex(), kTypedCoordinatesLine)
      << "an edition leaves the user's choice for the next command";
}

// The two tops are parallel, at an angle of 0.
TEST_F(DialogWindowTest, EachRowOfThePanelFollowsItsOwnOnThePanelButton) {
  MeasureBetweenTheTops();
  ClickAt(PlaceOf("Customise"));
  for (const char* button : {"DistancePanel", "Angle3D", "AnglePanel"}) {
    ClickIn("DistancePanel", button);
  }
  // The only kind of distance checks itself again.
  ClickIn("DistancePanel", "MinimumDistanceCurveLengthAngle");
  ClickIn("DistancePanel", "OK");
  EXPECT_EQ(Find<QLineEdit>("MinDistValue"), nullptr);
  EXPECT_EQ(Find<QLineEdit>("Angle"), nullptr);
  EXPECT_NO_THROW(PlaceOfLabel()) << "the distance is still drawn";

  ClickAt(PlaceOf("Customise"));
  ClickIn("DistancePanel", "DistancePanel");
  ClickIn("DistancePanel", "OK");
  ASSERT_NE(Find<QLineEdit>("MinDistValue"), nullptr);
  EXPECT_EQ(Find<QLineEdit>("MinDistValue")->text(), "5mm");
  EXPECT_EQ(Find<QLineEdit>("Angle"), nullptr);
}

// Three clicks on the low top give the arc of radius 3 about its middle. The customisation floats
// over the view in a window of its own, and what it turns off leaves the view.
TEST_F(WindowTest, TheArcsCustomisationTakesOffTheScreenWhatItTurnsOff) {
  const auto drawnTexts = [this] {
    ZORRecordingRender render;
    Viewer().Render(render);
    return render.GetTextLines();
  };
  const auto clickIn = [](QWidget* window, const QString& name) {
    auto* button = window->findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    const QPoint place = button->mapTo(window, QPoint(button->height() / 2, button->height() / 2));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, place);
    Settle();
  };
  Press(Qt::Key_R);
  for (const ZORMathPoint& point :
       {ZORMathPoint(2, 5, 10), ZORMathPoint(5, 8, 10), ZORMathPoint(8, 5, 10)}) {
    ClickAt(PixelOf(point));
  }
  // Each click is as exact as a pixel.
  const auto shows = [](const std::vector<std::string>& lines, const std::string& start) {
    return std::ranges::any_of(lines,
                               [&](const std::string& line) { return line.starts_with(start); });
  };
  const std::vector<std::string> before = drawnTexts();
  ASSERT_TRUE(shows(before, "R=~") && shows(before, "x=~")) << testing::PrintToString(before);

  const auto customise = [&](const std::vector<QString>& buttons) {
    ClickAt(PlaceOf("Customise"));
    auto* radius = Find<QAbstractButton>("Radius");
    ASSERT_NE(radius, nullptr);
    QWidget* dialog = radius->window();
    ASSERT_NE(dialog, &window);
    for (const QString& button : buttons) clickIn(dialog, button);
    clickIn(dialog, "OK");
  };
  customise({"Radius", "CenterPoint"});
  const std::vector<std::string> after = drawnTexts();
  EXPECT_TRUE(shows(after, "D=~") && !shows(after, "R=") && !shows(after, "x="))
      << testing::PrintToString(after);

  customise({"Radius", "CenterPoint"});
  EXPECT_EQ(drawnTexts(), before);
}

TEST_F(ScriptedCommandTest, ASnapshotLeavesTheCameraAsItWas) {
  model.AddSolid("Block", shapes::Box({0, 0, 0}, {10, 10, 10}));
  Play("start between");
  const ZORMathPoint2D before = Viewer().GetPixelFromModel({1, 2, 3});
  WriteSnapshot(workspace, ScratchPath("picture.png"));
  EXPECT_FALSE(QImage(QString::fromStdString(ScratchPath("picture.png"))).isNull());
  EXPECT_EQ(Viewer().GetPixelFromModel({1, 2, 3}), before);
}

}  // namespace
