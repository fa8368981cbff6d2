// What a saved document must hold beyond its form, so that nothing damaged opens as sound.

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "ZORDocumentContents.h"
#include "ZORDocumentFile.h"
#include "ZORError.h"
#include "ZORFeature.h"
#include "ZORSavedRules.h"
#include "ZORStartUp.h"

namespace {

// The message in CheckPlacements spells this number out, so the two must change together.
constexpr std::size_t kPlacementNumbers = 12;

// Throws, so the first fault found ends the checks and the document is refused as a whole.
[[noreturn]] void Refuse(const ZORFeature& feature, const std::string& what) {
  throw ZORError("its feature " + ZORDocumentReader::Quoted(feature.GetAlias()) + ' ' + what);
}

bool IsOfKind(ZORDocumentObject& object, std::string_view kind) {
  // A kind may be the object's own type, one that it derives from or an interface that it answers
  // to.
  return object.IsA() == kind || object.IsAKindOf(kind) || object.Answers(kind);
}

// The kind that the features named in the attribute must be of; empty for any feature.
const ZORSavedRules::Reference* ReferenceRule(const ZORFeature& feature, std::string_view name) {
  const auto& rules = ZORSavedRules::Get().references;
  const auto ofType = rules.find(feature.IsA());
  // Null means that no rule was declared, either for the type or for this attribute of it.
  // Otherwise the pointer leads into the shared table of rules.
  if (ofType == rules.end()) return nullptr;
  const auto rule = ofType->second.find(name);
  return rule == ofType->second.end() ? nullptr : &rule->second;
}

bool IsPlacement(const ZORAttributeValues& values) {
  // Values of another type fail, as does a list of any other length or one with an infinity or a
  // NaN in it.
  const auto* numbers = std::get_if<std::vector<double>>(&values);
  return numbers && numbers->size() == kPlacementNumbers &&
         std::ranges::all_of(*numbers, [](double number) { return std::isfinite(number); });
}

}  // namespace

// A name comes from the file, and what is said of it must stay one line.
std::string ZORDocumentReader::Quoted(std::string_view name) {
  constexpr char kFirstPrintable = ' ';
  constexpr char kDelete = '\x7F';
  std::string quoted = "'";
  // Where char is signed, the bytes of a UTF-8 letter beyond ASCII are negative; the test for zero
  // lets them through. A tab or a line break becomes a question mark.
  for (const char letter : name)
    quoted += (letter >= 0 && letter < kFirstPrintable) || letter == kDelete ? '?' : letter;
  return quoted + "'";
}

std::string_view ZORDocumentReader::ReferenceKind(const ZORFeature& feature,
                                                  std::string_view attribute) const {
  // A feature with a start-up goes by that start-up's declarations alone. An attribute it does not
  // declare may name any feature, even if the rules for the type say more.
  if (feature.startUp_) {
    const ZORAttributeDeclaration* declaration = feature.startUp_->Find(attribute);
    return declaration ? std::string_view(declaration->featureKind) : std::string_view();
  }
  const ZORSavedRules::Reference* rule = ReferenceRule(feature, attribute);
  return rule ? std::string_view(rule->kind) : std::string_view();
}

void ZORDocumentReader::CheckReferences(const ZORFeature& feature) const {
  for (const ZORAttribute& attribute : feature.State().attributes) {
    const auto* references = std::get_if<std::vector<ZORReference>>(&attribute.values);
    if (!references) continue;
    const std::string_view kind = ReferenceKind(feature, attribute.name);
    for (const ZORReference& reference : *references) {
      ZORDocumentObject* named = reference.link.GetOwner();
      // A reference that leads to no object is passed over here; only what it does name is judged.
      if (!named) continue;
      // Whatever is named must be a feature, even where no kind is asked for.
      if (!dynamic_cast<ZORFeature*>(named) || (!kind.empty() && !IsOfKind(*named, kind))) {
        Refuse(feature, "names " + Quoted(named->GetAlias()) + " as its " + Quoted(attribute.name) +
                            ", which is no " + std::string(kind.empty() ? "feature" : kind));
      }
    }
  }
}

void ZORDocumentReader::CheckPlacements(const ZORFeature& feature) const {
  const auto& rules = ZORSavedRules::Get().placements;
  const auto ofType = rules.find(feature.IsA());
  if (ofType == rules.end()) return;
  const auto& attributes = feature.State().attributes;
  for (const ZORSavedRules::Placement& rule : ofType->second) {
    const auto found = std::ranges::find(attributes, rule.attribute, &ZORAttribute::name);
    // A placement that is not required at all times is required once the feature has a father.
    const bool isNeeded = rule.presence == ZORDocumentObject::Presence::Always ||
                          feature.GetFatherFeature() != nullptr;
    // A missing placement is a fault only where it is needed, but one that is there must be sound
    // in any case. A feature without a father may lack an optional placement, yet is refused if it
    // has one of eleven numbers.
    if (found == attributes.end() ? isNeeded : !IsPlacement(found->values)) {
      Refuse(feature, "has no placement of twelve finite numbers in " + Quoted(rule.attribute));
    }
  }
}

// The tree goes down from a feature to its children and through the references that declare it
// so; from nowhere may it come back. Walked without recursion, since a tree may be deep.
void ZORDocumentReader::CheckTreeHasNoLoop() const {
  // Unseen must stay the first value, since walks[...] gives it to a feature met for the first
  // time. Below marks those on the path being walked, Done those whose whole subtree has been
  // searched.
  enum class Walk { Unseen, Below, Done };
  std::unordered_map<const ZORFeature*, Walk> walks;
  const auto goesTo = [](const ZORFeature& feature) {
    std::vector<const ZORFeature*> next;
    next.reserve(feature.held_.size());
    for (const auto& [rank, child] : feature.held_) next.push_back(child);
    for (const ZORAttribute& attribute : feature.State().attributes) {
      const ZORSavedRules::Reference* rule = ReferenceRule(feature, attribute.name);
      const auto* references = std::get_if<std::vector<ZORReference>>(&attribute.values);
      // A reference that is not declared as part of the tree may point back up without making a
      // loop.
      if (!rule || !rule->isTree || !references) continue;
      for (const ZORReference& reference : *references) {
        if (const auto* named = dynamic_cast<const ZORFeature*>(reference.link.GetOwner()))
          next.push_back(named);
      }
    }
    return next;
  };
  struct Step {
    const ZORFeature* feature;
    std::vector<const ZORFeature*> next;
  };
  // The walk starts from every feature, not just the root, since a loop may be cut off from the
  // root altogether.
  for (const auto& [id, object] : document_->contents_->objects) {
    const auto* start = dynamic_cast<const ZORFeature*>(object.Get());
    if (!start || walks[start] != Walk::Unseen) continue;
    std::vector<Step> path{{start, goesTo(*start)}};
    walks[start] = Walk::Below;
    while (!path.empty()) {
      Step& step = path.back();
      // A step keeps the features still to be visited. When none are left, its feature is done and
      // the walk goes back to the one above.
      if (step.next.empty()) {
        walks[step.feature] = Walk::Done;
        path.pop_back();
        continue;
      }
      const ZORFeature* next = step.next.back();
      step.next.pop_back();
      Walk& walk = walks[next];
      // With A above B and B above A, A is still Below when B leads to it, and the file is
      // refused. If B and C both lead to D, D is Done at the second visit, which is allowed and
      // not walked again.
      if (walk == Walk::Below) Refuse(*next, "stands below itself in the tree");
      if (walk == Walk::Unseen) {
        walk = Walk::Below;
        // This may move the steps in memory, so the reference step must not be used after it.
        path.push_back({next, goesTo(*next)});
      }
    }
  }
}

// A name must say which object it means, as a path of the tree or a measure's name does.
void ZORDocumentReader::CheckNamesAreUnique() const {
  // A name is taken for one type within one scope, so features of different types may share it.
  std::set<std::tuple<std::string, const ZORFeature*, std::string>> taken;
  const auto& rules = ZORSavedRules::Get().uniqueNames;
  for (const auto& [id, object] : document_->contents_->objects) {
    const auto* feature = dynamic_cast<const ZORFeature*>(object.Get());
    // Objects that are no features and types without a rule both end at rules.end() and are
    // skipped.
    const auto rule = feature ? rules.find(feature->IsA()) : rules.end();
    if (rule == rules.end()) continue;
    // Among siblings the scope is the father, so the same name may occur under two fathers.
    // Otherwise the scope is null and the name must be the only one of its type in the document.
    // Siblings without a father share the null scope too.
    const ZORFeature* scope = rule->second == ZORDocumentObject::NameScope::Siblings
                                  ? feature->GetFatherFeature()
                                  : nullptr;
    if (!taken.emplace(feature->IsA(), scope, feature->GetAlias()).second) {
      Refuse(*feature, "has the name of another of its kind");
    }
  }
}

// Needs the whole document read and its links and children in place, since the checks follow them.
// Each feature is checked by itself first, then the tree and the names across all of them.
void ZORDocumentReader::CheckSavedRules() const {
  for (const auto& [id, object] : document_->contents_->objects) {
    if (const auto* feature = dynamic_cast<const ZORFeature*>(object.Get())) {
      CheckReferences(*feature);
      CheckPlacements(*feature);
    }
  }
  CheckTreeHasNoLoop();
  CheckNamesAreUnique();
}
