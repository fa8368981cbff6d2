#pragma once

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

// A failure that the host or the module expects and may recover from. Thrown by value. Its text is
// one line that a user can understand.
class ZORError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The error frame. Runs `step`; a host error counts as no answer, any other error passes on.
// Gives an optional of the step's result, or for a step without one whether it ran through.
template <class Step>
auto Attempt(Step&& step) {
  using Result = std::invoke_result_t<Step>;
  if constexpr (std::is_void_v<Result>) {
    try {
      std::forward<Step>(step)();
      return true;
    } catch (const ZORError&) {
      return false;
    }
  } else {
    using Answer = std::optional<std::remove_cvref_t<Result>>;
    try {
      return Answer(std::in_place, std::forward<Step>(step)());
    } catch (const ZORError&) {
      return Answer();
    }
  }
}
