#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "Workspace.h"
#include "ZORApplicationFrame.h"
#include "ZORSystem.h"

class MessageBar;
class PanelDock;
class QLabel;
class QToolBar;
class TreeWidget;
class ViewerWidget;
class ZORDlgDialog;

// The screen of a workspace. It holds no state of the host's: after each input it shows what is.
class MainWindow : public QMainWindow, private ZORFrameObserver {
 public:
  // The workspace must outlive the window.
  explicit MainWindow(Workspace& workspace);
  ~MainWindow() override;

  enum class ProgressShown { AtOnce, AfterASecond };

  // A file that cannot be read leaves the open document as it is, and the user is told.
  void Open(const std::string& path);
  // Shows the reading's progress in the window, with a Cancel that ends the reading and leaves the
  // open document as it is. For a file that cannot be read, throws the `Refusal` of `OpenModel`
  // and leaves the open document as it is.
  void Read(const std::string& path, ProgressShown shown);
  // With the dialogs that float over it.
  QPixmap TakePicture();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  using Condition = std::function<bool()>;
  struct Command {
    const char* text;
    const char* icon;
    QKeySequence shortcut;
    Condition enabled;
    std::function<void()> run;
    bool inToolBar = false;
  };

  void PromptChanged(const ZORUnicodeString& prompt) override;
  void CursorChanged(const ZORCursor& cursor) override;
  void BusyStarted() override;
  void MessageShown(const ZORUserMessage& message) override;
  void InputFinished() override { Refresh(); }

  void ShowDocument();
  void Refresh();
  void RefreshPanels();
  void RefreshTitle();
  PanelDock* AddPanel(ZORDlgDialog& dialog);
  void PlaceOverView(PanelDock& panel, int rank) const;

  QMenu* AddMenu(const char* title, const std::vector<Command>& commands);
  std::vector<Command> FileCommands();
  std::vector<Command> EditCommands();
  std::vector<Command> SelectionCommands();
  std::vector<Command> ViewCommands();
  std::vector<Command> MeasureCommands();
  Condition HasDocument() const;
  Condition IsIdle() const;

  // False when the user would rather go on with the document.
  bool MayCloseDocument();
  void AskAndOpen();
  bool Save(bool askForName);
  void AskAndExport();
  void AskAndExportMeasure();
  void AskAndImport();
  void AskAndImportMeasure();
  void Update();
  std::vector<ZORBaseUnknown_var> SelectedObjects() const;
  void ToggleHidden();
  void AskAndMove();

  Workspace& workspace_;
  ZORBaseUnknown listener_;
  ZORProblemHandler earlierProblemHandler_;
  QTimer refreshTimer_;
  QToolBar* toolBar_;
  MessageBar* messageBar_;
  ViewerWidget* view_;
  TreeWidget* tree_;
  QLabel* prompt_;
  std::vector<PanelDock*> panels_;
  std::vector<std::pair<QAction*, Condition>> conditions_;
  bool busy_ = false;
};
