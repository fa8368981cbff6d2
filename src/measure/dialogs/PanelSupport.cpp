#include "PanelSupport.h"

#include <utility>

#include "ZORMeasureFlags.h"
#include "ZORSettingRepository.h"

ZORUnicodeString CalculationTypeText(ZORSiCalculationType type) {
  if (type == ZORSiCalculationType::Exact) return ItemText("MeasModeOfCalcExact");
  if (type == ZORSiCalculationType::Approximate) return ItemText("MeasModeOfCalcApprox");
  return ItemText("MeasModeOfCalcUnknown");
}

void ReadPanelSetting(std::string_view key, std::span<int> values) {
  const auto* repository = ZORSettingRepository::GetRepository(kPanelSettingsRepository);
  if (repository != nullptr) repository->ReadSetting(key, values);
}

void WritePanelSetting(std::string_view key, std::span<const int> values) {
  auto* repository = ZORSettingRepository::GetRepository(kPanelSettingsRepository);
  if (repository == nullptr) return;
  repository->WriteSetting(key, values);
  repository->SaveRepository();
}

void EndPanel(ZORDialog& panel, ZORIMeasurePanelOwner* command) {
  panel.RequestDelayedDestruction();
  if (command != nullptr) command->SetDialog(nullptr);
}

ZORDlgPushButton* AddCustomiseButton(ZORDialog& row) {
  int column = 0;
  for (ZORDialog* control : row.GetChildren()) control->SetCell({.column = column++});
  auto* button = row.Add<ZORDlgPushButton>("Customise");
  button->SetCell({.column = column, .alignment = ZORDlgAlignment::Right});
  return button;
}

void OnActivate(ZORCommand* listener, ZORDlgPushButton* button, std::function<void()> handler) {
  listener->AddAnalyseNotificationCB(button, button->GetActivateNotification(),
                                     [call = std::move(handler)](const ZOREvent&) { call(); });
}

void OnModify(ZORCommand* listener, ZORDlgCheckButton* button,
              std::function<void(bool checked)> handler) {
  listener->AddAnalyseNotificationCB(
      button, button->GetModifyNotification(),
      [button, call = std::move(handler)](const ZOREvent&) { call(button->IsChecked()); });
}

void OnSelect(ZORCommand* listener, ZORDlgList* list, std::function<void()> handler) {
  listener->AddAnalyseNotificationCB(list, list->GetSelectNotification(),
                                     [call = std::move(handler)](const ZOREvent&) { call(); });
}
