#include "Crossings.h"

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace search {
namespace {

// In millimetres.
constexpr double kContact = 1e-6;
// An edge that meets a cell at a smaller sine runs along it.
constexpr double kMinCrossingSine = 1e-4;
// An edge that crosses a cell at a smaller sine may cross it again close by, where a descent from
// the same facets comes to rest at the first crossing.
constexpr double kShallowCrossingSine = 0.3;

// Two lines or planes that touch along a contact lie in one another there; a curved cell may
// only touch the other at a point, a corner of the intersection.
bool BothStraight(const Slider& first, const Slider& second) {
  return first.carrier->IsLineOrPlane() && second.carrier->IsLineOrPlane();
}

bool RunAlong(const Slider& first, const Slider& second) {
  if (first.carrier->Dimension() > second.carrier->Dimension()) return RunAlong(second, first);
  if (first.carrier->Dimension() == 0) return false;
  const gp_XYZ tangent = first.carrier->Derive(first.at).first[0];
  const auto [du, dv] = second.carrier->Derive(second.at).first;
  const double limit = kMinCrossingSine * tangent.Modulus();
  if (second.carrier->Dimension() == 1) return tangent.CrossMagnitude(du) <= limit * du.Modulus();
  return std::abs(tangent.DotCross(du, dv)) <= limit * du.CrossMagnitude(dv);
}

// The sine of the angle at which an edge crosses an edge or a face; 1 where a vertex is one of
// them.
double CrossingSine(const Slider& first, const Slider& second) {
  if (first.carrier->Dimension() > second.carrier->Dimension()) return CrossingSine(second, first);
  if (first.carrier->Dimension() == 0) return 1.0;
  const gp_XYZ tangent = first.carrier->Derive(first.at).first[0];
  const auto [du, dv] = second.carrier->Derive(second.at).first;
  if (second.carrier->Dimension() == 1) {
    return tangent.CrossMagnitude(du) / (tangent.Modulus() * du.Modulus());
  }
  return std::abs(tangent.DotCross(du, dv)) / (tangent.Modulus() * du.CrossMagnitude(dv));
}

// The corners of two facets, each with the nearest point of the other facet: more starts for
// descents through a pair of facets that a curve crosses twice.
std::vector<std::array<Weights, 2>> CornerStarts(const Facet& first, const Facet& second) {
  std::vector<std::array<Weights, 2>> starts;
  const auto addCorners = [&](const Simplex& own, const Simplex& other, bool ownIsFirst) {
    if (own.size < 2) return;
    for (int corner = 0; corner < own.size; ++corner) {
      Weights atCorner{};
      atCorner[corner] = 1.0;
      const Weights onOther = NearestPoints(Simplex{1, {own.corners[corner]}}, other).second;
      starts.push_back(ownIsFirst ? std::array{atCorner, onOther} : std::array{onOther, atCorner});
    }
  };
  addCorners(first.simplex, second.simplex, true);
  addCorners(second.simplex, first.simplex, false);
  return starts;
}

// Sets of items joined by pairs, each told by one of its items.
class Pieces {
 public:
  explicit Pieces(int count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0); }

  int Size() const { return static_cast<int>(parent_.size()); }

  int Find(int item) {
    while (parent_[item] != item) item = parent_[item] = parent_[parent_[item]];
    return item;
  }

  void Join(int item1, int item2) { parent_[Find(item1)] = Find(item2); }

 private:
  std::vector<int> parent_;
};

// Rounding may put the planes that part two facets a little farther apart than their nearest
// points, in millimetres.
constexpr double kPartingRounding = 1e-9;

// Whether the pieces of two facets lie farther apart than `reach`, as planes that part the facets
// tell at a small part of the cost of their nearest points.
bool PartedBeyond(const Facet& first, const Facet& second, double reach) {
  const double parted = PartingGap(first.simplex, second.simplex) - kPartingRounding;
  return parted - first.sag - second.sag > reach;
}

// Whether some points of the two facetted pieces may lie within `reach` of each other.
bool FacetsComeWithin(Facetting& facets1, Facetting& facets2, double reach) {
  bool near = false;
  const auto limit = [&] { return near ? -1.0 : reach; };
  const auto visit = [&](int index1, int index2, double) {
    const Facet& facet1 = facets1.GetFacet(index1);
    const Facet& facet2 = facets2.GetFacet(index2);
    if (PartedBeyond(facet1, facet2, reach)) return;
    const double gap = NearestPoints(facet1.simplex, facet2.simplex).distance;
    near = near || gap - facet1.sag - facet2.sag <= reach;
  };
  facets1.GetTree().WalkAgainst(facets2.GetTree(), limit, visit);
  return near;
}

// The kernel cuts two elementary surfaces with each other in closed form.
bool IsClosedForm(const Carrier& carrier) { return IsElementary(carrier); }

bool HasAPole(const TopoDS_Shape& face) {
  for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next()) {
    if (BRep_Tool::Degenerated(TopoDS::Edge(edges.Current()))) return true;
  }
  return false;
}

// Whether the kernel splits the curves in which two faces meet only where an edge or a vertex of
// one meets the other, where these curves close on themselves nowhere.
bool KernelSplitsOnlyAtEdges(IndexedCell& first, IndexedCell& second) {
  const bool closedForms = IsClosedForm(first.GetFacetting().GetCarrier()) &&
                           IsClosedForm(second.GetFacetting().GetCarrier());
  return !closedForms && !HasAPole(first.GetShape()) && !HasAPole(second.GetShape());
}

class CrossingSearch {
 public:
  // A search for the corners may end where a curved cell touches the other: the faces must then
  // be cut with each other, whatever it finds beyond.
  CrossingSearch(double resolution, bool endAtCurvedTouch)
      : resolution_(resolution), endAtCurvedTouch_(endAtCurvedTouch) {}

  void Search(ShapeIndex& first, int dimension1, ShapeIndex& second, int dimension2) {
    const auto visit = [&](int item1, int item2, double) {
      SearchCells(first.GetCell(item1), second.GetCell(item2));
    };
    first.GetTree(dimension1)
        .WalkAgainst(
            second.GetTree(dimension2), [this] { return SearchReach(); }, visit);
  }

  // What the kernel's section needs, beyond the crossings, to mark every corner where faces meet:
  // nothing where only planes meet, or a plane and a curved face that hold a crossing (taken to
  // meet in arcs that end in crossings); the edges alone where curved faces meet in arcs that
  // crossings bound and the kernel splits nowhere else; the faces cut with each other where a
  // plane and a curved face hold no crossing, which may meet along a closed curve or touch at a
  // point, and where the kernel may split a curve of two faces where no edge passes. Where the
  // kernel finds the corners on the edges, it finds those of a plane and a curved face too, and
  // these must then meet as two curved faces do.
  CornerWork FaceWork(ShapeIndex& first, ShapeIndex& second) const {
    CornerWork work = CornerWork::kNone;
    std::vector<std::array<IndexedCell*, 2>> planeMeetings;
    const auto reach = [&] { return work == CornerWork::kFaces ? -1.0 : kContact; };
    const auto visit = [&](int item1, int item2, double) {
      IndexedCell& cell1 = first.GetCell(item1);
      IndexedCell& cell2 = second.GetCell(item2);
      Facetting& facets1 = cell1.GetFacetting();
      Facetting& facets2 = cell2.GetFacetting();
      const int planes =
          int{facets1.GetCarrier().IsLineOrPlane()} + int{facets2.GetCarrier().IsLineOrPlane()};
      if (work == CornerWork::kFaces || planes == 2 || !FacetsMeet(facets1, facets2)) return;
      if (planes == 1) {
        const bool marked = std::ranges::any_of(points_, [&](const gp_XYZ& point) {
          return OnPiece(facets1, point) && OnPiece(facets2, point);
        });
        if (marked)
          planeMeetings.push_back({&cell1, &cell2});
        else
          work = CornerWork::kFaces;
        return;
      }
      work = EdgesMarkAllCorners(cell1, cell2) ? CornerWork::kEdges : CornerWork::kFaces;
    };
    first.GetTree(2).WalkAgainst(second.GetTree(2), reach, visit);
    if (work != CornerWork::kEdges) return work;
    const bool edgesDo = std::ranges::all_of(planeMeetings, [&](const auto& cells) {
      return EdgesMarkAllCorners(*cells[0], *cells[1]);
    });
    return edgesDo ? CornerWork::kEdges : CornerWork::kFaces;
  }

  bool EdgesMarkAllCorners(IndexedCell& first, IndexedCell& second) const {
    return KernelSplitsOnlyAtEdges(first, second) && EachContactEndsOnEdges(first, second);
  }

  // Whether a curved cell touched the other where the search took the contact as running along.
  bool SkippedATouch() const { return skippedTouch_; }

  const std::vector<gp_XYZ>& Result() const { return points_; }

 private:
  void SearchCells(IndexedCell& first, IndexedCell& second) {
    Facetting& facets1 = first.GetFacetting();
    Facetting& facets2 = second.GetFacetting();
    const auto visit = [&](int index1, int index2, double) {
      const Facet& facet1 = facets1.GetFacet(index1);
      const Facet& facet2 = facets2.GetFacet(index2);
      if (PartedBeyond(facet1, facet2, kContact)) return;
      const SimplexGap flat = NearestPoints(facet1.simplex, facet2.simplex);
      if (flat.distance - facet1.sag - facet2.sag > kContact) return;
      const std::array pair{Start{first, facet1}, Start{second, facet2}};
      if (!DescendFrom(pair, {flat.first, flat.second})) return;
      for (const std::array<Weights, 2>& corners : CornerStarts(facet1, facet2))
        DescendFrom(pair, corners);
    };
    facets1.GetTree().WalkAgainst(
        facets2.GetTree(), [this] { return SearchReach(); }, visit);
  }

  // The reach of the walks of the search, none once it has ended.
  double SearchReach() const { return endAtCurvedTouch_ && skippedTouch_ ? -1.0 : kContact; }

  // A cell and one of its facets, from which a descent starts.
  struct Start {
    IndexedCell& cell;
    const Facet& facet;
  };

  // Descends from the points of the two facets, and keeps a new crossing where they come to rest.
  // Whether other starts in the facets may still reach one: the points came to rest apart, or at a
  // shallow crossing found before, beside which another may lie.
  bool DescendFrom(const std::array<Start, 2>& pair, const std::array<Weights, 2>& weights) {
    std::array sliders{pair[0].cell.GetFacetting().SliderOn(pair[0].facet, weights[0]),
                       pair[1].cell.GetFacetting().SliderOn(pair[1].facet, weights[1])};
    Descend(sliders);
    const gp_XYZ point = sliders[0].Point();
    if ((point - sliders[1].Point()).Modulus() > kContact) return true;
    if (const auto known = KnownAt(point)) return shallow_[*known];
    if (RunAlong(sliders[0], sliders[1])) {
      skippedTouch_ = skippedTouch_ || !BothStraight(sliders[0], sliders[1]);
      return false;
    }
    if (pair[0].cell.Holds(sliders[0].at) && pair[1].cell.Holds(sliders[1].at)) {
      points_.push_back(point);
      shallow_.push_back(CrossingSine(sliders[0], sliders[1]) < kShallowCrossingSine);
    }
    return false;
  }

  // Whether the point lies on the facetted piece, to within the contact.
  static bool OnPiece(const Facetting& facets, const gp_XYZ& point) {
    Bnd_Box near = facets.GetBox();
    near.Enlarge(kContact);
    if (near.IsOut(gp_Pnt(point))) return false;
    for (std::size_t i = 0; i < facets.FacetCount(); ++i) {
      const Facet& facet = facets.GetFacet(static_cast<int>(i));
      if (DistanceTo(facet.simplex, point) - facet.sag <= kContact) return true;
    }
    return false;
  }

  // Whether the kernel marks every corner of the contact of two faces, as their facets that meet
  // make it up, where an edge or a vertex of one meets the other. It cuts the two in curves over
  // the rectangles of parameters about the faces, and splits a curve that closes on itself where
  // no edge passes: each piece of the contact must hold a crossing and run out of the rectangle of
  // each face that is not a closed form, in whose parameters the kernel follows it; or hold none
  // and lie outside one of the faces. The facets fill these rectangles.
  bool EachContactEndsOnEdges(IndexedCell& first, IndexedCell& second) const {
    const std::array<Facetting*, 2> facets{&first.GetFacetting(), &second.GetFacetting()};
    Contact contact = ContactOf(facets);
    const std::vector<bool> crossed = CrossedPieces(facets, contact);
    std::array<std::vector<bool>, 2> runsOut;
    for (int side = 0; side < 2; ++side) runsOut[side] = PiecesOnBorder(facets, contact, side);
    const std::array<bool, 2> followed{!IsClosedForm(facets[0]->GetCarrier()),
                                       !IsClosedForm(facets[1]->GetCarrier())};
    std::vector<bool> seen(contact.pieces.Size(), false);
    return std::ranges::none_of(contact.meetings, [&](const FacetMeeting& meeting) {
      const int piece = contact.pieces.Find(meeting.facets[0]);
      if (crossed[piece])
        return (followed[0] && !runsOut[0][piece]) || (followed[1] && !runsOut[1][piece]);
      // A piece that holds no crossing lies inside both faces nowhere, or everywhere.
      if (seen[piece]) return false;
      seen[piece] = true;
      return InsideBoth(first, second, meeting);
    });
  }

  // Two facets that meet, with their nearest points.
  struct FacetMeeting {
    std::array<int, 2> facets;
    std::array<Weights, 2> weights;
  };

  // The facets of two facettings that meet, and the pieces that they make up. The facets of the
  // second are the items after those of the first.
  struct Contact {
    Pieces pieces;
    std::vector<FacetMeeting> meetings;
  };

  static Contact ContactOf(const std::array<Facetting*, 2>& facets) {
    const int count1 = static_cast<int>(facets[0]->FacetCount());
    Contact contact{Pieces(count1 + static_cast<int>(facets[1]->FacetCount())), {}};
    const auto visit = [&](int index1, int index2, double) {
      const Facet& facet1 = facets[0]->GetFacet(index1);
      const Facet& facet2 = facets[1]->GetFacet(index2);
      if (PartedBeyond(facet1, facet2, kContact)) return;
      const SimplexGap flat = NearestPoints(facet1.simplex, facet2.simplex);
      if (flat.distance - facet1.sag - facet2.sag > kContact) return;
      contact.pieces.Join(index1, count1 + index2);
      contact.meetings.push_back({{index1, index2}, {flat.first, flat.second}});
    };
    facets[0]->GetTree().WalkAgainst(facets[1]->GetTree(), Reach, visit);
    return contact;
  }

  // Of each piece, as its first item tells it: whether a crossing on both facettings lies on it.
  std::vector<bool> CrossedPieces(const std::array<Facetting*, 2>& facets, Contact& contact) const {
    std::vector<bool> crossed(contact.pieces.Size(), false);
    const int count1 = static_cast<int>(facets[0]->FacetCount());
    for (const gp_XYZ& point : points_) {
      if (!OnPiece(*facets[0], point) || !OnPiece(*facets[1], point)) continue;
      MarkFacetsAt(*facets[0], point, 0, contact.pieces, crossed);
      MarkFacetsAt(*facets[1], point, count1, contact.pieces, crossed);
    }
    return crossed;
  }

  // Of each piece: whether it reaches the border of the rectangle of the facetting on `side`.
  static std::vector<bool> PiecesOnBorder(const std::array<Facetting*, 2>& facets, Contact& contact,
                                          int side) {
    std::vector<bool> onBorder(contact.pieces.Size(), false);
    const ParamBox& limits = facets[side]->GetCarrier().Limits();
    for (const FacetMeeting& meeting : contact.meetings) {
      if (OnBorder(facets[side]->GetFacet(meeting.facets[side]), limits))
        onBorder[contact.pieces.Find(meeting.facets[0])] = true;
    }
    return onBorder;
  }

  // Whether the two cells hold the contact near the meeting of their facets.
  static bool InsideBoth(IndexedCell& first, IndexedCell& second, const FacetMeeting& meeting) {
    Facetting& facets1 = first.GetFacetting();
    Facetting& facets2 = second.GetFacetting();
    std::array sliders{facets1.SliderOn(facets1.GetFacet(meeting.facets[0]), meeting.weights[0]),
                       facets2.SliderOn(facets2.GetFacet(meeting.facets[1]), meeting.weights[1])};
    std::array rest = sliders;
    Descend(rest);
    // Where the descent misses the contact, the facets tell where it lies.
    if ((rest[0].Point() - rest[1].Point()).Modulus() <= kContact) sliders = rest;
    return first.Holds(sliders[0].at) && second.Holds(sliders[1].at);
  }

  // Whether a corner of the facet lies on the border of the rectangle of parameters.
  static bool OnBorder(const Facet& facet, const ParamBox& limits) {
    return std::ranges::any_of(facet.params, [&](const Params& at) {
      return at[0] <= limits.low[0] || at[0] >= limits.high[0] || at[1] <= limits.low[1] ||
             at[1] >= limits.high[1];
    });
  }

  // Marks the pieces of the facets that hold the point; the facets are items from `first` on.
  static void MarkFacetsAt(const Facetting& facets, const gp_XYZ& point, int first, Pieces& pieces,
                           std::vector<bool>& marked) {
    for (std::size_t i = 0; i < facets.FacetCount(); ++i) {
      const Facet& facet = facets.GetFacet(static_cast<int>(i));
      if (DistanceTo(facet.simplex, point) - facet.sag <= kContact)
        marked[pieces.Find(first + static_cast<int>(i))] = true;
    }
  }

  static bool FacetsMeet(Facetting& facets1, Facetting& facets2) {
    return FacetsComeWithin(facets1, facets2, kContact);
  }

  std::optional<std::size_t> KnownAt(const gp_XYZ& point) const {
    const auto known = std::ranges::find_if(
        points_, [&](const gp_XYZ& known) { return (known - point).Modulus() <= resolution_; });
    if (known == points_.end()) return std::nullopt;
    return static_cast<std::size_t>(known - points_.begin());
  }

  static double Reach() { return kContact; }

  double resolution_;
  bool endAtCurvedTouch_;
  std::vector<gp_XYZ> points_;
  std::vector<bool> shallow_;  // Of each point.
  bool skippedTouch_ = false;
};

void SearchBorders(CrossingSearch& search, ShapeIndex& first, ShapeIndex& second) {
  for (const auto& [dimension1, dimension2] : kDimensionOrder) {
    const bool twoFaces = dimension1 == 2 && dimension2 == 2;
    if (!twoFaces) search.Search(first, dimension1, second, dimension2);
  }
}

}  // namespace

std::vector<gp_XYZ> Crossings(ShapeIndex& first, ShapeIndex& second, double resolution) {
  CrossingSearch search(resolution, /*endAtCurvedTouch=*/false);
  SearchBorders(search, first, second);
  return search.Result();
}

std::optional<std::vector<gp_XYZ>> AllCorners(ShapeIndex& first, ShapeIndex& second,
                                              double resolution) {
  Corners corners = FindCorners(first, second, resolution);
  if (corners.work != CornerWork::kNone) return std::nullopt;
  return std::move(corners.crossings);
}

Corners FindCorners(ShapeIndex& first, ShapeIndex& second, double resolution) {
  CrossingSearch search(resolution, /*endAtCurvedTouch=*/true);
  SearchBorders(search, first, second);
  if (search.SkippedATouch()) return {search.Result(), CornerWork::kFaces};
  return {search.Result(), search.FaceWork(first, second)};
}

std::vector<std::array<TopoDS_Shape, 2>> CellsNear(ShapeIndex& first, ShapeIndex& second,
                                                   double reach) {
  std::vector<std::array<TopoDS_Shape, 2>> near;
  for (const auto& [dimension1, dimension2] : kDimensionOrder) {
    if (dimension1 == dimension2 && dimension1 != 1) continue;
    const auto visit = [&](int item1, int item2, double) {
      IndexedCell& cell1 = first.GetCell(item1);
      IndexedCell& cell2 = second.GetCell(item2);
      Facetting& facets1 = cell1.GetFacetting();
      Facetting& facets2 = cell2.GetFacetting();
      // Pieces without facets tell nothing of where they lie.
      const bool unknown = facets1.FacetCount() == 0 || facets2.FacetCount() == 0;
      if (unknown || FacetsComeWithin(facets1, facets2, reach))
        near.push_back({cell1.GetShape(), cell2.GetShape()});
    };
    first.GetTree(dimension1)
        .WalkAgainst(
            second.GetTree(dimension2), [reach] { return reach; }, visit);
  }
  return near;
}

}  // namespace search
