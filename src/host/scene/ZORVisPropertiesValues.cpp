/*
 * Gives uniform access to visual properties of different types by turning each into an optional
 * int and back. `GetNumber` and `SetNumber` must treat a type alike for a value to survive the
 * round trip; a property that is not set yields no number.
 */
#include "ZORVisPropertiesValues.h"

namespace {

template <class Value>
std::optional<int> AsNumber(const std::optional<Value>& value) {
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

// Being no template, this overload wins for colours. It packs red, green and blue from the high
// byte to the low: 196, 200, 214 become 0xC4C8D6.
std::optional<int> AsNumber(const std::optional<ZORColor>& color) {
  if (!color) return std::nullopt;
  return color->red << 16 | color->green << 8 | color->blue;
}

// Position 0 is the lowest byte; the cast cuts off those above. Position 1 of 0xC4C8D6 gives 0xC8,
// or 200.
std::uint8_t Byte(int number, int position) {
  return static_cast<std::uint8_t>(number >> (8 * position));
}

}  // namespace

std::optional<int> ZORVisPropertiesValues::GetNumber(ZORVisPropertyType type) const {
  switch (type) {
    case ZORVisPropertyType::Color:
      return AsNumber(color);
    case ZORVisPropertyType::Opacity:
      return opacity;
    case ZORVisPropertyType::Symbol:
      return AsNumber(symbol);
    case ZORVisPropertyType::LineType:
      return lineType;
    case ZORVisPropertyType::Width:
      return width;
    case ZORVisPropertyType::Layer:
      return layer;
    case ZORVisPropertyType::Show:
      return AsNumber(show);
    case ZORVisPropertyType::Pick:
      return AsNumber(pick);
    // Stands for no single value, so there is no number to give; `SetNumber` likewise changes
    // nothing for it.
    case ZORVisPropertyType::All:
      break;
  }
  return std::nullopt;
}

// Numbers are stored without a range check, so the caller must pass one that is valid for the
// type.
void ZORVisPropertiesValues::SetNumber(ZORVisPropertyType type, int number) {
  switch (type) {
    case ZORVisPropertyType::Color:
      color = ZORColor{Byte(number, 2), Byte(number, 1), Byte(number, 0)};
      break;
    case ZORVisPropertyType::Opacity:
      opacity = number;
      break;
    case ZORVisPropertyType::Symbol:
      symbol = static_cast<ZORSymbolType>(number);
      break;
    case ZORVisPropertyType::LineType:
      lineType = number;
      break;
    case ZORVisPropertyType::Width:
      width = number;
      break;
    case ZORVisPropertyType::Layer:
      layer = number;
      break;
    case ZORVisPropertyType::Show:
      show = static_cast<ZORShowAttribute>(number);
      break;
    case ZORVisPropertyType::Pick:
      pick = static_cast<ZORPickAttribute>(number);
      break;
    case ZORVisPropertyType::All:
      break;
  }
}
