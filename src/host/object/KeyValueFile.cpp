/*
 * Splits text into lines without copying them and builds on that to read "key = value" files, with
 * a separate check on file names. The lines are views into the caller's text, so that text must
 * outlive them.
 */
#include "KeyValueFile.h"

#include <utility>

#include "ZORError.h"
#include "ZORSystem.h"
#include "ZORUnicodeString.h"

namespace {

// The line end that starts at `at`: "\r\n", "\r" or "\n".
std::string_view LineEndAt(std::string_view text, std::size_t at) {
  // Taking "\r\n" as one end keeps it from adding an empty line, which would throw off the line
  // numbers in errors.
  const bool windows = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
  return text.substr(at, windows ? 2 : 1);
}

}  // namespace

TextLines SplitLines(std::string_view text) {
  TextLines split;
  split.byteOrderMark = text.starts_with(kByteOrderMark);
  if (split.byteOrderMark) text.remove_prefix(kByteOrderMark.size());
  bool firstEnd = true;
  // A final line end adds no empty line: "a\n" gives one line, "a\n\n" gives two.
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    split.lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    const std::string_view lineEnd = LineEndAt(text, end);
    // Only the first line end is kept, even when later ones differ.
    if (std::exchange(firstEnd, false)) split.lineEnd = lineEnd;
    text.remove_prefix(end + lineEnd.size());
  }
  return split;
}

KeyValues ReadKeyValueFile(const std::string& path) {
  const std::string content = ReadWholeFile(path);
  KeyValues values;
  int lineNumber = 0;
  for (std::string_view line : SplitLines(content).lines) {
    ++lineNumber;
    line = Trimmed(line);
    if (line.empty() || line.starts_with('#')) continue;
    const auto equals = line.find('=');
    // The first '=' divides the line, so "a = b=c" gives "b=c"; an empty value is accepted, an
    // empty key is not.
    if (equals == 0 || equals == std::string_view::npos) {
      throw ZORError(path + ", line " + std::to_string(lineNumber) + ": expected 'key = value'");
    }
    values[std::string(Trimmed(line.substr(0, equals)))] = Trimmed(line.substr(equals + 1));
  }
  return values;
}

bool IsPlainFileName(std::string_view name) {
  // Refusing a leading dot also rules out "." and "..".
  return !name.empty() && !name.starts_with('.') && name.find('/') == std::string_view::npos;
}
