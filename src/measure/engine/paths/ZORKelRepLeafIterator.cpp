/*
 * Walks the tree of reps below a source path without recursion. `levels_` is a stack with one
 * entry for each bag still open, and each entry remembers its next child. `Next` first steps
 * through the sub-elements of the current leaf, then has `NextLeafRepPath` move the stack on to
 * another leaf, whose full path `PathTo` rebuilds from the stack.
 */
#include "ZORKelRepLeafIterator.h"

#include <algorithm>

#include "ZOR3DGeomRep.h"

namespace {

// Also true for an empty bag, as `all_of` is over no children, so the caller has to test for
// emptiness itself.
bool HoldsOnlyCurves(const ZORRep& bag) {
  return std::all_of(bag.GetChildren().begin(), bag.GetChildren().end(), [](const auto& child) {
    return Query<ZOR3DLineRep>(child) || Query<ZOR3DCurveRep>(child);
  });
}

bool IsPlaneOrAxis(ZORRep* rep) { return Query<ZOR3DPlanRep>(rep) || Query<ZOR3DAxisRep>(rep); }

}  // namespace

ZORKelRepLeafIterator::ZORKelRepLeafIterator(const ZORRepPath& source, Filter filter,
                                             bool bySubElement)
    : source_(source), filter_(filter), bySubElement_(bySubElement) {
  if (source.IsEmpty()) return;
  sourceIsPending_ = !source.GetLeaf()->IsBag();
  if (!sourceIsPending_) levels_.push_back({source.GetLeaf()});
}

const ZORRepPath* ZORKelRepLeafIterator::Next() {
  if (result_ && NextSubElement()) return &*result_;
  result_ = NextLeafRepPath();
  if (!result_) return nullptr;
  subElement_ = -1;
  // A geometric leaf with no sub-element to step to, or a source with its own list, still comes
  // once.
  if (bySubElement_ && Query<ZOR3DGeomRep>(result_->GetLeaf()) && !NextSubElement()) {
    result_->SetSubElementList(source_.GetSubElementList());
  }
  return &*result_;
}

// The empty source makes the constructor return early, so the following `Next` gives null.
void ZORKelRepLeafIterator::Clear() { *this = ZORKelRepLeafIterator({}, filter_, bySubElement_); }

bool ZORKelRepLeafIterator::NextSubElement() {
  const auto* leaf = Query<ZOR3DGeomRep>(result_->GetLeaf());
  if (!bySubElement_ || !leaf || !source_.GetSubElementList().empty()) return false;
  if (subElement_ + 1 >= leaf->GetSubElementCount()) return false;
  result_->SetSubElementList({++subElement_});
  return true;
}

std::optional<ZORRepPath> ZORKelRepLeafIterator::NextLeafRepPath() {
  // The source is handed out once, and the filter is not applied to it.
  if (std::exchange(sourceIsPending_, false)) return source_;
  while (!levels_.empty()) {
    Level& level = levels_.back();
    if (level.nextChild >= level.bag->GetChildren().size()) {
      levels_.pop_back();
      continue;
    }
    // The index moves on before the `push_back` below, which may reallocate `levels_` and leave
    // `level` dangling.
    const ZORRep_var child = level.bag->GetChildren()[level.nextChild++];
    if (!child->IsBag()) {
      if (filter_ == Filter::None || !IsPlaneOrAxis(child)) return PathTo(child);
    } else if (!HoldsOnlyCurves(*child)) {
      // A mixed bag is opened, not returned; its children come before its remaining siblings.
      levels_.push_back({child});
    } else if (!child->GetChildren().empty()) {
      return PathTo(child);
    }
  }
  return std::nullopt;
}

ZORRepPath ZORKelRepLeafIterator::PathTo(const ZORRep_var& leaf) const {
  ZORRepPath path = source_;
  path.SetSubElementList({});
  // Level 0 is the source's own leaf bag, which `path` already ends with, so the bags to add start
  // at 1.
  for (std::size_t depth = 1; depth < levels_.size(); ++depth) path.AddRep(levels_[depth].bag);
  path.AddRep(leaf);
  return path;
}
