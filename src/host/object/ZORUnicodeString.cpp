#include "ZORUnicodeString.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
constexpr int kMostDigits = 100;
// Holds the largest double in fixed notation with the most decimals.
constexpr std::size_t kNumberBufferSize = 512;

bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

// Reads a number off the front of `text`, which keeps what follows it.
template <class Number>
std::optional<Number> TakeNumber(std::string_view& text) {
  text = Trimmed(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  text.remove_prefix(end - text.data());
  return value;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  const auto value = TakeNumber<Number>(text);
  return text.empty() ? value : std::nullopt;
}

template <class... Form>
std::string Format(double value, Form... form) {
  std::array<char, kNumberBufferSize> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, form...);
  return {buffer.data(), written.ptr};
}

}  // namespace

std::size_t CountCharacters(std::string_view text) {
  return text.size() - std::count_if(text.begin(), text.end(), ContinuesCharacter);
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  for (std::size_t byte = 0; byte < text.size(); ++byte) {
    if (!ContinuesCharacter(text[byte]) && count-- == 0) return text.substr(0, byte);
  }
  return text;
}

std::string_view FirstBytes(std::string_view text, std::size_t bytes) {
  if (bytes >= text.size()) return text;
  while (bytes > 0 && ContinuesCharacter(text[bytes])) --bytes;
  return text.substr(0, bytes);
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  for (text = Trimmed(text); !text.empty(); text = Trimmed(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
  }
  return words;
}

std::optional<double> ParseReal(std::string_view text) { return ParseWhole<double>(text); }
std::optional<int> ParseInteger(std::string_view text) { return ParseWhole<int>(text); }
std::optional<double> ParseLeadingReal(std::string_view text) { return TakeNumber<double>(text); }

std::string FormatExact(double value) { return Format(value); }

std::string FormatFixed(double value, int decimals) {
  return Format(value, std::chars_format::fixed, std::clamp(decimals, 0, kMostDigits));
}

std::string FormatGeneral(double value, int digits) {
  return Format(value, std::chars_format::general, std::clamp(digits, 1, kMostDigits));
}
