/*
 * Stores a feature's attributes as named lists of one element type each, a lone value being a list
 * of one. The typed setters end in Write for one element or WriteAll for a whole list, and
 * WriteAll edits the state and renews the stamp only if the values differ. Indexes count from 1;
 * on reading, 0 means the first value, and on writing it replaces a single value or appends to a
 * declared list. References to removed features may stay in the state, but are neither returned
 * nor counted.
 */
#include <algorithm>
#include <type_traits>

#include "ZORFeature.h"
#include "ZORObjectState.h"
#include "ZORStartUp.h"

namespace {

using Blob = std::shared_ptr<const ZORBlob>;

// No list of the host comes near it; a wilder index is a caller's mistake, not a wish for memory.
constexpr int kLargestIndex = 1 << 20;

// Works on const and mutable states alike and returns a pointer of the matching kind. The pointer
// lasts only until an attribute is added or erased.
template <class State>
auto* FindAttribute(State& state, std::string_view name) {
  const auto found = std::ranges::find(state.attributes, name, &ZORAttribute::name);
  return found == state.attributes.end() ? nullptr : &*found;
}

template <class T>
const std::vector<T>* FindValues(const ZORObjectState& state, std::string_view name) {
  const ZORAttribute* attribute = FindAttribute(state, name);
  // Values of another type read as absent: GetDouble on an attribute that holds integers finds
  // nothing and returns 0.
  return attribute ? std::get_if<std::vector<T>>(&attribute->values) : nullptr;
}

// The values as callers see them: without the references to removed features.
template <class T>
std::vector<T> Visible(std::vector<T> values) {
  // Plain links keep their places even when the owner is gone, so positions in a list of links do
  // not shift.
  if constexpr (std::is_same_v<T, ZORReference>) {
    std::erase_if(values, [](const ZORReference& reference) { return !reference.link.GetOwner(); });
  }
  return values;
}

template <class T>
std::vector<T> ReadAll(const ZORObjectState& state, std::string_view name) {
  const std::vector<T>* values = FindValues<T>(state, name);
  return values ? Visible(*values) : std::vector<T>();
}

template <class T>
const T* At(const std::vector<T>* values, int index) {
  // Indexes 0 and 1 both give the first value and 3 gives position 2. Negative indexes fail the
  // test below, whatever position they produced here.
  const std::size_t position = index == 0 ? 0 : static_cast<std::size_t>(index) - 1;
  return values && index >= 0 && position < values->size() ? &(*values)[position] : nullptr;
}

template <class T>
T Read(const ZORObjectState& state, std::string_view name, int index, T fallback = {}) {
  const T* value = At(FindValues<T>(state, name), index);
  return value ? *value : fallback;
}

ZORFeature* AsFeature(const ZORReference& reference) {
  return dynamic_cast<ZORFeature*>(reference.link.GetOwner());
}

ZORLink LinkTo(const ZORILinkableObject_var& object) {
  return object ? object->GetLink() : ZORLink();
}

}  // namespace

template <class T>
void ZORFeature::WriteAll(std::string_view name, std::vector<T> values) {
  // Blobs compare by pointer, so a new blob with equal bytes counts as a change. A list that holds
  // a NaN never equals itself and is written each time.
  const std::vector<T>* stored = FindValues<T>(State(), name);
  if (stored && *stored == values) return;
  ZORObjectState& state = Edit();
  // Searches again in the state that Edit returns, since the first search gave a const pointer,
  // and null for values of another type. Those are replaced whole, type included.
  if (ZORAttribute* attribute = FindAttribute(state, name)) {
    attribute->values = std::move(values);
  } else {
    state.attributes.push_back({std::string(name), std::move(values)});
  }
  RenewStamp();
}

template <class T>
void ZORFeature::Write(std::string_view name, T value, int index) {
  if (index < 0 || index > kLargestIndex) return;
  // Starts from the visible values, so an index counts as it does for readers, and references to
  // removed features are dropped for good by the write.
  std::vector<T> values = ReadAll<T>(State(), name);
  if (index > 0) {
    // Gaps are filled with default values: writing 4.0 at index 3 of a list that holds 1.5 gives
    // 1.5, 0.0, 4.0.
    values.resize(std::max(values.size(), static_cast<std::size_t>(index)));
    values[index - 1] = std::move(value);
  } else {
    if (!IsList(name)) values.clear();
    values.push_back(std::move(value));
  }
  WriteAll(name, std::move(values));
}

// A feature without a start-up has no declared lists, so writing at index 0 replaces its value.
bool ZORFeature::IsList(std::string_view name) const {
  const ZORAttributeDeclaration* declaration = startUp_ ? startUp_->Find(name) : nullptr;
  return declaration && declaration->isList;
}

void ZORFeature::AddAttribute(std::string_view name, int /*kind*/) {
  // The new attribute holds an empty list of integers, so IsPresent still says no. The first write
  // of another type replaces that list, and the stamp is not renewed for a bare name.
  if (!FindAttribute(State(), name)) Edit().attributes.push_back({std::string(name), {}});
}

bool ZORFeature::IsPresent(std::string_view name) const { return GetListSize(name) > 0; }

int ZORFeature::GetListSize(std::string_view name) const {
  const ZORAttribute* attribute = FindAttribute(State(), name);
  if (!attribute) return 0;
  // Counts living features only, so the size agrees with the highest index that GetReference can
  // reach.
  if (const auto* references = std::get_if<std::vector<ZORReference>>(&attribute->values)) {
    return static_cast<int>(std::ranges::count_if(*references, AsFeature));
  }
  return std::visit([](const auto& values) { return static_cast<int>(values.size()); },
                    attribute->values);
}

void ZORFeature::Unset(std::string_view name) {
  // Leaves early so that unsetting an absent attribute neither edits the state nor renews the
  // stamp.
  if (!FindAttribute(State(), name)) return;
  std::erase_if(Edit().attributes, [&](const ZORAttribute& each) { return each.name == name; });
  RenewStamp();
}

void ZORFeature::RemoveValue(std::string_view name, int index) {
  // Also guards the search at the end: a missing attribute has size 0, so no index gets past this
  // test.
  if (index < 1 || index > GetListSize(name)) return;
  const auto removeFrom = [&](const auto& stored) {
    // The index counts visible values: in a list of a removed feature, A and B, index 1 takes out
    // A and leaves B. The work is done on a copy, so the stored list stays whole until WriteAll
    // compares the two.
    auto values = Visible(stored);
    values.erase(values.begin() + (index - 1));
    WriteAll(name, std::move(values));
  };
  std::visit(removeFrom, FindAttribute(State(), name)->values);
}

int ZORFeature::GetInteger(std::string_view name, int index) const {
  if (const std::int64_t* value = At(FindValues<std::int64_t>(State(), name), index)) {
    return static_cast<int>(*value);
  }
  // The declared default stands in whenever there is no integer at that index, be it past the end
  // of a list or in an attribute of another type.
  const ZORAttributeDeclaration* declaration = startUp_ ? startUp_->Find(name) : nullptr;
  return declaration ? declaration->defaultInteger : 0;
}

void ZORFeature::SetInteger(std::string_view name, int value, int index) {
  // The type is spelled out because an int would otherwise be deduced, and the values have no list
  // of int.
  Write<std::int64_t>(name, value, index);
}

std::vector<int> ZORFeature::GetIntegers(std::string_view name) const {
  const std::vector<std::int64_t> values = ReadAll<std::int64_t>(State(), name);
  return {values.begin(), values.end()};
}

void ZORFeature::SetIntegers(std::string_view name, const std::vector<int>& values) {
  WriteAll(name, std::vector<std::int64_t>(values.begin(), values.end()));
}

double ZORFeature::GetDouble(std::string_view name, int index) const {
  return Read<double>(State(), name, index);
}

void ZORFeature::SetDouble(std::string_view name, double value, int index) {
  Write(name, value, index);
}

std::vector<double> ZORFeature::GetDoubles(std::string_view name) const {
  return ReadAll<double>(State(), name);
}

void ZORFeature::SetDoubles(std::string_view name, const std::vector<double>& values) {
  WriteAll(name, values);
}

std::string ZORFeature::GetString(std::string_view name, int index) const {
  return Read<std::string>(State(), name, index);
}

void ZORFeature::SetString(std::string_view name, const std::string& value, int index) {
  Write(name, value, index);
}

ZORFeature* ZORFeature::GetReference(std::string_view name, int index) const {
  const std::vector<ZORReference>* references = FindValues<ZORReference>(State(), name);
  if (!references || index < 0) return nullptr;
  int toSkip = std::max(index - 1, 0);
  for (const ZORReference& reference : *references) {
    ZORFeature* feature = AsFeature(reference);
    // Removed features do not use up the count, as the decrement is reached only for a living one.
    // With a removed feature, A and B, index 2 starts with one to skip, passes A and returns B.
    if (feature && toSkip-- == 0) return feature;
  }
  return nullptr;
}

ZORISpecObject_var ZORFeature::GetSpecObject(std::string_view name, int index) const {
  return GetReference(name, index);
}

void ZORFeature::SetSpecObject(std::string_view name, const ZORISpecObject_var& feature,
                               int index) {
  if (feature) {
    // Null clears a single value; in a list, or at a given index, it changes nothing.
    Write(name, ZORReference{LinkTo(feature)}, index);
  } else if (index == 0 && !IsList(name)) {
    Unset(name);
  }
}

std::vector<ZORISpecObject_var> ZORFeature::GetSpecObjects(std::string_view name) const {
  std::vector<ZORISpecObject_var> features;
  for (const ZORReference& reference : ReadAll<ZORReference>(State(), name)) {
    if (ZORFeature* feature = AsFeature(reference)) features.emplace_back(feature);
  }
  return features;
}

void ZORFeature::SetSpecObjects(std::string_view name,
                                const std::vector<ZORISpecObject_var>& features) {
  std::vector<ZORReference> references;
  for (const ZORISpecObject_var& feature : features) {
    // Nulls are left out, so later features move up: A, null, B is stored as A, B.
    if (feature) references.push_back({LinkTo(feature)});
  }
  WriteAll(name, std::move(references));
}

ZORILinkableObject_var ZORFeature::GetExternalObject(std::string_view name, int index) const {
  return Read<ZORLink>(State(), name, index).Resolve();
}

void ZORFeature::SetExternalObject(std::string_view name, const ZORILinkableObject_var& object,
                                   int index) {
  // Unlike SetSpecObject, null is stored here as an empty link, so it can hold a place in a list.
  Write(name, LinkTo(object), index);
}

std::vector<ZORLink> ZORFeature::GetLinks(std::string_view name) const {
  return ReadAll<ZORLink>(State(), name);
}

void ZORFeature::SetLinks(std::string_view name, const std::vector<ZORLink>& links) {
  WriteAll(name, links);
}

std::vector<ZORStamp> ZORFeature::GetStamps(std::string_view name) const {
  return ReadAll<ZORStamp>(State(), name);
}

void ZORFeature::SetStamps(std::string_view name, const std::vector<ZORStamp>& stamps) {
  WriteAll(name, stamps);
}

Blob ZORFeature::GetBlob(std::string_view name) const { return Read<Blob>(State(), name, 0); }

void ZORFeature::SetBlob(std::string_view name, Blob blob) {
  if (blob) {
    WriteAll(name, std::vector<Blob>{std::move(blob)});
  } else {
    Unset(name);
  }
}
