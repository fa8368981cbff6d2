/*
 * Computes area, volume, centre and inertia by collecting the faces or solids of a shape and
 * integrating over them with the kernel. The volume function falls back to the area function where
 * there is no solid.
 */
#include "ZORMassProperties.h"

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <cmath>

#include "Kernel.h"

namespace {

// Without a tolerance the kernel is off by about a percent on splines.
constexpr double kRelativeTolerance = 1e-9;

// The map holds a shared cell once, so a wall between two solids adds its area once: two unit
// cubes joined at a face have a skin of 11, not 12.
TopoDS_Shape CellsOf(const TopoDS_Shape& shape, int dimension) {
  const TopTools_IndexedMapOfShape cells = kernel::MapCells(shape, dimension);
  return kernel::Assemble({cells.cbegin(), cells.cend()});
}

GProp_GProps SkinOf(const TopoDS_Shape& shape) {
  GProp_GProps skin;
  BRepGProp::SurfaceProperties(CellsOf(shape, ZORCell::kFace), skin, kRelativeTolerance);
  return skin;
}

// The inertia is taken about the centre of mass. Multiplying by the sign of the mass turns the
// inertia of an inside-out solid positive; the centre needs no such step, being a quotient in
// which the sign cancels.
ZORMassProperties Distribution(const GProp_GProps& mass) {
  const gp_Mat matrix = mass.MatrixOfInertia();
  ZORMassProperties properties;
  properties.centre = kernel::ToPoint(mass.CentreOfMass());
  if (!std::isfinite(mass.Mass()) || !properties.centre.IsFinite()) {
    throw ZORError("cannot compute the mass properties of a damaged shape");
  }
  // A solid that is stored inside out has a negative mass.
  properties.inertia =
      ZORMath3x3Matrix::FromRows(kernel::ToVector(matrix.Row(1)), kernel::ToVector(matrix.Row(2)),
                                 kernel::ToVector(matrix.Row(3))) *
      std::copysign(1.0, mass.Mass());
  return properties;
}

}  // namespace

ZORMassProperties ZORDynCreateMassProperties2D(const ZORTopology& topology) {
  return kernel::Call("compute an area", [&] {
    const GProp_GProps skin = SkinOf(kernel::ShapeOf(topology));
    // This must come before Distribution, since a centre of mass means nothing without mass.
    if (skin.Mass() == 0.0) throw ZORError("cannot compute an area without a face");
    ZORMassProperties properties = Distribution(skin);
    properties.wetArea = std::abs(skin.Mass());
    return properties;
  });
}

ZORMassProperties ZORDynCreateMassProperties3D(const ZORTopology& topology) {
  return kernel::Call("compute a volume", [&] {
    const TopoDS_Shape solids = CellsOf(kernel::ShapeOf(topology), ZORCell::kVolume);
    if (solids.NbChildren() == 0) return ZORDynCreateMassProperties2D(topology);
    GProp_GProps matter;
    BRepGProp::VolumeProperties(solids, matter, kRelativeTolerance);
    ZORMassProperties properties = Distribution(matter);
    properties.volume = std::abs(matter.Mass());
    // Takes the skin of the solids alone, so loose faces beside them do not count.
    properties.wetArea = std::abs(SkinOf(solids).Mass());
    return properties;
  });
}
