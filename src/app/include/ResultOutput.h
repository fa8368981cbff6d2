#pragma once

#include <string_view>

// Keeps standard output for results: while it lives, whatever anybody else prints there goes to
// standard error.
class ResultOutput {
 public:
  ResultOutput();
  ResultOutput(const ResultOutput&) = delete;
  ResultOutput& operator=(const ResultOutput&) = delete;
  ~ResultOutput();

  // Throws a `Refusal` when the text cannot be written.
  void Print(std::string_view text) const;

 private:
  int file_;
};
