#include "ZORBody.h"

#include <TopLoc_Location.hxx>
#include <TopoDS_Iterator.hxx>
#include <array>
#include <bitset>
#include <cmath>
#include <optional>

#include "EdgeChains.h"
#include "Kernel.h"

namespace {

// A domain is a shape of `type` that lies in no shape of the `outer` type.
struct DomainKind {
  TopAbs_ShapeEnum type;
  TopAbs_ShapeEnum outer;
  int dimension;
};

constexpr auto kDomainKinds = std::to_array<DomainKind>({
    {TopAbs_SOLID, TopAbs_SHAPE, ZORCell::kVolume},
    {TopAbs_SHELL, TopAbs_SOLID, ZORCell::kFace},
    {TopAbs_FACE, TopAbs_SHELL, ZORCell::kFace},
    {TopAbs_WIRE, TopAbs_FACE, ZORCell::kEdge},
    {TopAbs_EDGE, TopAbs_WIRE, ZORCell::kEdge},
    {TopAbs_VERTEX, TopAbs_EDGE, ZORCell::kVertex},
});

struct DomainShape {
  TopoDS_Shape shape;
  int dimension;
};

// The types of the shapes that hold a place of a walk, the body's own included.
using Holders = std::bitset<TopAbs_SHAPE + 1>;

// Calls `take(kind, shape)` for each domain at and under `shape`, in the order of a walk. Only
// with `placed` does each shape come with the orientation and place that the body gives it.
template <class Take>
void FindDomains(const TopoDS_Shape& shape, Holders holders, bool placed, const Take& take) {
  for (std::size_t kind = 0; kind < kDomainKinds.size(); ++kind) {
    if (shape.ShapeType() == kDomainKinds[kind].type && !holders[kDomainKinds[kind].outer])
      take(kind, shape);
  }
  // An edge holds only its vertices, which lie in it, so no domain: the walk need not visit the
  // two ends of each edge of each face.
  if (shape.ShapeType() == TopAbs_EDGE) return;
  holders.set(shape.ShapeType());
  for (TopoDS_Iterator part(shape, placed, placed); part.More(); part.Next())
    FindDomains(part.Value(), holders, placed, take);
}

// One walk finds them all, kind after kind, where an explorer for each kind took a good share of
// a measure of small bodies.
std::vector<DomainShape> DomainShapes(const TopoDS_Shape& body) {
  std::array<std::vector<DomainShape>, kDomainKinds.size()> found;
  FindDomains(body, {}, /*placed=*/true, [&](std::size_t kind, const TopoDS_Shape& shape) {
    found[kind].push_back({shape, kDomainKinds[kind].dimension});
  });
  std::vector<DomainShape> domains;
  for (const std::vector<DomainShape>& kind : found)
    domains.insert(domains.end(), kind.begin(), kind.end());
  return domains;
}

std::vector<TopoDS_Shape> CellShapes(const DomainShape& domain) {
  const TopTools_IndexedMapOfShape cells = kernel::MapCells(domain.shape, domain.dimension);
  return {cells.cbegin(), cells.cend()};
}

ZORDomain_var MakeWire(const ZORBody& body, const DomainShape& domain) {
  ZORListPtrZORCell edges;
  std::vector<bool> backwards;
  for (const kernel::EdgeChain& chain : kernel::ChainEdges(CellShapes(domain))) {
    for (const TopoDS_Edge& edge : chain) {
      edges.push_back(kernel::CellOf(body, edge));
      backwards.push_back(edge.Orientation() == TopAbs_REVERSED);
    }
  }
  return MakeRef<ZORWire>(std::move(edges), std::move(backwards));
}

ZORDomain_var MakeDomain(const ZORBody& body, const DomainShape& domain) {
  if (domain.dimension == ZORCell::kEdge) return MakeWire(body, domain);
  ZORListPtrZORCell cells;
  for (const TopoDS_Shape& cell : CellShapes(domain)) cells.push_back(kernel::CellOf(body, cell));
  if (domain.dimension == ZORCell::kFace) return MakeRef<ZORShell>(domain.dimension, cells);
  return MakeRef<ZORDomain>(domain.dimension, cells);
}

std::optional<int> SoleDomainDimension(const TopoDS_Shape& shape) {
  int count = 0;
  int dimension = 0;
  FindDomains(shape, {}, /*placed=*/false, [&](std::size_t kind, const TopoDS_Shape&) {
    ++count;
    dimension = kDomainKinds[kind].dimension;
  });
  if (count != 1) return std::nullopt;
  return dimension;
}

}  // namespace

// Filled on first need: most bodies are copies that live for one measure.
struct ZORBody::CellTable {
  struct Row {
    TopTools_IndexedMapOfShape shapes;
    ZORListPtrZORCell cells;
  };

  Row& RowOf(const ZORBody& body, int dimension) {
    std::optional<Row>& row = rows.at(dimension);
    if (!row) {
      // The kernel's maps have no move: the map is handed over, not copied.
      TopTools_IndexedMapOfShape shapes = kernel::MapCells(kernel::ShapeOf(body), dimension);
      row.emplace();
      row->shapes.Exchange(shapes);
      row->cells.resize(row->shapes.Extent());
    }
    return *row;
  }

  std::array<std::optional<Row>, ZORCell::kVolume + 1> rows;
  // Asked for each end of each distance to the body.
  std::optional<std::optional<int>> soleDomainDimension;
};

ZORCell_var kernel::CellOf(const ZORBody& body, const TopoDS_Shape& shape) {
  const ZORCell_var twin = MakeCell(std::make_shared<const ZORKernelShape>(shape));
  return body.GetCell(twin->GetDimension(), body.IndexOf(*twin));
}

ZORBody::ZORBody(Kernel kernel)
    : ZORTopology(ZORGeometricType::Body, std::move(kernel)),
      cells_(std::make_unique<CellTable>()) {}

ZORBody::~ZORBody() = default;

ZORGeometry_var ZORBody::Copy() const { return MakeRef<ZORBody>(GetKernel()); }

ZORBody_var ZORBody::FromCells(const ZORListPtrZORCell& cells) {
  if (cells.empty()) return nullptr;
  std::vector<TopoDS_Shape> shapes;
  for (const ZORCell_var& cell : cells) shapes.push_back(kernel::ShapeOf(*cell));
  const bool isInfinite = cells.size() == 1 && cells.front()->IsInfinite();
  return kernel::Call("make a body of cells",
                      [&] { return kernel::MakeBody(kernel::Assemble(shapes), isInfinite); });
}

ZORBody_var ZORBody::FromCellsMovedBy(const ZORListPtrZORCell& cells,
                                      const ZORMathTransformation& move) {
  if (cells.empty()) return nullptr;
  const std::optional<gp_Trsf> relocation = Attempt([&] { return kernel::ToKernel(move); });
  // The kernel's transformation copies the geometry of a move that scales or mirrors it, and
  // otherwise places the whole at the move.
  if (!relocation || relocation->IsNegative() ||
      std::abs(std::abs(relocation->ScaleFactor()) - 1.0) > TopLoc_Location::ScalePrec())
    return nullptr;
  std::vector<TopoDS_Shape> shapes;
  for (const ZORCell_var& cell : cells) shapes.push_back(kernel::ShapeOf(*cell));
  const bool isInfinite = cells.size() == 1 && cells.front()->IsInfinite();
  return kernel::Call("make a body of cells", [&] {
    return kernel::MakeBody(kernel::Assemble(shapes).Moved(TopLoc_Location(*relocation)),
                            isInfinite);
  });
}

int ZORBody::GetDimension() const {
  int dimension = ZORCell::kVolume;
  while (dimension >= 0 && GetCellCount(dimension) == 0) --dimension;
  return dimension;
}

int ZORBody::GetCellCount(int dimension) const {
  return cells_->RowOf(*this, dimension).shapes.Extent();
}

ZORCell_var ZORBody::GetCell(int dimension, int index) const {
  CellTable::Row& row = cells_->RowOf(*this, dimension);
  if (index < 0 || index >= row.shapes.Extent()) return nullptr;
  ZORCell_var& cell = row.cells[index];
  if (!cell) {
    cell = kernel::MakeCell(std::make_shared<const ZORKernelShape>(
        row.shapes(index + 1), IsInfinite(), GetKernel()->axisSystemOrigin));
  }
  return cell;
}

ZORListPtrZORCell ZORBody::GetAllCells(int dimension) const {
  ZORListPtrZORCell cells;
  for (int i = 0; i < GetCellCount(dimension); ++i) cells.push_back(GetCell(dimension, i));
  return cells;
}

int ZORBody::IndexOf(const ZORCell& cell) const {
  return cells_->RowOf(*this, cell.GetDimension()).shapes.FindIndex(kernel::ShapeOf(cell)) - 1;
}

ZORListPtrZORCell ZORBody::GetAllBnddCell(const ZORCell& cell, int dimension) const {
  const TopTools_IndexedMapOfShape& candidates = cells_->RowOf(*this, dimension).shapes;
  ZORListPtrZORCell bounded;
  for (int i = 0; i < candidates.Extent(); ++i) {
    if (kernel::MapCells(candidates(i + 1), cell.GetDimension()).Contains(kernel::ShapeOf(cell))) {
      bounded.push_back(GetCell(dimension, i));
    }
  }
  return bounded;
}

std::vector<ZORDomain_var> ZORBody::GetDomains() const {
  std::vector<ZORDomain_var> domains;
  for (const DomainShape& domain : DomainShapes(kernel::ShapeOf(*this))) {
    domains.push_back(MakeDomain(*this, domain));
  }
  return domains;
}

std::optional<int> ZORBody::GetSoleDomainDimension() const {
  std::optional<std::optional<int>>& known = cells_->soleDomainDimension;
  if (!known) known = SoleDomainDimension(kernel::ShapeOf(*this));
  return *known;
}
