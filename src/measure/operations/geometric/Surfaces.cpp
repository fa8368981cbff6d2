/*
 * Finds the surface behind an element and reads its type, plane, radius, axis, centre and border
 * length from it. The getters of plane, radius and centre try the element itself and then the
 * surface shared by all faces of its result body; type and plane can also come from a single face.
 * The plane is returned placed, but axis and centre stay in the element's own coordinates, so a
 * caller has to apply the position to those.
 */
#include <cmath>
#include <optional>

#include "GeometricElement.h"
#include "Recognition.h"
#include "ZORIBRepAccess.h"
#include "ZORMathLine.h"
#include "ZORMeasureOperations_GeomObjects.h"
#include "ZORSystem.h"

namespace {

using enum ZORSiMeasureSurfaceType;

struct SurfaceAxis {
  ZORMathPoint origin;
  // Half as long as the surface.
  ZORMathVector direction;
};

template <class Surface>
SurfaceAxis AxisOf(const Surface& surface) {
  const ZORMathAxis axis = surface.GetAxis();
  // The absolute value keeps the direction along the third axis: lengths of 40 and -40 both scale
  // it by 20. A length of 0 gives a zero vector.
  return {axis.origin, axis.third * (std::abs(surface.GetAxialLength()) / 2)};
}

std::optional<SurfaceAxis> SurfaceAxisOf(ZORBaseUnknown& object) {
  if (const auto* cylinder = object.As<ZORCylinder>()) return AxisOf(*cylinder);
  if (const auto* cone = object.As<ZORCone>()) return AxisOf(*cone);
  return std::nullopt;
}

// Whether the two axes are one line, to the modeler's resolution.
bool OnOneAxis(const ZORMathAxis& first, const ZORMathAxis& other) {
  if (!first.third.IsParallel(other.third)) return false;
  // Only the distance across the line counts. Origins (0,0,0) and (0,0,50) on parallel z axes
  // pass, as when one cylinder is split along its length.
  return ZORMathLine(first.origin, first.third).DistanceTo(other.origin) <= kModelResolution;
}

// Two surfaces of one type. The values must be equal to the last digit, but the axis and apex of a
// cylinder or a cone need only agree to the resolution. Faces on different axes are not one
// surface, whose axis or radius would then be that of the first face alone.
bool Agree(ZORSurface& first, ZORSurface& other) {
  // The casts of `other` are not tested for null, so both surfaces must be of one type; the caller
  // compares the types first.
  if (const auto* plane = first.As<ZORPlane>()) {
    const ZORMathPlane reference = plane->GetPlane();
    const ZORMathPlane candidate = other.As<ZORPlane>()->GetPlane();
    // Parallel normals alone would also join two planes 10 apart.
    return reference.GetNormal().IsParallel(candidate.GetNormal()) &&
           reference.SignedDistanceTo(candidate.GetOrigin()) == 0.0;
  }
  if (const auto* cylinder = first.As<ZORCylinder>()) {
    const ZORCylinder& candidate = *other.As<ZORCylinder>();
    return OnOneAxis(cylinder->GetAxis(), candidate.GetAxis()) &&
           cylinder->GetRadius() == candidate.GetRadius();
  }
  if (const auto* sphere = first.As<ZORSphere>()) {
    const ZORSphere& candidate = *other.As<ZORSphere>();
    return sphere->GetAxis().origin == candidate.GetAxis().origin &&
           sphere->GetRadius() == candidate.GetRadius();
  }
  if (const auto* cone = first.As<ZORCone>()) {
    const ZORCone& candidate = *other.As<ZORCone>();
    // Without the apex, two equal cones shifted along one axis would count as the same surface.
    return OnOneAxis(cone->GetAxis(), candidate.GetAxis()) &&
           cone->GetApex().DistanceTo(candidate.GetApex()) <= kModelResolution &&
           cone->GetHalfAngle() == candidate.GetHalfAngle();
  }
  // A type without a branch above agrees by its type alone.
  return true;
}

RecognizedSurface SurfaceOf(const ZORFace& face, const GeometricElement& element) {
  const auto recognize = [&] {
    return RecognizeSurfaceType(face.GetSurface(), element.geometryTypeStatus);
  };
  // A failed attempt gives `Other` with a null surface, the same as a face that nothing
  // recognises.
  return Attempt(recognize).value_or(RecognizedSurface());
}

// The surface of the first face of the result, when all its faces agree with it.
RecognizedSurface CommonShellSurfaceType(const GeometricElement& element) {
  const ZORBody_var body = element.ResultBody();
  // A solid is turned away here although it has faces, and so is a wire.
  if (!body || body->GetDimension() != ZORCell::kFace) return {};
  RecognizedSurface common;
  for (const ZORFace_var face : body->GetAllCells(ZORCell::kFace)) {
    const RecognizedSurface own = SurfaceOf(*face, element);
    // One unrecognised face is enough to give up. This also keeps the null surface of a failed
    // attempt away from `Agree`, which dereferences both.
    if (own.type == Other) return {};
    // A null surface marks the first face, which becomes the reference for the rest.
    if (!common.surface) {
      common = own;
    } else if (own.type != common.type || !Agree(*common.surface, *own.surface)) {
      return {};
    }
  }
  return common;
}

// The surface of an element that is one face, or refers to exactly one.
RecognizedSurface SingleFaceSurface(const GeometricElement& element) {
  if (const auto* face = element.As<ZORFace>()) return SurfaceOf(*face, element);
  const auto faces = Attempt([&] { return element.Referenced<ZORFace>(); });
  // With two references or more there is no telling which face is meant, so the answer is `Other`
  // and null.
  return faces && faces->size() == 1 ? SurfaceOf(*faces->front(), element) : RecognizedSurface();
}

// The element itself or the common surface of its faces, when that is a `Surface`.
template <class Surface>
ZORVar<Surface> OwnOrCommon(const GeometricElement& element) {
  auto* own = element.As<Surface>();
  return own != nullptr ? ZORVar<Surface>(own)
                        : ZORVar<Surface>(CommonShellSurfaceType(element).surface);
}

template <class Surface>
HRESULT GetRadiusOf(const GeometricElement& element, double& radius) {
  const ZORVar<Surface> surface = OwnOrCommon<Surface>(element);
  // On failure the caller's value stays as it was.
  if (surface) radius = surface->GetRadius();
  return ResultOf(surface != nullptr);
}

ZORBody_var BodyForPerimeter(const GeometricElement& element) {
  if (ZORBody_var body = element.OwnOrResultBody()) return body;
  // The answer of a BRep reference is final; the plain surface is tried only for an element that
  // is no such reference.
  if (auto* reference = element.As<ZORIBRepAccess>()) return reference->CreateBody();
  return element.BodyOfPlainSurface();
}

}  // namespace

ZORSiMeasureSurfaceType ZORMeasureOperations_GeomObjects::GetSurfaceType() {
  // Asked before the stored type, which settles the matter for an element that is itself a
  // surface.
  if (As<ZORTabulatedCylinder>() && ZORGetEnv("KEL_MEASURE_TABULATEDCYLINDER_RECOGNITION")) {
    return Cylinder;
  }
  if (const auto* surface = As<ZORSurface>()) return ExactSurfaceType(*surface);
  const ZORSiMeasureSurfaceType common = CommonShellSurfaceType(Element()).type;
  return common != Other ? common : SingleFaceSurface(Element()).type;
}

HRESULT ZORMeasureOperations_GeomObjects::GetPlane(ZORMathPlane& plane) {
  ZORPlane_var found = OwnOrCommon<ZORPlane>(Element());
  // Reached when the faces have no common plane; a single face that is not planar leaves `found`
  // null.
  if (!found) found = SingleFaceSurface(Element()).surface;
  plane = found ? GetPosition() * found->GetPlane() : ZORMathPlane();
  return ResultOf(found != nullptr);
}

HRESULT ZORMeasureOperations_GeomObjects::GetCylinderRadius(double& radius) {
  return GetRadiusOf<ZORCylinder>(Element(), radius);
}

HRESULT ZORMeasureOperations_GeomObjects::GetSphereRadius(double& radius) {
  return GetRadiusOf<ZORSphere>(Element(), radius);
}

HRESULT ZORMeasureOperations_GeomObjects::GetSurfaceAxis(ZORMathPoint& origin,
                                                         ZORMathVector& direction) {
  std::optional<SurfaceAxis> axis = SurfaceAxisOf(*GetImpl());
  if (!axis) {
    // Only a common cylinder is taken here. A cone gets its axis above, when the element is itself
    // the conical surface.
    const ZORCylinder_var common = CommonShellSurfaceType(Element()).surface;
    if (!common) return E_FAIL;
    axis = AxisOf(*common);
  }
  origin = axis->origin;
  direction = axis->direction;
  return S_OK;
}

HRESULT ZORMeasureOperations_GeomObjects::GetSurfaceCenterPoint(ZORMathPoint& centre) {
  const auto surface = OwnOrCommon<ZORElementarySurface>(Element());
  // Other elementary surfaces have an axis origin as well, so the type has to be tested. For a
  // cylinder the centre is just that origin.
  if (!surface || !(surface->As<ZORCylinder>() || surface->As<ZORSphere>())) return E_FAIL;
  centre = surface->GetAxis().origin;
  return S_OK;
}

HRESULT ZORMeasureOperations_GeomObjects::GetSurfacePerimeter(double& perimeter) {
  const auto measure = [&]() -> std::optional<double> {
    const ZORBody_var body = IsASurface() ? BodyForPerimeter(Element()) : nullptr;
    return body ? body->GetBorderLength() : std::nullopt;
  };
  // Flattens two levels: the outer optional is empty when the attempt failed, the inner one when
  // there is no surface, body or border length. Each case ends in 0 and a failure code.
  const std::optional<double> length = Attempt(measure).value_or(std::nullopt);
  perimeter = length.value_or(0.0);
  return ResultOf(length.has_value());
}
