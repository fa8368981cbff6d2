#pragma once

#include <memory>
#include <vector>

#include "ZORCell.h"

// A piece of a body that is of one dimension: a lone vertex, a wire, a shell or a solid.
class ZORDomain : public virtual ZORBaseUnknown {
  ZOR_CLASS(ZORDomain, ZORBaseUnknown)
  ZORDomain(int dimension, ZORListPtrZORCell cells);

  int GetDimension() const { return dimension_; }
  // Those of its own dimension: the edges of a wire, the faces of a shell.
  const ZORListPtrZORCell& GetCells() const { return cells_; }

 private:
  int dimension_;
  ZORListPtrZORCell cells_;
};
using ZORDomain_var = ZORVar<ZORDomain>;

class ZORShell : public ZORDomain {
  ZOR_CLASS(ZORShell, ZORDomain)
  using ZORDomain::ZORDomain;
};

// Edges that follow each other. It runs the way its first edge was laid into it.
class ZORWire : public ZORDomain {
  ZOR_CLASS(ZORWire, ZORDomain)
  // `backwards` tells for each edge whether the wire runs against it.
  ZORWire(ZORListPtrZORCell edges, std::vector<bool> backwards);

  // A closed wire ends where it starts.
  ZORMathPoint GetStartPoint() const;
  ZORMathPoint GetEndPoint() const;
  // The point at that length from the start. Throws beyond the end.
  ZORMathPoint GetPointAtLength(double length) const;

 private:
  std::vector<bool> backwards_;
};
using ZORWire_var = ZORVar<ZORWire>;

// Any number of domains. A body lives as long as a handle or a factory holds it.
class ZORBody : public ZORTopology {
  ZOR_CLASS(ZORBody, ZORTopology)
  explicit ZORBody(Kernel kernel);
  ~ZORBody() override;

  // A body of copies of `cells`: faces form a shell, edges that meet form wires. Null without
  // cells.
  static ZORVar<ZORBody> FromCells(const ZORListPtrZORCell& cells);

  // The same body as a dynamic transformation by `move` makes of that one, where the move only
  // places its cells elsewhere and leaves their geometry as it is: the cells once, at their new
  // place, without the body at the old. Null without cells, and where the move would copy the
  // geometry, scaled or mirrored, or cannot be made at all.
  static ZORVar<ZORBody> FromCellsMovedBy(const ZORListPtrZORCell& cells,
                                          const ZORMathTransformation& move);

  // The highest of any cell; -1 for an empty body.
  int GetDimension() const;

  // Cells are numbered from 0 in each dimension. Copies of a body, moved or stored, number theirs
  // alike. A number always gives the same object.
  int GetCellCount(int dimension) const;
  // Null beyond the count.
  ZORCell_var GetCell(int dimension, int index) const;
  ZORListPtrZORCell GetAllCells(int dimension) const;
  // -1 for a cell that is not of this body.
  int IndexOf(const ZORCell& cell) const;

  // The cells of `dimension` that `cell` bounds.
  ZORListPtrZORCell GetAllBnddCell(const ZORCell& cell, int dimension) const;
  ZORListPtrZORCell GetBnddFaces(const ZORCell& cell) const {
    return GetAllBnddCell(cell, ZORCell::kFace);
  }

  // Solids first, then shells, wires and lone vertices.
  std::vector<ZORDomain_var> GetDomains() const;
  // The dimension of the one domain; none when the body has not exactly one.
  std::optional<int> GetSoleDomainDimension() const;

 private:
  struct CellTable;

  ZORGeometry_var Copy() const override;

  std::unique_ptr<CellTable> cells_;
};
using ZORBody_var = ZORVar<ZORBody>;
