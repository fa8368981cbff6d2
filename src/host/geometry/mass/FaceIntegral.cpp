#include "FaceIntegral.h"

#include <BRepAdaptor_Curve2d.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>
#include <vector>

#include "Quadrature.h"
#include "ZORError.h"
#include "search/Carrier.h"
#include "search/ShapeIndex.h"

namespace mass {
namespace {

// An error below this share of the square of the face's size is rounding.
constexpr double kNegligibleShare = 1e-14;
// Each span of a border is looked at in this many steps for the knots that it crosses.
constexpr int kCrossingSteps = 8;
constexpr int kCrossingHalvings = 40;
// A face takes far fewer points of its surface than this for each pair of spans of its knots,
// however curved; a damaged one, with a border whose parameters run wild, would take them for
// hours.
constexpr std::size_t kMostSurfacePointsPerSpans = 10'000'000;

// Where the border passes `knot` in `direction`, between two parameters on either side of it.
double Crossing(const BRepAdaptor_Curve2d& border, int direction, double knot, double from,
                double to) {
  const auto isBelow = [&](double at) { return border.Value(at).Coord(direction + 1) < knot; };
  const bool startsBelow = isBelow(from);
  for (int i = 0; i < kCrossingHalvings; ++i) {
    const double middle = (from + to) / 2;
    (isBelow(middle) == startsBelow ? from : to) = middle;
  }
  return from;
}

// By Green's theorem, an integral over a face is that of F dv around its border, where F is the
// integral along u from the low limit.
class FaceIntegrator {
 public:
  FaceIntegrator(const TopoDS_Face& face, const UnitFrame& frame)
      : surface_(search::Carrier::Of(face)),
        knots_{surface_.Breaks(0, GeomAbs_CN), surface_.Breaks(1, GeomAbs_CN)},
        frame_(frame),
        negligible_(kNegligibleShare * search::BoxAround(face).SquareExtent() /
                    (frame.unit * frame.unit)),
        mostSurfacePoints_(kMostSurfacePointsPerSpans * (knots_[0].size() - 1) *
                           (knots_[1].size() - 1)) {}

  FaceMoments Along(const BRepAdaptor_Curve2d& border) const {
    const auto integrand = [&](double parameter) {
      gp_Pnt2d at;
      gp_Vec2d tangent;
      border.D1(parameter, at, tangent);
      FaceMoments result;
      if (tangent.Y() != 0.0) result.Add(Across(at.X(), at.Y()), tangent.Y());
      return result;
    };
    const std::vector<double> breaks = SmoothBreaks(border);
    FaceMoments sum;
    for (std::size_t i = 1; i < breaks.size(); ++i) {
      sum.Add(Integrate(integrand, breaks[i - 1], breaks[i], negligible_));
    }
    return sum;
  }

 private:
  FaceMoments At(double u, double v) const {
    if (++surfacePoints_ > mostSurfacePoints_)
      throw ZORError("cannot integrate over a damaged face");
    const auto [point, normal] = surface_.ValueAndNormal({u, v});
    const gp_XYZ position = (point - frame_.origin) / frame_.unit;
    const gp_XYZ patch = normal / (frame_.unit * frame_.unit);
    const double area = patch.Modulus();
    // The solid is a sum of cones from the origin to the patches of its skin.
    const double prism = position.Dot(patch);
    return {Moments::Of(position, area, area, area),
            Moments::Of(position, prism / 3, prism / 4, prism / 5)};
  }

  FaceMoments Across(double u, double v) const {
    const auto integrand = [&](double along) { return At(along, v); };
    const std::vector<double>& knots = knots_[0];
    const double negligible = negligible_ / (knots_[1].back() - knots_[1].front());
    FaceMoments sum;
    for (std::size_t i = 1; i < knots.size() && knots[i - 1] < u; ++i) {
      sum.Add(Integrate(integrand, knots[i - 1], std::min(knots[i], u), negligible));
    }
    return sum;
  }

  // The knots of the border, and the parameters at which it crosses those of the surface.
  std::vector<double> SmoothBreaks(const BRepAdaptor_Curve2d& border) const {
    TColStd_Array1OfReal spans(1, border.NbIntervals(GeomAbs_CN) + 1);
    border.Intervals(spans, GeomAbs_CN);
    std::vector<double> breaks{border.FirstParameter(), border.LastParameter()};
    for (const double knot : spans) {
      if (knot > breaks[0] && knot < breaks[1]) breaks.push_back(knot);
    }
    std::ranges::sort(breaks);
    for (std::size_t span = 1, end = breaks.size(); span < end; ++span) {
      const double from = breaks[span - 1];
      const double step = (breaks[span] - from) / kCrossingSteps;
      for (int i = 0; i < kCrossingSteps; ++i) {
        AddCrossings(border, from + i * step, from + (i + 1) * step, breaks);
      }
    }
    std::ranges::sort(breaks);
    return breaks;
  }

  void AddCrossings(const BRepAdaptor_Curve2d& border, double from, double to,
                    std::vector<double>& breaks) const {
    for (int direction = 0; direction < 2; ++direction) {
      const double start = border.Value(from).Coord(direction + 1);
      const double end = border.Value(to).Coord(direction + 1);
      const std::vector<double>& knots = knots_[direction];
      for (auto knot = knots.begin() + 1; knot + 1 < knots.end(); ++knot) {
        if ((start < *knot) != (end < *knot)) {
          breaks.push_back(Crossing(border, direction, *knot, from, to));
        }
      }
    }
  }

  search::Carrier surface_;
  std::array<std::vector<double>, 2> knots_;
  UnitFrame frame_;
  double negligible_;
  std::size_t mostSurfacePoints_;
  // The calls of At so far.
  mutable std::size_t surfacePoints_ = 0;
};

}  // namespace

FaceMoments IntegrateFace(const TopoDS_Face& face, const UnitFrame& frame) {
  const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
  TopExp_Explorer edge(forward, TopAbs_EDGE);
  if (!edge.More()) throw ZORError("cannot integrate over a face without a border");
  const FaceIntegrator integrator(forward, frame);
  FaceMoments sum;
  for (; edge.More(); edge.Next()) {
    const BRepAdaptor_Curve2d border(TopoDS::Edge(edge.Current()), forward);
    if (border.Curve().IsNull()) throw ZORError("an edge does not lie on its face");
    sum.Add(integrator.Along(border), SignOf(edge.Current().Orientation()));
  }
  // Some files run their borders the wrong way round.
  const double sense = std::copysign(1.0, sum.skin.Mass());
  FaceMoments result;
  result.skin.Add(sum.skin, sense);
  result.solid.Add(sum.solid, sense * SignOf(face.Orientation()));
  return result;
}

}  // namespace mass
