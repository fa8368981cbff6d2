#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

class ZORDocument;

// The names of a document's measures, read once and then kept up to date with the names that it
// gives, so that the many measures of one import each find a free name at once.
class ZORMeasureNames {
 public:
  explicit ZORMeasureNames(const ZORDocument* document);

  // Makes `name` one that no measure has, with " (2)", " (3)" and so on, and takes it.
  void MakeUnique(std::string& name);

 private:
  std::unordered_set<std::string> taken_;
  // The last number that a name was given; since names are only taken, the next free one is higher.
  std::unordered_map<std::string, int> lastCopy_;
};
