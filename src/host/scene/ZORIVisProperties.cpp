/*
 * Keeps the visual properties set on an object itself and finds the ones it lacks in its owner,
 * then among standard values. Setting and resetting both load the whole set of own values, change
 * it and store it again, through the object's store if it has one and in unstored_ otherwise.
 * Reading goes property by property, so one request can mix values from all three sources. The
 * geometry rules decide first which properties a request covers, and a request that covers none
 * fails.
 */
#include "ZORIVisProperties.h"

#include <array>

#include "ZORVisManager.h"

namespace {

using Property = ZORVisPropertyType;
using Geometry = ZORVisGeomType;

constexpr std::array kProperties{Property::Color,    Property::Opacity, Property::Symbol,
                                 Property::LineType, Property::Width,   Property::Layer,
                                 Property::Show,     Property::Pick};

// A stored value is its geometry, its property and its number.
constexpr std::size_t kNumbersPerValue = 3;

}  // namespace

ZORExtIVisProperties::OwnValues ZORExtIVisProperties::Load() {
  const ZORVar<ZORIVisPropertiesStore> store = GetImpl();
  if (!store) return unstored_;
  const std::vector<int> numbers = store->ReadVisProperties();
  OwnValues values;
  // Whole triples only: of 7 numbers the loop reads the triples at 0 and 3 and leaves the seventh.
  // Of two triples with the same geometry and property, the later one wins.
  for (std::size_t i = 0; i + kNumbersPerValue <= numbers.size(); i += kNumbersPerValue)
    values[{static_cast<Geometry>(numbers[i]), static_cast<Property>(numbers[i + 1])}] =
        numbers[i + 2];
  return values;
}

void ZORExtIVisProperties::Store(const OwnValues& values) {
  const ZORVar<ZORIVisPropertiesStore> store = GetImpl();
  if (!store) {
    unstored_ = values;
    return;
  }
  std::vector<int> numbers;
  for (const auto& [key, number] : values)
    numbers.insert(numbers.end(),
                   {static_cast<int>(key.first), static_cast<int>(key.second), number});
  // An unchanged list is not written again, so setting a value that is already there leaves the
  // store alone.
  if (numbers != store->ReadVisProperties()) store->WriteVisProperties(numbers);
}

// All becomes the properties that the geometry allows, while a single type becomes itself or
// nothing. By the rules of IsPropertyAllowed below, All on Global gives at most Layer, Show and
// Pick, in the order of kProperties.
std::vector<Property> ZORExtIVisProperties::Expand(Property type, Geometry geometry) {
  std::vector<Property> properties;
  for (const Property property : kProperties)
    if ((type == Property::All || type == property) &&
        IsPropertyAllowed(geometry, property) == S_OK)
      properties.push_back(property);
  return properties;
}

HRESULT ZORExtIVisProperties::SetPropertiesAtt(const ZORVisPropertiesValues& values, Property type,
                                               Geometry geometry) {
  const std::vector<Property> properties = Expand(type, geometry);
  if (properties.empty()) return E_FAIL;
  OwnValues own = Load();
  // Properties without a number in the values given keep what they had, and the result is S_OK
  // even when none had one.
  for (const Property property : properties)
    if (const std::optional<int> number = values.GetNumber(property))
      own[{geometry, property}] = *number;
  Store(own);
  return S_OK;
}

HRESULT ZORExtIVisProperties::ResetPropertiesAtt(Property type, Geometry geometry) {
  const std::vector<Property> properties = Expand(type, geometry);
  if (properties.empty()) return E_FAIL;
  OwnValues own = Load();
  // Erasing a value that was never set does nothing. Afterwards GetPropertiesAtt looks for the
  // property in the owner and the standards again.
  for (const Property property : properties) own.erase({geometry, property});
  Store(own);
  return S_OK;
}

HRESULT ZORExtIVisProperties::GetPropertiesAtt(ZORVisPropertiesValues& values, Property type,
                                               Geometry geometry) {
  const OwnValues own = Load();
  HRESULT result = E_FAIL;
  for (const Property property : Expand(type, geometry)) {
    // An own value hides the inherited one and makes the whole result S_OK. GetInherited runs in
    // the condition itself, so it fills in its value even when the result is S_OK already. E_FAIL
    // is left only when no property was found.
    if (const auto found = own.find({geometry, property}); found != own.end()) {
      values.SetNumber(property, found->second);
      result = S_OK;
    } else if (const HRESULT inherited = GetInherited(values, property, geometry);
               result != S_OK && SUCCEEDED(inherited)) {
      result = inherited;
    }
  }
  return result;
}

// A standard may fill in more than it is asked for, which must not overwrite other values.
HRESULT ZORExtIVisProperties::GetInherited(ZORVisPropertiesValues& values, Property type,
                                           Geometry geometry) {
  ZORVisPropertiesValues found;
  const ZORIVisProperties_var owner = GetPropertyOwner();
  // Where the owner answers through this same code, the question climbs from owner to owner, and
  // each tries its standards only when those above it gave nothing.
  HRESULT result = owner ? owner->GetPropertiesAtt(found, type, geometry) : E_FAIL;
  if (FAILED(result)) result = GetStandardProperties(found, type, geometry);
  // A success that brings no number for the type asked for still counts as not found.
  const std::optional<int> number = found.GetNumber(type);
  if (!number) return E_FAIL;
  values.SetNumber(type, *number);
  return result;
}

// Only opacity, layer, show and pick get a number here, whatever the geometry. For colour, symbol,
// line type or width alone the result stays E_FAIL.
HRESULT ZORExtIVisProperties::GetStandardProperties(ZORVisPropertiesValues& values, Property type,
                                                    Geometry /*geometry*/) {
  ZORVisPropertiesValues standard;
  standard.opacity = kOpaque;
  standard.layer = 0;
  standard.show = ZORShowAttribute::Shown;
  standard.pick = ZORPickAttribute::Pickable;
  HRESULT result = E_FAIL;
  for (const Property property : kProperties) {
    const std::optional<int> number = standard.GetNumber(property);
    if (!number || (type != Property::All && type != property)) continue;
    values.SetNumber(property, *number);
    result = ZOR_S_STANDARD_VALUE;
  }
  return result;
}

HRESULT ZORExtIVisProperties::GetTypeMapping(Geometry /*geometry*/, int& /*page*/) {
  return E_FAIL;
}

// Compares by the order of the enumeration, so a geometry added before Point is supported and one
// added after it is not.
HRESULT ZORExtIVisProperties::IsTypeSupported(Geometry geometry) {
  return geometry <= Geometry::Point ? S_OK : E_FAIL;
}

HRESULT ZORExtIVisProperties::GetPropertyName(Geometry geometry, std::string& name) {
  // The value of the geometry is the index, so the names must follow the order of the enumeration.
  constexpr std::array kNames{"VPGlobalType", "VPMesh", "VPEdge", "VPLine", "VPPoint", "VPAsm"};
  const auto index = static_cast<std::size_t>(geometry);
  if (index >= kNames.size()) return E_FAIL;
  name = kNames[index];
  return S_OK;
}

HRESULT ZORExtIVisProperties::IsPropertyAllowed(Geometry geometry, Property type) {
  // Layer, show and pick belong to the Global geometry, the other properties to the geometries
  // that are not Global. Show on Global gives true == true and fits; Color on Global gives false
  // == true and does not.
  const bool global = type == Property::Layer || type == Property::Show || type == Property::Pick;
  const bool fits = type == Property::All || global == (geometry == Geometry::Global);
  return fits ? IsTypeSupported(geometry) : E_FAIL;
}

ZORModifyVisProperties::ZORModifyVisProperties(Geometry geometry, Property type)
    : geometry_(geometry), type_(type) {}

HRESULT SetShowAttribute(ZORBaseUnknown* object, ZORShowAttribute show) {
  const ZORIVisProperties_var properties = object;
  if (!properties) return E_FAIL;
  ZORVisPropertiesValues values;
  values.show = show;
  const HRESULT result = properties->SetPropertiesAtt(values, Property::Show);
  ZORVisManager::GetVisManager().ModifyProperties(object, {Geometry::Global, Property::Show});
  return result;
}

ZORShowAttribute GetShowAttribute(ZORBaseUnknown* object) {
  ZORVisPropertiesValues values;
  if (const ZORIVisProperties_var properties = object)
    properties->GetPropertiesAtt(values, Property::Show);
  // A null object, one without properties and one with no show value all count as shown.
  return values.show.value_or(ZORShowAttribute::Shown);
}
