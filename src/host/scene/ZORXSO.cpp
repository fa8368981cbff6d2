/*
 * Keeps sets of paths that are compared by their elements, not by identity. The highlight set also
 * records as escorts the paths that a visualisation adds along with a leader, and removes them
 * when that leader goes.
 */
#include "ZORXSO.h"

#include <algorithm>

#include "ZORVisManager.h"

namespace {

using Path = ZORPathElement_var;

bool IsSame(const Path& member, const ZORPathElement* path) {
  return path && member->HasSameElements(*path);
}

}  // namespace

void ZORXSO::AddElement(const Path& path) {
  if (path && !IsMember(path.Get())) paths_.push_back(path);
}

void ZORXSO::RemoveElement(const ZORPathElement* path) {
  const auto place =
      std::ranges::find_if(paths_, [&](const Path& member) { return IsSame(member, path); });
  if (place != paths_.end()) paths_.erase(place);
}

void ZORXSO::Empty() { paths_.clear(); }

bool ZORXSO::IsMember(const ZORPathElement* path) const {
  return std::ranges::any_of(paths_, [&](const Path& member) { return IsSame(member, path); });
}

void ZORHSO::AddElement(const Path& path) {
  // Tested here as well as in the base, or a repeated path would have its highlight look built
  // again.
  if (!path || IsMember(path.Get())) return;
  ZORXSO::AddElement(path);
  const ZORI3DGeoVisu_var visu = path->Leaf();
  if (!visu) return;
  // Counted after the leader has gone in: if the set then holds 3 paths and the call below adds 2,
  // those at 3 and 4 become escorts. A path that was already a member does not, and outlives the
  // leader.
  const std::size_t size = GetElements().size();
  ZORRepPath reps;
  ZORVisManager::GetVisManager().GenerateRepPathFromPathElement(*path, reps);
  visu->BuildHighlightLook(*path, reps);
  for (std::size_t i = size; i < GetElements().size(); ++i)
    escorts_.push_back({path, GetElements()[i]});
}

void ZORHSO::RemoveElement(const ZORPathElement* path) {
  if (!path) return;
  // The set may hold the only reference to the path that it is given.
  const Path leaving = path->Clone();
  for (const Escort& escort : escorts_)
    if (IsSame(escort.leader, leaving.Get())) ZORXSO::RemoveElement(escort.follower.Get());
  // Only after the loop above, which needs these records to find the followers. Records in which
  // the path is itself a follower go too, so that its leader no longer removes it.
  std::erase_if(escorts_, [&](const Escort& escort) {
    return IsSame(escort.leader, leaving.Get()) || IsSame(escort.follower, leaving.Get());
  });
  ZORXSO::RemoveElement(leaving.Get());
}

void ZORHSO::Empty() {
  escorts_.clear();
  ZORXSO::Empty();
}
