#include "ZORSiInDistanceMaxServices.h"

#include <algorithm>
#include <queue>
#include <variant>

#include "Search.h"
#include "Solids.h"

using namespace facetted;

namespace {

// A region is dropped when it cannot beat the best point by this share of its distance.
constexpr double kRelativeGain = 1e-4;
// An element is not cut into pieces smaller than this share of its mesh's diagonal.
constexpr double kFinestPiece = 1e-3;

// An element, or a part of one: the farthest point may lie between its corners.
struct Piece {
  Simplex simplex;
  double finest = 0;
};

struct Region {
  double bound = 0;  // no point of it is farther
  std::variant<Cluster, Piece> content;

  bool operator<(const Region& other) const { return bound < other.bound; }
};

// The distance to one simplex is convex, so over a convex region it is greatest at a corner.
double BoundFrom(const Simplex& simplex, std::span<const ZORMathPoint> corners) {
  double bound = 0;
  for (const ZORMathPoint& corner : corners) {
    bound = std::max(bound, ClosestPoint(simplex, corner).DistanceTo(corner));
  }
  return bound;
}

ZORMathPoint CentreOf(const Simplex& simplex) {
  ZORMathVector sum;
  for (const ZORMathPoint& corner : simplex.Corners()) sum += corner.AsVector();
  return ZORMathPoint(sum / simplex.count);
}

double RadiusAbout(const ZORMathPoint& centre, std::span<const ZORMathPoint> corners) {
  double radius = 0;
  for (const ZORMathPoint& corner : corners) radius = std::max(radius, centre.DistanceTo(corner));
  return radius;
}

// A point of the searched shape lies too far from the other for a finite distance.
struct TooFarToMeasure {};

// Branch and bound for the point farthest from a shape, the most promising region first. A point in
// the matter of a solid of the shape is its own nearest point.
class FarthestPointSearch {
 public:
  // The shape must have elements.
  explicit FarthestPointSearch(const Shape& from) : from_(from), solids_(from) {}

  // None where a distance overflows: no farthest point is known then.
  std::optional<ZORMaximumGap> Run(const Shape& searched) {
    try {
      for (const Cluster& root : Cluster::Roots(searched)) Add(root);
      while (!regions_.empty() && IsPromising(regions_.top().bound)) {
        const Region region = regions_.top();
        regions_.pop();
        std::visit([&](const auto& content) { Divide(content); }, region.content);
      }
    } catch (const TooFarToMeasure&) {
      return std::nullopt;
    }
    return best_;
  }

 private:
  bool IsPromising(double bound) const {
    return !best_ || bound > best_->distance * (1 + kRelativeGain) + kCoincidenceTolerance;
  }

  // What one point tells of the region around it.
  struct Probe {
    ZORMathPoint point;
    NearestElement nearest;  // on the borders of the shape
    bool inMatter = false;

    // No point of the region that `corners` span is farther from the shape. Deep in matter, a ball
    // as large as the way out lies in it too.
    double Bound(std::span<const ZORMathPoint> corners) const {
      const double fromBorder = BoundFrom(nearest.simplex, corners);
      if (!inMatter) return fromBorder;
      return std::min(fromBorder, std::max(0.0, RadiusAbout(point, corners) - nearest.distance));
    }
  };

  Probe Look(const ZORMathPoint& point) const {
    const std::optional<NearestElement> nearest = FindNearest(from_, point);
    if (!nearest) throw TooFarToMeasure{};
    Probe probe{point, *nearest};
    probe.inMatter = probe.nearest.distance > kCoincidenceTolerance && solids_.Hold(point);
    return probe;
  }

  Probe Try(const ZORMathPoint& point) {
    const Probe probe = Look(point);
    const ZORMaximumGap gap =
        probe.inMatter ? ZORMaximumGap{0, point, point}
                       : ZORMaximumGap{probe.nearest.distance, probe.nearest.point, point};
    if (!best_ || gap.distance > best_->distance) best_ = gap;
    return probe;
  }

  void Add(const Cluster& cluster) {
    Keep({Look(cluster.Box().Centre()).Bound(cluster.Box().Corners()), cluster});
  }

  void Add(const Piece& piece) {
    const auto corners = piece.simplex.Corners();
    double bound = ZORMathBox::kFar;
    for (const ZORMathPoint& corner : corners) bound = std::min(bound, Try(corner).Bound(corners));
    if (!IsPromising(bound)) return;
    Keep({std::min(bound, Try(CentreOf(piece.simplex)).Bound(corners)), piece});
  }

  void Keep(const Region& region) {
    if (IsPromising(region.bound)) regions_.push(region);
  }

  void Divide(const Cluster& cluster) {
    if (!cluster.IsFinal()) {
      for (const Cluster& part : cluster.Split()) Add(part);
      return;
    }
    const double finest = cluster.MeshDiagonal() * kFinestPiece;
    for (const Simplex& element : cluster.Elements()) Add(Piece{element, finest});
  }

  // Halves the longest side.
  void Divide(const Piece& piece) {
    const auto corners = piece.simplex.Corners();
    const auto next = [&](std::size_t i) { return (i + 1) % corners.size(); };
    const auto length = [&](std::size_t i) { return corners[i].DistanceTo(corners[next(i)]); };
    std::size_t longest = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
      if (length(i) > length(longest)) longest = i;
    }
    if (length(longest) <= piece.finest) return;
    for (const std::size_t moved : {longest, next(longest)}) {
      Piece half = piece;
      half.simplex.corner[moved] = Midpoint(corners[longest], corners[next(longest)]);
      Add(half);
    }
  }

  const Shape& from_;
  Solids solids_;
  std::priority_queue<Region> regions_;
  std::optional<ZORMaximumGap> best_;
};

}  // namespace

std::optional<ZORMaximumGap> ZORSiInDistanceMaxServices::DistanceMax(const ZORRepPath& first,
                                                                     const ZORRepPath& second) {
  const Shape from(first, true);
  if (!FindNearest(from, {})) return std::nullopt;
  return FarthestPointSearch(from).Run(Shape(second, true));
}
