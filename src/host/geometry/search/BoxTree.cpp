/*
 * Fills the kernel's tree over a set of boxes, level by level, and adds boxes to that set. Build
 * starts from one leaf that holds all the boxes and has the kernel's buildNode split it and its
 * descendants; buildNode in turn gets its counts and boxes per bin from getSubVolumes. A node
 * refers to its boxes as a range of indices in the set.
 */
#include "BoxTree.h"

#include <array>
#include <vector>

namespace search {

void BoxTree::Builder::Build(BVH_Set<double, 3>* set, BVH_Tree<double, 3>* tree,
                             const BVH_Box<double, 3>& box) const {
  tree->Clear();
  const int size = set->Size();
  if (size == 0) return;
  const int root = tree->AddLeafNode(box, 0, size - 1);
  if (size == 1) return;
  std::vector<int> queue{root};
  // Walked by index, since push_back may move the queue's storage during the loop.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const int node = queue[next];
    const BVH_ChildNodes children = buildNode(set, tree, node);
    // A node that could not be split stays the leaf it was added as.
    if (!children.IsValid()) continue;
    std::array<int, 2> added{};
    for (int side = 0; side < 2; ++side) {
      added[side] = tree->AddLeafNode(children.Boxes[side], children.Ranges[side].Start,
                                      children.Ranges[side].Final);
    }
    const int level = tree->Level(node) + 1;
    updateDepth(tree, level);
    for (int side = 0; side < 2; ++side) {
      tree->Level(added[side]) = level;
      (side == 0 ? tree->Child<0>(node) : tree->Child<1>(node)) = added[side];
      const bool isLeaf = children.NbPrims(side) <= myLeafNodeSize || level >= myMaxTreeDepth;
      if (!isLeaf) queue.push_back(added[side]);
    }
  }
}

void BoxTree::Builder::getSubVolumes(BVH_Set<double, 3>* set, BVH_Tree<double, 3>* tree, int node,
                                     BVH_BinVector& bins, int axis) const {
  const Boxes& boxes = *static_cast<const Boxes*>(set);
  const double low = tree->MinPoint(node)[axis];
  const double high = tree->MaxPoint(node)[axis];
  const double inverseStep = static_cast<double>(kBins) / (high - low);
  for (int index = tree->BegPrimitive(node); index <= tree->EndPrimitive(node); ++index) {
    const BVH_Box<double, 3>& box = boxes.BoxAt(index);
    // A node from 0 to 4 has 2 bins to the unit: a centre at 1.3 falls in bin 2, and one at 4
    // would give 8, which is held to 7.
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
