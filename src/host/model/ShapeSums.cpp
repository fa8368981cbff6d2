/*
 * Answers questions about a list of placed shapes as a whole: its highest dimension, its summed
 * inertia and its bodies. SumInertia uses HasInertia to pass over shapes of too low a dimension
 * before it asks them for an inertia.
 */
#include "ShapeSums.h"

#include <algorithm>

std::optional<int> HighestDimension(const std::vector<ZORPlacedShape>& shapes) {
  int highest = -1;
  for (const ZORPlacedShape& placed : shapes)
    highest = std::max(highest, placed.shape->GetDimension());
  return highest < 0 ? std::nullopt : std::optional(highest);
}

// A volume inertia needs a solid, while the other type takes faces and upwards, so a solid counts
// in both.
bool HasInertia(const ZORShape& shape, ZORSiMeasureItemType type) {
  return shape.GetDimension() >=
         (type == ZORSiMeasureItemType::Volume ? ZORCell::kVolume : ZORCell::kFace);
}

std::optional<ZORMeasureInertia> SumInertia(const std::vector<ZORPlacedShape>& shapes,
                                            ZORSiMeasureItemType type) {
  ZORMeasureInertiaAssembly sum;
  bool counted = false;
  for (const auto& [shape, position] : shapes) {
    if (!HasInertia(*shape, type)) continue;
    const std::optional<ZORMeasureInertia>& inertia = shape->GetInertia(type);
    // One failed shape voids the whole sum, as a partial total would look like a full one.
    if (!inertia) return std::nullopt;
    sum.Append(inertia->Placed(position));
    counted = true;
  }
  if (!counted) return std::nullopt;
  return type == ZORSiMeasureItemType::Volume ? sum.ComputeSumInertia3D()
                                              : sum.ComputeSumInertia2D();
}

std::vector<ZORBody_var> BodiesOf(const std::vector<ZORPlacedShape>& shapes) {
  std::vector<ZORBody_var> bodies;
  bodies.reserve(shapes.size());
  for (const ZORPlacedShape& placed : shapes) bodies.push_back(placed.shape->GetBody());
  return bodies;
}
