#pragma once

#include <span>
#include <vector>

#include "ZORBody.h"

// The limits of a tessellation: all three hold.
struct ZORTessSettings {
  // The farthest that a chord may lie from the geometry, in millimetres.
  double sag = 0.1;
  // The largest spacing of neighbouring points, also on lines and planes, in millimetres.
  double step = 1.0;
  // The most that the geometry may turn between neighbouring points, in radians.
  double angle = ZORPI / 16;
};

// Receives the points of a tessellation, one cell at a time.
class ZORTessStore {
 public:
  virtual ~ZORTessStore() = default;

  virtual void StoreVertex(const ZORMathPoint&) {}
  // In order, both ends included.
  virtual void StoreEdge(std::span<const ZORMathPoint>) {}
  virtual void StoreFace(std::span<const ZORMathPoint>) {}
};

// Covers the cells of a body with points.
class ZORTessellate {
 public:
  ZORTessellate(ZORBody_var body, const ZORTessSettings& settings);

  // Throws a `ZORError` for an infinite body, and for settings that ask for too many points.
  void Run();

  // Each hands over what `Run` found.
  void GetFaces(ZORTessStore& store) const;
  void GetEdges(ZORTessStore& store) const;
  void GetVertices(ZORTessStore& store) const;

 private:
  using Points = std::vector<ZORMathPoint>;

  ZORBody_var body_;
  ZORTessSettings settings_;
  std::vector<Points> faces_;
  std::vector<Points> edges_;
  Points vertices_;
};
