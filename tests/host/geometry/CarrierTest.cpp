#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <bit>
#include <cmath>
#include <gp_Circ.hxx>
#include <iterator>
#include <numbers>
#include <random>
#include <string>

#include "Kernel.h"
#include "RandomPlacements.h"
#include "ZORShapeMakers.h"
#include "ZORStepFile.h"
#include "search/Carrier.h"
#include "search/Cuts.h"

namespace {

using search::Carrier;
using search::Params;

constexpr double kPi = std::numbers::pi;

bool SameBits(const gp_XYZ& first, const gp_XYZ& second) {
  for (int axis = 1; axis <= 3; ++axis) {
    if (std::bit_cast<std::uint64_t>(first.Coord(axis)) !=
        std::bit_cast<std::uint64_t>(second.Coord(axis)))
      return false;
  }
  return true;
}

// Parameters that cutting asks for: the ends and middles of halved stretches, many times over,
// where the sines and cosines are nearly zero or one, and beyond the limits.
std::vector<Params> Samples(const Carrier& carrier, std::mt19937& random) {
  const search::ParamBox& limits = carrier.Limits();
  std::vector<Params> samples;
  constexpr int kSteps = 32;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      samples.push_back({std::lerp(limits.low[0], limits.high[0], i / double(kSteps)),
                         std::lerp(limits.low[1], limits.high[1], j / double(kSteps))});
    }
  }
  for (const double angle : {0.0, -0.0, kPi / 2, -kPi / 2, kPi, 2 * kPi, 1e-300, -7.5})
    samples.push_back({angle, angle});
  // More than it remembers, so that angles take each other's places.
  std::uniform_real_distribution<double> any(-10.0, 10.0);
  constexpr int kScattered = 5000;
  for (int i = 0; i < kScattered; ++i) samples.push_back({any(random), any(random)});
  std::vector<Params> again = samples;
  std::shuffle(again.begin(), again.end(), random);
  samples.insert(samples.end(), again.begin(), again.end());
  return samples;
}

// A sampler stands in for the carrier wherever facets are made, and where a point of the facets
// strays from the carrier's in the last bit, so may the end of a descent that starts from it.
TEST(Sampler, GivesThePointsOfItsCarrierToTheLastBit) {
  const gp_Ax3 axes(gp_Pnt(0.3, -0.2, 0.1), gp_Dir(0.1, 0.2, 1.0), gp_Dir(1, 0, -0.1));
  const Handle(Geom_Curve) profile = new Geom_Circle(gp_Ax2(gp_Pnt(6, 0, 0), gp_Dir(0, 1, 0)), 2.0);
  const std::vector<std::pair<const char*, Handle(Geom_Surface)>> surfaces{
      {"plane", new Geom_Plane(axes)},
      {"cylinder", new Geom_CylindricalSurface(axes, 7.0)},
      {"cone", new Geom_ConicalSurface(axes, 0.3, 4.0)},
      {"cone narrowing", new Geom_ConicalSurface(axes, -0.6, 4.0)},
      {"sphere", new Geom_SphericalSurface(axes, 9.0)},
      {"torus", new Geom_ToroidalSurface(axes, 20.0, 5.0)},
      {"spindle torus", new Geom_ToroidalSurface(axes, 3.0, 5.0)},
      {"turned circle", new Geom_SurfaceOfRevolution(profile, gp::OZ())}};
  const search::ParamBox limits{{0.0, -1.5}, {2 * kPi, 1.5}};
  RandomPlacements places(5);
  std::mt19937 random(17);
  for (const double reach : {0.0, 1e5}) {
    const gp_Trsf place = kernel::ToKernel(places.Placement(reach));
    std::vector<std::pair<std::string, Carrier>> carriers;
    carriers.reserve(surfaces.size() + 1);
    for (const auto& [name, surface] : surfaces) {
      carriers.emplace_back(
          name, Carrier(Handle(Geom_Surface)::DownCast(surface->Transformed(place)), limits));
    }
    const Handle(Geom_Curve) circle =
        new Geom_Circle(gp_Ax2(axes.Location(), axes.Direction(), axes.XDirection()), 3.0);
    carriers.emplace_back(
        "circle", Carrier(Handle(Geom_Curve)::DownCast(circle->Transformed(place)), -kPi, kPi));
    for (const auto& [name, carrier] : carriers) {
      SCOPED_TRACE(name + " placed within " + std::to_string(reach));
      const search::Sampler sampler(carrier);
      int strays = 0;
      for (Params at : Samples(carrier, random)) {
        if (carrier.Dimension() == 1) at[1] = 0.0;
        if (!SameBits(sampler.Value(at), carrier.Value(at)) && ++strays <= 3)
          ADD_FAILURE() << "at (" << at[0] << ", " << at[1] << ")";
      }
      EXPECT_EQ(strays, 0);
    }
  }
}

// Cutting judges a surface along one parameter line for all those that are alike but for their
// size, so a line must not be taken for such a one where it is not, nor for smaller than it is;
// and no point may lie beyond the reach.
TEST(Sampler, KnowsWhichParameterLinesAreAlikeAndHowFarTheCarrierReaches) {
  const gp_Ax3 axes(gp_Pnt(0.3, -0.2, 0.1), gp_Dir(0.1, 0.2, 1.0), gp_Dir(1, 0, -0.1));
  struct Case {
    const char* name;
    Handle(Geom_Surface) surface;
    bool alike;  // Along u and along v.
  };
  const std::vector<Case> cases{
      {"plane", new Geom_Plane(axes), false},
      {"cylinder", new Geom_CylindricalSurface(axes, 7.0), true},
      {"cone", new Geom_ConicalSurface(axes, 0.3, 4.0), true},
      {"cone narrowing", new Geom_ConicalSurface(axes, -0.6, 4.0), true},
      {"sphere", new Geom_SphericalSurface(axes, 9.0), true},
      {"torus", new Geom_ToroidalSurface(axes, 20.0, 5.0), true},
      {"spindle torus", new Geom_ToroidalSurface(axes, 3.0, 5.0), true},
      {"turned circle",
       new Geom_SurfaceOfRevolution(new Geom_Circle(gp_Ax2(gp_Pnt(6, 0, 0), gp_Dir(0, 1, 0)), 2.0),
                                    gp::OZ()),
       false}};
  const search::ParamBox limits{{0.5, -1.2}, {4.0, 1.4}};
  RandomPlacements places(9);
  std::mt19937 random(3);
  std::uniform_real_distribution<double> share(0.0, 1.0);
  for (const double reach : {0.0, 1e4}) {
    const gp_Trsf place = kernel::ToKernel(places.Placement(reach));
    for (const Case& each : cases) {
      SCOPED_TRACE(std::string(each.name) + " placed within " + std::to_string(reach));
      const Carrier carrier(Handle(Geom_Surface)::DownCast(each.surface->Transformed(place)),
                            limits);
      const search::Sampler sampler(carrier);
      const auto at = [&](int direction, double along, double across) {
        Params params;
        params[direction] = std::lerp(limits.low[direction], limits.high[direction], along);
        params[1 - direction] =
            std::lerp(limits.low[1 - direction], limits.high[1 - direction], across);
        return params;
      };
      for (int direction = 0; direction < 2; ++direction) {
        SCOPED_TRACE(direction);
        const auto sizeAt = [&](double across) {
          return sampler.LineSize(direction, at(direction, 0.0, across)[1 - direction]);
        };
        ASSERT_EQ(sizeAt(0.5).has_value(), each.alike);
        if (!each.alike) continue;
        // Lines alike but for their size take stretches of the same shape between the same
        // parameters, and none is larger than the largest.
        const double from = share(random);
        const double to = share(random);
        const search::Stretch first =
            search::StretchOf(sampler, at(direction, from, 0.5), at(direction, to, 0.5));
        for (const double across : {0.0, 0.1, 0.3, 0.8, 1.0}) {
          const double scale = *sizeAt(across) / *sizeAt(0.5);
          const search::Stretch stretch =
              search::StretchOf(sampler, at(direction, from, across), at(direction, to, across));
          EXPECT_NEAR(stretch.chord, scale * first.chord, 1e-9 * (1 + stretch.chord));
          EXPECT_NEAR(stretch.sag, scale * first.sag, 1e-9 * (1 + stretch.chord));
          EXPECT_LE(*sizeAt(across), sampler.LargestLineSize(direction));
        }
      }
      double farthest = 0.0;
      for (int i = 0; i < 2000; ++i)
        farthest = std::max(farthest, sampler.Value(at(0, share(random), share(random))).Modulus());
      EXPECT_LE(farthest, sampler.Reach());
    }
  }
}

// Cutting decides on a stretch of a circle or a straight parameter line by closed forms where they
// tell clearly, and on what sampling the stretch would give only where they do not: the sampled
// stretch must lie within the bounds, wherever the carrier lies, over short arcs and whole turns,
// on parameters far from zero, and through the apex of a cone. Other lines have no bounds.
TEST(Cuts, PutEveryStretchOfACircleOrAStraightLineWithinItsBounds) {
  const gp_Ax3 axes(gp_Pnt(0.3, -0.2, 0.1), gp_Dir(0.1, 0.2, 1.0), gp_Dir(1, 0, -0.1));
  const Handle(Geom_Curve) profile = new Geom_Circle(gp_Ax2(gp_Pnt(6, 0, 0), gp_Dir(0, 1, 0)), 2.0);
  const double apex = -4.0 / std::sin(0.3);
  struct Case {
    const char* name;
    Handle(Geom_Surface) surface;
    search::ParamBox limits;
    bool bounded;
  };
  const search::ParamBox turn{{0.0, -1.5}, {2 * kPi, 1.5}};
  const std::vector<Case> cases{
      {"cylinder",
       new Geom_CylindricalSurface(axes, 7.0),
       {{10.0, -40.0}, {10 + 2 * kPi, 3.0}},
       true},
      {"cone to its apex",
       new Geom_ConicalSurface(axes, 0.3, 4.0),
       {{0.0, apex}, {2 * kPi, 9.0}},
       true},
      {"sphere", new Geom_SphericalSurface(axes, 9.0), {{0.0, -kPi / 2}, {2 * kPi, kPi / 2}}, true},
      {"torus", new Geom_ToroidalSurface(axes, 20.0, 5.0), {{0.0, 0.0}, {2 * kPi, 2 * kPi}}, true},
      {"spindle torus", new Geom_ToroidalSurface(axes, 3.0, 5.0), turn, true},
      {"turned circle", new Geom_SurfaceOfRevolution(profile, gp::OZ()), turn, false}};
  RandomPlacements places(11);
  std::mt19937 random(23);
  std::uniform_real_distribution<double> share(0.0, 1.0);
  for (const double reach : {0.0, 1e5, 1e15}) {
    const gp_Trsf place = kernel::ToKernel(places.Placement(reach));
    std::vector<std::pair<Case, Carrier>> carriers;
    for (const Case& each : cases) {
      carriers.emplace_back(
          each,
          Carrier(Handle(Geom_Surface)::DownCast(each.surface->Transformed(place)), each.limits));
    }
    const Handle(Geom_Curve) circle =
        new Geom_Circle(gp_Ax2(axes.Location(), axes.Direction(), axes.XDirection()), 3.0);
    carriers.emplace_back(
        Case{"circle", {}, {{-kPi, 0.0}, {kPi, 0.0}}, true},
        Carrier(Handle(Geom_Curve)::DownCast(circle->Transformed(place)), -kPi, kPi));
    for (const auto& [each, carrier] : carriers) {
      SCOPED_TRACE(std::string(each.name) + " placed within " + std::to_string(reach));
      const search::Sampler sampler(carrier);
      const search::ParamBox& limits = carrier.Limits();
      for (int direction = 0; direction < carrier.Dimension(); ++direction) {
        const int across = 1 - direction;
        const auto at = [&](double along, double over) {
          Params params;
          params[direction] = std::lerp(limits.low[direction], limits.high[direction], along);
          params[across] = std::lerp(limits.low[across], limits.high[across], over);
          return params;
        };
        // Halvings down from the whole range, as cutting takes them, and stretches at random.
        std::vector<std::pair<double, double>> stretches;
        for (double length = 1.0; length > 1e-3; length /= 2) stretches.emplace_back(0.0, length);
        for (int i = 0; i < 40; ++i) stretches.emplace_back(share(random), share(random));
        for (const double over : {0.0, 1.0 / 6, 0.5, 0.9, 1.0}) {
          for (const auto& [from, to] : stretches) {
            const Params start = at(from, over);
            const Params end = at(to, over);
            const std::optional<search::StretchBounds> bounds =
                search::BoundsOfStretch(sampler, start, end);
            ASSERT_EQ(bounds.has_value(), each.bounded);
            if (!bounds) continue;
            const search::Stretch sampled = search::StretchOf(sampler, start, end);
            const auto& [flattest, mostBent] = *bounds;
            EXPECT_EQ(flattest.span, sampled.span);
            EXPECT_EQ(mostBent.span, sampled.span);
            EXPECT_LE(mostBent.chord, sampled.chord) << from << " to " << to << " over " << over;
            EXPECT_GE(flattest.chord, sampled.chord) << from << " to " << to << " over " << over;
            EXPECT_LE(flattest.sag, sampled.sag) << from << " to " << to << " over " << over;
            EXPECT_GE(mostBent.sag, sampled.sag) << from << " to " << to << " over " << over;
            EXPECT_LE(mostBent.rounding, sampled.rounding);
            EXPECT_GE(flattest.rounding, sampled.rounding);
          }
        }
        if (carrier.Dimension() == 2) {
          EXPECT_FALSE(search::BoundsOfStretch(sampler, at(0.1, 0.2), at(0.3, 0.4)));
        }
      }
    }
  }
}

// A spline surface of `poles` poles along u and 5 along v, of degree 3 along u on `knotsU`, each
// once, and of degree 2 along v on -1, 0.2 (twice) and 2, with weights where `rational`.
Handle(Geom_Surface)
    SplineSurface(const std::vector<double>& knotsU, int poles, bool periodic, bool rational) {
  constexpr int kPolesV = 5;
  TColgp_Array2OfPnt points(1, poles, 1, kPolesV);
  TColStd_Array2OfReal weights(1, poles, 1, kPolesV);
  for (int i = 1; i <= poles; ++i) {
    for (int j = 1; j <= kPolesV; ++j) {
      points(i, j) =
          gp_Pnt(3 * std::cos(i), 3 * std::sin(i) + 0.4 * j, std::sin(i * 0.7 + j * 1.3));
      weights(i, j) = rational ? 1.0 + 0.3 * std::sin(i + 2.0 * j) : 1.0;
    }
  }
  TColStd_Array1OfReal u(1, static_cast<int>(knotsU.size()));
  TColStd_Array1OfInteger multiplicitiesU(1, u.Length());
  for (int i = 1; i <= u.Length(); ++i) {
    u(i) = knotsU[i - 1];
    multiplicitiesU(i) = periodic || (i > 1 && i < u.Length()) ? 1 : 4;
  }
  TColStd_Array1OfReal v(1, 3);
  TColStd_Array1OfInteger multiplicitiesV(1, 3);
  v(1) = -1.0, v(2) = 0.2, v(3) = 2.0;
  multiplicitiesV(1) = 3, multiplicitiesV(2) = 2, multiplicitiesV(3) = 3;
  if (!rational)
    return new Geom_BSplineSurface(points, u, v, multiplicitiesU, multiplicitiesV, 3, 2, periodic);
  return new Geom_BSplineSurface(points, weights, u, v, multiplicitiesU, multiplicitiesV, 3, 2,
                                 periodic);
}

// A spline curve of degree 3 on `knots` with `poles` poles, as `SplineSurface` makes it along u.
Handle(Geom_Curve)
    SplineCurve(const std::vector<double>& knots, int poles, bool periodic, bool rational) {
  TColgp_Array1OfPnt points(1, poles);
  TColStd_Array1OfReal weights(1, poles);
  for (int i = 1; i <= poles; ++i) {
    points(i) = gp_Pnt(3 * std::cos(i), 3 * std::sin(i), std::sin(i * 0.7));
    weights(i) = rational ? 1.0 + 0.3 * std::sin(2.0 * i) : 1.0;
  }
  TColStd_Array1OfReal at(1, static_cast<int>(knots.size()));
  TColStd_Array1OfInteger multiplicities(1, at.Length());
  for (int i = 1; i <= at.Length(); ++i) {
    at(i) = knots[i - 1];
    multiplicities(i) = periodic || (i > 1 && i < at.Length()) ? 1 : 4;
  }
  if (!rational) return new Geom_BSplineCurve(points, at, multiplicities, 3, periodic);
  return new Geom_BSplineCurve(points, weights, at, multiplicities, 3, periodic);
}

// A spline's carrier keeps the spans it has evaluated, where the kernel's adaptor keeps only the
// latest: its points and derivatives must stay the adaptor's to the last bit, on the knots and a
// rounding either side of them, on the borders where the adaptor turns to the spline's local form,
// beyond the limits and the period, and going back and forth between spans.
TEST(Carrier, EvaluatesSplinesAsTheKernelsAdaptorDoesToTheLastBit) {
  const std::vector<double> knots{0.0, 0.3, 0.55, 0.8, 1.0};
  struct Case {
    const char* name;
    Handle(Geom_Surface) surface;
  };
  const std::vector<Case> cases{{"spline", SplineSurface(knots, 7, false, false)},
                                {"rational spline", SplineSurface(knots, 7, false, true)},
                                {"periodic spline", SplineSurface(knots, 4, true, false)},
                                {"periodic rational spline", SplineSurface(knots, 4, true, true)}};
  // From one knot along u to short of the last along v.
  const search::ParamBox limits{{0.3, -0.7}, {0.95, 2.0}};
  std::vector<double> alongU{0.3, 0.95, -0.4, 1.7, 2.3, -1.6};
  for (const double knot : knots) {
    for (const double near : {knot, std::nextafter(knot, -1.0), std::nextafter(knot, 2.0)})
      alongU.push_back(near);
  }
  std::vector<double> alongV{
      -0.7, 2.0, -1.0, 0.2, std::nextafter(0.2, -1.0), std::nextafter(0.2, 1.0), 2.5, -1.3};
  std::mt19937 random(29);
  std::uniform_real_distribution<double> any(-0.2, 1.2);
  for (int i = 0; i < 30; ++i) {
    alongU.push_back(any(random));
    alongV.push_back(2.0 * any(random) - 0.5);
  }
  std::vector<Params> samples;
  for (const double u : alongU) {
    for (const double v : alongV) samples.push_back({u, v});
  }
  std::vector<Params> again = samples;
  std::shuffle(again.begin(), again.end(), random);
  samples.insert(samples.end(), again.begin(), again.end());
  RandomPlacements places(13);
  const gp_Trsf place = kernel::ToKernel(places.Placement(1e3));
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const Handle(Geom_Surface) surface =
        Handle(Geom_Surface)::DownCast(each.surface->Transformed(place));
    const Carrier carrier(surface, limits);
    ASSERT_EQ(carrier.Surface().GetType(), GeomAbs_BSplineSurface);
    // Asked in the same order, the adaptor keeps the same span as it would in the carrier.
    const GeomAdaptor_Surface adaptor(surface, limits.low[0], limits.high[0], limits.low[1],
                                      limits.high[1]);
    int strays = 0;
    const auto sameValueAt = [&](const Params& at) {
      gp_Pnt kernelValue;
      adaptor.D0(at[0], at[1], kernelValue);
      return SameBits(carrier.Value(at), kernelValue.XYZ());
    };
    const auto sameJetAt = [&](const Params& at) {
      const search::Jet jet = carrier.Derive(at);
      gp_Pnt point;
      gp_Vec du, dv, duu, dvv, duv;
      adaptor.D2(at[0], at[1], point, du, dv, duu, dvv, duv);
      return SameBits(jet.point, point.XYZ()) && SameBits(jet.first[0], du.XYZ()) &&
             SameBits(jet.first[1], dv.XYZ()) && SameBits(jet.second[0][0], duu.XYZ()) &&
             SameBits(jet.second[0][1], duv.XYZ()) && SameBits(jet.second[1][0], duv.XYZ()) &&
             SameBits(jet.second[1][1], dvv.XYZ());
    };
    const auto sameNormalAt = [&](const Params& at) {
      const auto [point, normal] = carrier.ValueAndNormal(at);
      gp_Pnt foot;
      gp_Vec du, dv;
      adaptor.D1(at[0], at[1], foot, du, dv);
      return SameBits(point, foot.XYZ()) && SameBits(normal, du.Crossed(dv).XYZ());
    };
    Params before = samples.back();
    for (const Params& at : samples) {
      bool same = sameValueAt(at) && sameJetAt(at) && sameNormalAt(at);
      // The same derivatives and points again, once a point elsewhere may have moved the span.
      same = same && sameValueAt(before) && sameJetAt(at) && sameValueAt(before);
      if (!same && ++strays <= 3) ADD_FAILURE() << "at (" << at[0] << ", " << at[1] << ")";
      before = at;
    }
    EXPECT_EQ(strays, 0);
  }
  const std::vector<std::pair<const char*, Handle(Geom_Curve)>> curves{
      {"spline curve", SplineCurve(knots, 7, false, false)},
      {"rational spline curve", SplineCurve(knots, 7, false, true)},
      {"periodic spline curve", SplineCurve(knots, 4, true, false)},
      {"periodic rational spline curve", SplineCurve(knots, 4, true, true)}};
  std::vector<double> along = alongU;
  std::shuffle(alongU.begin(), alongU.end(), random);
  along.insert(along.end(), alongU.begin(), alongU.end());
  for (const auto& [name, each] : curves) {
    SCOPED_TRACE(name);
    const Handle(Geom_Curve) curve = Handle(Geom_Curve)::DownCast(each->Transformed(place));
    const Carrier carrier(curve, limits.low[0], limits.high[0]);
    ASSERT_EQ(carrier.Curve().GetType(), GeomAbs_BSplineCurve);
    const GeomAdaptor_Curve adaptor(curve, limits.low[0], limits.high[0]);
    const auto sameValueAt = [&](double u) {
      return SameBits(carrier.Value({u, 0.0}), adaptor.Value(u).XYZ());
    };
    const auto sameJetAt = [&](double u) {
      const search::Jet jet = carrier.Derive({u, 0.0});
      gp_Pnt point;
      gp_Vec du, duu;
      adaptor.D2(u, point, du, duu);
      return SameBits(jet.point, point.XYZ()) && SameBits(jet.first[0], du.XYZ()) &&
             SameBits(jet.second[0][0], duu.XYZ());
    };
    int strays = 0;
    double before = along.back();
    for (const double u : along) {
      const bool same = sameValueAt(u) && sameJetAt(u) && sameValueAt(before) && sameJetAt(u) &&
                        sameValueAt(before);
      if (!same && ++strays <= 3) ADD_FAILURE() << "at " << u;
      before = u;
    }
    EXPECT_EQ(strays, 0);
  }
}

// The bodies of a part, as they are read.
std::vector<TopoDS_Shape> ReadPart(const std::string& file) {
  std::vector<TopoDS_Shape> bodies;
  if (file.ends_with(".step")) {
    for (const ZORStepDefinition& definition :
         ReadStepFile(file, {.meshBodies = false}).definitions)
      for (const ZORStepBody& body : definition.bodies)
        bodies.push_back(kernel::ShapeOf(*shapes::FromBytes(body.shape)));
    return bodies;
  }
  TopoDS_Shape part;
  if (BRepTools::Read(part, file.c_str(), BRep_Builder())) bodies.push_back(part);
  return bodies;
}

// Each face of a part as read, turned over, and placed twice over, as in a product of products.
std::vector<TopoDS_Face> FacesOf(const TopoDS_Shape& part) {
  gp_Trsf turn;
  turn.SetRotation(gp_Ax1(gp_Pnt(3, -2, 7), gp_Dir(0.2, 0.7, -0.4)), 0.9);
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(250, -40, 1e4));
  std::vector<TopoDS_Face> faces;
  for (const TopoDS_Shape& placed : {part, part.Moved(turn).Moved(shift)}) {
    for (TopExp_Explorer face(placed, TopAbs_FACE); face.More(); face.Next()) {
      faces.push_back(TopoDS::Face(face.Current()));
      faces.push_back(TopoDS::Face(face.Current().Reversed()));
    }
  }
  return faces;
}

// The range of a face's parameters decides its facets and so where each descent starts: it must
// be the kernel's to the last bit, whether the curves of parameters are stored, or are the shadows
// of lines and circles on a plane, and wherever the face and its wires and edges are placed.
TEST(Carrier, TakesTheRangeOfAFacesParametersToTheLastBit) {
  const std::string kModels = "/usr/share/opencascade/data/";
  for (const char* model :
       {"occ/Pump_Nut.brep", "occ/Pump_TopCover.brep", "occ/bottle.brep", "occ/CrankArm.brep",
        "occ/Ball.brep", "occ/MODERN_Table_1.brep", "occ/Motor-c.brep", "occ/Bottom.brep",
        "occ/mal_vis.brep", "occ/wedge_ok.brep", "step/screw.step", "step/linkrods.step"}) {
    SCOPED_TRACE(model);
    const std::vector<TopoDS_Shape> bodies = ReadPart(kModels + model);
    ASSERT_FALSE(bodies.empty());
    std::vector<TopoDS_Face> faces;
    for (const TopoDS_Shape& body : bodies)
      std::ranges::copy(FacesOf(body), std::back_inserter(faces));
    int strays = 0;
    for (const TopoDS_Face& face : faces) {
      search::ParamBox kernel;
      BRepTools::UVBounds(face, kernel.low[0], kernel.high[0], kernel.low[1], kernel.high[1]);
      const search::ParamBox ours = Carrier::Of(face).Limits();
      for (int direction = 0; direction < 2; ++direction) {
        const bool same = std::bit_cast<std::uint64_t>(ours.low[direction]) ==
                              std::bit_cast<std::uint64_t>(kernel.low[direction]) &&
                          std::bit_cast<std::uint64_t>(ours.high[direction]) ==
                              std::bit_cast<std::uint64_t>(kernel.high[direction]);
        if (!same && ++strays <= 3)
          ADD_FAILURE() << "direction " << direction << ": " << ours.low[direction] << " to "
                        << ours.high[direction] << " against " << kernel.low[direction] << " to "
                        << kernel.high[direction];
      }
    }
    EXPECT_EQ(strays, 0);
  }
}

}  // namespace
