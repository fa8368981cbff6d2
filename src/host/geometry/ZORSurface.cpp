/*
 * Wraps kernel surfaces in the class that fits their stored kind, evaluates points and normals on
 * them, and reads back their axes, radii and angles. MakeSurface chooses the class from the kernel
 * type, and the getters rely on that choice when they cast the stored surface.
 */
#include "ZORSurface.h"

#include <GeomAdaptor_Surface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <cmath>

#include "Kernel.h"

namespace {

// A parameter that moves its point less than this has collapsed there.
constexpr double kCollapsedSpeed = 1e-10;

// The reference cast throws std::bad_cast if the stored surface is of another kind, so a class
// must only be paired with the kernel type that NewSurface matches to it.
template <class Stored>
const Stored& StoredAs(const ZORSurface& surface) {
  return dynamic_cast<const Stored&>(*surface.GetKernel()->surface);
}

ZORSurface_var NewSurface(GeomAbs_SurfaceType stored, const ZORSurface::Kernel& kernel,
                          const ZORSurLimits& limits) {
  switch (stored) {
    case GeomAbs_Plane:
      return MakeRef<ZORPlane>(ZORGeometricType::Plane, kernel, limits);
    case GeomAbs_Cylinder:
      return MakeRef<ZORCylinder>(ZORGeometricType::Cylinder, kernel, limits);
    case GeomAbs_Cone:
      return MakeRef<ZORCone>(ZORGeometricType::Cone, kernel, limits);
    case GeomAbs_Sphere:
      return MakeRef<ZORSphere>(ZORGeometricType::Sphere, kernel, limits);
    case GeomAbs_Torus:
      // A torus has an axis to report but goes by the general Surface type, so IsATypeOf cannot
      // tell it from a free-form surface.
      return MakeRef<ZORElementarySurface>(ZORGeometricType::Surface, kernel, limits);
    case GeomAbs_SurfaceOfExtrusion:
      return MakeRef<ZORTabulatedCylinder>(ZORGeometricType::TabulatedCylinder, kernel, limits);
    default:
      return MakeRef<ZORSurface>(ZORGeometricType::Surface, kernel, limits);
  }
}

}  // namespace

ZORSurface_var kernel::MakeSurface(const Handle(Geom_Surface) & surface,
                                   const ZORSurLimits& limits) {
  // The adaptor looks through a trimmed surface to the one underneath.
  const GeomAdaptor_Surface stored(surface);
  // Type and surface both come from the adaptor, so they agree. Storing the trimmed surface itself
  // would make the casts in StoredAs fail.
  return NewSurface(stored.GetType(), std::make_shared<const ZORKernelSurface>(stored.Surface()),
                    limits);
}

ZORSurface::ZORSurface(ZORGeometricType type, Kernel kernel, const ZORSurLimits& limits)
    : ZORGeometry(type), kernel_(std::move(kernel)), limits_(limits) {}

// The copy shares the kernel surface and gets its own wrapper and limits.
ZORGeometry_var ZORSurface::Copy() const { return kernel::MakeSurface(kernel_->surface, limits_); }

ZORMathPoint ZORSurface::EvalPoint(const ZORSurParam& at) const {
  return kernel::Call("evaluate a surface",
                      [&] { return kernel::ToPoint(kernel_->surface->Value(at.u, at.v)); });
}

// Returns the unit vector along du cross dv, or a zero vector where there is no normal, as at the
// apex of a cone, where du vanishes. Callers must be ready for the zero vector.
ZORMathVector ZORSurface::EvalNormal(const ZORSurParam& at) const {
  gp_Pnt point;
  gp_Vec du;
  gp_Vec dv;
  kernel::Call("evaluate a surface", [&] { kernel_->surface->D1(at.u, at.v, point, du, dv); });
  if (IsATypeOf(ZORGeometricType::Sphere)) {
    // The parameters collapse at the poles, where the sphere has a normal all the same.
    const gp_Ax3& frame = StoredAs<Geom_SphericalSurface>(*this).Position();
    const ZORMathVector outwards = kernel::ToVector({frame.Location(), point}).Normalized();
    // In a left-handed frame du cross dv points to the centre, so the outward direction is
    // reversed to agree with the general case below.
    return frame.Direct() ? outwards : -outwards;
  }
  const ZORMathVector normal = kernel::ToVector(du.Crossed(dv));
  // Each derivative is tested by itself, since rounding can leave a tiny cross product that would
  // normalize to an arbitrary direction. The zero test then catches derivatives that are parallel.
  const bool collapsed = du.Magnitude() < kCollapsedSpeed || dv.Magnitude() < kCollapsedSpeed;
  return collapsed || normal.IsZero() ? ZORMathVector() : normal.Normalized();
}

ZORMathAxis ZORElementarySurface::GetAxis() const {
  const gp_Ax3& frame = StoredAs<Geom_ElementarySurface>(*this).Position();
  return {kernel::ToPoint(frame.Location()), kernel::ToVector(frame.XDirection()),
          kernel::ToVector(frame.YDirection()), kernel::ToVector(frame.Direction())};
}

ZORMathPlane ZORPlane::GetPlane() const {
  return kernel::ToPlane(StoredAs<Geom_ElementarySurface>(*this).Position());
}

double ZORCylinder::GetRadius() const { return StoredAs<Geom_CylindricalSurface>(*this).Radius(); }

double ZORCone::GetHalfAngle() const { return StoredAs<Geom_ConicalSurface>(*this).SemiAngle(); }

ZORMathPoint ZORCone::GetApex() const {
  return kernel::ToPoint(StoredAs<Geom_ConicalSurface>(*this).Apex());
}

double ZORCone::GetAxialLength() const {
  // On a kernel cone v runs along the slanted side, and the cosine projects it onto the axis: a v
  // range of 10 at a half angle of 60 degrees gives 5.
  return (GetLimits().high.v - GetLimits().low.v) * std::cos(GetHalfAngle());
}

double ZORSphere::GetRadius() const { return StoredAs<Geom_SphericalSurface>(*this).Radius(); }
