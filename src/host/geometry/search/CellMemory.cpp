#include "CellMemory.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepLib.hxx>
#include <BRep_Tool.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_TShape.hxx>
#include <array>
#include <bit>
#include <cmath>
#include <gp_Pnt2d.hxx>
#include <limits>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>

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
    auto& entry = entries_.emplace(key, std::pair{order_.begin(), Remembered{cell, {}, {}, {}}})
                      .first->second;
    Forget();
    return entry.second;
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

TopoDS_Face WithCurvesOfParameters(const TopoDS_Face& face) {
  TopoDS_Face copy = TopoDS::Face(BRepBuilderAPI_Copy(face, /*copyGeom=*/false).Shape());
  copy.Orientation(face.Orientation());
  TopLoc_Location place;
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(copy, place);
  if (!surface.IsNull() && GeomAdaptor_Surface(surface).GetType() == GeomAbs_Plane) {
    TopTools_ListOfShape edges;
    for (TopExp_Explorer edge(copy, TopAbs_EDGE); edge.More(); edge.Next())
      edges.Append(edge.Current());
    BRepLib::BuildPCurveForEdgesOnPlane(edges, copy);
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
  Carrier carrier = lender ? Carrier::Of(cell, *lender) : Carrier::Of(cell);
  const bool carried = lender && CanCarry(*lender, carrier);
  remembered.facetting =
      carried ? std::make_shared<Facetting>(*elsewhere->facetting, *motion, std::move(carrier))
              : std::make_shared<Facetting>(std::move(carrier));
  std::shared_ptr<Facetting> facetting = remembered.facetting;
  memory.Count(cell, *facetting, /*lends=*/!carried);
  return facetting;
}

FaceClassifier::FaceClassifier(const TopoDS_Face& face)
    : face_(WithCurvesOfParameters(face)), explorer_(face_) {
  // As the kernel's classifier of a face sets them.
  explorer_.SetMaxTolerance(kGapCheckTolerance);
  explorer_.SetUseBndBox(false);
}

TopAbs_State FaceClassifier::Classify(const Params& at, double tolerance) {
  return BRepClass_FaceClassifier(explorer_, gp_Pnt2d(at[0], at[1]), tolerance).State();
}

std::shared_ptr<FaceClassifier> RememberedClassifier(const TopoDS_Face& face) {
  Remembered& remembered = Memory::OfThisThread().Of(face);
  if (!remembered.classifier) remembered.classifier = std::make_shared<FaceClassifier>(face);
  return remembered.classifier;
}

}  // namespace search
