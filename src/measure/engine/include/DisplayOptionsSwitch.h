#pragma once

// Whether "MEASURE_OLD_DISPLAY_OPTIONS" was set, to any value, when the module was loaded.
bool UseOldDisplayOptions();

// Reads the switch again, as a new load of the module would.
void ReloadDisplayOptionsSwitch();
