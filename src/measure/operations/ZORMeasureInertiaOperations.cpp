/*
 * Answers area, volume, centre and matrix questions about an element from a placed inertia, either
 * of its surface or of its volume. The getters that return a value unwrap that inertia with
 * `ValueOrThrow`, while the HRESULT forms hand it, present or not, to `InertiaOutputs`. The second
 * half serves elements made of bodies: `BodiesOf` supplies the bodies, which are then copied or
 * passed to a distance measure. No result is stored here between calls.
 */
#include "ZORMeasureInertiaOperations.h"

#include "BodyDistance.h"
#include "BodyTools.h"
#include "InertiaOutputs.h"

// The highest dimension decides, so a solid is no surface although faces bound it.
int ZORMeasureInertiaOperations::IsASurface() {
  return HasHighestDimension(Subject(), ZORCell::kFace);
}

int ZORMeasureInertiaOperations::IsAVolume() {
  return HasHighestDimension(Subject(), ZORCell::kVolume);
}

// Nothing is kept, so asking for area, centre and matrix one by one runs `PlacedInertia` three
// times, while `GetSurfaceInertia` runs it once.
std::optional<ZORMeasureInertia> ZORMeasureInertiaOperations::SurfaceInertia() {
  return PlacedInertia(Subject(), ZORSiMeasureItemType::Surface, GetPosition());
}

std::optional<ZORMeasureInertia> ZORMeasureInertiaOperations::VolumeInertia() {
  return PlacedInertia(Subject(), ZORSiMeasureItemType::Volume, GetPosition());
}

double ZORMeasureInertiaOperations::GetSurfaceArea() { return ValueOrThrow(SurfaceInertia()).area; }

ZORMathPoint ZORMeasureInertiaOperations::GetSurfaceCOfG() {
  return ValueOrThrow(SurfaceInertia()).centre;
}

ZORMath3x3Matrix ZORMeasureInertiaOperations::GetSurfaceInertiaMatrix() {
  return ValueOrThrow(SurfaceInertia()).matrix;
}

HRESULT ZORMeasureInertiaOperations::GetSurfaceInertia(double* area, ZORMathPoint* centre,
                                                       ZORMath3x3Matrix* matrix) {
  // The null fills the slot of the volume, which a surface does not have.
  return InertiaOutputs{area, nullptr, centre, matrix}.Write(SurfaceInertia());
}

HRESULT ZORMeasureInertiaOperations::GetAllSurfaceInertia(double** areas, ZORMathPoint** centres,
                                                          ZORMath3x3Matrix** matrices,
                                                          double** densities,
                                                          ZORUnicodeString** names, int& count) {
  const InertiaArrays arrays{areas, nullptr, centres, matrices, densities, names, count};
  return arrays.Write(Subject(), ZORSiMeasureItemType::Surface, GetGranularityMode(),
                      GetPosition());
}

double ZORMeasureInertiaOperations::GetVolume() { return ValueOrThrow(VolumeInertia()).volume; }

// The wet area is the `area` of the volume inertia, not that of the surface inertia.
double ZORMeasureInertiaOperations::GetVolumeWetArea() {
  return ValueOrThrow(VolumeInertia()).area;
}

ZORMathPoint ZORMeasureInertiaOperations::GetVolumeCOfG() {
  return ValueOrThrow(VolumeInertia()).centre;
}

ZORMath3x3Matrix ZORMeasureInertiaOperations::GetVolumeInertiaMatrix() {
  return ValueOrThrow(VolumeInertia()).matrix;
}

HRESULT ZORMeasureInertiaOperations::GetVolumeInertia(double* wetArea, double* volume,
                                                      ZORMathPoint* centre,
                                                      ZORMath3x3Matrix* matrix) {
  return InertiaOutputs{wetArea, volume, centre, matrix}.Write(VolumeInertia());
}

HRESULT ZORMeasureInertiaOperations::GetAllVolumeInertia(double** wetAreas, double** volumes,
                                                         ZORMathPoint** centres,
                                                         ZORMath3x3Matrix** matrices,
                                                         double** densities,
                                                         ZORUnicodeString** names, int& count) {
  const InertiaArrays arrays{wetAreas, volumes, centres, matrices, densities, names, count};
  return arrays.Write(Subject(), ZORSiMeasureItemType::Volume, GetGranularityMode(), GetPosition());
}

// The extent takes no part: the copy is the same whatever limit the caller asks for.
ZORBody* ZORMeasureBodiesOperations::GetDuplicatedBody(ZORIContainer_var& container,
                                                       ZORGeoFactory* factory,
                                                       ZORMathTransformation& position,
                                                       ZORBaseUnknown* object,
                                                       ZORExtend /*extent*/) {
  return DuplicateAndPlace(container, factory, position, object);
}

// Appends to `bodies` without clearing it. A body that gives no copy is skipped, so with three own
// bodies of which one yields null the list grows by two, and positions in it need not match those
// in `OwnBodies`.
void ZORMeasureBodiesOperations::GetDuplicatedBodiesList(ZORIContainer_var& container,
                                                         ZORGeoFactory* factory,
                                                         ZORMathTransformation& position,
                                                         ZORRawCollPV& bodies, ZORExtend extent) {
  for (const ZORBody_var& body : OwnBodies()) {
    if (ZORBody* copy = GetDuplicatedBody(container, factory, position, body, extent))
      bodies.push_back(copy);
  }
}

// The other side stays optional on purpose: no value means that `call.other` is not of the kind
// this class takes bodies from, which is different from an element of that kind with an empty
// list.
void ZORMeasureBodiesOperations::MeasureDistance(const DistanceCall& call) {
  MeasureBodyDistance(*this, call, {DistanceConfiguration(), OwnBodies(), BodiesOf(call.other)});
}

// Here the two cases fall together, and an element of the wrong kind simply has no bodies.
std::vector<ZORBody_var> ZORMeasureBodiesOperations::OwnBodies() {
  return BodiesOf(this).value_or(std::vector<ZORBody_var>());
}
