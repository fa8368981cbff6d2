#pragma once

#include <string_view>

#include "ZORSettingRepository.h"

// One of the user's measure options, an integer or an array of them; `value` when it is not stored.
template <class Value>
Value ReadMeasureSetting(std::string_view key, Value value) {
  if (const auto* settings = ZORSettingRepository::GetRepository("MeasureSettings"))
    settings->ReadSetting(key, value);
  return value;
}
