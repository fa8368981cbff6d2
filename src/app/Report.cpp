/*
 * Turns the rows of a report into aligned text for people or into one line of JSON, with the
 * overloads of TextOf and JsonOf choosing the form of a value by the type that the row's variant
 * holds.
 */
#include "Report.h"

#include <nlohmann/json.hpp>

#include "ZORUnicodeString.h"

namespace {

constexpr int kDecimals = 6;
constexpr std::size_t kValueColumn = 13;

std::string TextOf(std::monostate) { return {}; }
std::string TextOf(const std::string& text) { return text; }

std::string TextOf(double number) {
  std::string text = FormatFixed(number, kDecimals);
  // With six decimals 2.5 arrives as 2.500000 and leaves as 2.5, and 3.000000 loses its zeros and
  // then its point. A tiny negative such as -0.0000001 ends as -0, which is why the sign is
  // dropped below.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string TextOf(const ZORMathVector& triple) {
  return '(' + TextOf(triple.x) + ", " + TextOf(triple.y) + ", " + TextOf(triple.z) + ')';
}

nlohmann::ordered_json JsonOf(std::monostate) { return nullptr; }
nlohmann::ordered_json JsonOf(const ZORMathVector& triple) {
  return {triple.x, triple.y, triple.z};
}
nlohmann::ordered_json JsonOf(const auto& plain) { return plain; }

}  // namespace

std::string Report::AsText() const {
  std::string text;
  for (const Row& row : rows_) {
    // A row without a value is left out here, while AsJson writes it as null.
    if (!row.isForPeople || std::holds_alternative<std::monostate>(row.value)) continue;
    std::string line = row.key;
    line.resize(kValueColumn, ' ');
    if (row.isApproximate) line += '~';
    line += std::visit([](const auto& value) { return TextOf(value); }, row.value);
    text += line + row.unit + '\n';
  }
  return text;
}

std::string Report::AsJson() const {
  nlohmann::ordered_json object;
  for (const Row& row : rows_) {
    if (row.isInJson)
      object[row.key] = std::visit([](const auto& value) { return JsonOf(value); }, row.value);
  }
  return object.dump() + '\n';
}
