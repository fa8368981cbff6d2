#include "ShapeIndex.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Tool.hxx>
#include <BndLib.hxx>
#include <BndLib_Add3dCurve.hxx>
#include <BndLib_AddSurface.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_TShape.hxx>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gp_Pnt2d.hxx>
#include <limits>
#include <list>
#include <optional>
#include <utility>

#include "CellMemory.h"
#include "Clearance.h"

namespace search {
namespace {

constexpr std::array<TopAbs_ShapeEnum, 3> kCellTypes{TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE};

// The kernel boxes some splines from samples, which may miss a bulge between them.
constexpr double kSplineBoxMargin = 0.01;

bool IsCollapsedEdge(const TopoDS_Shape& cell) {
  return cell.ShapeType() == TopAbs_EDGE && BRep_Tool::Degenerated(TopoDS::Edge(cell));
}

GeomAbs_SurfaceType SurfaceTypeOf(const TopoDS_Shape& face) {
  TopLoc_Location place;
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(TopoDS::Face(face), place);
  return surface.IsNull() ? GeomAbs_Plane : GeomAdaptor_Surface(surface).GetType();
}

GeomAbs_CurveType CurveTypeOf(const TopoDS_Shape& edge) {
  TopLoc_Location place;
  double low = 0.0;
  double high = 0.0;
  const Handle(Geom_Curve)& curve = BRep_Tool::Curve(TopoDS::Edge(edge), place, low, high);
  return curve.IsNull() ? GeomAbs_Line : GeomAdaptor_Curve(curve).GetType();
}

// The kernel's box of a curve of such a type can be several percent too small.
bool OutgrowsKernelBox(GeomAbs_CurveType type) {
  return type == GeomAbs_Hyperbola || type == GeomAbs_Parabola || type > GeomAbs_BSplineCurve;
}

// The same for an edge or a face.
bool OutgrowsKernelBox(const TopoDS_Shape& cell) {
  if (cell.ShapeType() == TopAbs_EDGE) return OutgrowsKernelBox(CurveTypeOf(cell));
  const GeomAbs_SurfaceType type = SurfaceTypeOf(cell);
  return type == GeomAbs_Torus || type > GeomAbs_BSplineSurface;
}

struct EdgeBox {
  Bnd_Box box;
  bool mayBeTooSmall = false;
};

// The kernel's box of an edge on a line in space, as its adaptor would give it: the box of the
// line's points at the ends, enlarged by the edge's tolerance. Most edges lie on lines, and the
// adaptor costs more than the box. None for other edges.
std::optional<Bnd_Box> KernelBoxOfLineEdge(const TopoDS_Edge& edge) {
  TopLoc_Location place;
  double first = 0.0;
  double last = 0.0;
  const Handle(Geom_Curve)& curve = BRep_Tool::Curve(edge, place, first, last);
  if (curve.IsNull() || curve->DynamicType() != STANDARD_TYPE(Geom_Line) || first > last)
    return std::nullopt;
  gp_Lin line = Handle(Geom_Line)::DownCast(curve)->Lin();
  line.Transform(place.Transformation());
  Bnd_Box box;
  BndLib::Add(line, first, last, 0.0, box);
  box.Enlarge(BRep_Tool::Tolerance(edge));
  return box;
}

// The kernel's box of an edge with a curve in space or on a surface, and whether it may be too
// small, from the one adaptor that both take: its type is that of the curve in space.
EdgeBox KernelBoxOfEdge(const TopoDS_Edge& edge) {
  if (std::optional<Bnd_Box> box = KernelBoxOfLineEdge(edge)) return {*box, false};
  const BRepAdaptor_Curve curve(edge);
  EdgeBox boxed;
  BndLib_Add3dCurve::Add(curve, BRep_Tool::Tolerance(edge), boxed.box);
  boxed.mayBeTooSmall = curve.Is3DCurve() && OutgrowsKernelBox(curve.GetType());
  return boxed;
}

// Hands `each` the edges of `shape`, placed, in the order of a `TopExp_Explorer`, without the
// explorer's stack on the heap; false as soon as `each` is.
template <class Each>
bool EachEdge(const TopoDS_Shape& shape, Each&& each) {
  for (TopoDS_Iterator part(shape); part.More(); part.Next()) {
    const TopoDS_Shape& piece = part.Value();
    if (piece.ShapeType() == TopAbs_EDGE) {
      if (!each(TopoDS::Edge(piece))) return false;
    } else if (piece.ShapeType() < TopAbs_EDGE && !EachEdge(piece, each)) {
      return false;
    }
  }
  return true;
}

// The kernel boxes a face on a plane by the curves of its edges, each box enlarged by the edge's
// tolerance, and then by the face's: `edgeBox` gives each edge's. Bnd_Box joins boxes by their
// least and most coordinates and the largest enlargement, in any order alike, and an edge met twice
// adds nothing: so `eachEdge(visit)` may hand `visit` the face's edges in any order, each at least
// once, as long as it stops at the first that `visit` refuses. None for other faces, and for a face
// whose edges the kernel boxes otherwise: none, or one without a curve.
template <class EdgeWalk>
std::optional<Bnd_Box> PlaneFaceBox(const TopoDS_Shape& cell, const EdgeWalk& eachEdge,
                                    const std::function<Bnd_Box(const TopoDS_Shape&)>& edgeBox) {
  if (cell.ShapeType() != TopAbs_FACE) return std::nullopt;
  const TopoDS_Face& face = TopoDS::Face(cell);
  TopLoc_Location place;
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(face, place);
  if (surface.IsNull() || GeomAdaptor_Surface(surface).GetType() != GeomAbs_Plane)
    return std::nullopt;
  Bnd_Box box;
  bool hasEdges = false;
  const bool boxed = eachEdge([&](const TopoDS_Edge& edge) {
    if (BRep_Tool::Degenerated(edge) || !BRep_Tool::IsGeometric(edge)) return false;
    box.Add(edgeBox(edge));
    hasEdges = true;
    return true;
  });
  if (!boxed || !hasEdges) return std::nullopt;
  box.Enlarge(BRep_Tool::Tolerance(face));
  return box;
}

// Whether `shape` is a face, or gathers that one face and nothing else.
bool IsOneFace(const TopoDS_Shape& shape) {
  if (shape.ShapeType() == TopAbs_FACE) return true;
  if (shape.ShapeType() > TopAbs_SHELL) return false;
  TopoDS_Iterator part(shape);
  if (!part.More()) return false;
  const TopoDS_Shape only = part.Value();
  part.Next();
  return !part.More() && IsOneFace(only);
}

// The same, walking the face for its edges.
std::optional<Bnd_Box> PlaneFaceBox(const TopoDS_Shape& cell,
                                    const std::function<Bnd_Box(const TopoDS_Shape&)>& edgeBox) {
  return PlaneFaceBox(
      cell, [&](const auto& visit) { return EachEdge(cell, visit); }, edgeBox);
}

// The kernel boxes a face on any other surface by the surface within the range of the face's
// parameters, enlarged by the face's tolerance: here without its walks for the edges and vertices
// of a shape that lie in no face, which a face has none of. None for other cells and for a face
// without a surface.
std::optional<Bnd_Box> CurvedFaceBox(const TopoDS_Shape& cell) {
  if (cell.ShapeType() != TopAbs_FACE) return std::nullopt;
  const TopoDS_Face& face = TopoDS::Face(cell);
  TopLoc_Location place;
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(face, place);
  if (surface.IsNull() || GeomAdaptor_Surface(surface).GetType() == GeomAbs_Plane)
    return std::nullopt;
  Bnd_Box box;
  BndLib_AddSurface::Add(BRepAdaptor_Surface(face), BRep_Tool::Tolerance(face), box);
  return box;
}

Bnd_Box CellBox(const TopoDS_Shape& cell) {
  Bnd_Box box = BoxAround(cell);
  if (box.IsVoid() || box.IsOpen()) throw Standard_ConstructionError("a cell has no bounds");
  if (cell.ShapeType() == TopAbs_FACE && SurfaceTypeOf(cell) == GeomAbs_BSplineSurface) {
    box.Enlarge(kSplineBoxMargin * std::sqrt(box.SquareExtent()));
  }
  return box;
}

// The box of a cell of an index. A vertex is boxed afresh, the same box at a fraction of the cost
// of a look in the memory of cells; the others are remembered, for the indices that share them and
// for their bulges.
Bnd_Box IndexedBox(const TopoDS_Shape& cell, const std::function<Bnd_Box()>& make) {
  if (cell.ShapeType() == TopAbs_VERTEX) return KernelBox(cell);
  return RememberedBox(cell, make);
}

bool AreConfused(const Params& a, const Params& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1]) < Precision::PConfusion();
}

// The cells of one dimension, each once, in the order in which a walk first meets them. Most
// indices are of one face, with a few edges and vertices: a look along the list finds a cell met
// before sooner than a map, which each index would allocate and free.
class CellList {
 public:
  // False where the cell was met before.
  bool Add(const TopoDS_Shape& cell) {
    if (cells_.empty()) cells_.reserve(kFewCells);
    if (cells_.size() < kFewCells) {
      if (FindAmongFew(cell)) return false;
    } else {
      if (met_.IsEmpty()) {
        for (const TopoDS_Shape& each : cells_) met_.Add(each);
      }
      const int before = met_.Extent();
      if (met_.Add(cell) <= before) return false;
    }
    cells_.push_back(cell);
    return true;
  }

  const std::vector<TopoDS_Shape>& Cells() const { return cells_; }

  // The place of a cell among `Cells()`.
  std::optional<std::size_t> Find(const TopoDS_Shape& cell) const {
    if (met_.IsEmpty()) return FindAmongFew(cell);
    const int place = met_.FindIndex(cell);
    return place > 0 ? std::optional<std::size_t>(place - 1) : std::nullopt;
  }

 private:
  static constexpr std::size_t kFewCells = 24;

  std::optional<std::size_t> FindAmongFew(const TopoDS_Shape& cell) const {
    const auto isSame = [&](const TopoDS_Shape& each) { return each.IsSame(cell); };
    const auto found = std::ranges::find_if(cells_, isSame);
    if (found == cells_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - cells_.begin());
  }

  std::vector<TopoDS_Shape> cells_;
  TopTools_IndexedMapOfShape met_;  // Of every cell, in the same order, once there are many.
};

using CellLists = std::array<CellList, kCellTypes.size()>;

void AddCells(const TopoDS_Shape& shape, CellLists& cells) {
  const auto* type = std::ranges::find(kCellTypes, shape.ShapeType());
  // What a cell met before holds, is met already.
  if (type != kCellTypes.end() && !cells[type - kCellTypes.begin()].Add(shape)) return;
  if (shape.ShapeType() == TopAbs_VERTEX) return;
  for (TopoDS_Iterator part(shape); part.More(); part.Next()) AddCells(part.Value(), cells);
}

// The vertices, edges and faces of `shape`, each in the order of `TopExp::MapShapes`: in one walk,
// where that takes a walk for each type.
CellLists CellsOf(const TopoDS_Shape& shape) {
  CellLists cells;
  AddCells(shape, cells);
  return cells;
}

// A shape as far as its cells go: the solids, faces, edges and vertices that lie in no other
// such piece, in the order of a walk, each with its orientation and the chain of moves that
// places it, and the first piece of the same place. A shape of the same key lists the same cells
// in the same order, at places worked out by the same products, so bit for bit the same.
class ShapeKey {
 public:
  explicit ShapeKey(const TopoDS_Shape& shape) { Walk(shape); }

  bool operator==(const ShapeKey& other) const {
    return pieces_ == other.pieces_ && moves_ == other.moves_;
  }

 private:
  // The twelve entries of a move's matrix and its power.
  static constexpr std::size_t kWordsOfMove = 13;

  struct Piece {
    const TopoDS_TShape* geometry = nullptr;
    TopAbs_Orientation orientation = TopAbs_FORWARD;
    std::size_t place = 0;  // Its number among the different places, in the order met.

    bool operator==(const Piece&) const = default;
  };

  static bool IsGathering(TopAbs_ShapeEnum type) {
    return type == TopAbs_COMPOUND || type == TopAbs_COMPSOLID || type == TopAbs_SHELL ||
           type == TopAbs_WIRE;
  }

  // Pieces of one place share its moves, which are written once for the place: their count, then
  // the bits of each move's matrix by rows and its power. A zero of the other sign is another
  // place.
  void AddMoves(const TopLoc_Location& place) {
    std::size_t count = 0;
    for (TopLoc_Location rest = place; !rest.IsIdentity(); rest = rest.NextLocation()) ++count;
    moves_.reserve(moves_.size() + 1 + count * kWordsOfMove);
    moves_.push_back(count);
    for (TopLoc_Location rest = place; !rest.IsIdentity(); rest = rest.NextLocation()) {
      const gp_Trsf& move = rest.FirstDatum()->Transformation();
      for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 4; ++column)
          moves_.push_back(std::bit_cast<std::uint64_t>(move.Value(row, column)));
      }
      moves_.push_back(static_cast<std::uint64_t>(rest.FirstPower()));
    }
  }

  void Walk(const TopoDS_Shape& shape) {
    if (!IsGathering(shape.ShapeType())) {
      Add(shape);
      return;
    }
    for (TopoDS_Iterator part(shape); part.More(); part.Next()) Walk(part.Value());
  }

  void Add(const TopoDS_Shape& piece) {
    const auto samePlace = std::ranges::find_if(
        places_, [&](const TopLoc_Location& place) { return place.IsEqual(piece.Location()); });
    const auto number = static_cast<std::size_t>(samePlace - places_.begin());
    if (samePlace == places_.end()) {
      places_.push_back(piece.Location());
      AddMoves(piece.Location());
    }
    pieces_.push_back({piece.TShape().get(), piece.Orientation(), number});
  }

  std::vector<Piece> pieces_;
  std::vector<TopLoc_Location> places_;  // Each different one once.
  std::vector<std::uint64_t> moves_;     // Of each place in `places_`, in that order.
};

// The indices that searches of this thread met last, with their shapes, which keep the geometry
// of the keys alive.
class IndexMemory {
 public:
  static IndexMemory& OfThisThread() {
    thread_local IndexMemory memory;
    return memory;
  }

  std::shared_ptr<ShapeIndex> Of(const TopoDS_Shape& shape) {
    // Keys are unique among the entries, and a shape has the key of the entry that holds the very
    // same shape: most searches ask again for a body that a measure copied once for all its pairs,
    // and walking all its pieces for the key costs more than a look along the entries.
    auto known = std::ranges::find_if(
        entries_, [&](const Entry& entry) { return entry.shape.IsEqual(shape); });
    std::optional<ShapeKey> key;
    if (known == entries_.end()) {
      key.emplace(shape);
      known = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.key == *key; });
    }
    if (known != entries_.end()) {
      entries_.splice(entries_.begin(), entries_, known);
      // An index that a search still holds, as when a shape is searched against itself, is not
      // handed to another.
      if (known->index.use_count() > 1) return std::make_shared<ShapeIndex>(shape);
      if (!known->index->Renew()) known->index = std::make_shared<ShapeIndex>(shape);
      return known->index;
    }
    entries_.push_front({*std::move(key), shape, std::make_shared<ShapeIndex>(shape)});
    if (entries_.size() > kMostIndices) entries_.pop_back();
    return entries_.front().index;
  }

 private:
  // Enough for the rival pairs of a measure, which share a face on one side or the other: nuts
  // side by side search some thirty faces, and an index made again costs several times one renewed.
  static constexpr std::size_t kMostIndices = 32;

  struct Entry {
    ShapeKey key;
    TopoDS_Shape shape;
    std::shared_ptr<ShapeIndex> index;
  };

  std::list<Entry> entries_;  // The latest first.
};

}  // namespace

Bnd_Box KernelBox(const TopoDS_Shape& shape) {
  Bnd_Box box;
  if (shape.ShapeType() == TopAbs_VERTEX) {
    const TopoDS_Vertex& vertex = TopoDS::Vertex(shape);
    box.Add(BRep_Tool::Pnt(vertex));
    box.Enlarge(BRep_Tool::Tolerance(vertex));
  } else if (shape.ShapeType() == TopAbs_EDGE && BRep_Tool::IsGeometric(TopoDS::Edge(shape))) {
    box = KernelBoxOfEdge(TopoDS::Edge(shape)).box;
  } else if (std::optional<Bnd_Box> face = PlaneFaceBox(shape, KernelBox)) {
    box = *face;
  } else if (std::optional<Bnd_Box> curved = CurvedFaceBox(shape)) {
    box = *curved;
  } else {
    BRepBndLib::Add(shape, box, /*useTriangulation=*/false);
  }
  return box;
}

Bnd_Box BoxAround(const TopoDS_Shape& shape) {
  if (shape.ShapeType() == TopAbs_EDGE && BRep_Tool::IsGeometric(TopoDS::Edge(shape))) {
    EdgeBox edge = KernelBoxOfEdge(TopoDS::Edge(shape));
    if (edge.mayBeTooSmall && !edge.box.IsOpen())
      edge.box.Add(RememberedFacetting(shape)->GetBox());
    return edge.box;
  }
  Bnd_Box box = KernelBox(shape);
  if (box.IsOpen()) return box;
  const auto addBulge = [&](const TopoDS_Shape& cell) {
    if (OutgrowsKernelBox(cell)) box.Add(RememberedFacetting(cell)->GetBox());
  };
  // Most boxes are of single cells, which need no walk to find their edges and faces.
  if (shape.ShapeType() == TopAbs_VERTEX) return box;
  if (shape.ShapeType() == TopAbs_EDGE) {
    addBulge(shape);
    return box;
  }
  if (shape.ShapeType() == TopAbs_FACE) {
    EachEdge(shape, [&](const TopoDS_Edge& edge) {
      addBulge(edge);
      return true;
    });
    addBulge(shape);
    return box;
  }
  for (const TopAbs_ShapeEnum type : {TopAbs_EDGE, TopAbs_FACE}) {
    for (TopExp_Explorer cell(shape, type); cell.More(); cell.Next()) addBulge(cell.Current());
  }
  return box;
}

Bnd_Box BoxAroundCells(const TopoDS_Shape& shape) {
  Bnd_Box box;
  // The cells of the highest dimension hold all the others.
  for (auto type = kCellTypes.rbegin(); type != kCellTypes.rend() && box.IsVoid(); ++type) {
    TopTools_IndexedMapOfShape cells;
    TopExp::MapShapes(shape, *type, cells);
    for (int i = 1; i <= cells.Extent(); ++i) {
      if (IsCollapsedEdge(cells(i))) continue;
      box.Add(RememberedBox(cells(i), [&] { return CellBox(cells(i)); }));
    }
  }
  return box;
}

IndexedCell::IndexedCell(TopoDS_Shape shape, int rank, int order)
    : shape_(std::move(shape)), rank_(rank), order_(order) {}

IndexedCell::IndexedCell(Carrier carrier)
    : facetting_(std::make_shared<Facetting>(std::move(carrier))) {}

Facetting& IndexedCell::GetFacetting() {
  if (!facetting_) {
    facetting_ = RememberedFacetting(shape_);
    // The carrier of a copy may take its parameters from the original's: what was told from the
    // cell's own is told again from that of its facets.
    if (carrier_) lastClearance_.reset();
    carrier_.reset();
  }
  return *facetting_;
}

const Carrier& IndexedCell::GetCarrier() {
  if (!facetting_ && !carrier_) {
    facetting_ = KnownFacetting(shape_);
    if (!facetting_) carrier_ = RememberedCarrier(shape_);
  }
  return facetting_ ? facetting_->GetCarrier() : *carrier_;
}

bool IndexedCell::Holds(const Params& at) {
  if (shape_.IsNull()) return true;
  const Carrier& carrier = GetFacetting().GetCarrier();
  for (int i = 0; i < carrier.Dimension(); ++i) {
    if (at[i] <= carrier.Limits().low[i] || at[i] >= carrier.Limits().high[i]) return false;
  }
  if (carrier.Dimension() < 2) return true;
  if (lastOutside_ && AreConfused(at, *lastOutside_)) return false;
  if (lastInside_ && AreConfused(at, *lastInside_)) return true;
  if (Classifier().Classify(at, Precision::PConfusion()) == TopAbs_IN) {
    lastInside_ = at;
    return true;
  }
  lastOutside_ = at;
  return false;
}

void IndexedCell::Renew() {
  lastOutside_.reset();
  lastInside_.reset();
  classifier_.reset();
  lastClearance_.reset();
  carrier_.reset();
  // The whole of a carrier has its facets of its own.
  if (!shape_.IsNull()) facetting_.reset();
}

double IndexedCell::ClearanceFrom(const gp_XYZ& point) {
  if (shape_.IsNull() || shape_.ShapeType() != TopAbs_FACE) return 0.0;
  if (lastClearance_ && lastClearance_->first.IsEqual(point, 0.0)) return lastClearance_->second;
  const double clearance = PlaneFaceClearance(
      GetCarrier(), [this]() -> FaceClassifier& { return Classifier(); }, point);
  lastClearance_.emplace(point, clearance);
  return clearance;
}

double IndexedCell::ReachFrom(const gp_XYZ& point) {
  if (shape_.IsNull() || shape_.ShapeType() != TopAbs_FACE)
    return std::numeric_limits<double>::infinity();
  return PlaneFaceReach(
      GetCarrier(), [this]() -> FaceClassifier& { return Classifier(); }, point);
}

FaceClassifier& IndexedCell::Classifier() {
  if (!classifier_) classifier_ = RememberedClassifier(TopoDS::Face(shape_));
  return *classifier_;
}

ShapeIndex::ShapeIndex(const TopoDS_Shape& shape) {
  const CellLists allCells = CellsOf(shape);
  std::size_t count = 0;
  for (const CellList& cells : allCells) count += cells.Cells().size();
  cells_.reserve(count);
  boxes_.reserve(count);
  const CellList& edges = allCells[1];
  // Of each edge in the order of `edges`; none for a collapsed one.
  std::vector<std::optional<Bnd_Box>> edgeBoxes(edges.Cells().size());
  const auto edgeBox = [&](const TopoDS_Shape& edge) {
    const std::optional<std::size_t> place = edges.Find(edge);
    if (place && edgeBoxes[*place]) return *edgeBoxes[*place];
    return IndexedBox(edge, [&] { return CellBox(edge); });
  };
  // The edges of an index of one face are those of the face, each once: walking the face again
  // for them would place each anew.
  const auto eachListedEdge = [&](const auto& visit) {
    return std::ranges::all_of(edges.Cells(),
                               [&](const TopoDS_Shape& edge) { return visit(TopoDS::Edge(edge)); });
  };
  const bool ofOneFace = IsOneFace(shape);
  const auto planeFaceBox = [&](const TopoDS_Shape& face) {
    if (ofOneFace) return PlaneFaceBox(face, eachListedEdge, edgeBox);
    return PlaneFaceBox(face, edgeBox);
  };
  for (std::size_t dimension = 0; dimension < kCellTypes.size(); ++dimension) {
    const std::vector<TopoDS_Shape>& cells = allCells[dimension].Cells();
    trees_[dimension].Reserve(static_cast<int>(cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const TopoDS_Shape& cell = cells[i];
      if (IsCollapsedEdge(cell)) continue;
      // Joined from the boxes of its edges, bulges and all, the box of a face on a plane is the
      // one around it, at a small share of the cost.
      const Bnd_Box box = IndexedBox(cell, [&] {
        if (std::optional<Bnd_Box> joined = planeFaceBox(cell)) return *joined;
        return CellBox(cell);
      });
      if (dimension == 1) edgeBoxes[i] = box;
      const int item = static_cast<int>(cells_.size());
      trees_[dimension].Add(item, box.CornerMin().XYZ(), box.CornerMax().XYZ());
      cells_.emplace_back(cell, item, static_cast<int>(i));
      boxes_.push_back(box);
    }
  }
}

ShapeIndex::ShapeIndex(const Carrier& carrier) {
  // A point bounds itself; the facets of a curve or a surface do the pruning for it.
  const gp_XYZ centre = carrier.Value(carrier.Limits().low);
  const double reach = carrier.Dimension() == 0 ? 0.0 : Precision::Infinite();
  const gp_XYZ margin(reach, reach, reach);
  trees_[carrier.Dimension()].Add(0, centre - margin, centre + margin);
  cells_.emplace_back(carrier);
}

const IndexedCell* ShapeIndex::Find(const TopoDS_Shape& cell) const {
  const auto found = std::ranges::find_if(
      cells_, [&](const IndexedCell& each) { return each.GetShape().IsSame(cell); });
  return found == cells_.end() ? nullptr : &*found;
}

bool ShapeIndex::Renew() {
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const TopoDS_Shape& shape = cells_[i].GetShape();
    // A vertex has no bulge: its box is the same each time.
    if (shape.ShapeType() == TopAbs_VERTEX) continue;
    const Bnd_Box box = RememberedBox(shape, [&] { return CellBox(shape); });
    if (!box.CornerMin().IsEqual(boxes_[i].CornerMin(), 0.0) ||
        !box.CornerMax().IsEqual(boxes_[i].CornerMax(), 0.0))
      return false;
  }
  for (IndexedCell& cell : cells_) cell.Renew();
  return true;
}

std::shared_ptr<ShapeIndex> SharedIndexOf(const TopoDS_Shape& shape) {
  return IndexMemory::OfThisThread().Of(shape);
}

}  // namespace search
