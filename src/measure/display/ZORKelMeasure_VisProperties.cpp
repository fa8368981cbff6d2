/*
 * Supplies the standard look of measures and says which properties each geometry accepts. The
 * standards are put together from the settings on each request, then adjusted for a running part
 * comparison and for a failed measure. Pairs of property and geometry covered here are answered
 * directly, and the rest go to the base class. One table of allowed pairs answers both kinds of
 * support question.
 */
#include "ZORKelMeasure_VisProperties.h"

#include <algorithm>
#include <array>
#include <utility>

#include "DimensionAccess.h"
#include "ZORCommandHeader.h"
#include "ZORDocumentInterfaces.h"
#include "ZORMeasureSettings.h"

namespace {

using Property = ZORVisPropertyType;
using Geometry = ZORVisGeomType;

constexpr ZORColor kGreen{0, 255, 0};
constexpr ZORColor kBlack{0, 0, 0};
// PrepareLabels hands the line type to SetOutlineMode, where 1 means an outline instead of a
// filled plate.
constexpr int kOutlinedPlate = 1;

// A pair that is not listed is refused. A geometry counts as supported as soon as it has one row
// here, because IsTypeSupported asks with Property::All.
constexpr std::pair<Geometry, Property> kAllowed[] = {
    {Geometry::Global, Property::Layer},  {Geometry::Global, Property::Show},
    {Geometry::Global, Property::Pick},   {Geometry::Mesh, Property::Color},
    {Geometry::Mesh, Property::Opacity},  {Geometry::Line, Property::Color},
    {Geometry::Line, Property::Width},    {Geometry::Point, Property::Color},
    {Geometry::Point, Property::Symbol},  {Geometry::Text, Property::Color},
    {Geometry::Style, Property::LineType}};

ZORColor ReadColor(std::string_view key, const ZORColor& standard) {
  const auto [red, green, blue] =
      ReadMeasureSetting(key, std::array<int, 3>{standard.red, standard.green, standard.blue});
  // Settings are plain ints and may lie outside a colour channel. Clamping turns 300 into 255 and
  // -5 into 0, where a bare cast would wrap 300 round to 44.
  const auto channel = [](int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, UINT8_MAX));
  };
  return {channel(red), channel(green), channel(blue)};
}

// The member initialisers do the reading, so each new object asks for the settings again.
struct Standards {
  ZORColor lineColor = ReadColor("ColorParam", kGreen);
  ZORColor textColor = ReadColor("TextColorParam", kBlack);
  int width = ReadMeasureSetting("WidthParam", 1);
  int lineType = ReadMeasureSetting("CheckBoxDisplay", 0);
};

// While parts are compared, plates must not cover them; black text is then hard to see.
Standards ReadStandards() {
  Standards standards;
  const ZORCommandHeader* comparison = ZORCommandHeader::GetHeaderFromList("PartCompN");
  if (comparison && comparison->GetCmdState() == ZORCommandHeaderState::Running) {
    standards.lineType = kOutlinedPlate;
    // Only black gives way to green; another text colour from the settings is kept.
    if (standards.textColor == kBlack) standards.textColor = kGreen;
  }
  return standards;
}

// False when the pair is left to the base.
bool GiveOwnStandard(const Standards& standards, Property type, Geometry geometry,
                     ZORVisPropertiesValues& values) {
  // Colour is answered for every geometry: Text gets the text colour, and all others, the plate's
  // Mesh included, get the line colour. The remaining properties are tied to one geometry each.
  if (type == Property::Color)
    values.color = geometry == Geometry::Text ? standards.textColor : standards.lineColor;
  else if (type == Property::Width && geometry == Geometry::Line)
    values.width = standards.width;
  else if (type == Property::Symbol && geometry == Geometry::Point)
    values.symbol = ZORSymbolType::FullCircle;
  else if (type == Property::LineType && geometry == Geometry::Style)
    values.lineType = standards.lineType;
  else
    return false;
  return true;
}

}  // namespace

HRESULT ZORKelMeasure_VisProperties::GetStandardProperties(ZORVisPropertiesValues& values,
                                                           Property type, Geometry geometry) {
  Standards standards = ReadStandards();
  if (HasFailed(GetImpl()->As<ZORISiMeasure>())) {
    // Both are needed: lineColor answers a request for a colour, while values.color is filled even
    // when another property was asked for. Requests for the text colour, or for Global with All,
    // overwrite values.color with the text colour.
    standards.lineColor = kFailedMeasureColor;
    values.color = kFailedMeasureColor;
  }
  if (GiveOwnStandard(standards, type, geometry, values)) return ZOR_S_STANDARD_VALUE;

  // Global requests get past GiveOwnStandard unless they ask for the colour. What is filled in
  // here travels on to the base class, whose result code is returned.
  if (geometry == Geometry::Global && (type == Property::LineType || type == Property::All))
    values.lineType = standards.lineType;
  if (geometry == Geometry::Global && type == Property::All) {
    values.color = standards.textColor;
    values.width = standards.width;
    values.symbol = ZORSymbolType::FullCircle;
  }
  return ZORExtIVisProperties::GetStandardProperties(values, type, geometry);
}

HRESULT ZORKelMeasure_VisProperties::GetTypeMapping(Geometry geometry, int& page) {
  constexpr std::pair<Geometry, int> kPages[] = {{Geometry::Global, 1}, {Geometry::Line, 3},
                                                 {Geometry::Point, 3},  {Geometry::Text, 0},
                                                 {Geometry::Style, 0},  {Geometry::Reserved, 0}};
  const auto* found = std::ranges::find(kPages, geometry, &std::pair<Geometry, int>::first);
  // Line gives page 3, for example, while Mesh has no row, so the call fails and leaves the page
  // untouched.
  if (found == std::end(kPages)) return E_FAIL;
  page = found->second;
  return S_OK;
}

HRESULT ZORKelMeasure_VisProperties::IsTypeSupported(Geometry geometry) {
  return IsPropertyAllowed(geometry, Property::All);
}

ZORIVisProperties_var ZORKelMeasure_VisProperties::GetPropertyOwner() {
  const ZORISiDimension_var dimension = GetImpl();
  // A dimension's properties belong to its father measure. An object that is not a dimension has
  // no owner here.
  if (!dimension) return {};
  return dimension->GetFather();
}

HRESULT ZORKelMeasure_VisProperties::GetPropertyName(Geometry geometry, std::string& name) {
  const HRESULT result = ZORExtIVisProperties::GetPropertyName(geometry, name);
  // The base class is asked first, and its answer stands unless it is E_FAIL for one of the two
  // geometries named here.
  if (result != E_FAIL || (geometry != Geometry::Text && geometry != Geometry::Style))
    return result;
  name = geometry == Geometry::Text ? "VPText" : "VPStyle";
  return S_OK;
}

HRESULT ZORKelMeasure_VisProperties::IsPropertyAllowed(Geometry geometry, Property type) {
  // Property::All matches any row of the geometry. Text with All passes through its colour row,
  // whereas Text with Width finds no row.
  return ResultOf(std::ranges::any_of(kAllowed, [&](const auto& allowed) {
    return allowed.first == geometry && (type == Property::All || allowed.second == type);
  }));
}
