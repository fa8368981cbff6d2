/*
 * Turns a std::runtime_error thrown by an input into a reported problem and a false result; other
 * exception types pass through.
 */
#include "UserAction.h"

#include <stdexcept>

#include "ZORSystem.h"
#include "ZORUserInput.h"

bool ReportingErrors(const std::function<void()>& input) {
  try {
    input();
    return true;
  } catch (const std::runtime_error& error) {
    ReportProblem(error.what());
    return false;
  }
}

bool PerformUserAction(const std::function<void()>& action) {
  return ReportingErrors([&] { ZORUserInput::Perform(action); });
}
