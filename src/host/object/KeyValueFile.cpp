#include "KeyValueFile.h"

#include "ZORError.h"
#include "ZORSystem.h"
#include "ZORUnicodeString.h"

KeyValues ReadKeyValueFile(const std::string& path) {
  const std::string content = ReadWholeFile(path);
  KeyValues values;
  int lineNumber = 0;
  for (std::string_view line : Split(content, '\n')) {
    ++lineNumber;
    line = Trimmed(line);
    if (line.empty() || line.starts_with('#')) continue;
    const auto equals = line.find('=');
    if (equals == 0 || equals == std::string_view::npos) {
      throw ZORError(path + ", line " + std::to_string(lineNumber) + ": expected 'key = value'");
    }
    values[std::string(Trimmed(line.substr(0, equals)))] = Trimmed(line.substr(equals + 1));
  }
  return values;
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && !name.starts_with('.') && name.find('/') == std::string_view::npos;
}
