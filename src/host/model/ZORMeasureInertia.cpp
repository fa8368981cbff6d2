/*
 * Computes inertias of objects, as one exact sum or as a list by component, and lists the bodies
 * and products that measures work on. ShapesOf gets an object's placed shapes, CollectComponents
 * walks an assembly and carries positions down, and SumInertia adds up the shapes through Placed
 * and ZORMeasureInertiaAssembly. The single sum stays in the model's millimetres, while the list
 * by component is converted to metres and carries a density beside the figures.
 */
#include "ZORMeasureInertia.h"

#include <algorithm>
#include <cmath>

#include "ShapeSums.h"
#include "ZORIGeometricalElement.h"
#include "ZORModelProduct.h"

namespace {

constexpr double kMetresPerMillimetre = 0.001;
// No model carries a material, so these are the densities of every component.
constexpr double kVolumeDensity = 1000.0;
constexpr double kSurfaceDensity = 10.0;

struct Component {
  std::string name;
  std::vector<ZORPlacedShape> shapes;
};

std::vector<ZORPlacedShape> ShapesOf(ZORBaseUnknown& object) {
  // A holder gives its own placed shapes. Anything else counts as one unplaced shape if it has a
  // body result, and as an empty list if not.
  if (const ZORVar<ZORShapeMeasurable> holder = &object) return holder->GetPlacedShapes();
  const ZORIGeometricalElement_var element = &object;
  const ZORBody_var body = element ? element->GetBodyResult() : nullptr;
  if (!body) return {};
  return {{std::make_shared<ZORShape>(body), {}}};
}

void CollectComponents(ZORBaseUnknown& object, const ZORMathTransformation& position,
                       std::vector<Component>& components) {
  const ZORVar<ZORModelProduct> product = &object;
  // A product without a part is an assembly: it gives no component of its own and only passes on
  // its children. An instance with a part is a leaf here.
  if (product && product->GetPart() == nullptr) {
    for (ZORModelProduct* child : product->GetChildProducts()) {
      // The child's position is relative to its father, so it is applied first and the father's
      // accumulated position after it.
      CollectComponents(*child, position * child->GetPosition(), components);
    }
    return;
  }
  const ZORIAlias_var named = &object;
  components.push_back({named ? named->GetAlias() : "", ShapesOf(object)});
  for (ZORPlacedShape& placed : components.back().shapes)
    placed.position = position * placed.position;
}

std::vector<Component> OneForEachShape(const std::vector<Component>& components) {
  std::vector<Component> split;
  for (const Component& component : components) {
    for (const ZORPlacedShape& placed : component.shapes)
      split.push_back({component.name, {placed}});
  }
  return split;
}

// Moments carry the measured dimension plus two powers of length: mm to the fifth for volumes and
// to the fourth for surfaces. A volume of 1000 cubic millimetres becomes 0.000001 cubic metres.
ZORMeasureInertia InMetres(const ZORMeasureInertia& inertia, ZORSiMeasureItemType type) {
  const auto scale = [](int power) { return std::pow(kMetresPerMillimetre, power); };
  const int dimension = type == ZORSiMeasureItemType::Volume ? ZORCell::kVolume : ZORCell::kFace;
  return {inertia.area * scale(2), inertia.volume * scale(3),
          ZORMathPoint(inertia.centre.AsVector() * scale(1)),
          inertia.matrix * scale(dimension + 2)};
}

}  // namespace

ZORMeasureInertia ZORMeasureInertia::Placed(const ZORMathTransformation& position) const {
  const ZORMath3x3Matrix& turn = position.GetMatrix();
  // Area and volume are carried over unchanged, so the position must be a rigid motion. The matrix
  // is taken about the centre, so it is only turned; the shift goes into the centre.
  return {area, volume, position * centre, turn * matrix * turn.Transposed()};
}

// Takes the member to weigh by, area or volume, so both sums share this code.
ZORMeasureInertia ZORMeasureInertiaAssembly::Sum(double ZORMeasureInertia::*weight) const {
  ZORMeasureInertia sum;
  ZORMathVector moment;
  for (const ZORMeasureInertia& entry : entries_) {
    sum.area += entry.area;
    sum.volume += entry.volume;
    moment += entry.centre.AsVector() * entry.*weight;
  }
  // Without any weight there is no centre to divide for, so the totals are returned before the
  // division.
  if (sum.*weight == 0.0) return sum;
  sum.centre = ZORMathPoint(moment / sum.*weight);
  for (const ZORMeasureInertia& entry : entries_) {
    // Parallel axis theorem: each matrix is moved from its own centre to the common one. Two
    // entries of weight 1 at x = 0 and x = 2 have their centre at x = 1, and each adds 1 to the y
    // and z moments.
    const ZORMathVector arm = entry.centre - sum.centre;
    const ZORMath3x3Matrix shift =
        ZORMath3x3Matrix() * arm.SquareNorm() - ZORMath3x3Matrix::OuterProduct(arm, arm);
    sum.matrix = sum.matrix + entry.matrix + shift * entry.*weight;
  }
  return sum;
}

std::optional<ZORMeasureInertia> GetExactInertia(ZORBaseUnknown& object,
                                                 ZORSiMeasureItemType type) {
  return SumInertia(ShapesOf(object), type);
}

std::optional<std::vector<ZORComponentInertia>> GetExactInertiaByComponent(
    ZORBaseUnknown& object, ZORSiMeasureItemType type, int granularity) {
  std::vector<Component> components;
  CollectComponents(object, {}, components);
  // Zero keeps one entry per component; other values give one per shape, all under their
  // component's name.
  if (granularity != 0) components = OneForEachShape(components);

  const double density = type == ZORSiMeasureItemType::Volume ? kVolumeDensity : kSurfaceDensity;
  const auto counts = [type](const ZORPlacedShape& placed) {
    return HasInertia(*placed.shape, type);
  };
  std::vector<ZORComponentInertia> entries;
  for (const Component& component : components) {
    // A component with nothing to count is skipped here, because SumInertia would return nothing
    // for it and that would be taken for a failure.
    if (std::ranges::none_of(component.shapes, counts)) continue;
    const std::optional<ZORMeasureInertia> inertia = SumInertia(component.shapes, type);
    if (!inertia) return std::nullopt;
    entries.push_back({InMetres(*inertia, type), density, component.name});
  }
  if (entries.empty()) return std::nullopt;
  return entries;
}

std::optional<int> GetHighDimTopo(ZORBaseUnknown& object) {
  return HighestDimension(ShapesOf(object));
}

std::vector<ZORBody_var> GetAllBodiesTopoInBody(ZORIBodyRequest& feature) {
  return feature.GetResultBodies();
}

std::vector<ZORBody_var> GetAllBodiesTopoInPart(ZORIPrtPart& part) {
  return BodiesOf(ShapesOf(part));
}

std::vector<ZORIProduct_var> ZORMeasureListEquivalentInertia(ZORIProduct& product) {
  std::vector<ZORIProduct_var> leaves = product.GetAllChildren();
  if (leaves.empty()) leaves.emplace_back(&product);
  // The descendants include subassemblies, which have no shape rep and so drop out here, as does a
  // lone product without one.
  std::erase_if(leaves,
                [](const ZORIProductInSession_var& leaf) { return !leaf || !leaf->GetShapeRep(); });
  return leaves;
}
