/*
 * Gives model features their shared behaviour: display, deletion, naming of children, and axes
 * stored as attributes. GetPlacedShapes and BuildRep both walk the path children, one composing
 * placements into the shapes and the other setting them on nested bags. After a change, Redisplay
 * rebuilds the rep and then sends stamp changes up the tree.
 */
#include "ZORModelFeature.h"

#include <algorithm>

#include "ZOR3DBagRep.h"
#include "ZORDocument.h"
#include "ZORError.h"
#include "ZORIProduct.h"
#include "ZORIVisProperties.h"
#include "ZORUnicodeString.h"
#include "ZORVisManager.h"

bool ZORModelFeature::IsHidden() { return GetShowAttribute(this) == ZORShowAttribute::Hidden; }

void ZORModelFeature::SetHidden(bool hidden) {
  SetShowAttribute(this, hidden ? ZORShowAttribute::Hidden : ZORShowAttribute::Shown);
}

void ZORModelFeature::Delete() {
  // Fetched before the removal and held by reference, since this feature can't be relied on to
  // name its father afterwards.
  const ZORVar<ZORModelFeature> father = GetFatherFeature();
  LifeCycleObject_var(this)->remove();
  if (father) father->Redisplay();
}

std::vector<ZORPlacedShape> ZORModelFeature::GetPlacedShapes() {
  std::vector<ZORPlacedShape> shapes;
  for (ZORModelFeature* child : GetPathChildren()) {
    const ZORMathTransformation placement = child->GetPlacement();
    for (ZORPlacedShape& placed : child->GetPlacedShapes()) {
      // Each level puts its child's placement in front, so positions come out relative to this
      // feature, whose own placement is not included.
      shapes.push_back({std::move(placed.shape), placement * placed.position});
    }
  }
  return shapes;
}

ZORPathElement_var ZORModelFeature::ExtractPathElement() {
  std::vector<ZORBaseUnknown_var> elements;
  for (ZORFeature* feature = this; feature != nullptr; feature = feature->GetFatherFeature()) {
    elements.emplace_back(feature);
  }
  // The walk goes from this feature up to the root, but a path starts at the root.
  std::ranges::reverse(elements);
  return MakeRef<ZORPathElement>(elements);
}

ZORRep_var ZORModelFeature::BuildRep() {
  const auto bag = MakeRef<ZOR3DBagRep>();
  const ZORMathTransformation placement = GetPlacement();
  if (placement != ZORMathTransformation()) bag->SetMatrix(placement);
  for (ZORModelFeature* child : GetPathChildren())
    bag->AddChild(ZORVisManager::GetVisManager().GetRep(child));
  return bag;
}

std::string ZORModelFeature::NextChildName(const std::string& kind) const {
  const std::string stem = kind + '.';
  int highest = 0;
  for (const ZORFeature* child : GetChildren()) {
    const std::string name = child->GetAlias();
    // Goes by the highest number, so gaps are not filled: "Solid.1" and "Solid.7" give "Solid.8".
    // A tail that is no number counts as 0.
    if (name.starts_with(stem))
      highest = std::max(highest, ParseInteger(name.substr(stem.size())).value_or(0));
  }
  // The sum is made in long long, so a child numbered with the largest int does not overflow it.
  return stem + std::to_string(highest + 1LL);
}

ZORFeature& ZORModelFeature::CreateChild(std::string_view lateType, const std::string& name) {
  if (GetDocument() == nullptr || IsRemoved())
    throw ZORError(GetAlias() + " is no longer in a document");
  return GetDocument()->CreateFeature(lateType, name, this);
}

// The products above are left out: the root lies on every selection's path, so every measure would
// hear of every change.
void ZORModelFeature::Redisplay() {
  ZORVisManager::GetVisManager().Rebuild(this);
  NotifyStampChanged();
  // Stops before the first product, so a feature in a part notifies the features up to and
  // including the part.
  for (ZORFeature* father = GetFatherFeature(); father != nullptr && !ZORIProduct_var(father);
       father = father->GetFatherFeature()) {
    father->NotifyStampChanged();
  }
}

ZORMathAxis ZORModelFeature::ReadAxis(std::string_view attribute) const {
  constexpr std::size_t kAxisNumbers = 12;
  const std::vector<double> numbers = GetDoubles(attribute);
  // An attribute with any other count, such as one never written, reads as the default axis.
  if (numbers.size() != kAxisNumbers) return {};
  const auto triple = [&](std::size_t rank) {
    // Rank 0 is the origin and 1 to 3 are the directions, so rank 2 reads numbers 6 to 8.
    // WriteAxis must keep the same order.
    return ZORMathVector(numbers[3 * rank], numbers[3 * rank + 1], numbers[3 * rank + 2]);
  };
  return {ZORMathPoint(triple(0)), triple(1), triple(2), triple(3)};
}

void ZORModelFeature::WriteAxis(std::string_view attribute, const ZORMathAxis& axis) {
  std::vector<double> numbers;
  for (const ZORMathVector& triple :
       {axis.origin.AsVector(), axis.first, axis.second, axis.third}) {
    numbers.insert(numbers.end(), {triple.x, triple.y, triple.z});
  }
  SetDoubles(attribute, numbers);
}
