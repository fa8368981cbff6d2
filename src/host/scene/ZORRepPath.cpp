/*
 * Follows reps from the outermost down to a leaf and combines their matrices and visibility along
 * the way.
 */
#include "ZORRepPath.h"

#include <algorithm>
#include <span>

namespace {

ZORMathTransformation ProductOfMatrices(std::span<const ZORRep_var> reps) {
  // Outer matrices stand on the left: with A above B the product is A * B, so B moves a point
  // first.
  ZORMathTransformation product;
  for (const ZORRep_var& rep : reps)
    if (const ZORMathTransformation* matrix = rep->GetMatrix()) product = product * *matrix;
  return product;
}

}  // namespace

void ZORRepPath::AddRep(const ZORRep_var& rep) {
  if (rep) reps_.push_back(rep);
}

void ZORRepPath::RemoveRep(const ZORRep* rep) {
  const auto place = std::ranges::find(reps_, rep, &ZORRep_var::Get);
  if (place == reps_.end()) return;
  // With the cursor at 2, removing place 0 makes it 1, which is still the same rep.
  if (static_cast<std::size_t>(place - reps_.begin()) < cursor_) --cursor_;
  reps_.erase(place);
}

ZORMathTransformation ZORRepPath::GetMatrix() const { return ProductOfMatrices(reps_); }

ZORMathTransformation ZORRepPath::GetMatrixAboveLeaf() const {
  // An empty path has no leaf, and size() - 1 would wrap around to a huge count.
  return ProductOfMatrices(std::span(reps_).first(reps_.empty() ? 0 : reps_.size() - 1));
}

bool ZORRepPath::IsHidden() const {
  return std::ranges::any_of(reps_, [](const ZORRep_var& rep) { return rep->IsHidden(); });
}
