#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

using KeyValues = std::map<std::string, std::string, std::less<>>;

// What some editors write at the start of a text in UTF-8.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The lines of a text that may come from any editor: after a byte-order mark or none, ended by
// "\r\n", "\r" or "\n", mixed or not. Views into the text.
struct TextLines {
  std::vector<std::string_view> lines;
  // The first line end of the text, or "\n" when it has none; a rewritten file keeps it.
  std::string_view lineEnd = "\n";
  bool byteOrderMark = false;
};
TextLines SplitLines(std::string_view text);

// Reads lines of the form `key = value`; blank lines and those that start with '#' are passed over.
// Throws a `ZORError` that names the file and the line.
KeyValues ReadKeyValueFile(const std::string& path);

// Whether `name` can stand for a file without leading out of its folder.
bool IsPlainFileName(std::string_view name);
