#pragma once

// Branch and bound over the trees of one shape or of two.

#include <functional>
#include <memory>
#include <optional>

#include "Cluster.h"

namespace facetted {

// Visits the elements in every box whose cost is below `limit`, cheaper boxes first. The visitor
// may lower the limit.
void Search(const Shape& shape, const std::function<double(const OrientedBox&)>& cost,
            const double& limit, const std::function<void(const Cluster&, const Simplex&)>& visit);

struct Element {
  const Cluster& cluster;
  const Simplex& simplex;
};

// Visits at least every pair of elements less than `limit` apart, nearer boxes first. The visitor
// may lower the limit.
void SearchPairs(const Shape& first, const Shape& second, const double& limit,
                 const std::function<void(const Element&, const Element&)>& visit);

// Visits, once each, the pairs of meshes whose exact geometry may be less than `distance` apart.
void SearchMeshPairs(const Shape& first, const Shape& second, double distance,
                     const std::function<void(const Cluster&, const Cluster&)>& visit);

// Whether some pair of elements lies no farther apart than `tolerance`. Far quicker than the
// nearest pair where the two shapes keep apart along a band, as facing surfaces do.
bool ComeWithin(const Shape& first, const Shape& second, double tolerance);

struct NearestElement {
  ZORMathPoint point;
  double distance = 0;
  Simplex simplex;
  ZORRep* rep = nullptr;
};

// Nothing for a shape without elements, or too far from the point for a finite distance.
std::optional<NearestElement> FindNearest(const Shape& shape, const ZORMathPoint& point);

struct NearestPair {
  PointPair points;
  Cluster first;
  Cluster second;
  double least = 0;  // No pair of elements is nearer than this.
};

// The same one of several equally near pairs every time.
std::optional<NearestPair> FindNearestPair(const Shape& first, const Shape& second);

struct NearPair : NearestPair {
  // Whether some pair of elements lies no farther apart than the tolerance asked, as `ComeWithin`
  // tells; told only where `least` is no more than that tolerance, and false elsewhere.
  bool meets = false;
};

// A pair no nearer than the nearest, on elements as good to start from in a search on the exact
// geometry, found far sooner: where the tessellation cannot tell a nearer pair from the one found,
// and within the meshes of each one found on the way, or met that it cannot tell from it, the
// search goes no further. Where the two soon turn out to meet well within the tolerance, it is the
// first pair found that does. The same one every time.
std::optional<NearPair> FindNearPair(const Shape& first, const Shape& second, double tolerance);

class ClusterTree;

// The searches of pairs between two shapes, one after the other, on the trees of their clusters:
// each would work out the bounds of the same elements again. The shapes must outlive it.
class PairSearch {
 public:
  PairSearch(const Shape& first, const Shape& second);
  PairSearch(const PairSearch&) = delete;
  PairSearch& operator=(const PairSearch&) = delete;
  ~PairSearch();

  // As `FindNearestPair`.
  std::optional<NearestPair> Nearest();
  // As `FindNearPair`.
  std::optional<NearPair> Near(double tolerance);
  // As `SearchMeshPairs`.
  void MeshPairs(double distance, const std::function<void(const Cluster&, const Cluster&)>& visit);

 private:
  std::unique_ptr<ClusterTree> firsts_;
  std::unique_ptr<ClusterTree> seconds_;
};

}  // namespace facetted
