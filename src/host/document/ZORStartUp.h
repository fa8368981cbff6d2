#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ZORBaseUnknown.h"

class ZORFeature;

struct ZORAttributeDeclaration {
  bool isList = false;
  // What an integer without a value reads.
  int defaultInteger = 0;
  // What the features that a feature attribute names must be: their late type, or an interface
  // that they answer. Empty for any feature.
  std::string featureKind;
};

// One kind of feature of a catalog. It lasts as long as the process.
class ZORStartUp {
 public:
  // Null when the catalog or the start-up does not exist.
  static const ZORStartUp* Find(std::string_view catalog, std::string_view name);
  static bool IsCatalogReadable(std::string_view catalog);

  const ZORAttributeDeclaration* Find(std::string_view attribute) const;
  // An instance that belongs to no document yet.
  ZORVar<ZORFeature> MakeFeature() const;

  std::string catalog;
  // Also the late type of its instances.
  std::string name;
  std::map<std::string, ZORAttributeDeclaration, std::less<>> attributes;
};
