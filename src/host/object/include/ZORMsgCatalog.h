#pragma once

#include <string_view>
#include <vector>

#include "ZORUnicodeString.h"

// The texts in "messages/<catalog>.txt" of the resources, one `key = text` a line. A text may stand
// in double quotes, to keep blanks at its ends; "\n" breaks a line; "/p1" to "/p9" are parameters.
class ZORMsgCatalog {
 public:
  // The key is only looked up; an unknown catalog or key gives `defaultText`.
  static ZORUnicodeString BuildMessage(std::string_view catalog, std::string_view key,
                                       const std::vector<ZORUnicodeString>& parameters = {},
                                       std::string_view defaultText = {});
};
