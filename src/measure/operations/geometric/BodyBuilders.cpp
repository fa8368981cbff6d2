/*
 * Turns points, curves, surfaces and single cells into bodies, with the building step run inside
 * BodyOrNull so that callers test for null instead of catching errors.
 */
#include "BodyBuilders.h"

#include "ZORCanonical.h"
#include "ZORError.h"
#include "ZORTopOperators.h"

namespace {

template <class Build>
ZORBody_var BodyOrNull(Build build) {
  return Attempt(build).value_or(nullptr);
}

}  // namespace

ZORBody_var BuildPointBody(ZORGeoFactory& factory, const ZORMathPoint& point) {
  return BodyOrNull([&] { return ZORCreateTopVertex(factory, point); });
}

ZORBody_var BuildCurveWireBody(ZORGeoFactory& factory, const ZORCurve& curve, ZORExtend extent) {
  return BodyOrNull([&] {
    if (extent != ZORExtend::Infinite) return ZORCreateTopWire(factory, curve, curve.GetLimits());
    const ZORCurve_var canonical = ZORCreateCurveToCanonic(curve, factory.GetResolution());
    // A curve without a canonical form is still widened, to the maximal limits of its own.
    const ZORCurve& whole = canonical ? *canonical : curve;
    return ZORCreateTopWire(factory, whole, whole.GetMaxLimits());
  });
}

ZORBody_var BuildSurfaceFaceBody(ZORGeoFactory& factory, const ZORSurface& surface,
                                 ZORExtend extent) {
  const bool isInfinite = extent == ZORExtend::Infinite;
  // The maximal limits used below are those of a plane, so other surfaces are turned away before
  // anything is built.
  if (isInfinite && !surface.IsATypeOf(ZORGeometricType::Plane)) return nullptr;
  const ZORSurLimits& limits = isInfinite ? ZORPlane::kMaxLimits : surface.GetLimits();
  return BodyOrNull([&] { return ZORCreateTopSkin(factory, surface, limits); });
}

ZORBody_var WrapCellInBody(ZORGeoFactory& factory, const ZORCell_var& cell) {
  // FromCells is not given the factory, so the body is handed to it here to be held.
  return BodyOrNull([&] { return factory.Hold(ZORBody::FromCells({cell})); });
}
