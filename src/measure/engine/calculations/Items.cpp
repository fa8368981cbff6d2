// The measures of one point, surface or volume.

#include "Protocol.h"
#include "ZORSiRepServices.h"

namespace {

using Mode = ZORMeasModeOfCalc;
using SurfaceType = ZORSiMeasureSurfaceType;
using Type = ZORSiCalculationType;

// Lengths are handled in millimetres, so an area scales by 1e-3 squared and a volume by 1e-3
// cubed: a face of 200 by 50 mm has 10000 mm², handed out as 0.01 m².
constexpr double kSquareMetresPerSquareMillimetre = 1e-6;
constexpr double kCubicMetresPerCubicMillimetre = 1e-9;
// Inertia integrates a squared distance over a volume, which makes it a fifth power of length:
// 1e-3 to the fifth is 1e-15. Multiplied by a density in kg/m³ it becomes kg·m².
constexpr double kInertiaInMetres = 1e-15;
constexpr double kDensityOfWater = 1000;

// A null output means that the caller does not want the value.
template <class Value>
void Give(Value* output, const Value& value) {
  if (output) *output = value;
}

Ditto DittoOfPoint(ZORBaseUnknown* leaf) {
  const ZORIMeasurable_var measurable = leaf;
  const auto name = measurable ? measurable->GetMeasurableName() : std::nullopt;
  // `*leaf` is only reached once a name was found, which takes a measurable and therefore a leaf.
  // Without a name the path's position applies.
  const bool ignored = name && (name == ZORMeasurableName::Circle || IsSolidVertex(*leaf, *name));
  return ignored ? Ditto::Ignore : Ditto::Apply;
}

// Tries an exact reading first, unless the mode or the measurable rules it out, then an
// approximate one. `type` is overwritten even when no point comes back.
std::optional<ZORMathPoint> ReadPoint(ZORIMeasurableInContext& measurable, Mode mode, Type& type) {
  type = measurable.GetCalculationType();
  if (mode != Mode::ApproximateOnly && type != Type::Approximate) {
    if (const auto point = measurable.GetPoint()) {
      type = Type::Exact;
      return point;
    }
  }
  // Leaves `type` as the measurable reported it, or as the exact attempt found it, because nothing
  // approximate is read.
  if (mode == Mode::ExactOnly || !measurable.GivesApproximateValues()) return std::nullopt;
  type = Type::Approximate;
  return measurable.GetPoint();
}

// In millimetres. Type and radius are the caller's, and only written for a recognised surface.
struct Surface {
  SurfaceType& type;
  double& radius;
  double area = 0;
  double perimeter = 0;
  ZORMathPoint centre{};
  ZORMathPlane plane{};
};

std::optional<SurfaceType> RoundSurfaceType(std::string_view interfaceName) {
  if (interfaceName == ZORIMeasurableCylinder::ClassName()) return SurfaceType::Cylinder;
  if (interfaceName == ZORIMeasurableCone::ClassName()) return SurfaceType::Cone;
  if (interfaceName == ZORIMeasurableSphere::ClassName()) return SurfaceType::Sphere;
  // Planes end here too; `ReadOwnForm` tests for them separately, since they carry an equation
  // instead of a radius.
  return std::nullopt;
}

bool ReadOwnForm(ZORIMeasurableInContext& measurable, Surface& surface) {
  if (const auto type = RoundSurfaceType(measurable.GetInterfaceName())) {
    surface.type = *type;
    // A missing radius does not fail the measure: the caller's value stays.
    surface.radius = measurable.GetRadius().value_or(surface.radius);
  } else if (measurable.GetInterfaceName() == ZORIMeasurablePlane::ClassName()) {
    const auto plane = measurable.GetPlane();
    // Fails the whole reading although the area is already known, so that `MeasureSurface` can
    // turn to the tessellation.
    if (!plane) return false;
    surface.type = SurfaceType::Plane;
    surface.plane = *plane;
  }
  // A surface of some other form still succeeds with its area; its type and radius remain the
  // caller's.
  return true;
}

// For an element that is something else in its context than by itself.
bool ReadFormInContext(ZORIMeasurableInContext& measurable, Surface& surface) {
  if (measurable.GetInterfaceName() == ZORIMeasurableCylinder::ClassName()) {
    auto* cylinder = measurable.As<ZORIMeasurableCylinder>();
    const auto radius = cylinder ? cylinder->GetRadius() : std::nullopt;
    if (!radius) return false;
    surface.type = SurfaceType::Cylinder;
    surface.radius = *radius;
    // Replaces the centre of the area, which `ReadSurfaceValues` stored before, by the cylinder's
    // own point. Without such a point the centre of the area stays.
    surface.centre = cylinder->GetPoint().value_or(surface.centre);
  } else if (measurable.GetContextInterfaceName() == ZORIMeasurableSurface::ClassName()) {
    // Only the type is known here; `surface.plane` keeps its default value.
    surface.type = SurfaceType::Plane;
  }
  return true;
}

bool ReadSurfaceValues(ZORIMeasurableInContext& measurable, Surface& surface) {
  const auto area = measurable.GetArea();
  if (!area) return false;
  surface.area = area->area;
  // Must come before the form is read, because `ReadFormInContext` may put another centre in its
  // place.
  surface.centre = area->centre;
  surface.perimeter = measurable.GetPerimeter().value_or(0);
  const bool isItself = measurable.GetContextInterfaceName() == measurable.GetInterfaceName();
  return isItself ? ReadOwnForm(measurable, surface) : ReadFormInContext(measurable, surface);
}

// Unlike `ReadPoint`, this reads once: whether the measurable gives approximate values decides
// which modes accept it. A refusal by mode leaves the type that the measurable reported, while a
// reading that fails sets it to not computed.
bool ReadSurface(ZORIMeasurableInContext& measurable, Mode mode, Surface& surface, Type& type) {
  type = measurable.GetCalculationType();
  if (measurable.GivesApproximateValues()) {
    if (mode == Mode::ExactOnly) return false;
    type = Type::Approximate;
  } else {
    if (mode == Mode::ApproximateOnly || type == Type::Approximate) return false;
    type = Type::Exact;
  }
  if (ReadSurfaceValues(measurable, surface)) return true;
  type = Type::NotComputed;
  return false;
}

// Success depends on there being representations, not on the size of the area, so an area of 0
// counts as measured. Type and radius are not touched.
bool MeasureFacettedSurface(const ZORRepPath& reps, Surface& surface, Type& type) {
  const ZORFacettedArea facetted = ZORSiAreaRep(reps, ZORAreaMode::Surface);
  surface.area = facetted.area;
  surface.centre = facetted.centre;
  type = reps.IsEmpty() ? Type::NotComputed : Type::Approximate;
  return !reps.IsEmpty();
}

std::optional<ZORMeasuredVolume> ReadVolume(ZORIMeasurableInContext& measurable, Type& type) {
  const auto volume = measurable.GetVolume();
  type = volume ? measurable.GetCalculationType() : Type::NotComputed;
  return volume;
}

// The result is empty when the leaf has no measure operations, so callers must test it before use.
ZORISiMeasureOperations_var ConfiguredOperations(const ZORPathElement* selection,
                                                 const ZORMeasureEngineSettings& settings) {
  ZORISiMeasureOperations_var operations = GetLeafElement(selection);
  if (operations) Configure(*operations, settings);
  return operations;
}

}  // namespace

HRESULT ZORMeasureCalculations::MeasurePoint(ZORPathElement* selection, Mode calculationMode,
                                             ZORMathPoint& point, Type& calculationType) {
  std::optional<ZORMathPoint> found;
  if (const auto measurable =
          GetLeafMeasurable(selection, DittoOfPoint(GetLeafElement(selection)))) {
    found = ReadPoint(*measurable, calculationMode, calculationType);
  }
  // The tessellation steps in both when the leaf has no measurable and when its reading gave
  // nothing, but not when the caller insists on exact values.
  if (!found && calculationMode != Mode::ExactOnly) {
    found = FacettedEngine(settings_).MeasurePoint(GetLeafRepPath(selection));
    if (found) calculationType = Type::Approximate;
  }
  point = found.value_or(ZORMathPoint());
  return ResultOf(found.has_value());
}

// The measurable is asked first, then the tessellation unless the mode is exact only. The outputs
// are written after a failure as well, so callers must go by the returned result.
HRESULT ZORMeasureCalculations::MeasureSurface(ZORPathElement* selection, Mode calculationMode,
                                               double& area, ZORMathPoint* centreOfGravity,
                                               Type& calculationType, ZORMathPlane* plane,
                                               SurfaceType& surfaceType, double& radius,
                                               double* perimeter) {
  calculationType = Type::NotComputed;
  // Binds the caller's type and radius by reference, so the reading functions write them directly;
  // the other values are copied out at the end.
  Surface surface{surfaceType, radius};
  const auto measurable = GetLeafMeasurable(selection, Ditto::Apply);
  bool measured = measurable && ReadSurface(*measurable, calculationMode, surface, calculationType);
  if (!measured && calculationMode != Mode::ExactOnly) {
    measured = MeasureFacettedSurface(GetLeafRepPath(selection), surface, calculationType);
  }
  area = surface.area * kSquareMetresPerSquareMillimetre;
  Give(centreOfGravity, surface.centre);
  Give(plane, surface.plane);
  Give(perimeter, surface.perimeter);
  return ResultOf(measured);
}

HRESULT ZORMeasureCalculations::MeasureVolume(ZORPathElement* selection, Mode calculationMode,
                                              double& volume, double* wetArea,
                                              ZORMathPoint* centreOfGravity,
                                              ZORMath3x3Matrix* inertia, Type& calculationType) {
  calculationType = Type::Approximate;
  std::optional<ZORMeasuredVolume> found;
  const auto measurable = GetLeafMeasurable(selection);
  if (measurable && calculationMode != Mode::ApproximateOnly) {
    found = ReadVolume(*measurable, calculationType);
  }
  ZORFacettedVolume facetted;
  if (!found && calculationMode != Mode::ExactOnly) {
    // Needed again because `ReadVolume` may have set the type to not computed.
    calculationType = Type::Approximate;
    const ZORRepPath reps = GetLeafRepPath(selection);
    facetted = ZORSiVolAndInertiaRep(reps);
    // A volume of 0 counts as nothing found, and the measure then fails.
    if (facetted.volume != 0) {
      // The wet area takes a separate computation over the representations, so it is only made for
      // a caller that wants it.
      const double area = wetArea ? ZORSiAreaRep(reps, ZORAreaMode::WetArea).area : 0;
      found = {facetted.volume, area, facetted.centre};
    }
  }
  const ZORMeasuredVolume values = found.value_or(ZORMeasuredVolume());
  volume = values.volume * kCubicMetresPerCubicMillimetre;
  Give(wetArea, values.wetArea * kSquareMetresPerSquareMillimetre);
  Give(centreOfGravity, values.centre);
  // Inertia comes from the tessellation alone and assumes the density of water, whatever the
  // material: 1e15 mm⁵ becomes 1 m⁵ and then 1000 kg·m².
  Give(inertia, facetted.inertia * kInertiaInMetres * kDensityOfWater);
  return ResultOf(found.has_value());
}

HRESULT ZORMeasureCalculations::MeasureThickness(ZORPathElement* selection,
                                                 const ZORMathPoint& point,
                                                 const ZORMathVector& direction,
                                                 double& thickness) {
  const auto found = ZORSiThickRep(point, direction, GetLeafRepPath(selection));
  // Without a hit the caller's thickness stays as it was.
  if (found) thickness = *found;
  return ResultOf(found.has_value());
}

// Has no result code: when the leaf has no operations `radius` keeps its value, so callers should
// set it beforehand.
void ZORMeasureCalculations::MeasureCylinderRadius(ZORPathElement* selection, double& radius) {
  if (const auto operations = ConfiguredOperations(selection, settings_)) {
    operations->GetCylinderRadius(radius);
  }
}

void ZORMeasureCalculations::MeasureSphereRadius(ZORPathElement* selection, double& radius) {
  if (const auto operations = ConfiguredOperations(selection, settings_)) {
    operations->GetSphereRadius(radius);
  }
}
