#pragma once

#include <optional>
#include <vector>

#include "Shape.h"

namespace facetted {

// The closed meshes of a shape, each taken for the solid that it bounds, but for those of a body
// that is a shell.
class Solids {
 public:
  explicit Solids(const Shape& shape);

  bool IsEmpty() const { return solids_.empty(); }
  // Whether the point lies in one of them. A point on a border may count either way.
  bool Hold(const ZORMathPoint& point) const;
  // A corner of `other` that lies in one of them. When no border of `other` meets one of theirs,
  // every mesh of `other` lies in a solid or out of all of them as a whole, so one corner of each
  // tells.
  std::optional<ZORMathPoint> Holding(const Shape& other) const;

 private:
  struct Solid {
    MeshGroup group;
    ZORMathBox box;
  };
  std::vector<Solid> solids_;
};

}  // namespace facetted
