#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <bit>
#include <gp_Circ.hxx>
#include <numbers>
#include <random>

#include "Kernel.h"
#include "RandomPlacements.h"
#include "search/Carrier.h"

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

}  // namespace
