/*
 * Turns the moments of a shape's faces into its area, volume, centre and inertia. Both entry
 * points integrate in a frame scaled to the shape's bounding box, add up the moments, and let
 * Distribution move them to the centre of mass and scale them back. The 3D one works on solids,
 * each of which must pass IsWatertight first, and hands a shape without solids to the 2D one.
 */
#include "ZORMassProperties.h"

#include <BRep_Tool.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>

#include "FaceIntegral.h"
#include "Kernel.h"

namespace {

using mass::Moments;

mass::UnitFrame FrameAround(const ZORTopology& topology) {
  const ZORMathBox box = topology.GetBoundingBox();
  // No point of a box is farther from its centre than half the diagonal, so scaled coordinates
  // stay within 0.5.
  return {kernel::ToKernel(box.Centre()).XYZ(), box.Diagonal()};
}

ZORMathVector Three(const Moments& moments, int first) {
  return {moments.values[first], moments.values[first + 1], moments.values[first + 2]};
}

// The centre and the inertia of matter of that dimension, back in millimetres.
ZORMassProperties Distribution(const Moments& moments, const mass::UnitFrame& frame,
                               int dimension) {
  // Written as a negation so that a NaN mass is refused too.
  if (!(moments.Mass() > 0.0)) throw ZORError("cannot compute the mass properties of no matter");
  const ZORMathVector centre = Three(moments, Moments::kFirstOrder) / moments.Mass();
  const auto [xx, yy, zz] = Three(moments, Moments::kSquares);
  const auto [xy, xz, yz] = Three(moments, Moments::kProducts);
  // Moves the second moments from the frame's origin to the centre: with mass 2, centre x = 0.5
  // and xx = 0.8, the spread along x is 0.8 - 0.25 * 2 = 0.3.
  const ZORMath3x3Matrix spread =
      ZORMath3x3Matrix::FromRows({xx, xy, xz}, {xy, yy, yz}, {xz, yz, zz}) -
      ZORMath3x3Matrix::OuterProduct(centre, centre) * moments.Mass();
  const double trace = spread(0, 0) + spread(1, 1) + spread(2, 2);
  // Second moments carry two lengths more than the matter itself, so a surface scales by the
  // unit's 4th power and a solid by its 5th.
  return {.centre = kernel::ToPoint(frame.origin) + centre * frame.unit,
          .inertia = (ZORMath3x3Matrix() * trace - spread) * std::pow(frame.unit, dimension + 2)};
}

// The faces of a closed skin run along each edge as often one way as the other. With a face missing
// or turned over, the integral would depend on where its origin lies.
bool IsWatertight(const TopoDS_Shape& solid) {
  NCollection_IndexedDataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher> balance;
  for (TopExp_Explorer edge(solid, TopAbs_EDGE); edge.More(); edge.Next()) {
    // Such an edge is shrunk to a point and has no partner running the other way, so it would
    // upset the balance.
    if (BRep_Tool::Degenerated(TopoDS::Edge(edge.Current()))) continue;
    // The map's keys ignore orientation, so both runs of an edge share one entry, and Add leaves
    // the count of a known edge as it is. A seam runs both ways within one face and comes to 0.
    balance(balance.Add(edge.Current(), 0)) += mass::SignOf(edge.Current().Orientation());
  }
  return std::all_of(balance.cbegin(), balance.cend(), [](int runs) { return runs == 0; });
}

mass::FaceMoments IntegrateSolid(const TopoDS_Shape& solid, const mass::UnitFrame& frame) {
  if (!IsWatertight(solid))
    throw ZORError("cannot compute the volume of a solid that is not closed");
  mass::FaceMoments sum;
  for (TopExp_Explorer face(solid, TopAbs_FACE); face.More(); face.Next()) {
    sum.Add(mass::IntegrateFace(TopoDS::Face(face.Current()), frame));
  }
  return sum;
}

}  // namespace

ZORMassProperties ZORDynCreateMassProperties2D(const ZORTopology& topology) {
  return kernel::Call("compute an area", [&] {
    const mass::UnitFrame frame = FrameAround(topology);
    const auto faces = kernel::MapCells(kernel::ShapeOf(topology), ZORCell::kFace);
    Moments skin;
    for (int i = 1; i <= faces.Extent(); ++i) {
      // IntegrateFace gives the skin a positive sign whichever way the face is turned, so areas
      // never cancel.
      skin.Add(mass::IntegrateFace(TopoDS::Face(faces(i)), frame).skin, 1.0);
    }
    ZORMassProperties properties = Distribution(skin, frame, ZORCell::kFace);
    properties.wetArea = skin.Mass() * std::pow(frame.unit, 2);
    return properties;
  });
}

ZORMassProperties ZORDynCreateMassProperties3D(const ZORTopology& topology) {
  const auto solids = kernel::MapCells(kernel::ShapeOf(topology), ZORCell::kVolume);
  // Once there is a solid, faces outside the solids are not counted.
  if (solids.IsEmpty()) return ZORDynCreateMassProperties2D(topology);
  return kernel::Call("compute a volume", [&] {
    const mass::UnitFrame frame = FrameAround(topology);
    mass::FaceMoments sum;
    for (int i = 1; i <= solids.Extent(); ++i) {
      const mass::FaceMoments own = IntegrateSolid(solids(i), frame);
      sum.skin.Add(own.skin, 1.0);
      // A solid that is stored inside out has a negative volume.
      sum.solid.Add(own.solid, std::copysign(1.0, own.solid.Mass()));
    }
    ZORMassProperties properties = Distribution(sum.solid, frame, ZORCell::kVolume);
    properties.wetArea = sum.skin.Mass() * std::pow(frame.unit, 2);
    properties.volume = sum.solid.Mass() * std::pow(frame.unit, 3);
    return properties;
  });
}
