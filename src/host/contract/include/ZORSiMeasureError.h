#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "ZORError.h"

// Thrown by a measure operation that cannot give its value.
class ZORSiMeasureError : public ZORError {
 public:
  static constexpr int kNoValue = 1;

  // `fileName` names the operations class that gave up.
  explicit ZORSiMeasureError(std::string_view fileName,
                             std::source_location where = std::source_location::current())
      : ZORError("this element has no exact measure of that kind (" + std::string(fileName) + ")"),
        fileName_(fileName),
        line_(static_cast<int>(where.line())) {}

  int GetNumber() const { return kNoValue; }
  const std::string& GetFileName() const { return fileName_; }
  int GetLine() const { return line_; }

 private:
  std::string fileName_;
  int line_;
};
