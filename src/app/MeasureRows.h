/*
 * Builds the report rows that the measuring commands share, and decides when a result must be
 * refused. RequireResult has to come before the calculation row is made, because that row knows
 * only exact and approximate.
 */
#pragma once

#include <optional>
#include <string>

#include "Refusal.h"
#include "Report.h"
#include "ZORMeasureEnums.h"
#include "ZORResult.h"

inline constexpr const char* kLengthUnit = " mm";
inline constexpr const char* kAngleUnit = "°";

inline Report::Value ValueOf(double number) { return number; }
inline Report::Value ValueOf(const ZORMathVector& vector) { return vector; }
inline Report::Value ValueOf(const ZORMathPoint& point) { return point.AsVector(); }
inline Report::Value ValueOf(const std::string& text) { return text; }
// The overloads for double and std::string must stand above this template, or its inner call would
// not find them.
template <class T>
Report::Value ValueOf(const std::optional<T>& value) {
  return value ? ValueOf(*value) : Report::Value();
}

Report::Row MeasuredRow(std::string key, const auto& value, std::string unit,
                        ZORSiCalculationType calculation) {
  // The last field marks the value as not exact, which includes NotComputed.
  return {std::move(key), ValueOf(value), std::move(unit),
          calculation != ZORSiCalculationType::Exact};
}

inline Report::Row CalculationRow(ZORSiCalculationType calculation) {
  return {"calculation", calculation == ZORSiCalculationType::Exact ? "exact" : "approximate"};
}

// The module lets some approximate results pass in the exact-only mode; the program lets none.
inline void RequireResult(HRESULT result, ZORSiCalculationType calculation, ZORMeasModeOfCalc mode,
                          const std::string& what) {
  // Tested first so that exact-only failures get the hint about --exact. An approximate success is
  // refused here, but passes in the other modes.
  if (mode == ZORMeasModeOfCalc::ExactOnly &&
      (FAILED(result) || calculation != ZORSiCalculationType::Exact)) {
    throw Refusal(ExitStatus::NoResult, what + " cannot be measured exactly; try without --exact");
  }
  if (FAILED(result) || calculation == ZORSiCalculationType::NotComputed) {
    throw Refusal(ExitStatus::NoResult, what + " cannot be measured");
  }
}
