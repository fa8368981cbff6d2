#pragma once

#include <vector>

#include "ZORTessellate.h"

// Appends every point of a tessellation to a set, duplicates included.
class ZORKelTessPointStore : public ZORTessStore {
 public:
  explicit ZORKelTessPointStore(std::vector<ZORMathPoint>& points) : points_(points) {}

  void StoreVertex(const ZORMathPoint& point) override { points_.push_back(point); }
  void StoreEdge(std::span<const ZORMathPoint> points) override { StoreFace(points); }
  void StoreFace(std::span<const ZORMathPoint> points) override {
    points_.insert(points_.end(), points.begin(), points.end());
  }

 private:
  std::vector<ZORMathPoint>& points_;
};

// Reduces bodies to a cloud of points.
class ZORKelTessPointCollector {
 public:
  // Adds the points of the faces, then of the edges, then of the vertices; none when the body
  // cannot be tessellated.
  void Tessellate(const ZORBody_var& body, const ZORTessSettings& settings);
  const std::vector<ZORMathPoint>& GetPoints() const { return points_; }

 private:
  std::vector<ZORMathPoint> points_;
};
