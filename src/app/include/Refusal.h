#pragma once

#include <stdexcept>
#include <string>

enum class ExitStatus {
  Done = 0,
  // The module could not give the result, or a script line was refused.
  NoResult = 1,
  // Bad arguments, or a file that cannot be read.
  BadInput = 2,
};

// Ends the program with one line that says what is wrong and where.
class Refusal : public std::runtime_error {
 public:
  Refusal(ExitStatus status, const std::string& line) : std::runtime_error(line), status_(status) {}

  ExitStatus Status() const { return status_; }

 private:
  ExitStatus status_;
};
