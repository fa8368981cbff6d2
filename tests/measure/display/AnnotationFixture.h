#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "StoredMeasures.h"
#include "ZOR3DGeomRep.h"
#include "ZOR3DManipulator.h"
#include "ZORMeasureFlags.h"
#include "ZORRecordingRender.h"

using Texts = std::vector<std::string>;
using Segments = std::vector<std::array<ZORMathPoint, 2>>;

// What a hand-made dimension holds.
struct DimensionData {
  ZORKelDimensionType type = ZORKelDimensionType::Distance;
  ZORKelMeasureCmdType command = ZORKelMeasureCmdType::Between;
  ZORSiCalculationType calculation = ZORSiCalculationType::Exact;
  double value = 0;
  double value2 = kNoResult;
  std::array<ZORMathPoint, 3> points{};
  ZORMathVector normal = ZORMathK;
  ZORMathVector labelOffset{};
  ZORMathVector lineOffset{};
  double arcOffset = 0;
  std::array<ZORMathPoint, 4> entityPoints{};
  const char* name = "Dimension";
};

// Measures in an open document, shown with three decimals and trailing zeros.
class AnnotationTest : public StoredMeasureTest {
 protected:
  AnnotationTest();
  ~AnnotationTest() override;

  // A measure without selections, at the newer customisation level. It becomes `measure`.
  void NewMeasure(ZORKelMeasureType type, const ZORResultCustomization& flags);
  // Adds a dimension to `measure` with all its flags shown. It becomes `dimension`.
  void AddDimension(const DimensionData& data);
  // Makes an instance UI-active that is turned by a quarter about Z and moved by 1000 along X.
  ZORMathTransformation ActivateMovedProduct();

  // The annotation of `dimension`, built anew.
  ZORRep& Redrawn() const;
  ZORRep& Part(std::size_t position) const { return *Redrawn().GetChildren().at(position); }
  Texts Label() const { return Drawn(Redrawn()).GetTextLines(); }
  ZORMathPoint LabelAnchor() const { return Drawn(Redrawn()).texts.at(0).point; }

  static ZORRecordingRender Drawn(ZORRep& rep);
  static testing::AssertionResult DrawsSegments(ZORRep& rep, const Segments& expected);

  // Calls `apply` on each notification of the manipulator, as a command does.
  void Listen(ZOR3DManipulator* manipulator, const std::function<void(ZOR3DManipulator*)>& apply);

  ZORISiMeasure_var measure;
  ZORISiDimension_var dimension;
  ZORCommand command;
};

DimensionData DistanceOf100();
DimensionData AngleOf60();
DimensionData RadiusOf10();
