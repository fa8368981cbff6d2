/*
 * Keeps reps in a graph, where one rep may lie in several bags, and draws it from the top down.
 * Boxes, sizes and search trees are worked out on demand into one cached Extent for each rep, and
 * a change drops it there and in the bags above. Links go both ways, with handles in children_ and
 * plain pointers back in bags_, and the two must change together. Deferred children are prepared
 * first, on several threads where possible, and then made one rep after another.
 */
#include "ZORRep.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <thread>
#include <unordered_set>
#include <utility>

#include "ZORRender.h"
#include "ZORTurns.h"

namespace {

const ZORBoxTree& CachedTree(std::optional<ZORBoxTree>& tree, const std::vector<ZORRep_var>& reps,
                             ZORMathBox (*boxOf)(const ZORRep&)) {
  if (tree) return *tree;
  std::vector<ZORMathBox> boxes;
  boxes.reserve(reps.size());
  // One box for each rep in the same order, so that the place of a box is also that of its rep.
  for (const ZORRep_var& rep : reps) boxes.push_back(boxOf(*rep));
  return tree.emplace(boxes);
}

}  // namespace

// What is worked out from the geometry below a rep. A bag has one only while all its children do.
struct ZORRep::Extent {
  ZORMathBox box;
  ZORScreenExtent screen;
  // The diagonal of the box before the rep's own matrix is applied, or kFar when that diagonal is
  // not above 0.
  double detailedSize = 0;
  // The largest detailedSize among this rep and those below it that have a detail as a child,
  // without looking inside the details. It is kFar where there is screen content of a rep's own,
  // and 0 where there is neither.
  double largestDetailedSize = 0;
  std::optional<ZORBoxTree> childTree;
  std::optional<ZORBoxTree> childAnchorTree;
  bool hasDeferred = false;
};

// Defined here because destroying an Extent needs its complete type.
ZORRep::ZORRep() = default;

ZORRep::~ZORRep() {
  // A child may live on through other handles, and its bags_ would then hold a pointer to a bag
  // that is gone.
  for (const ZORRep_var& child : children_) child->ForgetBag(this);
}

ZORRep::Extent ZORRep::ComputeExtent() const {
  Extent extent;
  extent.box = ComputeContentBox();
  extent.hasDeferred = IsDeferred();
  for (const ZORRep_var& child : children_) {
    // The child's box already includes the child's matrix, so it is in the coordinates of this
    // rep.
    extent.box.Add(child->GetBox());
    extent.hasDeferred = extent.hasDeferred || child->HasDeferredBelow();
  }
  extent.detailedSize = extent.box.Diagonal() > 0 ? extent.box.Diagonal() : ZORMathBox::kFar;

  extent.screen = ComputeScreenExtent();
  if (!extent.screen.IsEmpty()) extent.largestDetailedSize = ZORMathBox::kFar;
  // A second loop, because it needs detailedSize, which needs the boxes of all children. With a
  // diagonal of 10 a detail child gives 10, and another child that reports 25 raises the result to
  // 25.
  for (const ZORRep_var& child : children_) {
    extent.screen.Add(child->GetScreenExtent());
    const double size = child->IsDetail() ? extent.detailedSize : child->GetLargestDetailedSize();
    extent.largestDetailedSize = std::max(extent.largestDetailedSize, size);
  }

  // Applied last, so that box and anchors come out in the coordinates of the bags above while
  // detailedSize stays in those of this rep.
  if (matrix_) {
    extent.box = extent.box.Transformed(*matrix_);
    extent.screen.anchors = extent.screen.anchors.Transformed(*matrix_);
  }
  return extent;
}

ZORMathBox ZORRep::ComputeContentBox() const {
  ZORMathBox box;
  for (int i = 0; i < GetSubElementCount(); ++i)
    if (const ZORMeshRef mesh = GetMesh(i)) box.Add(mesh->GetBox());
  return box;
}

bool ZORRep::HasDeferredBelow() const { return GetExtent().hasDeferred; }

namespace {

// Making a body's children is mostly meshing it, which takes one thread.
constexpr std::size_t kMostPreparingThreads = 4;
// A rep is heavy when its weight is at least half of what falls to each thread.
constexpr std::size_t kHeavyShareDivisor = 2;

void GatherDeferred(const ZORRep& rep, std::unordered_set<const ZORRep*>& seen,
                    std::vector<const ZORRep*>& deferred) {
  // Branches with nothing deferred are skipped, and a rep reached through several bags is gathered
  // once, so it is not prepared twice.
  if (!rep.HasDeferredBelow() || !seen.insert(&rep).second) return;
  if (rep.IsDeferred()) {
    deferred.push_back(&rep);
    return;
  }
  for (const ZORRep_var& child : rep.GetChildren()) GatherDeferred(*child, seen, deferred);
}

struct PreparingTurn {
  std::size_t rep;  // its place in the list given
  bool alone;       // it may take several threads
};

// The heaviest first, so that none is left to end alone; and one heavy enough to hold up the others
// on a single thread may take several threads itself, as when the bodies are meshed at reading.
std::vector<PreparingTurn> PreparingTurns(const std::vector<std::size_t>& weights,
                                          std::size_t threadCount) {
  const std::size_t total = std::accumulate(weights.begin(), weights.end(), std::size_t{0});
  std::vector<PreparingTurn> turns;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // With 4 threads and weights 80, 10, 10, 10 and 10 the share of a thread is 30. The 80 is at
    // least half of that and may take several threads, a 10 may not. With fewer reps than threads,
    // every rep may.
    turns.push_back({i, weights.size() < threadCount ||
                            (total > 0 && weights[i] * threadCount * kHeavyShareDivisor >= total)});
  }
  std::ranges::stable_sort(turns, std::ranges::greater(),
                           [&](const PreparingTurn& turn) { return weights[turn.rep]; });
  return turns;
}

}  // namespace

void MakeDeferred(const std::vector<const ZORRep*>& reps) {
  // hardware_concurrency may return 0, which the clamp turns into 1.
  const std::size_t threadCount =
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostPreparingThreads);
  std::vector<std::size_t> weights(reps.size());
  std::transform(reps.begin(), reps.end(), weights.begin(),
                 [](const ZORRep* rep) { return rep->PreparingWeight(); });
  const std::vector<PreparingTurn> turns = PreparingTurns(weights, threadCount);
  // PrepareChildren may run for several reps at once, so it must not change anything that reps
  // share, such as the extents of common bags.
  TakeTurns(turns.size(), threadCount,
            [&](std::size_t turn) { reps[turns[turn].rep]->PrepareChildren(turns[turn].alone); });
  // In the order given, as what making them tells comes in that order.
  for (const ZORRep* rep : reps) rep->MakeChildren();
}

void MakeDeferredBelow(const ZORRep& rep) {
  if (!rep.HasDeferredBelow()) return;
  std::unordered_set<const ZORRep*> seen;
  std::vector<const ZORRep*> deferred;
  // The list is complete before anything is made, since making children can change the child lists
  // and extents that the walk reads.
  GatherDeferred(rep, seen, deferred);
  MakeDeferred(deferred);
}

ZORRep::Extent& ZORRep::GetExtent() const {
  // Computing it asks the children for theirs, so an extent here means that each child has one
  // too.
  if (!extent_) extent_ = std::make_unique<Extent>(ComputeExtent());
  return *extent_;
}

const ZORMathBox& ZORRep::GetBox() const { return GetExtent().box; }

const ZORScreenExtent& ZORRep::GetScreenExtent() const { return GetExtent().screen; }

double ZORRep::GetDetailedSize() const { return GetExtent().detailedSize; }

double ZORRep::GetLargestDetailedSize() const { return GetExtent().largestDetailedSize; }

const ZORBoxTree& ZORRep::GetChildTree() const {
  // Comes first, because making children can drop the extent, and a reference taken into it
  // earlier would then point at nothing.
  MakeChildren();
  return CachedTree(GetExtent().childTree, children_,
                    [](const ZORRep& rep) { return rep.GetBox(); });
}

const ZORBoxTree& ZORRep::GetChildAnchorTree() const {
  return CachedTree(GetExtent().childAnchorTree, children_,
                    [](const ZORRep& rep) { return rep.GetScreenExtent().anchors; });
}

void ZORRep::SetDetail(bool detail) {
  detail_ = detail;
  GeometryChanged();
}

void ZORRep::GeometryChanged() {
  // Without an extent here no bag above has one either, so the walk can stop. This also keeps a
  // long run of AddChild calls from climbing each time.
  if (!extent_) return;
  extent_.reset();
  for (ZORRep* bag : bags_) bag->GeometryChanged();
}

ZORBaseUnknown_var ZORRep::GetModel() const { return model_.Get(); }

void ZORRep::SetModel(ZORBaseUnknown* model) { model_ = model; }

void ZORRep::AddChild(const ZORRep_var& child) {
  if (!child) return;
  // A rep added twice gets two places. It must not be this bag or one above it, or ComputeExtent
  // would never come to an end.
  children_.push_back(child);
  child->bags_.insert(this);
  GeometryChanged();
}

void ZORRep::RemoveChild(const ZORRep* child) {
  const auto place = std::ranges::find(children_, child, &ZORRep_var::Get);
  if (place == children_.end()) return;
  (*place)->ForgetBag(this);
  // Comes after ForgetBag, as this may release the last handle to the child.
  children_.erase(place);
  GeometryChanged();
}

// Takes out one entry, for one place in the bag. The bag has to be among them, as erasing end() is
// undefined.
void ZORRep::ForgetBag(const ZORRep* bag) { bags_.erase(bags_.find(bag)); }

void ZORRep::ReplaceInBags(const ZORRep_var& replacement) {
  if (replacement.Get() == this) return;
  // Keeps this rep alive while the bags let go of it, since theirs may be the last handles.
  const ZORRep_var self = this;
  // Each bag puts the replacement in the same place, which keeps the drawing order; a null
  // replacement just removes the rep. bags_ is emptied up front, as no bag holds this rep
  // afterwards.
  for (ZORRep* bag : std::exchange(bags_, {})) {
    const auto place = std::ranges::find(bag->children_, this, &ZORRep_var::Get);
    if (replacement) {
      *place = replacement;
      replacement->bags_.insert(bag);
    } else {
      bag->children_.erase(place);
    }
    bag->GeometryChanged();
  }
}

bool ZORRep::IsChildOf(const ZORRep& bag) const { return bags_.contains(&bag); }

void ZORRep::SetMatrix(const ZORMathTransformation& matrix) {
  matrix_ = std::make_unique<ZORMathTransformation>(matrix);
  GeometryChanged();
}

void ZORRep::DrawShading(ZORRender& render) {
  if (IsHidden()) return;
  const ZORRender::Scope scope(render, *this);
  DrawContent(render);
}

void ZORRep::DrawContent(ZORRender& render) {
  for (int i = 0; i < GetSubElementCount(); ++i) render.DrawMesh(GetMesh(i));
  for (const ZORRep_var& child : children_) {
    if (child->IsDetail() && !render.ShowsDetails(*this)) continue;
    if (render.IsHighlighting())
      child->DrawPath(render);
    else
      child->DrawShading(render);
  }
}
