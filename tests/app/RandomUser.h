#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "Dice.h"
#include "Workspace.h"
#include "WorkspaceAudit.h"
#include "ZORMath2D.h"
#include "ZORMathPoint.h"

class ZORDialog;
class ZORDlgDialog;

// Does at random whatever the window lets a user do, and has the workspace audited after each
// action. An error that is no refusal passes on.
class RandomUser {
 public:
  // Each action is written to `log` before it is carried out.
  RandomUser(unsigned seed, std::ostream& log);

  void Act();

 private:
  using Run = void (RandomUser::*)();
  // With its weights while no command runs and while one does. It does nothing, and notes nothing,
  // when there is nothing to do it to.
  struct Action {
    Run run;
    std::size_t idleWeight;
    std::size_t commandWeight;
  };
  static const std::vector<Action> kActions;

  void Note(const std::string& action, MayRemove entitled = MayRemove::Unkept);
  ZORViewer& Viewer() const { return *workspace_.GetEditor()->GetViewer(); }

  // The mouse.
  void PickElement();
  void PickInTree();
  void PickAxisSystem();
  void PickPixel();
  void ChooseFromMenu();
  void Drag();
  void TurnCamera();
  void Pick(const ZORPathElement& path);
  ZORPathElement_var AnyElement();
  // A path for each line of the tree whose object answers, or is a kind of, the name.
  std::vector<ZORPathElement_var> TreeLines(const char* kind) const;
  ZORMathPoint AnyPointInScene();
  ZORMathPoint2D AnyPixel();

  // Commands and their dialogs.
  void StartCommand();
  void EditMeasure();
  void OperateControl();
  void Operate(ZORDialog& control);
  void CheckKeep();
  void PressFootButton();
  void Escape();
  void UndoOrRedo();

  // The document.
  void Move();
  void HideOrShow();
  void Reshape();
  void DeleteMeasure();
  void DeleteFeature();
  void Update();
  void SaveAndOpen();
  void Export();
  void ExportMeasure();
  void Import();
  void Close();
  void OpenNew();
  void Show(const ZORDocument_var& document);
  // As a script names the object to hide, show or delete, when a script can.
  std::optional<std::string> ScriptName(const ZORBaseUnknown_var& object) const;
  void PlayLine(const std::string& line);

  Dice dice_;
  std::ostream& log_;
  std::vector<Run> idleLots_;
  std::vector<Run> commandLots_;
  Workspace workspace_;
  WorkspaceAudit audit_{workspace_};
  std::vector<std::string> exported_;
  int actionCount_ = 0;
  MayRemove entitled_ = MayRemove::Unkept;
};
