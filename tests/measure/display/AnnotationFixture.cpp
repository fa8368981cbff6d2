/*
 * Builds measures with hand-made dimensions for the annotation tests and reads back what they
 * draw. A test calls NewMeasure and then AddDimension, which leave their results in `measure` and
 * `dimension`; the drawing helpers rebuild the latest dimension's representation and record its
 * output. Listen passes what happens to a handle on to a function that the test supplies.
 */
#include "AnnotationFixture.h"

#include <cmath>

#include "MathChecks.h"
#include "ZORISiDimensionFactory.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMeasureCreation.h"
#include "ZORMeasureLabelServices.h"
#include "ZORUnits.h"
#include "ZORVisManager.h"

// The number format is static state. GoogleTest builds a fixture for each test, so a test that
// turns trailing zeros off does not change the texts of the next one.
AnnotationTest::AnnotationTest() {
  ZORRhuNumbersDisplay::SetShowTrailingZerosProperty(true);
  for (const char* name : {"LENGTH", "ANGLE", "AREA", "VOLUME"})
    ZORRhuNumbersDisplay::SetRWDecimalsNbProperty(ZORParmDictionary::FindMagnitude(name), 3);
}

// The current measure is static too and would otherwise outlast the test that set it.
AnnotationTest::~AnnotationTest() { ZORMeasureLabelServices::SetCurrentMeasure(nullptr); }

void AnnotationTest::NewMeasure(ZORKelMeasureType type, const ZORResultCustomization& flags) {
  measure =
      CreateMeasureFeatureFromSelections("Measure", "P1", nullptr, "P2", nullptr, nullptr, nullptr,
                                         kAbsoluteAxisMode, ZORSiCalculationType::Exact);
  measure->SetMeasureType(type);
  measure->SetResultCustomization(flags);
  ZORKelMeasFeatServices::SetLevelOfCustomization(measure, 1);
}

// Needs a `measure`. A second call appends, and `dimension` then means the newer one.
void AnnotationTest::AddDimension(const DimensionData& data) {
  const auto& [point1, point2, point3] = data.points;
  const auto& [entity1, entity2, entity3, entity4] = data.entityPoints;
  dimension = ZORISiDimensionFactory_var(measure)->CreateDimension(
      data.name, data.type, data.command, data.calculation, data.value, true, data.value2, true,
      point1, true, point2, true, point3, true, data.normal, data.labelOffset, data.lineOffset,
      data.arcOffset, entity1, entity2, entity3, entity4, 0, 0);
  dimension->SetEntityPoints(entity1, entity2, entity3, entity4);
  measure->AddDimension(dimension, true, ZORNotify::Yes);
}

ZORMathTransformation AnnotationTest::ActivateMovedProduct() {
  // The right-hand factor acts first, so the turn is about the product's own origin, which lands
  // on (1000, 0, 0).
  const ZORMathTransformation position = ZORMathTransformation(ZORMathVector(1000, 0, 0)) *
                                         ZORMathTransformation::Rotation(ZORMathK, ZORPI / 2);
  model.AddSolid("Moved", shapes::Box({0, 0, 0}, {1, 1, 1}), position);
  editor->SetUIActiveObject(*model.Product("Moved.1"));
  ZORKelMeasFeatServices::SetContextCreation(measure, 1);
  return position;
}

ZORRep& AnnotationTest::Redrawn() const {
  return *ZORVisManager::GetVisManager().BuildRep(dimension);
}

ZORRecordingRender AnnotationTest::Drawn(ZORRep& rep) {
  ZORRecordingRender render;
  rep.DrawShading(render);
  return render;
}

// Order and direction count, but of each line just the two ends: an arc passes as its chord.
// Comparing the sizes first keeps the index in range.
testing::AssertionResult AnnotationTest::DrawsSegments(ZORRep& rep, const Segments& expected) {
  const ZORRecordingRender render = Drawn(rep);
  if (render.lines.size() != expected.size())
    return testing::AssertionFailure() << render.lines.size() << " lines are drawn";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    auto ends = IsNear(render.lines[i].points.front(), expected[i][0]);
    if (ends) ends = IsNear(render.lines[i].points.back(), expected[i][1]);
    if (!ends) return ends << " in line " << i;
  }
  return testing::AssertionSuccess();
}

// The callbacks copy `apply` and the pointer, so a temporary function will do.
void AnnotationTest::Listen(ZOR3DManipulator* manipulator,
                            const std::function<void(ZOR3DManipulator*)>& apply) {
  for (const char* name :
       {ZORManipulator::GetZORBeginManipulate(), ZORManipulator::GetZORManipulate(),
        ZORManipulator::GetZOREndManipulate()})
    command.AddAnalyseNotificationCB(manipulator, name,
                                     [=](const ZOREvent&) { apply(manipulator); });
}

DimensionData DistanceOf100() {
  return {.value = 100,
          .points = {{{0, 0, 0}, {100, 0, 0}, {100, 0, 0}}},
          .labelOffset = {0, 10, 0},
          .lineOffset = {0, 20, 0}};
}

// About the origin, from the X axis, with an arc of radius 20.
DimensionData AngleOf60() {
  // Both points lie 10 from the apex, as 25 + 75 = 100. The line offset is 20 long, as 300 + 100 =
  // 400, and points along the bisector at 30 degrees.
  const double root3 = std::sqrt(3);
  return {.type = ZORKelDimensionType::Angle,
          .value = 60,
          .points = {{{10, 0, 0}, {5, 5 * root3, 0}, {0, 0, 0}}},
          .lineOffset = {10 * root3, 10, 0}};
}

// A quarter circle about the origin, from the X axis, with the arrow at its middle.
DimensionData RadiusOf10() {
  // The third point is the centre. The arc offset counts from the arc, so the label's base is 10 -
  // 2.5 = 7.5 from it.
  return {.type = ZORKelDimensionType::Radius,
          .command = ZORKelMeasureCmdType::Item,
          .value = 10,
          .value2 = 90,
          .points = {{{10, 0, 0}, {0, 10, 0}, {0, 0, 0}}},
          .arcOffset = -2.5,
          .entityPoints = {{{std::sqrt(50), std::sqrt(50), 0}}}};
}
