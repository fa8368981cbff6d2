// What objects of each late type declared of their saved attributes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ZORDocumentObject.h"

struct ZORSavedRules {
  struct Reference {
    std::string kind;
    bool isTree = false;
  };
  struct Placement {
    std::string attribute;
    ZORDocumentObject::Presence presence;
  };

  static ZORSavedRules& Get();

  // By late type, then by attribute.
  std::map<std::string, std::map<std::string, Reference, std::less<>>, std::less<>> references;
  std::map<std::string, std::vector<Placement>, std::less<>> placements;
  std::map<std::string, ZORDocumentObject::NameScope, std::less<>> uniqueNames;
};
