#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "ZORDocumentObject.h"
#include "ZORUndoHistory.h"

class ZOR3DBagRep;
class ZORContainer;

struct ZORDocumentContents {
  using Id = ZORDocumentObject::Id;
  // The first object of every document.
  static constexpr Id kRootContainer = 1;

  explicit ZORDocumentContents(ZORDocument& document) : history(document) {}

  // Neither counter goes back with an undo, and both are saved.
  Id lastId = 0;
  // Gives stamps and ranks.
  std::int64_t lastSerial = 0;

  // The objects that are not removed.
  std::map<Id, ZORVar<ZORDocumentObject>> objects;
  std::map<Id, ZORContainer*> containers;
  // The numbers that the features of each late type bear.
  std::map<std::string, std::multiset<int>> numbers;
  Id root = 0;

  std::string path;
  std::uint64_t revision = 0;
  std::uint64_t savedRevision = 0;
  // Rises like the revision, but not for annotations. It is never 0.
  std::uint64_t modelRevision = 1;

  ZORUndoHistory history;
  ZORIContainer_var startUpContainer;
  ZORVar<ZOR3DBagRep> scene;
};
