#pragma once

// Stored measures, made the way the commands make them but without panels or picks. They go into
// the current editor's document; `StoredMeasureTest` opens one.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ZORFrmEditor.h"
#include "ZORISiMeasure.h"
#include "ZORModelBuilder.h"
#include "ZORPathElement.h"
#include "ZORShapeMakers.h"

struct StoreOptions {
  // The path of the axis system in which the results are published; null for the absolute one.
  ZORPathElement* axisSystem = nullptr;
  ZORMeasModeOfCalc calculationMode = ZORMeasModeOfCalc::ExactElseApproximate;

  // The rest is for between measures.
  ZORExtent extent1 = ZORExtent::Finite;
  ZORExtent extent2 = ZORExtent::Finite;
  ZORMeasSelectionMode mode1 = ZORMeasSelectionMode::AnyGeometry;
  ZORMeasSelectionMode mode2 = ZORMeasSelectionMode::AnyGeometry;
  // The maximum distance, in both directions.
  bool maximum = false;
  std::vector<ZORMathVector> infiniteDisplayVectors = {};
};

// Each throws a `ZORError` when the measure cannot be made.
ZORISiMeasure_var StoreBetween(ZORPathElement* first, ZORPathElement* second,
                               const StoreOptions& options = {});
ZORISiMeasure_var StoreItem(ZORPathElement* element, const StoreOptions& options = {});
ZORISiMeasure_var StoreThreePointAngle(ZORPathElement* first, ZORPathElement* vertex,
                                       ZORPathElement* third, const StoreOptions& options = {});
// From `start`, on the element, along the unit vector `direction`.
ZORISiMeasure_var StoreThickness(ZORPathElement* element, const ZORMathPoint& start,
                                 const ZORMathVector& direction, const StoreOptions& options = {});
// An arc measure of the quarter circle about the origin from the X axis to the Y axis.
ZORISiMeasure_var StoreQuarterArc(ZORPathElement* element, double radius);

// Has the host update the measure; false when its build fails.
bool UpdateMeasure(const ZORISiMeasure_var& measure);
ZORMeasUpdateState StateOf(const ZORISiMeasure_var& measure);

std::vector<std::string> DimensionNamesOf(const ZORISiMeasure_var& measure);
std::vector<std::string> ParameterNamesOf(const ZORISiMeasure_var& measure);
// In SI units. Both throw a `ZORError` for a parameter that is not published.
double ParameterOf(const ZORISiMeasure_var& measure, std::string_view name);
// The parameters `stem` + "x", "y" and "z".
ZORMathVector ParametersOf(const ZORISiMeasure_var& measure, const std::string& stem);

// An empty product document, or another model, open in an editor.
class StoredMeasureTest : public testing::Test {
 protected:
  explicit StoredMeasureTest(ZORModelBuilder opened = {});

  // Closes the present document.
  void Open(ZORModelBuilder other);
  // Goes on with a saved and reopened copy; gives its measures, oldest first.
  std::vector<ZORISiMeasure_var> SaveAndReopen();

  ZORModelBuilder model;
  ZORFrmEditor_var editor;
};
