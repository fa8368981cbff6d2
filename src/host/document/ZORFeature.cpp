/*
 * Keeps features in a tree through the father and container ids in their states, and digests a
 * feature with all it rests on into one stamp. Moves go through Place, which takes the feature off
 * its father's list, edits the state and lists it again with the newest rank. The deep stamp
 * follows both children and the features that attributes link to, and is cached against the model
 * revision in the document's contents. The interface methods are thin layers that convert their
 * arguments and then use the same state and the same moves.
 */
#include "ZORFeature.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "ZORContainer.h"
#include "ZORDocument.h"
#include "ZORDocumentContents.h"
#include "ZORError.h"
#include "ZOREvents.h"
#include "ZORIVisProperties.h"
#include "ZORObjectState.h"

namespace {

// Folds a value into a digest with the SplitMix64 finaliser: every bit counts, and so does order.
std::uint64_t Mix(std::uint64_t digest, std::uint64_t value) {
  // The added constant keeps zeros from vanishing: without it a zero digest with a zero value
  // would stay zero through all the shifts and multiplications.
  std::uint64_t bits = (digest ^ value) + 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

bool IsHidden(const ZORFeature& feature) {
  // The first test spares most features an extension.
  return !feature.GetVisProperties().empty() &&
         GetShowAttribute(feature.GetImpl()) == ZORShowAttribute::Hidden;
}

}  // namespace

ZORContainer* ZORFeature::GetOwningContainer() const {
  return IsRemoved() ? nullptr : dynamic_cast<ZORContainer*>(Find(State().container));
}

ZORFeature* ZORFeature::GetFatherFeature() const {
  return IsRemoved() ? nullptr : dynamic_cast<ZORFeature*>(Find(State().father));
}

// Hands out a copy, so InsertDescendant can go on walking the children while it places them anew.
std::vector<ZORFeature*> ZORFeature::GetChildren() const {
  std::vector<ZORFeature*> children;
  children.reserve(held_.size());
  for (const auto& [rank, child] : held_) children.push_back(child);
  return children;
}

std::size_t ZORFeature::GetChildCount() const { return held_.size(); }

// A feature counts as below itself, which is how SetFatherFeature also refuses a feature as its
// own father.
bool ZORFeature::IsAtOrBelow(const ZORFeature& top) const {
  const ZORFeature* feature = this;
  while (feature && feature != &top) feature = feature->GetFatherFeature();
  return feature != nullptr;
}

void ZORFeature::SetFatherFeature(ZORFeature* father) {
  if (IsRemoved()) return;
  if (father && (father->IsRemoved() || father->GetDocument() != GetDocument())) return;
  // With A above B above C, putting A under C walks C, B, A and throws. A loop of fathers would
  // leave the walk in IsAtOrBelow without an end.
  if (father && father->IsAtOrBelow(*this)) {
    throw ZORError(GetAlias() + " cannot stand under itself");
  }
  // Must be read before Place overwrites the father. Giving the same father again still moves the
  // feature behind its siblings, but does not renew the stamp here.
  const bool changesFather = father != GetFatherFeature();
  Place(father);
  if (changesFather) RenewStamp();
}

void ZORFeature::Place(ZORFeature* father) {
  ZORDocumentContents& contents = *GetDocument()->contents_;
  // Delist runs while the state still holds the old father and rank, and Enlist after both are
  // replaced, so each works on its own side of the move.
  Delist();
  ZORObjectState& state = Edit();
  state.father = father ? father->GetId() : ZORObjectState::kNone;
  state.rank = ++contents.lastSerial;
  // An unnamed feature is numbered when it first gets a father and keeps that number in later
  // moves. The next number is one above the highest taken by its type: 1 and 3 give 4, not the
  // free 2, and the first gets 1.
  if (father && state.name.empty() && state.number == 0) {
    const std::multiset<int>& taken = contents.numbers[IsA()];
    state.number = taken.empty() ? 1 : *taken.rbegin() + 1;
  }
  Enlist();
}

// Follows the two kinds of attribute that hold links and skips the rest. Links to removed owners
// drop out, and a feature linked twice comes twice.
std::vector<ZORFeature*> ZORFeature::GetInputs() const {
  std::vector<ZORFeature*> inputs;
  const auto add = [&](const ZORLink& link) {
    if (auto* feature = dynamic_cast<ZORFeature*>(link.GetOwner())) inputs.push_back(feature);
  };
  for (const ZORAttribute& attribute : State().attributes) {
    if (const auto* links = std::get_if<std::vector<ZORLink>>(&attribute.values)) {
      std::ranges::for_each(*links, add);
    } else if (const auto* references = std::get_if<std::vector<ZORReference>>(&attribute.values)) {
      std::ranges::for_each(*references, add, &ZORReference::link);
    }
  }
  return inputs;
}

// Drawing a measure asks for its state many times, and its leaf may be a whole assembly.
ZORStamp ZORFeature::GetDeepStamp(bool withVisibility) const {
  if (IsRemoved() || IsAnnotation()) return ComputeDeepStamp(withVisibility);
  // One result is kept, so asking in turn with and without visibility computes it anew each time.
  // The cache holds true only if whatever alters the digest also changes modelRevision.
  const std::uint64_t revision = GetDocument()->contents_->modelRevision;
  if (deepStamp_.modelRevision != revision || deepStamp_.withVisibility != withVisibility) {
    deepStamp_ = {revision, withVisibility, ComputeDeepStamp(withVisibility)};
  }
  return deepStamp_.stamp;
}

ZORStamp ZORFeature::ComputeDeepStamp(bool withVisibility) const {
  std::uint64_t digest = 0;
  // Features enter this set before they wait their turn, so shared ones are digested once and
  // circular links come to an end. The set is never iterated, as its order would make the digest
  // depend on addresses.
  std::unordered_set<const ZORFeature*> met{this};
  std::vector<const ZORFeature*> waiting{this};
  const auto follow = [&](const ZORFeature* feature) {
    if (!feature->IsAnnotation() && met.insert(feature).second) waiting.push_back(feature);
  };
  while (!waiting.empty()) {
    const ZORFeature& feature = *waiting.back();
    waiting.pop_back();
    // Without visibility a zero is mixed in, the same as for a shown feature, so a model with
    // nothing hidden has the same digest either way.
    digest = Mix(Mix(digest, feature.GetStamp()), withVisibility && IsHidden(feature));
    for (const auto& [rank, child] : feature.held_) follow(child);
    std::ranges::for_each(feature.GetInputs(), follow);
  }
  // Masks off the bits that ZORStamp cannot hold, so the result is never negative.
  return static_cast<ZORStamp>(digest & std::numeric_limits<ZORStamp>::max());
}

void ZORFeature::NotifyStampChanged() {
  Dispatch(this, ZORSpecNewEvents::UpdateStampEvent());
  Redraw();
}

const std::string& ZORFeature::GetInstantiationName() const { return State().instantiationName; }

void ZORFeature::SetInstantiationName(const std::string& name) {
  if (name != State().instantiationName) Edit().instantiationName = name;
}

std::string ZORFeature::GetName() const { return State().name.empty() ? GetAlias() : State().name; }

std::string ZORFeature::GetTypeName() const { return IsA(); }

ZORIContainer_var ZORFeature::GetFeatContainer() const { return GetOwningContainer(); }

ZORIContainer_var ZORFeature::GetContainer() const { return GetOwningContainer(); }

ZORISpecObject_var ZORFeature::GetFather() const { return GetFatherFeature(); }

void ZORFeature::SetFather(const ZORISpecObject_var& father) {
  SetFatherFeature(Query<ZORFeature>(father));
}

bool ZORFeature::IsUpToDate() const { return State().upToDate; }

void ZORFeature::SetUpToDate(bool upToDate) {
  if (upToDate != State().upToDate) Edit().upToDate = upToDate;
}

void ZORFeature::Update() {
  if (IsRemoved()) return;
  const ZORIBuild_var build = GetImpl();
  // A failed build throws before the flag is set, so the feature keeps its former state of being
  // up to date or not. One without ZORIBuild has nothing to run and is marked at once.
  if (build && FAILED(build->Build())) throw ZORError(GetAlias() + " could not be updated");
  SetUpToDate(true);
}

void ZORFeature::AppendDescendant(const ZORISpecObject_var& child) {
  if (auto* feature = Query<ZORFeature>(child)) feature->SetFatherFeature(this);
}

// Appends the child, then sends those that should follow it to the end, one by one. Inserting X at
// 2 among A, B, C gives A, B, C, X with last at 4; B and C are placed again, which leaves A, X, B,
// C. Positions below 1 count as 1, and one past the end leaves the child last.
void ZORFeature::InsertDescendant(const ZORISpecObject_var& child, int position) {
  AppendDescendant(child);
  const int last = GetDescendantPosition(child);
  const std::vector<ZORFeature*> children = GetChildren();
  for (int later = std::max(position, 1); later < last; ++later) children[later - 1]->Place(this);
}

// Counts from 1; 0 means that the child does not stand here, which also keeps the loop in
// InsertDescendant from running.
int ZORFeature::GetDescendantPosition(const ZORISpecObject_var& child) const {
  const std::vector<ZORFeature*> children = GetChildren();
  const auto found = std::ranges::find(children, Query<ZORFeature>(child));
  return found == children.end() ? 0 : static_cast<int>(found - children.begin()) + 1;
}

std::string_view ZORFeature::GetDeleteEvent() const { return "ZORDeleteNotification"; }
