#pragma once

#include <Bnd_Box.hxx>
#include <TopoDS_Shape.hxx>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "BoxTree.h"
#include "CellMemory.h"
#include "Facetting.h"

namespace search {

// The pairs of dimensions of a search. The borders come first: what they find prunes the far
// costlier search among faces.
inline constexpr std::array<std::pair<int, int>, 9> kDimensionOrder{
    {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 2}, {2, 0}, {1, 2}, {2, 1}, {2, 2}}};

// The kernel's box of `shape` from its exact geometry, as `BRepBndLib::Add` gives it. A lone vertex
// or edge it boxes itself, without the kernel's walks over the faces, edges and vertices of a
// cell, which cost an index of a face more than the boxes; a face on a plane it boxes by its edges,
// as the kernel does.
Bnd_Box KernelBox(const TopoDS_Shape& shape);

// A box around `shape`, from its exact geometry: never too small, at times too large.
Bnd_Box BoxAround(const TopoDS_Shape& shape);

// The same, from the boxes of its cells that a search keeps: at times larger than `BoxAround`,
// and far quicker once a search has met them.
Bnd_Box BoxAroundCells(const TopoDS_Shape& shape);

// A vertex, an edge or a face as a search sees it. It is facetted when a search first comes near.
class IndexedCell {
 public:
  // `order` is its place among the cells of its dimension, as `TopExp::MapShapes` lists them.
  IndexedCell(TopoDS_Shape shape, int rank, int order);

  // The whole of a carrier, its border included.
  explicit IndexedCell(Carrier carrier);

  const TopoDS_Shape& GetShape() const { return shape_; }

  // The place among all cells of the shape: vertices first, then edges, then faces.
  int GetRank() const { return rank_; }

  // The place among the cells of its dimension alone.
  int GetOrder() const { return order_; }

  Facetting& GetFacetting();
  bool IsFacetted() const { return facetting_ != nullptr; }
  // The geometry of the cell, that of its facets once it has them: a closed-form floor needs no
  // facets, and may rule the cell out before it is facetted.
  const Carrier& GetCarrier();

  // Whether the point lies in the cell and not on its border, which other cells stand for.
  bool Holds(const Params& at);

  // Lets go of what searches learnt of it, as if it were made anew: its facets and classifier it
  // takes again from what the memory of cells keeps, and the points that `Holds` told last it tells
  // afresh.
  void Renew();

  // For a face on a plane: how near the points that it holds come to `point` of its plane, never
  // more than they do. 0 for other cells.
  double ClearanceFrom(const gp_XYZ& point);
  // For a face on a plane: how far its points reach from `point` of its plane, never less than
  // they do. Infinite for other cells.
  double ReachFrom(const gp_XYZ& point);

 private:
  FaceClassifier& Classifier();

  TopoDS_Shape shape_;
  int rank_ = 0;
  int order_ = 0;
  std::shared_ptr<Facetting> facetting_;
  std::shared_ptr<const Carrier> carrier_;  // Until it has facets.
  // Many descents end in one point, and classifying it is the costliest step of a search.
  std::optional<Params> lastOutside_;
  std::optional<Params> lastInside_;
  std::shared_ptr<FaceClassifier> classifier_;
  // A search asks again for the point where an axis meets the plane.
  std::optional<std::pair<gp_XYZ, double>> lastClearance_;
};

// The vertices, edges and faces of a shape, with a tree of boxes for each dimension.
class ShapeIndex {
 public:
  explicit ShapeIndex(const TopoDS_Shape& shape);

  // An index of one cell: the whole of `carrier`.
  explicit ShapeIndex(const Carrier& carrier);

  BoxTree& GetTree(int dimension) { return trees_[dimension]; }
  IndexedCell& GetCell(int item) { return cells_[item]; }
  // The box of a cell of a shape; null for the whole of a carrier.
  const Bnd_Box* GetBox(int item) const {
    return static_cast<std::size_t>(item) < boxes_.size() ? &boxes_[item] : nullptr;
  }
  bool IsEmpty() const { return cells_.empty(); }

  // The cell of the index that is the same as `cell`; null when there is none.
  const IndexedCell* Find(const TopoDS_Shape& cell) const;

  // As if made anew from the memory of cells, which sees it asked for each box again; false where
  // that memory gives another box now, so that the index no longer stands for a new one.
  bool Renew();

 private:
  std::vector<IndexedCell> cells_;
  std::vector<Bnd_Box> boxes_;  // Of each cell that is a shape's.
  std::array<BoxTree, 3> trees_;
};

// The index of `shape`, or that of a shape of the same cells at the same places that a search met
// a short while before: a measure searches each of its faces against several others, and each
// search is handed a copy of the face of its own. The cells of a shared index are those of the
// earlier shape, so a cell found in it is told by its order and dimension, not by itself.
std::shared_ptr<ShapeIndex> SharedIndexOf(const TopoDS_Shape& shape);

}  // namespace search
