#pragma once

#include <BVH_BinnedBuilder.hxx>
#include <BVH_BoxSet.hxx>
#include <functional>
#include <gp_XYZ.hxx>

namespace search {

// A bounding-volume tree over numbered boxes.
class BoxTree {
 public:
  // The distance beyond which a pair is of no interest. It may shrink during a walk.
  using Reach = std::function<double()>;
  using Visit = std::function<void(int item, int otherItem, double boxDistance)>;

  void Add(int item, const gp_XYZ& low, const gp_XYZ& high);

  // Visits the pairs of boxes within reach of each other, the nearer branches first.
  void WalkAgainst(BoxTree& other, const Reach& reach, const Visit& visit);

 private:
  // Few bins build a tree far sooner than the kernel's default, and one as good to walk: most
  // trees here are walked only a few times.
  static constexpr int kBins = 8;
  BVH_BoxSet<double, 3> boxes_{new BVH_BinnedBuilder<double, 3, kBins>(
      BVH_Constants_LeafNodeSizeSmall, BVH_Constants_MaxTreeDepth)};
};

}  // namespace search
