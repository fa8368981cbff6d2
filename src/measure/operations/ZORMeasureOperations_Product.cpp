/*
 * Measures a product by spreading each question over what it contains. Inertias are taken per
 * component with positions relative to this product, summed, and only then placed with the
 * product's own position. Distances and body copies work on the leaf parts instead, with positions
 * taken up to the root. For a distance, boxes around the leaves give lower bounds, and `Nearest`
 * uses them to leave out pairs that cannot win.
 */
#include "ZORMeasureOperations_Product.h"

#include <cmath>
#include <map>

#include "InertiaOutputs.h"
#include "MeasureCalls.h"
#include "Nearest.h"
#include "ZORBody.h"
#include "ZORIPrtPart.h"
#include "ZORIVisProperties.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasurePathUtils.h"
#include "ZORSiInMeasure.h"

namespace {

// Normally a part and its absolute position. In `MeasureDistance` it may also carry the other
// element as the caller gave it, whatever its kind.
struct LeafPart {
  ZORBaseUnknown_var element;
  ZORMathTransformation position;
};
using LeafPartList = std::vector<LeafPart>;

// The positions of `product` and of its fathers, up to but without `top`.
ZORMathTransformation PositionBelow(ZORIProduct_var product, const ZORBaseUnknown* top) {
  ZORMathTransformation position;
  // Climbs from the product to its fathers, putting each father's position on the left because it
  // applies last. A leaf moved by 5 along x inside a sub-product moved by 100 ends at 105. A
  // product that is not movable adds nothing, and starting at `top` itself gives the default
  // position.
  for (; product && !IsSameObject(product, top); product = product->GetFatherProduct()) {
    if (const ZORIMovable_var movable = product) position = movable->GetPosition() * position;
  }
  return position;
}

// Hidden elements are left out only while the setting restricts measuring to shown ones.
bool IsLeftOutAsHidden(ZORBaseUnknown* product) {
  return ZORKelPathUtilsIn::MeasureWithOnlyShownElement() &&
         ZORKelPathUtilsIn::IsItANoShowEntity(product, /*byChildren=*/false);
}

// Empty for anything but a product.
LeafPartList CollectLeafParts(const ZORIProduct_var& product) {
  if (!product) return {};
  std::vector<ZORIProduct_var> candidates = product->GetAllChildren();
  // A product without children is its own single leaf.
  if (candidates.empty()) candidates.push_back(product);
  LeafPartList leaves;
  for (const ZORIProduct_var& leaf : candidates) {
    const ZORIProductInSession_var inSession = leaf;
    // The list of children may hold sub-products as well as leaves; those with children are
    // dropped, since their parts come from their own leaves.
    if (!inSession || leaf->GetChildrenCount() > 0 || IsLeftOutAsHidden(leaf)) continue;
    if (const ZORIPrtPart_var part = inSession->GetShapeRep()) {
      leaves.push_back({part->GetImpl(), ZORMeasureOperations_Product::GetAbsolutePosition(*leaf)});
    }
  }
  return leaves;
}

// A box around each entry, so that most pairs need no exact measure. Nothing is known of an element
// that is no part, since it may be taken as infinite: its box is all of space.
std::vector<ZORMathBox> BoxesAround(const LeafPartList& leaves) {
  constexpr double kFar = ZORMathBox::kFar;
  // A part used many times has its bodies walked once. The stored box is in the part's own
  // coordinates, and each use moves a copy: ten instances of one bolt cost one walk and ten
  // transformations.
  std::map<const ZORIPrtPart*, ZORMathBox> ofParts;
  const auto boxAround = [&](const LeafPart& leaf) {
    const ZORIPrtPart_var part = leaf.element;
    if (!part) return ZORMathBox{{-kFar, -kFar, -kFar}, {kFar, kFar, kFar}};
    const auto [known, isNew] = ofParts.try_emplace(part);
    if (isNew) {
      for (const ZORBody_var& body : GetAllBodiesTopoInPart(*part))
        known->second.Add(body->GetBoundingBox());
    }
    return known->second.Transformed(leaf.position);
  };
  std::vector<ZORMathBox> boxes;
  for (const LeafPart& leaf : leaves) boxes.push_back(boxAround(leaf));
  return boxes;
}

// A pair without operations or without a second element gives no value, and so does a host error,
// so that one failing pair does not end the whole search.
std::optional<PairDistance> MeasureLeaves(const LeafPart& first, const LeafPart& second,
                                          const DistanceCall& call,
                                          ZORSoftwareConfiguration* configuration) {
  const ZORISiMeasureOperations_var operations = first.element;
  if (!operations || !second.element) return std::nullopt;
  // Configuration and position belong to the operations, not to the call, and must be set before
  // the pair is measured.
  operations->SetConfiguration(configuration);
  operations->SetPosition(first.position);
  return Attempt([&] { return MeasurePair(*operations, second.element, second.position, call); });
}

ZORMeasureCategory CategoryOf(ZORBaseUnknown* product) {
  ZORPathElement path({product});
  ZORSiInMeasure facetted;
  facetted.SetIsNoShow(!ZORKelPathUtilsIn::MeasureWithOnlyShownElement());
  return facetted.DetermineCategory(KEL_BuildRepPath(&path));
}

// `Write` comes first, and `sum` is read only if it succeeded, which relies on `Write` failing for
// an empty sum. A negative area or volume gives a failure code although the outputs have been
// written, so callers must go by the result.
HRESULT WriteSum(const InertiaOutputs& outputs, const std::optional<ZORMeasureInertia>& sum) {
  return ResultOf(SUCCEEDED(outputs.Write(sum)) && sum->area >= 0 && sum->volume >= 0);
}

}  // namespace

ZORMathTransformation ZORMeasureOperations_Product::GetAbsolutePosition(ZORIProduct& product) {
  return PositionBelow(&product, nullptr);
}

// Stops below this product. Its own position is left out because `SumOver` applies that one at the
// end.
ZORMathTransformation ZORMeasureOperations_Product::GetPositionInProduct(ZORIProduct& product) {
  return PositionBelow(&product, GetImpl());
}

// The category of the displayed product is asked first; the geometry is looked at only if that
// does not already say surface.
int ZORMeasureOperations_Product::IsASurface() {
  return CategoryOf(GetImpl()) == ZORMeasureCategory::Surface ||
         IsShownWithDimension(ZORCell::kFace);
}

int ZORMeasureOperations_Product::IsAVolume() {
  return CategoryOf(GetImpl()) == ZORMeasureCategory::Volume ||
         IsShownWithDimension(ZORCell::kVolume);
}

// A product without visual properties counts as hidden.
bool ZORMeasureOperations_Product::IsShownWithDimension(int dimension) {
  return ZORIVisProperties_var(GetImpl()) &&
         GetShowAttribute(GetImpl()) == ZORShowAttribute::Shown &&
         HasHighestDimension(Subject(), dimension);
}

std::vector<ZORIProduct_var> ZORMeasureOperations_Product::Components() {
  const ZORIProduct_var product = GetImpl();
  return product ? ZORMeasureListEquivalentInertia(*product) : std::vector<ZORIProduct_var>();
}

// One component without an inertia makes the whole sum empty, rather than a total that is silently
// too small.
std::optional<ZORMeasureInertia> ZORMeasureOperations_Product::SumOver(
    const std::vector<ZORIProduct_var>& components, ZORSiMeasureItemType type) {
  ZORMeasureInertiaAssembly assembly;
  for (const ZORIProduct_var& component : components) {
    const auto inertia = PlacedInertia(component, type, GetPositionInProduct(*component));
    if (!inertia) return std::nullopt;
    assembly.Append(*inertia);
  }
  const bool ofVolume = type == ZORSiMeasureItemType::Volume;
  // The sum is in the product's coordinates up to here. A centre at x = 10 in a product placed at
  // x = 100 comes out at 110.
  return (ofVolume ? assembly.ComputeSumInertia3D() : assembly.ComputeSumInertia2D())
      .Placed(GetPosition());
}

// In a product that is a volume, the components that are none take no part.
std::optional<ZORMeasureInertia> ZORMeasureOperations_Product::VolumeInertia() {
  // Asked once, ahead of the loop, as the answer is the same for each component.
  const bool isVolume = IsAVolume() != 0;
  std::vector<ZORIProduct_var> components = Components();
  // The test also hands each component the configuration, so it has to run even when nothing can
  // be erased. That happens before `IsAVolume`, which may depend on it. Components without
  // operations are kept.
  std::erase_if(components, [&](const ZORISiMeasureOperations_var& component) {
    if (!component) return false;
    component->SetConfiguration(GetConfiguration());
    return isVolume && component->IsAVolume() == 0;
  });
  return SumOver(components, ZORSiMeasureItemType::Volume);
}

// No component is filtered out here, unlike for the volume.
HRESULT ZORMeasureOperations_Product::GetSurfaceInertia(double* area, ZORMathPoint* centre,
                                                        ZORMath3x3Matrix* matrix) {
  return WriteSum({area, nullptr, centre, matrix},
                  SumOver(Components(), ZORSiMeasureItemType::Surface));
}

// A negative sum is refused with an exception, as `WriteSum` refuses it with a failure code.
double ZORMeasureOperations_Product::GetVolume() {
  const double volume = ZORMeasureInertiaOperations::GetVolume();
  if (volume < 0) throw CreateMeasureError();
  return volume;
}

double ZORMeasureOperations_Product::GetVolumeWetArea() {
  const double area = ZORMeasureInertiaOperations::GetVolumeWetArea();
  if (area < 0) throw CreateMeasureError();
  return area;
}

HRESULT ZORMeasureOperations_Product::GetVolumeInertia(double* wetArea, double* volume,
                                                       ZORMathPoint* centre,
                                                       ZORMath3x3Matrix* matrix) {
  return WriteSum({wetArea, volume, centre, matrix}, VolumeInertia());
}

HRESULT ZORMeasureOperations_Product::GetAllVolumeInertia(double** wetAreas, double** volumes,
                                                          ZORMathPoint** centres,
                                                          ZORMath3x3Matrix** matrices,
                                                          double** densities,
                                                          ZORUnicodeString** names, int& count) {
  if (!IsLeftOutAsHidden(GetImpl())) {
    return ZORMeasureInertiaOperations::GetAllVolumeInertia(wetAreas, volumes, centres, matrices,
                                                            densities, names, count);
  }
  // For a hidden product the answer is success with cleared outputs, not an error.
  InertiaArrays{wetAreas, volumes, centres, matrices, densities, names, count}.Clear();
  return S_OK;
}

// The caller's position is not used: each leaf is placed by its own absolute position.
void ZORMeasureOperations_Product::GetDuplicatedBodiesList(ZORVar<ZORIContainer>& container,
                                                           ZORGeoFactory* factory,
                                                           ZORMathTransformation& /*position*/,
                                                           ZORRawCollPV& bodies, ZORExtend extent) {
  for (LeafPart& leaf : CollectLeafParts(GetImpl())) {
    if (const ZORISiMeasureOperations_var part = leaf.element) {
      part->GetDuplicatedBodiesList(container, factory, leaf.position, bodies, extent);
    }
  }
}

void ZORMeasureOperations_Product::MeasureDistance(const DistanceCall& call) {
  // An element that cannot be measured passes this check only as a picked point.
  if (!ZORISiMeasureOperations_var(call.other) &&
      call.second.mode != ZORMeasSelectionMode::PickedPoint) {
    throw CreateMeasureError();
  }
  const LeafPartList first = CollectLeafParts(GetImpl());
  // Another product is taken apart too, and its leaves bring their own positions. Anything else
  // becomes a list of one with the position from the call.
  const LeafPartList second = ZORIProduct_var(call.other)
                                  ? CollectLeafParts(call.other)
                                  : LeafPartList{{call.other, call.otherPosition}};
  const std::vector<ZORMathBox> firstBoxes = BoxesAround(first);
  const std::vector<ZORMathBox> secondBoxes = BoxesAround(second);

  Nearest<PairDistance> nearest;
  for (std::size_t i = 0; i < first.size(); ++i) {
    // An empty box means that this leaf has nothing to measure.
    if (firstBoxes[i].IsEmpty()) continue;
    for (std::size_t j = 0; j < second.size(); ++j) {
      // With a best distance of 12, a pair whose boxes are 15 apart is skipped and one whose boxes
      // are 8 apart is measured. If that one fails, the 12 is no longer accepted, since the failed
      // pair might have been nearer; a later pair at 7 would be accepted again.
      nearest.Consider(std::sqrt(firstBoxes[i].SquareDistanceTo(secondBoxes[j])), [&] {
        return MeasureLeaves(first[i], second[j], call, GetConfiguration());
      });
    }
  }
  // The caller's variables are written only here, so they keep their values when no distance is
  // accepted.
  ValueOrThrow(nearest.Accepted()).WriteTo(call);
}
