#pragma once

#include <functional>

// Runs input for the host. A host error or a refusal is told to the user, for it must not pass
// through Qt. False when there was one.
bool ReportingErrors(const std::function<void()>& input);

// The same around an action that is no input of its own, such as operating a control.
bool PerformUserAction(const std::function<void()>& action);
