#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ScriptPlayer.h"
#include "Workspace.h"
#include "ZORApplicationFrame.h"
#include "ZORCmdWorkshop.h"
#include "ZORDlgButtons.h"
#include "ZORDlgDialog.h"
#include "ZORDlgEditor.h"
#include "ZORError.h"
#include "ZORISiMeasure.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORModelBuilder.h"
#include "ZORUnicodeString.h"
#include "ZORViewer.h"

// Drives commands as a user does, by script lines. Fill `model` first: the first `Play` opens it,
// seen from above.
class ScriptedCommandTest : public testing::Test {
 protected:
  ScriptedCommandTest() { Frame().ForgetMessages(); }

  // Lines may also be separated by semicolons. A refused line throws a `Refusal`.
  void Play(std::string_view script) {
    if (!workspace.GetEditor()) workspace.Show(model.Document());
    const ScriptPlayer player(workspace, [](std::string_view) {});
    for (const std::string_view lines : Split(script, ';')) player.Play(lines, std::string(lines));
  }

  static ZORApplicationFrame& Frame() { return *ZORApplicationFrame::GetFrame(); }
  ZORFrmEditor& Editor() const { return *workspace.GetEditor(); }
  ZORViewer& Viewer() const { return *Editor().GetViewer(); }

  std::vector<ZORISiMeasure_var> Measures() const {
    const auto features = ZORMeasureDocumentUtils::GetMeasures(&workspace.GetDocument());
    return {features.begin(), features.end()};
  }
  ZORISiMeasure_var LastMeasure() const {
    if (Measures().empty()) throw ZORError("the document holds no measure");
    return Measures().back();
  }
  // The value of each measure's first dimension.
  std::vector<double> Values() const {
    std::vector<double> values;
    for (const auto& measure : Measures()) values.push_back(measure->GetDimension(0)->GetValue());
    return values;
  }
  static auto AreNear(const std::vector<double>& values) {
    return testing::Pointwise(testing::DoubleNear(1e-6), values);
  }

  // The first of the open dialogs.
  static ZORDlgDialog& Panel() {
    const auto dialogs = ZORDlgDialog::GetOpenDialogs();
    if (dialogs.empty()) throw ZORError("no panel is open");
    return *dialogs.front();
  }
  static bool IsKeepShown() { return Panel().Find<ZORDlgCheckButton>("KeepState")->IsChecked(); }

  // The drawing workbench is current while this lives, also when a check ends the test early.
  class InDrawingWorkbench {
   public:
    InDrawingWorkbench() {
      Frame().SetCurrentWorkshop("Drafting");
      ZORCmdWorkshop::Find("Drafting")->SetCurrentWorkbench("Drw");
    }
    ~InDrawingWorkbench() { Frame().SetCurrentWorkshop(""); }
    InDrawingWorkbench(const InDrawingWorkbench&) = delete;
    InDrawingWorkbench& operator=(const InDrawingWorkbench&) = delete;
  };

  // The texts of the panel's fields at or below a name, separated by blanks.
  static std::string Shown(const std::string& name) {
    std::vector<ZORDlgEditor*> editors = Panel().FindAll<ZORDlgEditor>(name);
    for (const char* axis : {"/X", "/Y", "/Z"}) {
      if (auto* editor = Panel().Find<ZORDlgEditor>(name + axis)) editors.push_back(editor);
    }
    if (editors.empty()) throw ZORError("the panel has no field " + name);
    std::string texts;
    for (const ZORDlgEditor* editor : editors) texts += editor->GetText() + ' ';
    return std::string(Trimmed(texts));
  }
  static std::vector<std::string> MessageKeys() {
    std::vector<std::string> keys;
    for (const ZORUserMessage& message : Frame().GetMessages()) keys.push_back(message.key);
    return keys;
  }
  // The reps in the viewer besides the document's.
  std::size_t MarkCount() const {
    return Viewer().GetReps().size() - 1 + Viewer().GetFurtiveReps().size();
  }

  ZORModelBuilder model;
  Workspace workspace;
};
