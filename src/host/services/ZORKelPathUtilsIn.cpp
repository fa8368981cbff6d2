/*
 * Answers questions about path elements for measuring: which product or part they run through,
 * where their leaf is placed, whether they are hidden, and whether a list already has them. One
 * family of helpers searches a path or cuts it in place; another walks a feature's children to
 * find the shown ones, both for the hidden test and for splitting a partly hidden feature into
 * measurable pieces. Those pieces can then be narrowed to one kind by GetTheElementsOfSameType.
 * Nothing is kept between calls; the active part is asked from the current editor each time.
 */
#include "ZORKelPathUtilsIn.h"

#include <algorithm>

#include "ZORBodyFeature.h"
#include "ZORExtIVisu.h"
#include "ZORFrmEditor.h"
#include "ZORIMeasurable.h"
#include "ZORIProduct.h"
#include "ZORIVisProperties.h"
#include "ZORModelPart.h"

namespace {

using Path = ZORKelPathUtilsIn::Path;

// A null path has no matching element. Each element is converted to the parameter type of the
// test, so a test that takes an interface gets null for an element without it and must allow for
// that.
template <class Test>
bool AnyElement(const ZORPathElement* path, Test test) {
  return path && std::ranges::any_of(path->Elements(), test);
}

// The element that was found stays as the new leaf, hence the plus one: found at index 1, it makes
// Truncate get 2. When nothing is found the path is left as it was.
template <class Interface>
HRESULT CutAfter(ZORPathElement* path) {
  const ZORVar<Interface> last = path ? path->Search<Interface>() : nullptr;
  if (!last) return E_FAIL;
  path->Truncate(path->IndexOf(last) + 1);
  return S_OK;
}

// A null part lies in no path, so callers need no test of their own when no part is active.
bool LiesIn(const ZORPathElement* path, const ZORBaseUnknown_var& part) {
  return path && part && path->IndexOf(part) >= 0;
}

// Null entries are skipped but still counted, so the position fits the caller's list: in {null, A}
// a match with A gives 1. The first match wins.
template <class Test>
std::optional<std::size_t> PositionIn(const std::vector<Path>& list, Test test) {
  const auto found =
      std::ranges::find_if(list, [&](const Path& listed) { return listed && test(*listed); });
  if (found == list.end()) return std::nullopt;
  return static_cast<std::size_t>(found - list.begin());
}

// The feature itself, or the one whose face, edge or vertex the object is.
ZORFeature* FeatureOf(const ZORBaseUnknown_var& object) {
  if (auto* feature = Query<ZORFeature>(object)) return feature;
  const ZORILinkableObject_var linkable = object;
  return linkable ? dynamic_cast<ZORFeature*>(linkable->GetLink().GetOwner()) : nullptr;
}

bool IsHidden(ZORBaseUnknown* object) {
  return GetShowAttribute(object) == ZORShowAttribute::Hidden;
}

// What a measure of the feature is made of: a part's axis systems and sketches are no material.
std::vector<ZORModelFeature*> MeasuredChildren(const ZORModelFeature& feature) {
  if (const auto* part = dynamic_cast<const ZORModelPart*>(&feature)) {
    const std::vector<ZORBodyFeature*> bodies = part->GetBodyFeatures();
    return {bodies.begin(), bodies.end()};
  }
  return feature.GetPathChildren();
}

// Gathers the full path to each shown feature that has a shape and no children. A hidden child
// closes its whole branch: with A hidden and B a shown solid, paths holds only the one to B, and
// metHidden is true.
struct ShownFeatures {
  std::vector<std::vector<ZORBaseUnknown_var>> paths;
  bool metHidden = false;

  // `above` is the path down to `feature`.
  void CollectBelow(const ZORModelFeature& feature, std::vector<ZORBaseUnknown_var>& above) {
    for (ZORModelFeature* child : MeasuredChildren(feature)) {
      if (child->IsHidden()) {
        metHidden = true;
        continue;
      }
      // One vector serves the whole walk, so each push needs the pop below; otherwise the next
      // sibling would appear under this child.
      above.emplace_back(child);
      // A shaped feature with children is stood for by them, not by itself. A childless one
      // without a shape goes to the recursion, which adds nothing.
      if (dynamic_cast<ZORShapedFeature*>(child) && child->GetPathChildren().empty()) {
        paths.push_back(above);
      } else {
        CollectBelow(*child, above);
      }
      above.pop_back();
    }
  }
};

// The path must not be null. A leaf that is not measurable, or has no measurable name, is not
// acceptable; an axis system counts as a point.
ZORSiMeasureItemType ItemTypeOf(const Path& path) {
  const ZORIMeasurable_var measurable = path->Leaf();
  const std::optional<ZORMeasurableName> name =
      measurable ? measurable->GetMeasurableName() : std::nullopt;
  switch (name.value_or(ZORMeasurableName::Unknown)) {
    case ZORMeasurableName::Volume:
      return ZORSiMeasureItemType::Volume;
    case ZORMeasurableName::Surface:
    case ZORMeasurableName::Cylinder:
    case ZORMeasurableName::Sphere:
    case ZORMeasurableName::Cone:
    case ZORMeasurableName::Plane:
      return ZORSiMeasureItemType::Surface;
    case ZORMeasurableName::Curve:
    case ZORMeasurableName::Circle:
    case ZORMeasurableName::Line:
      return ZORSiMeasureItemType::Edge;
    case ZORMeasurableName::Point:
    case ZORMeasurableName::AxisSystem:
      return ZORSiMeasureItemType::Point;
    case ZORMeasurableName::Unknown:
      break;
  }
  return ZORSiMeasureItemType::NotAcceptable;
}

}  // namespace

bool ZORKelPathUtilsIn::IsProductInPathElement(const ZORPathElement* path) {
  return path && path->Search<ZORIProduct>();
}

bool ZORKelPathUtilsIn::IsProductInLeafPathElement(const ZORPathElement* path) {
  return path && Query<ZORIProduct>(path->Leaf());
}

ZORBaseUnknown_var ZORKelPathUtilsIn::IsPartInPathElement(const ZORPathElement* path) {
  const ZORIPrtPart_var part = path ? path->Search<ZORIPrtPart>() : nullptr;
  return part ? part->GetImpl() : nullptr;
}

HRESULT ZORKelPathUtilsIn::CheckProductPathElement(ZORPathElement* path) {
  return CutAfter<ZORIProduct>(path);
}

HRESULT ZORKelPathUtilsIn::CheckPartPathElement(ZORPathElement* path) {
  return CutAfter<ZORIPrtPart>(path);
}

// Null and empty paths are passed over, but at least one must be given. With no active part the
// first given path already fails.
bool ZORKelPathUtilsIn::CheckPathElementInPart(const ZORPathElement* path1,
                                               const ZORPathElement* axisPath,
                                               const ZORPathElement* path2,
                                               const ZORPathElement* path3) {
  const ZORBaseUnknown_var part = IsPartUIActivated();
  bool anyGiven = false;
  for (const ZORPathElement* path : {path1, axisPath, path2, path3}) {
    if (!path || path->IsEmpty()) continue;
    if (!LiesIn(path, part)) return false;
    anyGiven = true;
  }
  return anyGiven;
}

bool ZORKelPathUtilsIn::ChkForSelectedElemetsOfActivePart(const ZORPathElement* path1,
                                                          const ZORPathElement* path2,
                                                          const ZORBaseUnknown_var& part) {
  return LiesIn(path1, part) && LiesIn(path2, part);
}

// Without an editor this is an empty path rather than null.
Path ZORKelPathUtilsIn::GetUIActivePathElement() {
  const ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  return editor ? editor->GetUIActiveObject() : MakeRef<ZORPathElement>();
}

// Climbs from the product to its fathers and then reverses, so the outermost comes first. The top
// itself is left out: C in B in top A gives {B, C}, and a product equal to top gives an empty
// path. A null top means climbing to the root, which is then included.
Path ZORKelPathUtilsIn::GeneratePathElemFromProduct(const ZORBaseUnknown_var& product,
                                                    const ZORBaseUnknown_var& top) {
  std::vector<ZORBaseUnknown_var> elements;
  ZORIProduct_var step = product;
  if (!step) return nullptr;
  for (; step && step != top; step = step->GetFatherProduct()) elements.emplace_back(step);
  // The climb ran out of fathers without meeting top, so the product does not lie under it.
  if (top && !step) return nullptr;
  std::ranges::reverse(elements);
  return MakeRef<ZORPathElement>(elements);
}

ZORMathTransformation ZORKelPathUtilsIn::GetTransformationToLeaf(const ZORPathElement* path) {
  ZORMathTransformation position;
  if (!path) return position;
  for (const ZORBaseUnknown_var& element : path->Elements()) {
    // Positions are multiplied from the top down, so P1 above P2 gives P1 * P2; the other order
    // would misplace a leaf under a turned father. Elements that cannot be moved add nothing.
    if (const ZORIMovable_var movable = element) position = position * movable->GetPosition();
  }
  return position;
}

ZORMathTransformation ZORKelPathUtilsIn::GetDittoPositioningMatrix(const ZORPathElement* /*path*/) {
  return {};
}

bool ZORKelPathUtilsIn::IsApplicativeDataInPathElement(const ZORPathElement* path) {
  return AnyElement(path, [](const ZORVar<ZORDocumentObject>& object) {
    return object && object->IsAnnotation();
  });
}

bool ZORKelPathUtilsIn::CheckForXTVInPathElement(const ZORPathElement* path) {
  return AnyElement(path, Query<ZORModelForRep3D>);
}

// The whole path counts, not the leaf alone: one object reached through two different products
// makes two different paths.
std::optional<std::size_t> ZORKelPathUtilsIn::ObjLeafIsMemberOfTabPathElem(
    const ZORPathElement* path, const std::vector<Path>& list) {
  if (!path) return std::nullopt;
  return PositionIn(list, [&](const ZORPathElement& each) { return each.HasSameElements(*path); });
}

std::optional<std::size_t> ZORKelPathUtilsIn::ObjVisuLeafIsMemberOfTabPathElem(
    const ZORPathElement* path, const std::vector<Path>& list) {
  // Each pick of a section's curve wraps it in a new bag.
  const auto shownBy = [](const ZORPathElement& each) -> const ZORRep* {
    const ZORRep* leaf = Query<ZORRep>(each.Leaf());
    return leaf && leaf->GetChildren().size() == 1 ? leaf->GetChildren().front().Get() : leaf;
  };
  const ZORRep* rep = path ? shownBy(*path) : nullptr;
  // Without this a leaf that is no rep would match any listed path whose leaf is none either,
  // since both would be null.
  if (!rep) return std::nullopt;
  return PositionIn(list, [&](const ZORPathElement& each) { return shownBy(each) == rep; });
}

// An object is hidden by itself or by any feature above it, so a face goes with the feature that
// owns it. With byChildren, a feature whose measurable content is all hidden counts too.
bool ZORKelPathUtilsIn::IsItANoShowEntity(const ZORBaseUnknown_var& object, bool byChildren) {
  if (!object) return false;
  if (IsHidden(object)) return true;
  for (ZORFeature* above = FeatureOf(object); above; above = above->GetFatherFeature()) {
    if (IsHidden(above)) return true;
  }
  const ZORModelFeature* feature = Query<ZORModelFeature>(object);
  if (!byChildren || !feature) return false;
  ShownFeatures shown;
  std::vector<ZORBaseUnknown_var> above;
  shown.CollectBelow(*feature, above);
  // Both conditions are needed: a feature with no children shows nothing either, yet has met
  // nothing hidden.
  return shown.metHidden && shown.paths.empty();
}

// Starts from the elements of the given path, so the results are complete paths and not just the
// parts below the leaf.
std::vector<Path> ZORKelPathUtilsIn::GetListofShownChildren(const ZORPathElement* path) {
  const ZORModelFeature* leaf = path ? Query<ZORModelFeature>(path->Leaf()) : nullptr;
  if (!leaf) return {};
  ShownFeatures shown;
  std::vector<ZORBaseUnknown_var> above = path->Elements();
  shown.CollectBelow(*leaf, above);
  std::vector<Path> children;
  // With nothing hidden the list stays empty, as the leaf needs no splitting: A shown and B hidden
  // gives the path to A, but both shown gives none. A feature with all its children hidden also
  // ends with an empty list.
  if (!shown.metHidden) return children;
  for (const auto& elements : shown.paths) children.push_back(MakeRef<ZORPathElement>(elements));
  return children;
}

// Tries the requested type first and then the others from volume down to point, and reports the
// one it settled on. Asked for edges among one volume and two surfaces, it returns the volume and
// sets itemType to Volume. If no type fits, itemType keeps its value.
std::vector<Path> ZORKelPathUtilsIn::GetTheElementsOfSameType(const std::vector<Path>& children,
                                                              ZORSiMeasureItemType& itemType) {
  for (const ZORSiMeasureItemType type :
       {itemType, ZORSiMeasureItemType::Volume, ZORSiMeasureItemType::Surface,
        ZORSiMeasureItemType::Edge, ZORSiMeasureItemType::Point}) {
    std::vector<Path> kept = children;
    std::erase_if(kept, [type](const Path& child) { return !child || ItemTypeOf(child) != type; });
    if (!kept.empty()) {
      itemType = type;
      return kept;
    }
  }
  return {};
}

// The clones can be cut without touching the originals. Visibility is not tested here, and null
// entries are dropped, so positions may differ from those in children.
std::vector<Path> ZORKelPathUtilsIn::GetShownPathElementsList(const std::vector<Path>& children) {
  std::vector<Path> copies;
  for (const Path& child : children) {
    if (child) copies.push_back(child->Clone());
  }
  return copies;
}

ZORBaseUnknown_var IsPartUIActivated() {
  return ZORKelPathUtilsIn::IsPartInPathElement(ZORKelPathUtilsIn::GetUIActivePathElement());
}

// True means that the path is to be left out: it holds an annotation, or an element whose link no
// longer resolves. Elements that cannot be linked do not count against it, and neither does a null
// path.
bool FilterNonMeasurableEntities(const ZORPathElement* path, ZORKelMeasureType /*measureType*/) {
  const auto isGone = [](const ZORILinkableObject_var& element) {
    return element && !element->GetLink().Resolve();
  };
  return ZORKelPathUtilsIn::IsApplicativeDataInPathElement(path) || AnyElement(path, isGone);
}
