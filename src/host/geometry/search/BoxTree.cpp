#include "BoxTree.h"

namespace search {

void BoxTree::Add(int item, const gp_XYZ& low, const gp_XYZ& high) {
  boxes_.Add(item, {BVH_Vec3d(low.X(), low.Y(), low.Z()), BVH_Vec3d(high.X(), high.Y(), high.Z())});
}

}  // namespace search
