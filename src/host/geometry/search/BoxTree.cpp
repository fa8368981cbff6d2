#include "BoxTree.h"

namespace search {

void BoxTree::Builder::getSubVolumes(BVH_Set<double, 3>* set, BVH_Tree<double, 3>* tree, int node,
                                     BVH_BinVector& bins, int axis) const {
  const Boxes& boxes = *static_cast<const Boxes*>(set);
  const double low = tree->MinPoint(node)[axis];
  const double high = tree->MaxPoint(node)[axis];
  const double inverseStep = static_cast<double>(kBins) / (high - low);
  for (int index = tree->BegPrimitive(node); index <= tree->EndPrimitive(node); ++index) {
    const BVH_Box<double, 3>& box = boxes.BoxAt(index);
    const int bin =
        std::clamp(BVH::IntFloor<double>((box.Center(axis) - low) * inverseStep), 0, kBins - 1);
    ++bins[bin].Count;
    bins[bin].Box.Combine(box);
  }
}

void BoxTree::Add(int item, const gp_XYZ& low, const gp_XYZ& high) {
  boxes_.Add(item, {BVH_Vec3d(low.X(), low.Y(), low.Z()), BVH_Vec3d(high.X(), high.Y(), high.Z())});
}

}  // namespace search
