#pragma once

#include <string>
#include <variant>
#include <vector>

#include "ZORMathPoint.h"

// The result of a measure, to be printed for people or as JSON.
class Report {
 public:
  // The first stands for a value that does not apply.
  using Value = std::variant<std::monostate, double, ZORMathVector, std::string>;

  struct Row {
    std::string key;
    Value value;
    std::string unit;
    bool isApproximate = false;
    bool isForPeople = true;
    bool isInJson = true;
  };

  void Add(Row row) { rows_.push_back(std::move(row)); }

  // A line for each value that applies, with its unit, and with `~` when it is approximate.
  std::string AsText() const;
  // One object on one line, at full precision.
  std::string AsJson() const;

 private:
  std::vector<Row> rows_;
};
