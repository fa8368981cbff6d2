/*
 * Checks the stored data of a measure: what its readers return when nothing is stored, what its
 * writers refuse or report, and how results become parameters. Results enter through a table whose
 * entries pair a validity with a value. PublishResultParameters creates parameters from it, and
 * UpdateResultParameters afterwards changes the values of those that exist. The tests call the
 * interface directly, so no geometry has to be measured first.
 */
#include "FeatureChecks.h"
#include "ZORContainer.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelMeasure.h"
#include "ZORMeasureCreation.h"

namespace {

class MeasureDataTest : public StoredMeasureTest {
 protected:
  ZORISiMeasure_var measure =
      CreateMeasureFeature(kMeasureItemKeyword, nullptr, nullptr, nullptr, nullptr, 0, true);
};

// A reader that fails must leave its output alone. Type and mode start from values chosen
// beforehand, and both are compared again after the calls.
TEST_F(MeasureDataTest, AnEmptyMeasureHasNothingToRead) {
  auto type = ZORKelMeasureType::Between;
  auto mode = ZORMeasModeOfCalc::ExactOnly;
  ZORResultCustomization flags{};
  ZORMathPoint point;
  ZORMathPlane plane;
  ZORPathElement path;
  EXPECT_EQ(measure->GetMeasureType(type), E_FAIL);
  EXPECT_EQ(measure->GetCalculationMode(mode), E_FAIL);
  EXPECT_EQ(measure->GetResultCustomization(flags), E_FAIL);
  EXPECT_EQ(measure->GetSelectionPoints(1, point), E_FAIL);
  EXPECT_EQ(measure->GetPlaneEquation(plane), E_FAIL);
  EXPECT_EQ(measure->GetSelection(1, &path), E_FAIL);
  EXPECT_EQ(measure->GetAxisSystemPathElem(&path), E_FAIL);
  EXPECT_EQ(type, ZORKelMeasureType::Between);
  EXPECT_EQ(mode, ZORMeasModeOfCalc::ExactOnly);
}

// The stored origin has 1 for two coordinates and solves the third, along the largest component of
// the normal, or the first of equal ones. For the normal (1, 1, 1) through (6, 0, 0), x + y + z =
// 6 with y = z = 1 gives x = 4.
TEST_F(MeasureDataTest, APlaneComesBackWithItsSideAndAFixedOrigin) {
  const struct {
    ZORMathPoint through;
    ZORMathVector normal;
    ZORMathPoint origin;
  } cases[] = {
      {{5, 0, 0}, {1, 0, 0}, {5, 1, 1}},  {{0, 4, 0}, {0, -1, 0}, {1, 4, 1}},
      {{9, 9, 3}, {0, 0, 1}, {1, 1, 3}},  {{6, 0, 0}, {1, 1, 1}, {4, 1, 1}},
      {{2, 0, 0}, {1, -1, 0}, {3, 1, 1}},
  };
  for (const auto& [through, normal, origin] : cases) {
    measure->SetPlaneEquation({through, normal});
    ZORMathPlane plane;
    ASSERT_EQ(measure->GetPlaneEquation(plane), S_OK);
    EXPECT_TRUE(IsNear(plane.GetNormal(), normal.Normalized(), 1e-12));
    EXPECT_TRUE(IsNear(plane.GetOrigin(), origin, 1e-12));
  }
}

TEST_F(MeasureDataTest, OnlyWholeAndExactlyValidResultsArePublished) {
  ZORKelMeasureResultTable table;
  // The first number is the validity, and 0.999999 is not enough. Point1 fails for another reason:
  // two of its components are filled in and the third is not.
  table.At(ZORMeasParamRhu::Length) = {0.999999, 7};
  table.At(ZORMeasParamRhu::Radius) = {1, 5};
  table.At(ZORMeasParamRhu::Point1, 0) = table.At(ZORMeasParamRhu::Point1, 1) = {1, 2};
  measure->PublishResultParameters(table);
  EXPECT_EQ(ParameterNamesOf(measure), (Names{"Radius", "Diameter"}));

  // Length is now fully valid but was not published before, so an update does not add it. The
  // diameter is derived from the radius: 2 * 8 mm = 0.016 m.
  table.At(ZORMeasParamRhu::Length) = table.At(ZORMeasParamRhu::Radius) = {1, 8};
  measure->UpdateResultParameters(table);
  EXPECT_EQ(ParameterNamesOf(measure), (Names{"Radius", "Diameter"}));
  EXPECT_NEAR(ParameterOf(measure, "Diameter"), 0.016, 1e-15);
}

TEST_F(MeasureDataTest, AParameterIsFoundByTheWholeLastPartOfItsName) {
  const ZORIRhuParmFactory_var factory = ZORISpecObject_var(measure)->GetFeatContainer();
  const ZORIParmPublisher_var publisher = measure;
  // The two near misses come first, one with Angle inside its path and one ending in it, so a
  // looser comparison would meet them before the right name.
  for (const char* name : {"P\\AngleCheck\\Length", "SideAngle", "P\\Angle"}) {
    ZORKelMeasure::CreateResultParameter(measure, factory, publisher, "ANGLE", name, 0);
  }
  EXPECT_EQ(ZORKelMeasure::UpdateResultParameter(publisher, "ANGLE", "Angle", 180), S_OK);
  EXPECT_EQ(ParameterOf(measure, "P\\AngleCheck\\Length"), 0);
  EXPECT_EQ(ParameterOf(measure, "SideAngle"), 0);
  EXPECT_NEAR(ParameterOf(measure, "P\\Angle"), ZORPI, 1e-12);
}

TEST_F(MeasureDataTest, AParameterThatWasNotMadeIsAFailure) {
  ZORContainer& removed = model.Document()->CreateContainer("Removed");
  const ZORIRhuParmFactory_var factory = &removed;
  // Once its container has left the document the factory yields no parameter, and the caller must
  // get E_FAIL.
  removed.RemoveFromDocument();
  EXPECT_EQ(ZORKelMeasure::CreateResultParameter(measure, factory, ZORIParmPublisher_var(measure),
                                                 "LENGTH", "Length", 1),
            E_FAIL);
}

TEST_F(TwoPointsTest, WritersRefuseWhatIsOutOfRangeAndNotifyOnlyAChange) {
  EventLog events(model.Document());
  ZORMathVector vector;
  EXPECT_EQ(measure->SetCalculationType(ZORSiCalculationType::NotComputed), E_FAIL);
  EXPECT_EQ(measure->SetGlobalAxisMode(2), E_FAIL);
  EXPECT_EQ(measure->SetSelection(3, nullptr), E_FAIL);
  EXPECT_EQ(measure->SetAxisSystem(ZORISpecObject_var(&a.feature)), E_FAIL);
  EXPECT_EQ(measure->SetShowDim(1, false, ZORNotify::Yes), E_FAIL);
  // The dimension is shown already, so the call succeeds without an event.
  EXPECT_EQ(measure->SetShowDim(0, true, ZORNotify::Yes), S_OK);
  EXPECT_EQ(distance->SetShowAxisVector(1, 2), E_FAIL);
  EXPECT_EQ(distance->SetInfiniteDisplayVector(9, ZORMathI), E_FAIL);
  EXPECT_EQ(distance->GetInfiniteDisplayVector(0, vector), E_FAIL);
  EXPECT_EQ(distance->SetArcOffset(3, ZORNotify::Yes), S_OK);
  EXPECT_EQ(events.Take(), Names());

  measure->SetShowDim(0, false, ZORNotify::Yes);
  measure->SetCalculationType(ZORSiCalculationType::Approximate);
  EXPECT_EQ(events.Take(), (Names{"modify MEASURE", "modify Distance between"}));
  // The calculation type set on the measure is handed down to its dimension.
  EXPECT_EQ(distance->GetCalcType(), ZORSiCalculationType::Approximate);
}

TEST_F(TwoPointsTest, ASelectionIsStoredFromItsFirstProductDown) {
  const ZORPathElement_var picked = model.Vertex({30, 40, 0});
  std::vector<ZORBaseUnknown_var> elements = picked->Elements();
  // Puts an element in front that is not part of the product path. The stored selection must drop
  // it and equal the path as it was picked.
  elements.insert(elements.begin(), MakeRef<ZORBaseUnknown>());
  ZORPathElement inView(elements);
  ASSERT_EQ(measure->SetSelection(1, &inView), S_OK);

  ZORPathElement stored;
  ASSERT_EQ(measure->GetSelection(1, &stored), S_OK);
  EXPECT_TRUE(stored.HasSameElements(*picked));
}

}  // namespace
