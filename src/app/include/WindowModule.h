// The window and its Qt libraries live in a module of their own, loaded only when a window is asked
// for: the commands without a screen start without them.
#pragma once

#include <string>

class Workspace;

// What the module hands out, under `kWindowEntriesSymbol`. See Screen.h for what each one does.
struct WindowEntries {
  void (*runWindow)(const std::string& model);
  void (*writeSnapshot)(Workspace& workspace, const std::string& path);
};

inline constexpr const char* kWindowEntriesSymbol = "TorrimexWindowEntries";

// Loads the module on first need, beside the program. Throws a `Refusal` of one line when it is
// missing or cannot be loaded.
const WindowEntries& LoadWindowModule();
