#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ZORRepPath.h"

// Prolongs a rep path to each leaf below it, depth first. A child bag of nothing but lines and
// curves counts as one leaf; a path that does not end at a bag is its own only leaf.
class ZORKelRepLeafIterator {
 public:
  enum class Filter { None = 0, SkipPlanesAndAxes = 1 };

  // With `bySubElement`, a geometric leaf comes once for each of its sub-elements, or once with the
  // source's own list when there is one.
  ZORKelRepLeafIterator(const ZORRepPath& source, Filter filter, bool bySubElement);

  // Null at the end. The path stays valid until the next call of `Next` or `Clear`.
  const ZORRepPath* Next();
  // Ends the walk and lets go of the reps.
  void Clear();

 private:
  struct Level {
    ZORRep_var bag;
    std::size_t nextChild = 0;
  };

  bool NextSubElement();
  std::optional<ZORRepPath> NextLeafRepPath();
  ZORRepPath PathTo(const ZORRep_var& leaf) const;

  ZORRepPath source_;
  Filter filter_;
  bool bySubElement_;
  bool sourceIsPending_ = false;
  std::vector<Level> levels_;  // from the source's leaf bag down
  std::optional<ZORRepPath> result_;
  int subElement_ = -1;
};
