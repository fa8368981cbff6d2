#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8. Nothing here depends on the locale of the process.
using ZORUnicodeString = std::string;

std::size_t CountCharacters(std::string_view text);
std::string_view FirstCharacters(std::string_view text, std::size_t count);
// The longest run of whole characters that fits in `bytes`.
std::string_view FirstBytes(std::string_view text, std::size_t bytes);

std::string_view Trimmed(std::string_view text);
// The pieces between separators, empty ones included; views into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The runs between white space; views into `text`.
std::vector<std::string_view> SplitWords(std::string_view text);

// The whole text, white space around it aside, as a finite number that fits the type.
std::optional<double> ParseReal(std::string_view text);
std::optional<int> ParseInteger(std::string_view text);
// The finite number that the text starts with, whatever follows it.
std::optional<double> ParseLeadingReal(std::string_view text);

// The shortest text that reads back as the same number.
std::string FormatExact(double value);
// As "%.*f".
std::string FormatFixed(double value, int decimals);
// As "%.*g".
std::string FormatGeneral(double value, int digits = 6);
