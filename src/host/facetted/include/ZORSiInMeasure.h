#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ZORMathPlane.h"
#include "ZORMathPoint.h"
#include "ZORMathVector.h"
#include "ZORMeasureEnums.h"
#include "ZORRepPath.h"

class ZORRep;

enum class ZORMeasureCategory {
  None = 0,
  Point = 1,    // points only
  Edge = 2,     // polylines
  Surface = 3,  // open meshes
  Complex = 4,  // a mixture
  Volume = 5,   // closed meshes
};

enum class ZORMeasureEdgeType { Straight = 0, Curve = 1, Arc = 2 };

struct ZORFacettedEdge {
  ZORMeasureEdgeType type = ZORMeasureEdgeType::Curve;
  ZORMathPoint start;
  ZORMathPoint end;
  double length = 0;
  // Unit tangents that lead away from the edge at each end.
  ZORMathVector startDirection;
  ZORMathVector endDirection;
  // Zero unless the edge is an arc, which turns counter-clockwise about the unit axis.
  ZORMathPoint centre;
  double angle = 0;
  double radius = 0;
  ZORMathVector axis;
};

// One side of a measure between. An infinite extent turns a straight side into its line and a flat
// one into its plane, and leaves any other as it is.
struct ZORFacettedSide {
  const ZORRepPath& path;
  ZORExtent extent = ZORExtent::Finite;
  ZORMathPoint pick{};
};

// Each side's path, prolonged to one of its faces, edges or vertices.
struct ZORElementPair {
  ZORRepPath element1;
  ZORRepPath element2;
};

// Which side lies in a solid that a closed mesh of the other bounds, apart from its borders.
enum class ZORNesting { None, FirstInSecond, SecondInFirst };

// The elements are those on which the points lie. Of nested sides they are the whole sides, and
// both points are the one that stands for the inner side: a point itself, the middle of an edge,
// the centre of a surface or of a volume, or else a corner of it.
struct ZORFacettedGap : ZORElementPair {
  double distance = 0;
  ZORMathPoint point1;
  ZORMathPoint point2;
  ZORNesting nesting = ZORNesting::None;
};

struct ZORCurveSpan {
  double chord = 0;
  double lengthAlongCurve = 0;
};

struct ZORArcSection {
  ZORMathPoint centre;
  double radius = 0;
  double length = 0;
  double angle = 0;
};

// Measures on the tessellation that rep paths show. A path stands for everything below its last
// rep but symbols of planes and axes, or for the sub-elements that it lists, placed by the matrices
// along it. Points are in the coordinates of the scene, lengths in millimetres, angles in degrees.
class ZORSiInMeasure {
 public:
  // Whether hidden reps are measured too. They are not by default.
  void SetIsNoShow(bool includeHidden) { includeHidden_ = includeHidden; }

  // This host has one family of entities, which every choice includes.
  void SetEntityTypesToInclude(ZOREntityTypes types) { entityTypes_ = types; }

  // `pointCount` receives the number of points that belong to no edge or face.
  ZORMeasureCategory DetermineCategory(const ZORRepPath& path, int* pointCount = nullptr) const;

  // The first point of a path that shows points only.
  std::optional<ZORMathPoint> MeasurePoint(const ZORRepPath& path) const;

  // Nothing unless the path shows polylines only. Pieces that do not join up are a `Curve`.
  std::optional<ZORFacettedEdge> MeasureEdge(const ZORRepPath& path) const;

  // Nothing unless the path shows one flat surface. The normal is the side its triangles face.
  std::optional<ZORMathPlane> MeasurePlane(const ZORRepPath& path) const;

  // The minimum distance; nothing when a side shows nothing. It is 0 when one side lies in a solid
  // of the other, but not in a shell that holds no solid.
  std::optional<ZORFacettedGap> MeasureBetween(const ZORFacettedSide& first,
                                               const ZORFacettedSide& second) const;

  // As `MeasureBetween`, but the gap may be longer than the minimum: its elements are where a
  // measure on the exact geometry starts, and need only be near the nearest. Sides nest as there.
  std::optional<ZORFacettedGap> MeasureRoughlyBetween(const ZORFacettedSide& first,
                                                      const ZORFacettedSide& second) const;

  // Every pair of elements whose exact geometry may be less than `distance` apart, given how far a
  // tessellation strays from it. Two infinite sides have no elements to choose from.
  std::vector<ZORElementPair> FindElementsWithin(const ZORFacettedSide& first,
                                                 const ZORFacettedSide& second,
                                                 double distance) const;

  // Nothing unless each side is straight or flat. Two lines or two planes give the angle of the
  // sector that holds both picks, a line and a plane the acute angle, parallel sides 0.
  std::optional<double> MeasureAngleBetween(const ZORFacettedSide& first,
                                            const ZORFacettedSide& second) const;

  // Between the points nearest to the picks, by the shortest way along the polylines of both paths;
  // nothing when no way joins them.
  std::optional<ZORCurveSpan> MeasureBetweenCurveCurve(const ZORFacettedSide& first,
                                                       const ZORFacettedSide& second) const;

  // Where points and edges of one side meet the other side. Two surfaces give no point.
  std::vector<ZORMathPoint> Intersect(const ZORFacettedSide& first,
                                      const ZORFacettedSide& second) const;

  // The one plane that holds the points and edges of both paths; nothing when they are skew or in
  // line, or when a path shows a surface.
  std::optional<ZORMathPlane> PlaneBetween(const ZORRepPath& first, const ZORRepPath& second) const;

  // The geometry-holding rep below the path that comes nearest to the point, or null.
  ZORRep* ClosestRepToPoint(const ZORRepPath& path, const ZORMathPoint& point) const;
  // The point of that rep, on a border of whatever the path shows even when `point` lies in a
  // solid; nothing when the path shows nothing.
  std::optional<ZORMathPoint> ClosestPointOnBorders(const ZORRepPath& path,
                                                    const ZORMathPoint& point) const;

  // The point at `ratio` of the arc of `angle` from `start` to `end`. The ends and the angle give
  // the sense; `axis` decides only when the ends are in line with the centre.
  static ZORMathPoint PtOnArc(const ZORMathPoint& start, const ZORMathPoint& end,
                              const ZORMathPoint& centre, double angle, double radius,
                              const ZORMathVector& axis, double ratio);

  // The arc from `start` through `middle` to `end`, of up to 360 degrees. Points in line or
  // coincident give angle, radius and length 0, centred half-way between the ends.
  static ZORArcSection MeasureArcSection(const ZORMathPoint& start, const ZORMathPoint& middle,
                                         const ZORMathPoint& end);

  static double MeasureBetweenPtPt(const ZORMathPoint& first, const ZORMathPoint& second);

 private:
  friend class ZORFacettedPairing;

  bool includeHidden_ = false;
  ZOREntityTypes entityTypes_{};
};

// Two sides measured between more than once, as a rough measure is followed by the search for the
// elements near enough to it: the trees of their meshes, and the bounds and radii worked out on
// them, are made once for every measure of the pair. The paths must outlive it, and what they show
// must not change while it lives.
class ZORFacettedPairing {
 public:
  ZORFacettedPairing(const ZORSiInMeasure& measure, const ZORFacettedSide& first,
                     const ZORFacettedSide& second);
  ZORFacettedPairing(const ZORFacettedPairing&) = delete;
  ZORFacettedPairing& operator=(const ZORFacettedPairing&) = delete;
  ~ZORFacettedPairing();

  // As `ZORSiInMeasure::MeasureBetween`.
  std::optional<ZORFacettedGap> MeasureBetween();
  // As `ZORSiInMeasure::MeasureRoughlyBetween`.
  std::optional<ZORFacettedGap> MeasureRoughlyBetween();
  // As `ZORSiInMeasure::FindElementsWithin`.
  std::vector<ZORElementPair> FindElementsWithin(double distance);

 private:
  struct Known;
  std::unique_ptr<Known> known_;
};
