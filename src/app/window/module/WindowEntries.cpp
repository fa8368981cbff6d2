// The one name the program looks up in the window's module.

#include "Screen.h"
#include "WindowModule.h"

extern "C" __attribute__((visibility("default"))) const WindowEntries* TorrimexWindowEntries() {
  static constexpr WindowEntries kEntries = {.runWindow = RunWindow,
                                             .writeSnapshot = WriteSnapshot};
  return &kEntries;
}
