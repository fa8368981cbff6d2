#include "BoxTree.h"

#include <BVH_Tools.hxx>
#include <BVH_Traverse.hxx>
#include <cmath>

namespace search {
namespace {

using Boxes = BVH_BoxSet<double, 3>;
using Tools = BVH_Tools<double, 3>;

class PairWalk : public BVH_PairTraverse<double, 3, Boxes> {
 public:
  PairWalk(const BoxTree::Reach& reach, const BoxTree::Visit& visit)
      : reach_(reach), visit_(visit) {}

  bool IsMetricBetter(const double& left, const double& right) const override {
    return left < right;
  }

  bool RejectMetric(const double& distance) const override { return distance > reach_(); }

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
  const BoxTree::Reach& reach_;
  const BoxTree::Visit& visit_;
};

}  // namespace

void BoxTree::Add(int item, const gp_XYZ& low, const gp_XYZ& high) {
  boxes_.Add(item, {BVH_Vec3d(low.X(), low.Y(), low.Z()), BVH_Vec3d(high.X(), high.Y(), high.Z())});
}

void BoxTree::WalkAgainst(BoxTree& other, const Reach& reach, const Visit& visit) {
  if (boxes_.Size() == 0 || other.boxes_.Size() == 0) return;
  PairWalk walk(reach, visit);
  walk.SetBVHSets(&boxes_, &other.boxes_);
  walk.Select();
}

}  // namespace search
