/*
 * Remembers whether an environment variable exists, read at load and again on each explicit
 * reload.
 */
#include "DisplayOptionsSwitch.h"

#include "ZORSystem.h"

namespace {

bool ReadSwitch() { return ZORGetEnv("MEASURE_OLD_DISPLAY_OPTIONS") != nullptr; }

bool setAtLoad = ReadSwitch();

}  // namespace

bool UseOldDisplayOptions() { return setAtLoad; }

void ReloadDisplayOptionsSwitch() { setAtLoad = ReadSwitch(); }
