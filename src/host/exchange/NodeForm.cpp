/*
 * Converts number lists to bracketed attribute text and back, and looks up attribute nodes.
 * Integers and reals share two templates, which differ only in the item formatter or parser handed
 * to them.
 */
#include "NodeForm.h"

#include <algorithm>

#include "ZORQEPMorvexServices.h"
#include "ZORUnicodeString.h"

namespace node_form {
namespace {

template <class Number, class Format>
std::string Join(const std::vector<Number>& numbers, Format format) {
  std::string text;
  // Text that is still empty marks the first item, which gets no separator: 1 and 2 give "1", then
  // "1, 2", and finally "[1, 2]". No numbers give "[]".
  for (const Number number : numbers) text += (text.empty() ? "" : ", ") + format(number);
  return '[' + text + ']';
}

template <class Number>
std::optional<std::vector<Number>> ParseList(std::string_view text,
                                             std::optional<Number> (*parse)(std::string_view)) {
  std::vector<Number> numbers;
  for (const std::string& item : ZORQEPMorvexServices::Ph2_Unstream_GetListFromValue(text)) {
    const std::optional<Number> number = parse(item);
    // One bad item rejects the whole list, so no caller gets part of one. A text that yields no
    // items gives an empty list instead, which callers must test for separately.
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

// The flags that ask for a maximum distance.
constexpr std::size_t kMaximumFlag = 8;
constexpr std::size_t kMaximumFromFirstFlag = 9;

}  // namespace

DistanceMode DistanceModeOf(std::span<const int> flags) {
  // Indexing is unchecked, so at least 10 flags are required. With both set, this one decides.
  if (flags[kMaximumFlag] != 0) return DistanceMode::Maximum;
  return flags[kMaximumFromFirstFlag] != 0 ? DistanceMode::MaximumFromFirst : DistanceMode::Minimum;
}

std::string ListText(const std::vector<int>& numbers) {
  return Join(numbers, [](int number) { return std::to_string(number); });
}

std::string ListText(const std::vector<double>& numbers) { return Join(numbers, FormatExact); }

std::optional<std::vector<int>> ParseIntegers(std::string_view text) {
  return ParseList(text, ParseInteger);
}

std::optional<std::vector<double>> ParseReals(std::string_view text) {
  return ParseList(text, ParseReal);
}

const ZORLightXmlElement* FindAttributeNode(const ZORLightXmlElement* node, std::string_view name,
                                            std::string_view type) {
  if (node == nullptr) return nullptr;
  for (const ZORLightXmlElement& child : node->GetChildren()) {
    // A matching name under another type counts as absent; the first full match among direct
    // children wins.
    if (child.GetName() == kAttribute && child.GetAttributeValue(kName) == name &&
        child.GetAttributeValue(kType) == type) {
      return &child;
    }
  }
  return nullptr;
}

}  // namespace node_form
