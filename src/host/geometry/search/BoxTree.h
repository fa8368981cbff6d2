#pragma once

#include <BVH_BinnedBuilder.hxx>
#include <BVH_BoxSet.hxx>
#include <BVH_Tools.hxx>
#include <BVH_Traverse.hxx>
#include <algorithm>
#include <cmath>
#include <gp_XYZ.hxx>
#include <limits>

namespace search {

// A bounding-volume tree over numbered boxes.
class BoxTree {
 public:
  void Add(int item, const gp_XYZ& low, const gp_XYZ& high);

  // Room for `count` boxes in all, so that adding them allocates once.
  void Reserve(int count) { boxes_.SetSize(static_cast<Standard_Size>(count)); }

  // Visits the pairs of boxes within reach of each other, the nearer branches first, as
  // `visit(item, otherItem, boxDistance)`. `reach()` gives the distance beyond which a pair is of
  // no interest; it may shrink during the walk. Answers the least distance of the boxes that it
  // passed by as beyond reach, infinite where it passed by none.
  template <class Reach, class Visit>
  double WalkAgainst(BoxTree& other, const Reach& reach, const Visit& visit);

  // The items, in no set order.
  int Size() const { return boxes_.Size(); }
  int Item(int index) const { return boxes_.Element(index); }

 private:
  // Few bins build a tree far sooner than the kernel's default, and one as good to walk: most
  // trees here are walked only a few times.
  static constexpr int kBins = 8;

  // The kernel's set of boxes, which lends its boxes to the builder without a copy.
  class Boxes : public BVH_BoxSet<double, 3> {
   public:
    using BVH_BoxSet::BVH_BoxSet;
    const BVH_Box<double, 3>& BoxAt(int index) const { return myBoxes[index]; }
  };

  // The kernel's binned builder, which reads each box twice through a virtual call and a copy to
  // bin it: most of the time of a build. This one bins them alike, to the last bit, from the boxes
  // themselves, so that the trees and the order of their boxes stay the same.
  class Builder : public BVH_BinnedBuilder<double, 3, kBins> {
   public:
    Builder() : BVH_BinnedBuilder(BVH_Constants_LeafNodeSizeSmall, BVH_Constants_MaxTreeDepth) {}

    // Splits the nodes in the order of the kernel's queue, first in first out, on this thread
    // alone: the kernel's queue takes a lock and a thread object for each tree.
    void Build(BVH_Set<double, 3>* set, BVH_Tree<double, 3>* tree,
               const BVH_Box<double, 3>& box) const override;

   protected:
    void getSubVolumes(BVH_Set<double, 3>* set, BVH_Tree<double, 3>* tree, int node,
                       BVH_BinVector& bins, int axis) const override;
  };

  template <class Reach, class Visit>
  class PairWalk;

  // A builder keeps nothing but its settings, so all trees share one: a search makes dozens of
  // small trees, and each builder of their own cost them an allocation.
  static const opencascade::handle<BVH_Builder<double, 3>>& SharedBuilder() {
    static const opencascade::handle<BVH_Builder<double, 3>> builder = new Builder;
    return builder;
  }

  Boxes boxes_{SharedBuilder()};
};

template <class Reach, class Visit>
class BoxTree::PairWalk : public BVH_PairTraverse<double, 3, Boxes> {
 public:
  PairWalk(const Reach& reach, const Visit& visit) : reach_(reach), visit_(visit) {}

  bool IsMetricBetter(const double& left, const double& right) const override {
    return left < right;
  }

  bool RejectMetric(const double& distance) const override {
    if (!(distance > reach_())) return false;
    passedBy_ = std::min(passedBy_, distance);
    return true;
  }

  double PassedBy() const { return passedBy_; }

  bool RejectNode(const BVH_Vec3d& low1, const BVH_Vec3d& high1, const BVH_Vec3d& low2,
                  const BVH_Vec3d& high2, double& distance) const override {
    distance = std::sqrt(Tools::BoxBoxSquareDistance(low1, high1, low2, high2));
    return RejectMetric(distance);
  }

  bool Accept(int index1, int index2) override {
    const double distance =
        std::sqrt(Tools::BoxBoxSquareDistance(myBVHSet1->Box(index1), myBVHSet2->Box(index2)));
    if (RejectMetric(distance)) return false;
    visit_(myBVHSet1->Element(index1), myBVHSet2->Element(index2), distance);
    return true;
  }

 private:
  using Tools = BVH_Tools<double, 3>;

  const Reach& reach_;
  const Visit& visit_;
  mutable double passedBy_ = std::numeric_limits<double>::infinity();
};

template <class Reach, class Visit>
double BoxTree::WalkAgainst(BoxTree& other, const Reach& reach, const Visit& visit) {
  if (boxes_.Size() == 0 || other.boxes_.Size() == 0)
    return std::numeric_limits<double>::infinity();
  PairWalk<Reach, Visit> walk(reach, visit);
  walk.SetBVHSets(&boxes_, &other.boxes_);
  walk.Select();
  return walk.PassedBy();
}

}  // namespace search
