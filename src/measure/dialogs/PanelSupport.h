#pragma once

// What all the panels and their dialogs share.

#include <functional>
#include <span>
#include <string_view>

#include "SelectionWords.h"
#include "ZORDlgButtons.h"
#include "ZORDlgLists.h"
#include "ZORMeasureEnums.h"
#include "ZORMeasurePanelOwners.h"

ZORUnicodeString CalculationTypeText(ZORSiCalculationType type);

// When the user's settings cannot be opened, `values` stay as they are and nothing is written.
void ReadPanelSetting(std::string_view key, std::span<int> values);
void WritePanelSetting(std::string_view key, std::span<const int> values);

template <class Values>
Values StoredPanelSetting(std::string_view key, Values defaults) {
  ReadPanelSetting(key, defaults);
  return defaults;
}

// Requests the panel's destruction and tells its command, which may be null.
void EndPanel(ZORDialog& panel, ZORIMeasurePanelOwner* command);

// Ends a row of controls, at its right edge.
ZORDlgPushButton* AddCustomiseButton(ZORDialog& row);

// Each has `handler` called for as long as both `listener` and the control live.
void OnActivate(ZORCommand* listener, ZORDlgPushButton* button, std::function<void()> handler);
void OnModify(ZORCommand* listener, ZORDlgCheckButton* button,
              std::function<void(bool checked)> handler);
void OnSelect(ZORCommand* listener, ZORDlgList* list, std::function<void()> handler);
