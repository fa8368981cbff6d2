/*
 * Computes area, volume, centre of gravity and inertia of an element, once for its surface and
 * once for its volume. `OwnSurfaceMass` and `OwnVolumeMass` choose the geometry and measure it in
 * its own coordinates, and `Placed` moves the result to the element's position. The public methods
 * differ in how they deliver it: single values throw when there is no mass, `Give` passes the
 * values to `InertiaOutputs`, and `OneEntryArrays` makes arrays in metres.
 */
#include <optional>

#include "BodyTools.h"
#include "GeometricElement.h"
#include "InertiaOutputs.h"
#include "ZORMassProperties.h"
#include "ZORMeasureOperations_GeomObjects.h"

namespace {

// These factors apply to the array outputs alone; the other methods return the values unscaled. A
// centre at 1500 becomes 1.5.
constexpr double kMetre = 1e-3;
constexpr double kSquareMetre = 1e-6;
constexpr double kCubicMetre = 1e-9;
// Surface inertia is an area times a squared distance, so the factor is 1e-3 to the fourth power;
// volume inertia takes the fifth.
constexpr double kSurfaceInertiaUnit = 1e-12;
constexpr double kVolumeInertiaUnit = 1e-15;
// Reported with the values, which are for unit density all the same.
constexpr double kSurfaceDensity = 10.0;
constexpr double kVolumeDensity = 1000.0;

using Mass = std::optional<ZORMassProperties>;

// Whether a face or a body gets no area.
bool CheckFace(const ZORTopology& topology) { return topology.IsInfinite(); }

// Infinite faces take no part beside finite ones. Alone they have no mass to give.
Mass MassOfFaces(const std::vector<ZORFace_var>& faces) {
  ZORListPtrZORCell finite;
  for (const ZORFace_var& face : faces) {
    // `CheckFace` is true for an infinite face, so the negation keeps the finite ones.
    if (!CheckFace(*face)) finite.push_back(face);
  }
  if (finite.empty()) return std::nullopt;
  return ZORDynCreateMassProperties3D(*ZORBody::FromCells(finite));
}

// Of a solid, its skin.
Mass OwnSurfaceMass(const GeometricElement& element) {
  // If the referenced cells cannot be read, the list stays empty and the search goes on with the
  // body.
  const std::vector<ZORFace_var> faces =
      Attempt([&] { return element.Referenced<ZORFace>(); }).value_or(std::vector<ZORFace_var>());
  if (!faces.empty()) return MassOfFaces(faces);
  ZORBody_var body = element.OwnOrResultBody();
  // The last resort, for a face or a surface that is neither a body nor a feature with a result.
  if (!body) body = element.BodyOfPlainSurface();
  if (!body) return std::nullopt;
  // One infinite face makes the whole body unmeasurable, so its faces are sorted one by one. A
  // body with five finite faces and an infinite one gets the area of the five.
  if (CheckFace(*body)) {
    return MassOfFaces(GeometricElement::Only<ZORFace>(body->GetAllCells(ZORCell::kFace)));
  }
  return ZORDynCreateMassProperties2D(*body);
}

// Only a solid has a volume.
Mass OwnVolumeMass(const GeometricElement& element) {
  const ZORBody_var body = element.OwnOrResultBody();
  if (!body || body->GetDimension() != ZORCell::kVolume) return std::nullopt;
  return ZORDynCreateMassProperties3D(*body);
}

Mass Placed(Mass (*measure)(const GeometricElement&), const GeometricElement& element) {
  // `Attempt` wraps an optional in another one; `value_or` flattens them, so a failed measurement
  // and an element without mass look the same to callers.
  Mass mass = Attempt([&] { return measure(element); }).value_or(std::nullopt);
  if (mass) {
    // Centre and inertia depend on where the element lies and are moved; area and volume pass
    // through unchanged.
    mass->centre = element.position * mass->centre;
    mass->inertia = PlaceInertia(element.position, mass->inertia);
  }
  return mass;
}

Mass SurfaceMass(const GeometricElement& element) { return Placed(OwnSurfaceMass, element); }
Mass VolumeMass(const GeometricElement& element) { return Placed(OwnVolumeMass, element); }

HRESULT Give(const InertiaOutputs& outputs, const Mass& mass) {
  if (!mass) return outputs.Write(std::nullopt);
  return outputs.Write(ZORMeasureInertia{mass->wetArea, mass->volume, mass->centre, mass->inertia});
}

template <class T>
void GiveArray(T** output, const T& value) {
  // A null output is not wanted and is skipped. Otherwise the caller owns the array and must free
  // it with `delete[]`.
  if (output != nullptr) *output = new T[1]{value};
}

// The outputs that the surface and the volume arrays have in common. A failure gives zeros.
struct OneEntryArrays {
  double** areas;
  ZORMathPoint** centres;
  ZORMath3x3Matrix** matrices;
  double** densities;
  ZORUnicodeString** names;
  int& count;

  HRESULT Fill(const Mass& mass, double inertiaUnit, double density) const {
    const ZORMassProperties values = mass.value_or(ZORMassProperties());
    // The count is 1 even without a mass, since the arrays are made in that case too; the caller
    // has to free them whatever the return value says.
    count = 1;
    GiveArray(areas, values.wetArea * kSquareMetre);
    GiveArray(centres, ZORMathPoint(values.centre.AsVector() * kMetre));
    GiveArray(matrices, values.inertia * inertiaUnit);
    GiveArray(densities, density);
    GiveArray(names, ZORUnicodeString());
    return ResultOf(mass.has_value());
  }
};

}  // namespace

double ZORMeasureOperations_GeomObjects::GetSurfaceArea() {
  // Nothing is kept between calls: asking for area, centre and inertia one by one measures three
  // times, while `GetSurfaceInertia` measures once.
  return ValueOrThrow(SurfaceMass(Element())).wetArea;
}

ZORMathPoint ZORMeasureOperations_GeomObjects::GetSurfaceCOfG() {
  return ValueOrThrow(SurfaceMass(Element())).centre;
}

ZORMath3x3Matrix ZORMeasureOperations_GeomObjects::GetSurfaceInertiaMatrix() {
  return ValueOrThrow(SurfaceMass(Element())).inertia;
}

HRESULT ZORMeasureOperations_GeomObjects::GetSurfaceInertia(double* area, ZORMathPoint* centre,
                                                            ZORMath3x3Matrix* matrix) {
  // A surface has no volume to report, hence the null output.
  return Give({area, nullptr, centre, matrix}, SurfaceMass(Element()));
}

HRESULT ZORMeasureOperations_GeomObjects::GetAllSurfaceInertia(
    double** areas, ZORMathPoint** centres, ZORMath3x3Matrix** matrices, double** densities,
    ZORUnicodeString** names, int& count) {
  const OneEntryArrays arrays{areas, centres, matrices, densities, names, count};
  return arrays.Fill(SurfaceMass(Element()), kSurfaceInertiaUnit, kSurfaceDensity);
}

double ZORMeasureOperations_GeomObjects::GetVolume() {
  return ValueOrThrow(VolumeMass(Element())).volume;
}

// Unlike `GetSurfaceArea`, this throws for faces and surfaces, because the area comes from the
// measurement of a solid.
double ZORMeasureOperations_GeomObjects::GetVolumeWetArea() {
  return ValueOrThrow(VolumeMass(Element())).wetArea;
}

ZORMathPoint ZORMeasureOperations_GeomObjects::GetVolumeCOfG() {
  return ValueOrThrow(VolumeMass(Element())).centre;
}

ZORMath3x3Matrix ZORMeasureOperations_GeomObjects::GetVolumeInertiaMatrix() {
  return ValueOrThrow(VolumeMass(Element())).inertia;
}

HRESULT ZORMeasureOperations_GeomObjects::GetVolumeInertia(double* wetArea, double* volume,
                                                           ZORMathPoint* centre,
                                                           ZORMath3x3Matrix* matrix) {
  return Give({wetArea, volume, centre, matrix}, VolumeMass(Element()));
}

HRESULT ZORMeasureOperations_GeomObjects::GetAllVolumeInertia(
    double** wetAreas, double** volumes, ZORMathPoint** centres, ZORMath3x3Matrix** matrices,
    double** densities, ZORUnicodeString** names, int& count) {
  // Kept in a variable because the volume has an array of its own beside the shared ones, and both
  // must come from one measurement.
  const Mass mass = VolumeMass(Element());
  // A volume of 2,000,000 cubic millimetres is reported as 0.002.
  GiveArray(volumes, mass ? mass->volume * kCubicMetre : 0.0);
  const OneEntryArrays arrays{wetAreas, centres, matrices, densities, names, count};
  return arrays.Fill(mass, kVolumeInertiaUnit, kVolumeDensity);
}
