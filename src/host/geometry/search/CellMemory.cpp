#include "CellMemory.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_TShape.hxx>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <gp_Pnt2d.hxx>
#include <limits>
#include <list>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace search {
namespace {

// Enough for the cells of the few bodies of one measure, and bounded in memory.
constexpr std::size_t kMostCells = 512;
constexpr std::size_t kMostFacets = 50'000;
// How far from keeping lengths a motion may be and still carry facets with their sags: a product of
// a few placements is as far off as a few roundings. Carried corners then stray from the geometry
// at its new place by less than the rounding that each sag allows for.
constexpr double kRigidSlack = 8 * std::numeric_limits<double>::epsilon();

struct CellKey {
  const TopoDS_TShape* geometry = nullptr;
  std::array<double, 12> place{};

  explicit CellKey(const TopoDS_Shape& cell) : geometry(cell.TShape().get()) {
    const gp_Trsf trsf = cell.Location().Transformation();
    for (int row = 1; row <= 3; ++row) {
      for (int column = 1; column <= 4; ++column)
        place[4 * (row - 1) + column - 1] = trsf.Value(row, column);
    }
  }

  bool operator==(const CellKey&) const = default;
};

struct CellKeyHash {
  std::size_t operator()(const CellKey& key) const {
    std::size_t hash = std::hash<const void*>()(key.geometry);
    for (const double value : key.place) {
      hash = hash * 1'000'003 ^ std::hash<std::uint64_t>()(std::bit_cast<std::uint64_t>(value));
    }
    return hash;
  }
};

// The motion from the place of `from` to that of `to`, when it keeps lengths and turns no
// facet inside out.
std::optional<gp_Trsf> RigidMotion(const TopoDS_Shape& from, const TopoDS_Shape& to) {
  const gp_Trsf motion = (to.Location() * from.Location().Inverted()).Transformation();
  const gp_Mat turn = motion.VectorialPart();
  if (turn.Determinant() <= 0.0) return std::nullopt;
  for (int row = 1; row <= 3; ++row) {
    for (int column = 1; column <= 3; ++column) {
      double product = 0.0;
      for (int k = 1; k <= 3; ++k) product += turn(k, row) * turn(k, column);
      if (std::abs(product - (row == column ? 1.0 : 0.0)) > kRigidSlack) return std::nullopt;
    }
  }
  return motion;
}

struct Remembered {
  TopoDS_Shape cell;  // Keeps the geometry alive, so that no other cell takes its address.
  std::optional<Bnd_Box> box;
  std::shared_ptr<Facetting> facetting;
  std::shared_ptr<FaceClassifier> classifier;
  std::shared_ptr<const Carrier> carrier;  // Of a cell not yet facetted.
};

class Memory {
 public:
  static Memory& OfThisThread() {
    thread_local Memory memory;
    return memory;
  }

  Remembered& Of(const TopoDS_Shape& cell) {
    const CellKey key(cell);
    if (const auto known = entries_.find(key); known != entries_.end()) {
      order_.splice(order_.begin(), order_, known->second.first);
      return known->second.second;
    }
    order_.push_front(key);
    auto& entry = entries_.emplace(key, std::pair{order_.begin(), Remembered{cell, {}, {}, {}, {}}})
                      .first->second;
    Forget();
    return entry.second;
  }

  const Remembered* Find(const TopoDS_Shape& cell) const {
    const auto known = entries_.find(CellKey(cell));
    return known == entries_.end() ? nullptr : &known->second.second;
  }

  // The cell of the same geometry at another place whose facetting may be borrowed.
  const Remembered* FacettedElsewhere(const TopoDS_Shape& cell) const {
    const auto known = facettedPlaces_.find(cell.TShape().get());
    if (known == facettedPlaces_.end() || known->second == CellKey(cell)) return nullptr;
    return &entries_.at(known->second).second;
  }

  // A facetting made afresh lends itself to the later places of its geometry; one that is
  // borrowed does not, so that no facet is moved twice.
  void Count(const TopoDS_Shape& cell, const Facetting& facetting, bool lends) {
    if (lends) facettedPlaces_.insert_or_assign(cell.TShape().get(), CellKey(cell));
    facetCount_ += facetting.FacetCount();
    Forget();
  }

 private:
  // The oldest go first, but never the one just asked for.
  void Forget() {
    while (order_.size() > 1 && (order_.size() > kMostCells || facetCount_ > kMostFacets)) {
      const auto oldest = entries_.find(order_.back());
      if (oldest->second.second.facetting)
        facetCount_ -= oldest->second.second.facetting->FacetCount();
      // Once the cell lets its geometry go, another geometry may take its address.
      const auto place = facettedPlaces_.find(oldest->first.geometry);
      if (place != facettedPlaces_.end() && place->second == oldest->first)
        facettedPlaces_.erase(place);
      entries_.erase(oldest);
      order_.pop_back();
    }
  }

  std::list<CellKey> order_;  // The latest first.
  std::unordered_map<CellKey, std::pair<std::list<CellKey>::iterator, Remembered>, CellKeyHash>
      entries_;
  // For each geometry, the remembered cell whose facetting another place can borrow.
  std::unordered_map<const TopoDS_TShape*, CellKey> facettedPlaces_;
  std::size_t facetCount_ = 0;
};

// The gap between the edges of a face that its classifier checks first, as the kernel's default.
constexpr double kGapCheckTolerance = 0.1;

// A copy of `shape` on the same geometry, down to edges of its own, so that curves of parameters
// can be added to them without changing the host's shape; the vertices are the shape's own. The
// kernel's copy copies each vertex too, through a modifier, at many times the cost. `edges` holds
// the copies made so far: a seam lies twice in its wire, once each way, and stays one edge.
TopoDS_Shape CopyDownToEdges(const TopoDS_Shape& shape,
                             std::vector<std::pair<const TopoDS_TShape*, TopoDS_Shape>>& edges) {
  if (shape.ShapeType() == TopAbs_VERTEX) return shape;
  const bool isEdge = shape.ShapeType() == TopAbs_EDGE;
  if (isEdge) {
    const auto copied =
        std::ranges::find(edges, shape.TShape().get(), [](const auto& each) { return each.first; });
    if (copied != edges.end())
      return copied->second.Located(shape.Location(), /*theRaiseExc=*/false)
          .Oriented(shape.Orientation());
  }
  // The parts keep their places and orientations relative to the copy, which takes those of the
  // shape once it holds them.
  TopoDS_Shape copy = shape.EmptyCopied();
  copy.Location(TopLoc_Location());
  copy.Orientation(TopAbs_FORWARD);
  const BRep_Builder builder;
  for (TopoDS_Iterator part(shape, /*cumOri=*/false, /*cumLoc=*/false); part.More(); part.Next())
    builder.Add(copy, isEdge ? part.Value() : CopyDownToEdges(part.Value(), edges));
  if (isEdge) edges.emplace_back(shape.TShape().get(), copy);
  copy.Location(shape.Location(), /*theRaiseExc=*/false);
  copy.Orientation(shape.Orientation());
  return copy;
}

TopoDS_Face WithCurvesOfParameters(const TopoDS_Face& face) {
  std::vector<std::pair<const TopoDS_TShape*, TopoDS_Shape>> edges;
  TopoDS_Face copy = TopoDS::Face(CopyDownToEdges(face, edges));
  TopLoc_Location place;
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(copy, place);
  if (!surface.IsNull() && GeomAdaptor_Surface(surface).GetType() == GeomAbs_Plane) {
    TopTools_ListOfShape faceEdges;
    for (TopExp_Explorer edge(copy, TopAbs_EDGE); edge.More(); edge.Next())
      faceEdges.Append(edge.Current());
    BRepLib::BuildPCurveForEdgesOnPlane(faceEdges, copy);
  }
  return copy;
}

// Whether the facets of `elsewhere`, a carrier of the same geometry at another place, can be
// carried onto `carrier`: they share their limits. A point costs nothing to facet.
bool CanCarry(const Carrier& elsewhere, const Carrier& carrier) {
  return carrier.Dimension() > 0 && elsewhere.Limits().low == carrier.Limits().low &&
         elsewhere.Limits().high == carrier.Limits().high;
}

}  // namespace

Bnd_Box RememberedBox(const TopoDS_Shape& cell, const std::function<Bnd_Box()>& make) {
  Remembered& remembered = Memory::OfThisThread().Of(cell);
  if (!remembered.box) remembered.box = make();
  return *remembered.box;
}

std::shared_ptr<Facetting> RememberedFacetting(const TopoDS_Shape& cell) {
  Memory& memory = Memory::OfThisThread();
  Remembered& remembered = memory.Of(cell);
  if (remembered.facetting) return remembered.facetting;
  // Cutting a carrier into facets is the costly part of a search, and the parts of an assembly
  // are often copies of one another: the facets of a copy are those of the original, moved along.
  // The copy still takes a carrier of its own, for the descents on it.
  // Only a move that keeps lengths carries facets, with their sags.
  const Remembered* elsewhere = memory.FacettedElsewhere(cell);
  const std::optional<gp_Trsf> motion =
      elsewhere ? RigidMotion(elsewhere->cell, cell) : std::nullopt;
  const Carrier* lender = motion ? &elsewhere->facetting->GetCarrier() : nullptr;
  // A search may have made the carrier already, for a floor that needs no facets.
  Carrier carrier = lender               ? Carrier::Of(cell, *lender)
                    : remembered.carrier ? *remembered.carrier
                                         : Carrier::Of(cell);
  const bool carried = lender && CanCarry(*lender, carrier);
  remembered.facetting =
      carried ? std::make_shared<Facetting>(*elsewhere->facetting, *motion, std::move(carrier))
              : std::make_shared<Facetting>(std::move(carrier));
  std::shared_ptr<Facetting> facetting = remembered.facetting;
  memory.Count(cell, *facetting, /*lends=*/!carried);
  return facetting;
}

std::shared_ptr<Facetting> KnownFacetting(const TopoDS_Shape& cell) {
  const Remembered* remembered = Memory::OfThisThread().Find(cell);
  return remembered ? remembered->facetting : nullptr;
}

std::shared_ptr<const Carrier> RememberedCarrier(const TopoDS_Shape& cell) {
  Remembered& remembered = Memory::OfThisThread().Of(cell);
  if (!remembered.carrier) remembered.carrier = std::make_shared<const Carrier>(Carrier::Of(cell));
  return remembered.carrier;
}

namespace {

// A piece of the border of a face in its parameters.
struct BorderSegment {
  gp_XY start;
  gp_XY end;
};
// Of a circle whose angle runs from `start` up to `end` (in radians) from its x direction
// towards its y direction.
struct BorderArc {
  gp_XY centre;
  gp_XY xDirection;
  gp_XY yDirection;
  double radius;
  double start;
  double end;

  gp_XY At(double angle) const {
    return centre + radius * (std::cos(angle) * xDirection + std::sin(angle) * yDirection);
  }
  // Whether the point of the circle at `angle` lies on the arc.
  bool Holds(double angle) const {
    constexpr double kTurn = 2 * std::numbers::pi;
    const double from = std::fmod(angle - start, kTurn);
    return (from < 0 ? from + kTurn : from) <= end - start;
  }
  double AngleOf(const gp_XY& point) const {
    const gp_XY offset = point - centre;
    return std::atan2(offset.Dot(yDirection), offset.Dot(xDirection));
  }
};
using BorderPiece = std::variant<BorderSegment, BorderArc>;

double DistanceToSegment(const BorderSegment& segment, const gp_XY& point) {
  const gp_XY along = segment.end - segment.start;
  const double length = along.SquareModulus();
  const double share =
      length > 0.0 ? std::clamp((point - segment.start).Dot(along) / length, 0.0, 1.0) : 0.0;
  return (point - (segment.start + share * along)).Modulus();
}

double DistanceToArc(const BorderArc& arc, const gp_XY& point) {
  const double fromCentre = (point - arc.centre).Modulus();
  if (fromCentre > 0.0 && arc.Holds(arc.AngleOf(point))) return std::abs(fromCentre - arc.radius);
  return std::min((point - arc.At(arc.start)).Modulus(), (point - arc.At(arc.end)).Modulus());
}

// A distance from a point is greatest at an end of a segment, and on a circle across the centre
// from the point.
double FarthestOnSegment(const BorderSegment& segment, const gp_XY& point) {
  return std::max((point - segment.start).Modulus(), (point - segment.end).Modulus());
}

double FarthestOnArc(const BorderArc& arc, const gp_XY& point) {
  const gp_XY away = arc.centre - point;
  const double fromCentre = away.Modulus();
  if (fromCentre == 0.0 || arc.Holds(arc.AngleOf(arc.centre + away)))
    return fromCentre + arc.radius;
  return std::max((point - arc.At(arc.start)).Modulus(), (point - arc.At(arc.end)).Modulus());
}

// The piece that the curve of parameters of `edge` on `face` draws, where it is a segment or an
// arc; none else.
std::optional<BorderPiece> PieceOfCurveOfParameters(const TopoDS_Edge& edge,
                                                    const TopoDS_Face& face) {
  double first = 0.0;
  double last = 0.0;
  const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(edge, face, first, last);
  if (curve.IsNull() || !(first < last)) return std::nullopt;
  const Geom2dAdaptor_Curve adaptor(curve, first, last);
  if (adaptor.GetType() == GeomAbs_Line)
    return BorderSegment{adaptor.Value(first).XY(), adaptor.Value(last).XY()};
  if (adaptor.GetType() != GeomAbs_Circle) return std::nullopt;
  const gp_Circ2d circle = adaptor.Circle();
  const gp_Ax22d& axes = circle.Axis();
  return BorderArc{axes.Location().XY(),
                   axes.XDirection().XY(),
                   axes.YDirection().XY(),
                   circle.Radius(),
                   first,
                   last};
}

// Where a line or a circle of an edge strays from the plane of its face by less than this many
// millimetres over its length, its curve of parameters is its shadow on the plane.
constexpr double kOffPlaneAtMost = 1e-9;

gp_XY ParametersOn(const gp_Pln& plane, const gp_Pnt& point) {
  gp_XY at;
  ElSLib::Parameters(plane, point, at.ChangeCoord(1), at.ChangeCoord(2));
  return at;
}

gp_XY AlongPlane(const gp_Pln& plane, const gp_Dir& direction) {
  return {direction.Dot(plane.XAxis().Direction()), direction.Dot(plane.YAxis().Direction())};
}

// The piece that an edge of a line or a circle draws on the plane of its face, in the plane's
// parameters: its shadow, which the kernel would project anew for each edge and each use. None
// for other curves, and for a line or a circle that leaves the plane, whose shadow is shorter.
// `plane` is the face's plane where it stands before its move, which `intoPlane` undoes.
std::optional<BorderPiece> PieceOnPlane(const TopoDS_Edge& edge, const gp_Pln& plane,
                                        const gp_Trsf& intoPlane) {
  TopLoc_Location place;
  double first = 0.0;
  double last = 0.0;
  const Handle(Geom_Curve)& curve = BRep_Tool::Curve(edge, place, first, last);
  if (curve.IsNull() || !(first < last)) return std::nullopt;
  const GeomAdaptor_Curve adaptor(curve, first, last);
  // Into the frame of the plane, where its parameters are those of the face.
  const gp_Trsf move = intoPlane * place.Transformation();
  const gp_Dir& normal = plane.Axis().Direction();
  if (adaptor.GetType() == GeomAbs_Line) {
    const gp_Pnt start = adaptor.Value(first).Transformed(move);
    const gp_Pnt end = adaptor.Value(last).Transformed(move);
    if (std::abs(gp_Vec(start, end).Dot(normal)) > kOffPlaneAtMost) return std::nullopt;
    return BorderSegment{ParametersOn(plane, start), ParametersOn(plane, end)};
  }
  if (adaptor.GetType() != GeomAbs_Circle) return std::nullopt;
  const gp_Circ circle = adaptor.Circle().Transformed(move);
  const double tilt = 1.0 - std::abs(circle.Axis().Direction().Dot(normal));
  if (circle.Radius() * tilt > kOffPlaneAtMost) return std::nullopt;
  return BorderArc{ParametersOn(plane, circle.Location()),
                   AlongPlane(plane, circle.XAxis().Direction()),
                   AlongPlane(plane, circle.YAxis().Direction()),
                   circle.Radius(),
                   first,
                   last};
}

}  // namespace

// The border of a face in its parameters, from segments and arcs. A point that lies well away
// from each piece, and from the height of each end, lies inside the face when a ray from it
// along the first parameter crosses the border an odd number of times.
class FaceClassifier::Borders {
 public:
  static std::unique_ptr<const Borders> Of(const TopoDS_Face& face) {
    auto borders = std::make_unique<Borders>();
    const BRepAdaptor_Surface surface(face, /*restriction=*/false);
    const std::optional<gp_Pln> plane = surface.GetType() == GeomAbs_Plane
                                            ? std::optional(surface.Surface().Plane())
                                            : std::nullopt;
    const gp_Trsf intoPlane = surface.Trsf().Inverted();
    borders->pieces_.reserve(kFewPieces);
    double tolerance = 0.0;
    for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More(); edge.Next()) {
      const TopoDS_Edge& each = TopoDS::Edge(edge.Current());
      std::optional<BorderPiece> piece =
          plane ? PieceOnPlane(each, *plane, intoPlane) : std::nullopt;
      if (!piece) piece = PieceOfCurveOfParameters(each, face);
      if (!piece) return nullptr;
      borders->pieces_.push_back(*piece);
      tolerance = std::max(tolerance, BRep_Tool::Tolerance(each));
    }
    if (borders->pieces_.empty()) return nullptr;
    const double resolution =
        std::max(surface.UResolution(tolerance), surface.VResolution(tolerance));
    borders->margin_ = kMarginFactor * std::max(resolution, kLeastMargin);
    if (!borders->IsClosed()) return nullptr;
    borders->turned_.reserve(borders->pieces_.size());
    for (const BorderPiece& piece : borders->pieces_)
      borders->turned_.push_back(
          std::visit([](const auto& each) -> BorderPiece { return Turned(each); }, piece));
    return borders;
  }

  double DistanceTo(const gp_XY& point) const {
    return Fold(
        std::numeric_limits<double>::infinity(), [](double a, double b) { return std::min(a, b); },
        [&](const BorderSegment& segment) { return DistanceToSegment(segment, point); },
        [&](const BorderArc& arc) { return DistanceToArc(arc, point); });
  }

  double FarthestFrom(const gp_XY& point) const {
    return Fold(
        0.0, [](double a, double b) { return std::max(a, b); },
        [&](const BorderSegment& segment) { return FarthestOnSegment(segment, point); },
        [&](const BorderArc& arc) { return FarthestOnArc(arc, point); });
  }

  // What `ofSegment` or `ofArc` tells of each piece, combined by `join` from `start`.
  template <class Join, class OfSegment, class OfArc>
  double Fold(double start, const Join& join, const OfSegment& ofSegment,
              const OfArc& ofArc) const {
    double folded = start;
    for (const BorderPiece& piece : pieces_) {
      folded = join(folded,
                    std::visit(
                        [&](const auto& each) {
                          if constexpr (std::is_same_v<std::decay_t<decltype(each)>, BorderSegment>)
                            return ofSegment(each);
                          else
                            return ofArc(each);
                        },
                        piece));
    }
    return folded;
  }

  // In or out; none where the point lies too near the border to be told so. A ray along the first
  // parameter that passes level with an end, as from the centre of a hole through the joint of its
  // circle, cannot tell; one along the second may.
  std::optional<TopAbs_State> Classify(const gp_XY& point, double tolerance) const {
    if (kMarginFactor * tolerance > margin_) return std::nullopt;
    if (const auto state = ClassifyByRay(pieces_, point)) return state;
    return ClassifyByRay(turned_, Turned(point));
  }

 private:
  // The kernel counts a point within an edge's tolerance as on it; the margin keeps well clear
  // of that, and of the tolerance asked for.
  static constexpr double kLeastMargin = 1e-9;
  static constexpr double kMarginFactor = 100;
  // As many pieces as most faces have.
  static constexpr std::size_t kFewPieces = 8;

  // Each end of a piece meets an end of another.
  bool IsClosed() const {
    std::vector<gp_XY> ends;
    for (const BorderPiece& piece : pieces_) {
      if (const auto* segment = std::get_if<BorderSegment>(&piece)) {
        ends.push_back(segment->start);
        ends.push_back(segment->end);
      } else {
        const auto& arc = std::get<BorderArc>(piece);
        ends.push_back(arc.At(arc.start));
        ends.push_back(arc.At(arc.end));
      }
    }
    const double reach = margin_ / kMarginFactor;
    for (const gp_XY& end : ends) {
      // A whole circle meets itself.
      const auto meets = [&](const gp_XY& other) {
        return &other != &end && (other - end).Modulus() <= reach;
      };
      if (std::ranges::none_of(ends, meets)) return false;
    }
    return true;
  }

  // How often the ray from `point` along the first parameter crosses the piece; none when the
  // point lies too near it, or level with an end or a turn, to be sure.
  std::optional<int> CrossingsRightOf(const BorderSegment& segment, const gp_XY& point) const {
    if (DistanceToSegment(segment, point) <= margin_) return std::nullopt;
    const double low = std::min(segment.start.Y(), segment.end.Y());
    const double high = std::max(segment.start.Y(), segment.end.Y());
    if (std::abs(point.Y() - low) <= margin_ || std::abs(point.Y() - high) <= margin_)
      return std::nullopt;
    if (point.Y() < low || point.Y() > high) return 0;
    const double share = (point.Y() - segment.start.Y()) / (segment.end.Y() - segment.start.Y());
    const double across = segment.start.X() + share * (segment.end.X() - segment.start.X());
    return across > point.X() ? 1 : 0;
  }

  std::optional<int> CrossingsRightOf(const BorderArc& arc, const gp_XY& point) const {
    if (DistanceToArc(arc, point) <= margin_) return std::nullopt;
    for (const double end : {arc.start, arc.end}) {
      if (std::abs(arc.At(end).Y() - point.Y()) <= margin_) return std::nullopt;
    }
    const double height = point.Y() - arc.centre.Y();
    // Level with the top or the bottom of the circle, the ray only grazes it.
    if (std::abs(std::abs(height) - arc.radius) <= margin_) return std::nullopt;
    if (std::abs(height) > arc.radius) return 0;
    const double half = std::sqrt(arc.radius * arc.radius - height * height);
    int count = 0;
    for (const double side : {-1.0, 1.0}) {
      const gp_XY crossing(arc.centre.X() + side * half, point.Y());
      if (crossing.X() > point.X() && arc.Holds(arc.AngleOf(crossing))) ++count;
    }
    return count;
  }

  std::optional<TopAbs_State> ClassifyByRay(const std::vector<BorderPiece>& pieces,
                                            const gp_XY& point) const {
    int crossings = 0;
    for (const BorderPiece& piece : pieces) {
      const std::optional<int> count =
          std::visit([&](const auto& each) { return CrossingsRightOf(each, point); }, piece);
      if (!count) return std::nullopt;
      crossings += *count;
    }
    return crossings % 2 == 1 ? TopAbs_IN : TopAbs_OUT;
  }

  // With the two parameters swapped, so that a ray along the first runs along the second.
  static gp_XY Turned(const gp_XY& point) { return {point.Y(), point.X()}; }
  static BorderSegment Turned(const BorderSegment& segment) {
    return {Turned(segment.start), Turned(segment.end)};
  }
  static BorderArc Turned(const BorderArc& arc) {
    return {Turned(arc.centre),
            Turned(arc.xDirection),
            Turned(arc.yDirection),
            arc.radius,
            arc.start,
            arc.end};
  }

  std::vector<BorderPiece> pieces_;
  std::vector<BorderPiece> turned_;  // The same, turned.
  double margin_ = 0.0;
};

// The kernel's explorer of a face, on a copy that keeps the curves of parameters of its edges.
struct FaceClassifier::Explorer {
  explicit Explorer(const TopoDS_Face& face) : copy(WithCurvesOfParameters(face)), explorer(copy) {
    // As the kernel's classifier of a face sets them.
    explorer.SetMaxTolerance(kGapCheckTolerance);
    explorer.SetUseBndBox(false);
  }

  TopoDS_Face copy;  // It shares the geometry.
  BRepClass_FaceExplorer explorer;
};

FaceClassifier::FaceClassifier(const TopoDS_Face& face)
    : face_(face), borders_(Borders::Of(face)) {}

FaceClassifier::~FaceClassifier() = default;

TopAbs_State FaceClassifier::Classify(const Params& at, double tolerance) {
  if (borders_) {
    if (const auto state = borders_->Classify({at[0], at[1]}, tolerance)) return *state;
  }
  return BRepClass_FaceClassifier(KernelExplorer().explorer, gp_Pnt2d(at[0], at[1]), tolerance)
      .State();
}

std::optional<double> FaceClassifier::DistanceToBorder(const Params& at) const {
  if (!borders_) return std::nullopt;
  return borders_->DistanceTo({at[0], at[1]});
}

std::optional<double> FaceClassifier::FarthestOnBorder(const Params& at) const {
  if (!borders_) return std::nullopt;
  return borders_->FarthestFrom({at[0], at[1]});
}

FaceClassifier::Explorer& FaceClassifier::KernelExplorer() {
  if (!explorer_) explorer_ = std::make_unique<Explorer>(face_);
  return *explorer_;
}

std::shared_ptr<FaceClassifier> RememberedClassifier(const TopoDS_Face& face) {
  Remembered& remembered = Memory::OfThisThread().Of(face);
  if (!remembered.classifier) remembered.classifier = std::make_shared<FaceClassifier>(face);
  return remembered.classifier;
}

}  // namespace search
