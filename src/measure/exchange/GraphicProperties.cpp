/*
 * Writes, reads and applies the look of a measure, driven by a table of four groups: surface,
 * line, point and general. Each `Group` ties a child's name to a member of `GraphicProperties`, to
 * the visual properties it covers and to the functions that convert it, so the loops need no case
 * for each group. Reading only fills a `GraphicProperties`; `ApplyGraphicProperties` then stores
 * it on the measure and its dimensions and sends the events.
 */
#include "GraphicProperties.h"

#include <vector>

#include "MeasureXml.h"
#include "MeasureXmlVocabulary.h"
#include "ZORDocumentEvents.h"
#include "ZORIVisProperties.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMorvexLeafServices.h"

namespace {

using Generator = ZORMorvexGeneratorServices;
using Translator = ZORMorvexTranslatorServices;
using Property = ZORVisPropertyType;
using Geometry = ZORVisGeomType;

// Written in place of the colour that marks a failure.
constexpr ZORColor kStandardColor{0, 255, 0};

// One child of the graphic properties.
struct Group {
  std::string_view name;
  // A pointer to member, so that one table entry serves any `GraphicProperties` object:
  // `values.*group->values` is `values.surface` for `kSurface`.
  ZORVisPropertiesValues GraphicProperties::*values;
  Geometry geometry;
  std::vector<Property> properties;
  decltype(Generator::CreateMorvexSurfaceAttributes) write;
  decltype(Translator::TranslateMorvexSurfaceAttributes) read;
};

const Group kSurface{"SurfaceAttributes",
                     &GraphicProperties::surface,
                     Geometry::Mesh,
                     {Property::Color, Property::Opacity},
                     Generator::CreateMorvexSurfaceAttributes,
                     Translator::TranslateMorvexSurfaceAttributes};
const Group kLine{"LineAttributes",
                  &GraphicProperties::line,
                  Geometry::Line,
                  {Property::Width, Property::Color},
                  Generator::CreateMorvexLineAttributes,
                  Translator::TranslateMorvexLineAttributes};
const Group kPoint{"PointAttributes",
                   &GraphicProperties::point,
                   Geometry::Point,
                   {Property::Symbol, Property::Color},
                   Generator::CreateMorvexPointAttributes,
                   Translator::TranslateMorvexPointAttributes};
const Group kGeneral{"GeneralAttributes",
                     &GraphicProperties::general,
                     Geometry::Global,
                     {Property::Show},
                     Generator::CreateMorvexGeneralAttributes,
                     Translator::TranslateMorvexGeneralAttributes};

using Groups = std::initializer_list<const Group*>;
// In the order of writing.
constexpr const Group* kGroups[] = {&kSurface, &kLine, &kPoint, &kGeneral};

// Null for an unknown name, which makes `ReadGraphicProperties` fail.
const Group* FindGroup(std::string_view name) {
  for (const Group* group : kGroups) {
    if (group->name == name) return group;
  }
  return nullptr;
}

// False when the object has no visual properties.
bool Store(ZORBaseUnknown& object, const GraphicProperties& values, Groups groups) {
  auto* properties = object.As<ZORIVisProperties>();
  if (properties == nullptr) return false;
  for (const Group* group : groups) {
    for (const Property property : group->properties) {
      properties->SetPropertiesAtt(values.*group->values, property, group->geometry);
    }
  }
  return true;
}

// False when the object sends no events.
bool Announce(ZORBaseUnknown& object, Groups groups) {
  auto* events = object.As<ZORIModelEvents>();
  if (events == nullptr) return false;
  for (const Group* group : groups) {
    for (const Property property : group->properties) {
      // One event for each property, not for each group: surface, line and point make six on the
      // measure, surface and line four on a dimension.
      events->DispatchModify({group->geometry, property});
    }
  }
  return true;
}

}  // namespace

HRESULT WriteGraphicPropertiesXml(const ZORISiMeasure_var& measure, ZORLightXmlElement& element) {
  if (!measure) return E_FAIL;
  // The name and type are set before the visual properties are looked up, so a failure there
  // leaves an element that is named but has no children.
  element.AddAttribute(msr::kType, msr::kGraphicPropertiesType);
  element.SetName(msr::kGraphicProperties);
  const ZORIVisProperties_var properties = measure;
  if (!properties) return E_FAIL;

  const bool failed =
      ZORKelMeasFeatServices::CheckMeasureUpdateState(measure) == ZORMeasUpdateState::Failed;
  for (const Group* group : kGroups) {
    // Fresh for each group, so that no value of one group reaches the next.
    ZORVisPropertiesValues values;
    for (const Property property : group->properties) {
      properties->GetPropertiesAtt(values, property, group->geometry);
    }
    // Only the surface colour is replaced; its opacity and the other groups are written as they
    // are.
    if (failed && group == &kSurface) values.color = kStandardColor;
    element.AddChild(group->write(values, group->geometry, group->name));
  }
  return S_OK;
}

HRESULT ReadGraphicProperties(const ZORLightXmlElement& element, GraphicProperties& properties) {
  // Stops at the first child that is unknown or unreadable. The groups read before it stay filled
  // in `properties`, so the caller has to look at the result before using them.
  for (const ZORLightXmlElement& child : element.GetChildren()) {
    const Group* group = FindGroup(child.GetName());
    const HRESULT result =
        group != nullptr ? group->read(child, properties.*group->values) : E_FAIL;
    if (FAILED(result)) return result;
  }
  // An element without children carries no look and counts as a failure.
  return ResultOf(!element.GetChildren().empty());
}

void ApplyGraphicProperties(ZORISiMeasure& measure, const GraphicProperties& properties) {
  // Events go out only once the values are stored. The general group, which holds the visibility,
  // is stored but not announced.
  if (Store(measure, properties, {&kSurface, &kLine, &kGeneral, &kPoint})) {
    Announce(measure, {&kSurface, &kLine, &kPoint});
  }
  // Sent for the measure whether or not anything could be stored; a dimension gets its event below
  // only when both storing and announcing worked.
  ZORSiMuModifyModelEvent(&measure, nullptr);
  for (int index = 0; index < measure.GetNbDimensions(); ++index) {
    const ZORISiDimension_var dimension = measure.GetDimension(index);
    // The order of the tests matters: a null dimension is skipped before it is dereferenced, and
    // `Announce` runs only after `Store` succeeded.
    if (dimension && Store(*dimension, properties, {&kSurface, &kLine}) &&
        Announce(*dimension, {&kSurface, &kLine})) {
      ZORSiMuModifyModelEvent(dimension, nullptr);
    }
  }
}
