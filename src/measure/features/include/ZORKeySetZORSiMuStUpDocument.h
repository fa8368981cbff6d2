/*
 * Gives the names under which the attributes of a MEASURE are found, so that code reading and code
 * writing an attribute share one spelling. The texts must stay equal to those in the feature
 * catalog: a changed text still compiles but no longer names the declared attribute. The functions
 * are static and constexpr, so no object is needed, and the views point to string literals, which
 * last as long as the program.
 */
#pragma once

#include <string_view>

// The keys of the MEASURE attributes that the feature catalog declares. A key is the name.
class ZORKeySetZORSiMuStUpDocument {
 public:
  using Key = std::string_view;

  ZORKeySetZORSiMuStUpDocument() = default;
  ZORKeySetZORSiMuStUpDocument(const ZORKeySetZORSiMuStUpDocument&) = default;
  ZORKeySetZORSiMuStUpDocument& operator=(const ZORKeySetZORSiMuStUpDocument&);

  static constexpr Key GetKeyMEASURESelection1() { return "Selection1"; }
  static constexpr Key GetKeyMEASURESelection2() { return "Selection2"; }
  static constexpr Key GetKeyMEASUREAxisSystemPathElem() { return "AxisSystemPathElem"; }
  static constexpr Key GetKeyMEASUREAxisSystem() { return "AxisSystem"; }
  // A key of its own beside AxisSystem and AxisSystemPathElem: three attributes concern the axis
  // system.
  static constexpr Key GetKeyMEASUREAxisSystemExternal() { return "AxisSystemExternal"; }
  static constexpr Key GetKeyMEASUREGlobalAxisMode() { return "GlobalAxisMode"; }
  static constexpr Key GetKeyMEASURESelectionMode1() { return "SelectionMode1"; }
  static constexpr Key GetKeyMEASURESelectionMode2() { return "SelectionMode2"; }
  static constexpr Key GetKeyMEASUREExtentMode1() { return "ExtentMode1"; }
  static constexpr Key GetKeyMEASUREExtentMode2() { return "ExtentMode2"; }
  // The first side has no digit here, unlike SelectionMode1 and ExtentMode1, so a key cannot be
  // built by adding the side's number to a common stem.
  static constexpr Key GetKeyMEASURESurfaceType() { return "SurfaceType"; }
  static constexpr Key GetKeyMEASURESurfaceType2() { return "SurfaceType2"; }
  static constexpr Key GetKeyMEASURECalculationMode() { return "CalculationMode"; }
  static constexpr Key GetKeyMEASURECalculationType() { return "CalculationType"; }
  static constexpr Key GetKeyMEASUREMeasureType() { return "MeasureType"; }
  static constexpr Key GetKeyMEASUREMeasureWithGeometryType() { return "MeasureWithGeometryType"; }
  static constexpr Key GetKeyMEASUREPerimeter() { return "Perimeter"; }
  static constexpr Key GetKeyMEASUREPlaneEquation() { return "PlaneEquation"; }
  static constexpr Key GetKeyMEASURESelectionPoints() { return "SelectionPoints"; }
  static constexpr Key GetKeyMEASURECustomization() { return "Customization"; }
  static constexpr Key GetKeyMEASURENewCustomization() { return "NewCustomization"; }
};
