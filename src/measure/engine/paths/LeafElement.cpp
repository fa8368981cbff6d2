// The leaf of a selection, its position and its name.

#include <algorithm>
#include <array>

#include "MeasureTrace.h"
#include "ZORDocumentInterfaces.h"
#include "ZORError.h"
#include "ZORIProduct.h"
#include "ZORISiResults.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasurePathUtils.h"

namespace {

constexpr std::size_t kLongestOwnerName = 26;
constexpr int kSamePathOrPrefix = 2;

// What a display name ends with: the first of these that the path holds.
constexpr std::array kOwnerInterfaces = {"ZORIProduct", "ZORIPrtPart", "ZORIBodyRequest",
                                         "ZORISiSectionResult", "ZORISiITFClashResult"};

ZORBaseUnknown* Bypass(ZORBaseUnknown* father) {
  kMeasureTrace.TraPutLN("  Bypass: Element is a ", father ? father->IsA() : "");
  return father;
}

// No value means that the element is not a named feature, which differs from a feature with an
// empty alias.
std::optional<std::string> FeatureName(ZORBaseUnknown* element) {
  if (!Query<ZORISpecObject>(element) || !Query<ZORILinkableObject>(element)) return std::nullopt;
  const ZORIAlias_var alias = element;
  if (!alias) return std::nullopt;
  return alias->GetAlias();
}

std::string OwnerName(const ZORPathElement& path) {
  for (const char* interfaceName : kOwnerInterfaces) {
    // The first interface found decides, even when its owner has no feature name: the result is
    // then empty and the later interfaces are not tried.
    if (const auto owner = path.SearchObject(interfaceName)) return FeatureName(owner).value_or("");
  }
  return "";
}

std::optional<std::string> LastFeatureName(const ZORPathElement& path) {
  for (int i = path.GetSize() - 1; i >= 0; --i) {
    if (auto name = FeatureName(path.At(i))) return name;
  }
  return std::nullopt;
}

}  // namespace

ZORBaseUnknown* GetLeafElement(const ZORPathElement* path) {
  TracePathElements(path);
  if (!path || path->IsEmpty()) return nullptr;
  ZORBaseUnknown* leaf = path->Leaf();
  ZORBaseUnknown* father = path->At(path->GetSize() - 2);
  // A surface gives way to its father just under a `ZOR_6_1`, but the line and plane classes below
  // do so under whatever father they have, and a null father there makes the result null.
  if (leaf->IsAKindOf("ZORModelSurface") && father && father->IsAKindOf("ZOR_6_1")) {
    return Bypass(father);
  }
  if (leaf->IsAKindOf("ZORLineBRY") || leaf->IsAKindOf("ZORPlaneBRY")) return Bypass(father);
  return leaf;
}

ZORIMeasurableInContext_var GetLeafMeasurable(const ZORPathElement* path, Ditto ditto) {
  ZORIMeasurableInContext_var measurable = GetLeafElement(path);
  // The axis system stays set on the measurable after the return, so a caller that needs the
  // earlier one has to save and restore it.
  if (measurable) measurable->SetAxisSystem(GetPathPosition(path, ditto) * ZORMathOIJK);
  return measurable;
}

ZORMathTransformation GetPathPosition(const ZORPathElement* path, Ditto ditto) {
  const ZORMathTransformation position = ZORKelPathUtilsIn::GetTransformationToLeaf(path);
  if (!path || ditto == Ditto::Ignore) return position;
  // A point goes through the ditto matrix first, then through the position.
  return position * ZORKelPathUtilsIn::GetDittoPositioningMatrix(path);
}

std::string GetElementDisplayName(const ZORPathElement* path) {
  std::string name;
  if (!path) return name;
  Attempt([&] {
    const std::string owner = OwnerName(*path);
    name = FirstCharacters(owner, kLongestOwnerName);
    const auto feature = LastFeatureName(*path);
    // Feature `Pad.1` in owner `Part1` gives `Pad.1...Part1`. The comparison uses the uncut owner
    // name, so an owner longer than 26 characters is not taken for a different feature.
    if (feature && *feature != owner) name = *feature + "..." + name;
  });
  return name;
}

int ComparePathElements(const ZORPathElement* first, const ZORPathElement* second) {
  if (!first || !second) return 0;
  // Just the common length is compared: A/B and A/B/C give 2, while A/B and A/C give 0.
  for (int i = 0; i < std::min(first->GetSize(), second->GetSize()); ++i) {
    if (!IsSameObject(first->At(i), second->At(i))) return 0;
  }
  return kSamePathOrPrefix;
}

bool IsASectionResult(const ZORPathElement* path) {
  if (!path) return false;
  // The search goes on from the path's current position, so that is put back to the top first.
  path->InitToTopElement();
  return path->Search<ZORISiSectionResult>().Get() != nullptr;
}
