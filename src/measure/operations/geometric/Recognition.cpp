/*
 * Names the plain shape of a curve or a surface, either from the type it is stored as or from the
 * canonical form that the modeler can derive from it. `RecognitionOrder` decides which of the two
 * is asked first. Surfaces are returned together with the surface that the type was read from, so
 * that callers can go on with the canonical one.
 */
#include "Recognition.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "ZORCanonical.h"
#include "ZORError.h"
#include "ZORExtISiMeasureOperations.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureSettings.h"

namespace {

using Type = ZORGeometricType;
using EdgeType = ZORSiMeasureEdgeType;
using SurfaceType = ZORSiMeasureSurfaceType;

constexpr int kNotSet = ZORExtISiMeasureOperations::kStatusNotSet;
constexpr int kCanonicalFormFirst = 0;
constexpr int kStoredTypeFirst = 1;

constexpr auto kPlainCurves = std::to_array<std::pair<Type, EdgeType>>({
    {Type::Line, EdgeType::Line},
    {Type::Circle, EdgeType::Arc},
    {Type::Ellipse, EdgeType::Ellipse},
    {Type::Parabola, EdgeType::Parabola},
    {Type::Hyperbola, EdgeType::Hyperbola},
});

// When the stored type comes first, a curve of one of these types is a `Curve` at once and no
// canonical form is tried.
constexpr std::array kFreeCurves{Type::SampledEdgeCurve,
                                 Type::NurbsCurve,
                                 Type::IntersectionEdgeCurve,
                                 Type::MergedEdgeCurve,
                                 Type::DerivedCurve,
                                 Type::PCurve,
                                 Type::PCircle,
                                 Type::PLine,
                                 Type::PSpline,
                                 Type::PNurbs,
                                 Type::SplineCurve,
                                 Type::EdgeCurve,
                                 Type::Helix};

constexpr auto kPlainSurfaces = std::to_array<std::pair<Type, SurfaceType>>({
    {Type::Plane, SurfaceType::Plane},
    {Type::Cylinder, SurfaceType::Cylinder},
    {Type::Cone, SurfaceType::Cone},
    {Type::Sphere, SurfaceType::Sphere},
});

int RecognitionOrder(int geometryTypeStatus) {
  // While the option is not available, even a status given with the request is ignored. Otherwise
  // the request wins over the setting, which is read only when the request leaves the order open.
  if (!ZORKelPathUtilsIn::MeasureWithGeomtryTypeOptionAvailable()) return kNotSet;
  if (geometryTypeStatus != kNotSet) return geometryTypeStatus;
  return ReadMeasureSetting("MeasureOnGeometryType", kNotSet);
}

std::optional<EdgeType> PlainCurveType(const ZORCurve& curve) {
  for (const auto& [stored, type] : kPlainCurves) {
    if (curve.IsATypeOf(stored)) return type;
  }
  return std::nullopt;
}

std::optional<EdgeType> ClassifyCurveByTypeId(const ZORCurve& curve) {
  const auto isOfType = [&](Type type) { return curve.IsATypeOf(type); };
  // Free types are tested before plain ones, so a curve that answers to both is a `Curve`. One
  // that answers to neither gives no value and goes on to its canonical form.
  return std::ranges::any_of(kFreeCurves, isOfType) ? EdgeType::Curve : PlainCurveType(curve);
}

RecognizedSurface CanonicalSurfaceType(const ZORSurface_var& surface) {
  const ZORSurface_var canonical =
      Attempt([&] { return ZORCreateSurfaceToCanonic(*surface); }).value_or(nullptr);
  // A failed conversion and one without result both come back with the surface that was passed in,
  // so the caller has one in either case.
  if (!canonical) return {SurfaceType::Other, surface};
  return {ExactSurfaceType(*canonical), canonical};
}

}  // namespace

EdgeType RecognizeCurveEdgeType(const ZORCurve* curve, int geometryTypeStatus) {
  if (curve == nullptr) return EdgeType::Curve;
  // A plain curve is its own canonical form, so the order matters for free curves only.
  const bool storedTypeFirst = RecognitionOrder(geometryTypeStatus) == kStoredTypeFirst;
  // Take a spline in the shape of a circle: with the stored type first it is found among the free
  // curves and is a `Curve`. In any other order it has no plain type yet, and its canonical form
  // can make it an `Arc`.
  std::optional<EdgeType> type =
      storedTypeFirst ? ClassifyCurveByTypeId(*curve) : PlainCurveType(*curve);
  if (type) return *type;
  const ZORCurve_var canonical =
      Attempt([&] { return ZORCreateCurveToCanonic(*curve); }).value_or(nullptr);
  if (canonical) type = PlainCurveType(*canonical);
  // Reached with no type when the conversion failed or gave a form that is not plain either.
  return type.value_or(EdgeType::Curve);
}

SurfaceType ExactSurfaceType(const ZORSurface& surface) {
  for (const auto& [stored, type] : kPlainSurfaces) {
    if (surface.IsATypeOf(stored)) return type;
  }
  return SurfaceType::Other;
}

RecognizedSurface RecognizeSurfaceType(const ZORSurface_var& surface, int geometryTypeStatus) {
  const RecognizedSurface stored{ExactSurfaceType(*surface), surface};
  switch (RecognitionOrder(geometryTypeStatus)) {
    // An order that is not set means the stored type first for surfaces, while for curves it leads
    // to the canonical form.
    case kNotSet:
    case kStoredTypeFirst:
      return stored.type != SurfaceType::Other ? stored : CanonicalSurfaceType(surface);
    case kCanonicalFormFirst: {
      const RecognizedSurface canonical = CanonicalSurfaceType(surface);
      // The stored type is the fallback when the canonical form fails or is not plain.
      return canonical.type != SurfaceType::Other ? canonical : stored;
    }
    default:
      // An unknown order gives `Other` even for a stored plane, whereas curves treat it like any
      // order that does not put the stored type first.
      return {SurfaceType::Other, surface};
  }
}
