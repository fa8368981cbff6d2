/*
 * Builds a message from a text in a named catalog file, filling in its parameters. Each catalog is
 * loaded at its first use and kept for the rest of the process, so later changes to its file do
 * not show.
 */
#include "ZORMsgCatalog.h"

#include <filesystem>

#include "KeyValueFile.h"
#include "ZORError.h"
#include "ZORSystem.h"

namespace {

KeyValues LoadCatalog(std::string_view name) {
  const std::string path = ResourcePath("messages/" + std::string(name) + ".txt");
  std::error_code ignored;
  if (!IsPlainFileName(name) || !std::filesystem::exists(path, ignored)) return {};
  try {
    return ReadKeyValueFile(path);
  } catch (const ZORError& error) {
    ReportProblem(error.what());
    return {};
  }
}

const KeyValues& Catalog(std::string_view name) {
  static std::map<std::string, KeyValues, std::less<>> catalogs;
  auto found = catalogs.find(name);
  // An empty result is kept too, so a missing or unreadable catalog is neither tried nor reported
  // again.
  if (found == catalogs.end()) found = catalogs.emplace(name, LoadCatalog(name)).first;
  return found->second;
}

std::string_view Unquoted(std::string_view text) {
  const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
  return quoted ? text.substr(1, text.size() - 2) : text;
}

std::string Expanded(std::string_view text, const std::vector<ZORUnicodeString>& parameters) {
  std::string message;
  while (!text.empty()) {
    const bool mayBeParameter = text.size() > 2 && text.starts_with("/p");
    // "/p1" gives index 0. "/p0" wraps round to a huge index, fails the test below and stays in
    // the text as written. Just one digit counts: "/p12" is the first parameter followed by "2".
    const auto parameter = mayBeParameter ? static_cast<std::size_t>(text[2] - '1') : text.npos;
    if (parameter < parameters.size()) {
      message += parameters[parameter];
      text.remove_prefix(3);
    } else if (text.starts_with("\\n")) {
      message += '\n';
      text.remove_prefix(2);
    } else {
      message += text.front();
      text.remove_prefix(1);
    }
  }
  return message;
}

}  // namespace

ZORUnicodeString ZORMsgCatalog::BuildMessage(std::string_view catalog, std::string_view key,
                                             const std::vector<ZORUnicodeString>& parameters,
                                             std::string_view defaultText) {
  const KeyValues& texts = Catalog(catalog);
  const auto found = texts.find(key);
  // The default text is returned as it is, with no quotes removed and no parameters filled in.
  if (found == texts.end()) return ZORUnicodeString(defaultText);
  return Expanded(Unquoted(found->second), parameters);
}
