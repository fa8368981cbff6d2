/*
 * Sets up a model with a box, opens the measure dialogs on the main window and works their
 * controls by path. The main window and the messages belong to the application frame and outlast a
 * test, so the constructor drops old messages and the destructor closes the dialogs. Rows and
 * AppendTexts turn what a panel displays into strings for comparison.
 */
#include "PanelFixture.h"

#include <utility>

#include "ZORShapeMakers.h"

PanelTest::PanelTest() {
  ZORApplicationFrame::GetFrame()->ForgetMessages();
  OpenModel(ZORModelBuilder::NewPartDocument());
}

// Runs before the members are destroyed, so the dialogs go while command_ and editor_ still exist.
PanelTest::~PanelTest() { CloseDialogs(); }

void PanelTest::OpenModel(ZORModelBuilder model, const ZORMathTransformation& boxPosition) {
  // The editor was opened on the old document, so it is let go before the model is replaced.
  editor_ = nullptr;
  model_ = std::move(model);
  part_ = &model_->AddSolid("Box", shapes::Box({0, 0, 0}, {10, 20, 30}), boxPosition).part;
  editor_ = ZORFrmEditor::Open(model_->Document());
}

ZORISiMeasure_var PanelTest::NewMeasure(ZORPathElement_var first, ZORPathElement_var second) {
  if (!first) first = model_->Vertex({0, 0, 0});
  if (!second) second = model_->Vertex({1000, 1000, 1000});
  return CreateMeasureFeatureFromSelections(kMeasureBetweenKeyword, "", first, "", second, nullptr,
                                            nullptr, kAbsoluteAxisMode,
                                            ZORSiCalculationType::Exact);
}

ZORISiMeasure_var PanelTest::NewMeasureFor(const ZORDlgMeasurePanel& panel) {
  ZORISiMeasure_var measure = NewMeasure();
  measure->SetResultCustomization(panel.GetCustomisationFlags());
  return measure;
}

ZORDlgMeasureBtwnDialog* PanelTest::OpenBetween(const ZORISiMeasure_var& edited) {
  CloseDialogs();
  return MainWindow()->Add<ZORDlgMeasureBtwnDialog>(command_, edited, edited != nullptr);
}

ZORDlgMeasureEdgeDialog* PanelTest::OpenItem(const ZORISiMeasure_var& edited) {
  CloseDialogs();
  return MainWindow()->Add<ZORDlgMeasureEdgeDialog>(command_, edited, edited != nullptr);
}

void PanelTest::CloseDialogs() {
  // The requests take effect after the loop, which leaves the list of children unchanged while it
  // is walked. Pointers from OpenBetween and OpenItem are dead afterwards.
  for (ZORDialog* dialog : MainWindow()->GetChildren()) dialog->RequestDelayedDestruction();
  ZORCommand::RunDelayedDestructions();
}

ZORDlgDialog& PanelTest::Top() {
  const auto dialogs = ZORDlgDialog::GetOpenDialogs();
  // With no dialog open the index wraps round and at() throws.
  return *dialogs.at(dialogs.size() - 1);
}

void PanelTest::Check(std::string_view path, bool checked) {
  EXPECT_TRUE(Control<ZORDlgCheckButton>(path).Check(checked)) << path;
}

void PanelTest::Press(std::string_view path) {
  EXPECT_TRUE(Control<ZORDlgPushButton>(path).Press()) << path;
}

// Acts on the newest dialog alone, whereas the overload with a path searches the older ones too.
void PanelTest::Press(ZORDlgButton button) { EXPECT_TRUE(Top().Press(button)); }

void PanelTest::Choose(std::string_view path, int line) {
  EXPECT_TRUE(Control<ZORDlgList>(path).Choose(line)) << path;
}

namespace {

// Editors, and the label that ends a row of text.
void AppendTexts(const ZORDialog& frame, std::string& row) {
  const auto layout = frame.GetLayout();
  for (const auto& [control, cell] : layout) {
    std::string text;
    if (const auto* editor = dynamic_cast<ZORDlgEditor*>(control)) text = editor->GetText();
    // A label with something after it in its layout is passed over.
    if (control->GetKind() == ZORDlgKind::Label && control == layout.back().control) {
      text = control->GetTitle();
    }
    if (!text.empty()) row += " " + text;
    AppendTexts(*control, row);
  }
}

}  // namespace

std::vector<std::string> PanelTest::Rows(const ZORDialog* panel) {
  const auto captions = panel->FindAll("ResultsFrame/LabelFrame");
  const auto data = panel->FindAll("ResultsFrame/DataFrame");
  std::vector<std::string> rows;
  // Captions and data are matched by position, so a panel must hold as many data frames as label
  // frames, in the same order.
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const ZORDialog* caption = captions[i]->GetChildren().front();
    std::string row = caption->GetName();
    AppendTexts(*data[i], row);
    rows.push_back(caption->IsSensitive() ? row : "[" + row + "]");
  }
  return rows;
}

std::vector<std::string> PanelTest::MessageKeys() {
  std::vector<std::string> keys;
  for (const ZORUserMessage& message : ZORApplicationFrame::GetFrame()->GetMessages()) {
    // An empty text, or one that merely repeats its key, fails here.
    EXPECT_GT(message.text.size(), message.key.size()) << message.key;
    keys.push_back(message.key);
  }
  return keys;
}

void PanelTest::Store(std::string_view key, std::span<const int> values) {
  ZORSettingRepository* repository = ZORSettingRepository::GetRepository(kPanelSettingsRepository);
  repository->WriteSetting(key, values);
  // Stored closes the repositories before it reads, so a value has to be saved to be found.
  repository->SaveRepository();
}

ZORBetweenPanelResults PointToPointResults() {
  ZORBetweenPanelResults results;
  results.minPoint2 = {3, 4, 12};
  results.components = {3, 4, 12};
  // The square root of 9 + 16 + 144 = 169; the larger distance below is that of (9, 19, 29), about
  // 35.82.
  results.distance = 13;
  results.maxPoint1 = {1, 1, 1};
  results.maxPoint2 = {10, 20, 30};
  results.maxDistance = 35.8;
  results.calculationType = ZORSiCalculationType::Exact;
  results.reference = {.name = "Box", .itemType = ZORSiMeasureItemType::Point};
  results.target = {.name = "", .itemType = ZORSiMeasureItemType::Point};
  return results;
}
