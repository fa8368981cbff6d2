// The ways into the window. Each throws a `Refusal` when there is no display.
#pragma once

#include <string>

class Workspace;

// Shows the window until the user closes it, and reads the model in it with its progress. A model
// that cannot be read ends it with the `Refusal` of `OpenModel`.
void RunWindow(const std::string& model);

// Writes a picture of the window as it would show the workspace now, as PNG. The workspace's camera
// is left as it was.
void WriteSnapshot(Workspace& workspace, const std::string& path);
