#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZORBody.h"

struct ZORDistanceEnd {
  ZORMathPoint point;
  // The cell of lowest dimension that holds the point. Null on both ends when one body lies inside
  // a solid of the other; both points are then one point of the inner body.
  ZORCell_var support;
};

struct ZORBodyDistance {
  double distance = 0.0;
  ZORDistanceEnd first;
  ZORDistanceEnd second;
};

// The minimum distance. Among equal solutions the choice is the same in every frame. Infinite
// bodies that are parallel are measured near their origins. Throws for an empty body, and
// where the result would be in doubt.
ZORBodyDistance ZORCreateDistanceBodyBody(const ZORBody& first, const ZORBody& second);

// While one lives, the minimum distances on its thread need only be exact when shorter than
// `reach` by more than 1e-9 mm, which makes them equal: one that is not may end early and report
// a distance no shorter than `reach`, between points that need not be the nearest. For searches
// that only ask whether a pair beats the best found so far. They nest; the innermost holds.
class ZORDistanceWithin {
 public:
  explicit ZORDistanceWithin(double reach);
  ~ZORDistanceWithin();
  ZORDistanceWithin(const ZORDistanceWithin&) = delete;
  ZORDistanceWithin& operator=(const ZORDistanceWithin&) = delete;

  // Infinite where none lives.
  static double Reach();

 private:
  double outer_;
};

// The diagnosis of a maximum distance that has no bound: its value means nothing.
inline constexpr std::string_view kUnboundedMaximumDiagnosis = "TopOpInDistanceMaxWarning_ERR_5019";

struct ZORMaximumDistance {
  double distance = 0.0;
  ZORMathPoint onFirst;
  ZORMathPoint onSecond;
  std::vector<std::string> diagnoses;
};

// The point of `second` that is farthest from `first`, and its nearest point there. The search
// climbs from the best of many samples, and from `hint`, a point near `second`.
ZORMaximumDistance ZORCreateDistanceMaxTopo(const ZORBody& first, const ZORBody& second,
                                            const std::optional<ZORMathPoint>& hint = {});

namespace search {
class ShapeIndex;
}

// Projects points on a curve within its limits.
class ZORDistanceMinPtCrv {
 public:
  explicit ZORDistanceMinPtCrv(const ZORCurve& curve);
  ~ZORDistanceMinPtCrv();

  // The parameter of the nearest point, which is a limit when no foot is nearer.
  double Run(const ZORMathPoint& point);

 private:
  std::unique_ptr<search::ShapeIndex> index_;
};

// Projects points on a surface within its limits.
class ZORDistanceMinPtSur {
 public:
  explicit ZORDistanceMinPtSur(const ZORSurface& surface);
  ~ZORDistanceMinPtSur();

  // The parameters of the nearest point, which may lie on a limit.
  ZORSurParam Nearest(const ZORMathPoint& point);
  // The same, but none unless it is a perpendicular foot within the resolution.
  std::optional<ZORSurParam> Run(const ZORMathPoint& point);
  // Goes downhill from `start` only. Quick, but the foot need be neither nearest nor perpendicular.
  ZORSurParam RunFrom(const ZORMathPoint& point, const ZORSurParam& start);

 private:
  std::unique_ptr<search::ShapeIndex> index_;
};

// Tells whether parameters of a face's surface lie within the face.
class ZORPositionPtFaceOperator {
 public:
  explicit ZORPositionPtFaceOperator(const ZORFace& face);
  ~ZORPositionPtFaceOperator();

  // The border belongs to the face.
  bool IsOutside(const ZORSurParam& at) const;

 private:
  struct Classifier;
  std::unique_ptr<Classifier> classifier_;
};
