#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ZORDocumentObject.h"
#include "ZORLink.h"

// A link that counts as absent while its feature is removed.
struct ZORReference {
  ZORLink link;
  bool operator==(const ZORReference&) const = default;
};

// Saved documents hold the position of the alternative: add new ones at the end.
using ZORAttributeValues =
    std::variant<std::vector<std::int64_t>, std::vector<double>, std::vector<std::string>,
                 std::vector<ZORReference>, std::vector<ZORLink>,
                 std::vector<std::shared_ptr<const ZORBlob>>>;

struct ZORAttribute {
  std::string name;
  ZORAttributeValues values;
};

// Everything about an object that is saved and undone.
struct ZORObjectState {
  static constexpr ZORDocumentObject::Id kNone = 0;

  bool removed = true;
  bool upToDate = true;
  ZORStamp stamp = 0;
  ZORDocumentObject::Id container = kNone;
  ZORDocumentObject::Id father = kNone;
  ZORDocumentObject::Id displayFather = kNone;
  // Orders the children of one father.
  std::int64_t rank = 0;
  // Tells apart the features of a type that have no name of their own; 0 for none.
  int number = 0;
  std::string name;
  std::string alias;
  std::string instantiationName;
  std::vector<int> visProperties;
  std::vector<ZORAttribute> attributes;
};
