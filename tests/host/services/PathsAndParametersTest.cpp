/*
 * Checks path helpers and measure services on a small assembly: paths are cut, placed, compared
 * and filtered, and a measure's container, result table and external parameters are followed. Both
 * suite names are aliases of one fixture, so each test starts from a plate and pin model of its
 * own. Tests often repeat a query after an edit such as hiding or deleting, to show what the edit
 * changes. Some helpers alter the path or type they are given, so the order of the checks matters.
 */
#include <numbers>

#include "MeasuredModel.h"
#include "ZORFrmEditor.h"
#include "ZORKelPathUtilsIn.h"

namespace {

using Utils = ZORKelPathUtilsIn;
using PathUtilsTest = MeasuredModel;

TEST_F(PathUtilsTest, PathsAreCutAndPlaced) {
  const ZORPathElement_var path = PinTop();
  const ZORMathPoint origin(0, 0, 0);
  // The tower's 100 in x and the pin's 20 in y add up. The next check starts the path at the
  // tower, which leaves the tower's own placement out.
  EXPECT_EQ(Utils::GetTransformationToLeaf(path) * origin, ZORMathPoint(100, 20, 0));
  EXPECT_EQ(
      Utils::GetTransformationToLeaf(Utils::GeneratePathElemFromProduct(pin_.instance, &tower_)) *
          origin,
      ZORMathPoint(0, 20, 0));
  // The plate does not lie below the tower, so there is no path to give.
  EXPECT_FALSE(Utils::GeneratePathElemFromProduct(plate_.instance, &tower_));

  // The check also cuts the path, in place: first from the face up to the part, then, in
  // CheckProductPathElement, up to the instance. With the part gone, the last call has nothing to
  // find and fails.
  EXPECT_EQ(Utils::CheckPartPathElement(path), S_OK);
  EXPECT_TRUE(IsSameObject(path->Leaf(), &pin_.part));
  EXPECT_FALSE(Utils::IsProductInLeafPathElement(path));
  EXPECT_EQ(Utils::CheckProductPathElement(path), S_OK);
  EXPECT_TRUE(path->HasSameElements(*Utils::GeneratePathElemFromProduct(pin_.instance)));
  EXPECT_EQ(Utils::CheckPartPathElement(path), E_FAIL);
}

TEST_F(PathUtilsTest, TheSameFaceOfAnotherInstanceIsAnotherElement) {
  // The second instance shares the plate's part, so the point {5, 55, 10} lies on the same face as
  // {5, 5, 10}. Only the instance in the path tells the two apart.
  model_.Root().AddInstance("Plate.2", plate_.part, ZORMathTransformation({0, 50, 0}));
  const std::vector<Utils::Path> listed{PinTop(), PlateTop()};
  EXPECT_EQ(Utils::ObjLeafIsMemberOfTabPathElem(PlateTop(), listed), 1U);
  EXPECT_FALSE(Utils::ObjLeafIsMemberOfTabPathElem(model_.Face({5, 55, 10}), listed));
}

TEST_F(PathUtilsTest, OnlyPathsInTheActivePartLieInAPart) {
  const ZORFrmEditor_var editor = ZORFrmEditor::Open(model_.Document());
  // No part is active yet, so even a good path is refused until the plate's part is made active
  // below.
  EXPECT_FALSE(Utils::CheckPathElementInPart(PlateTop()));
  editor->SetUIActiveObject(*PathTo(plate_.part));
  // A null among the further paths is passed over, but a null first path is refused, and one path
  // outside the active part is enough to refuse them all.
  EXPECT_TRUE(Utils::CheckPathElementInPart(PlateTop(), nullptr, model_.Vertex({0, 0, 0})));
  EXPECT_FALSE(Utils::CheckPathElementInPart(PlateTop(), nullptr, PinTop()));
  EXPECT_FALSE(Utils::CheckPathElementInPart(nullptr));
}

TEST_F(PathUtilsTest, ShownChildrenFollowHiding) {
  const auto sheet =
      model_.AddGeometry("Sheet", shapes::Polygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
  const auto shownOf = [&](ZORSiMeasureItemType& type) {
    return Utils::GetTheElementsOfSameType(Utils::GetListofShownChildren(model_.Product()), type);
  };
  // Passed by reference and written by the call: it goes in as Volume and ends as Surface once the
  // sheet is all that is shown.
  ZORSiMeasureItemType type = ZORSiMeasureItemType::Volume;
  EXPECT_TRUE(shownOf(type).empty());

  // With two solids shown nothing came back. With one left, that solid is returned alone, although
  // the sheet is shown too.
  pin_.body.SetHidden(true);
  EXPECT_TRUE(shownOf(type).at(0)->HasSameElements(*PathTo(plate_.feature)));
  EXPECT_EQ(shownOf(type).size(), 1U);
  EXPECT_TRUE(Utils::IsItANoShowEntity(pin_.feature.GetCellReference({2, 0}), false));
  // The tower itself is not hidden, only the body inside it. The flag decides whether that makes
  // the tower count as hidden.
  EXPECT_FALSE(Utils::IsItANoShowEntity(&tower_, false));
  EXPECT_TRUE(Utils::IsItANoShowEntity(&tower_, true));

  plate_.instance->SetHidden(true);
  EXPECT_TRUE(IsSameObject(shownOf(type).at(0)->Leaf(), &sheet.feature));
  EXPECT_EQ(type, ZORSiMeasureItemType::Surface);
}

TEST_F(PathUtilsTest, AnnotationsAndRemovedElementsAreRefused) {
  const ZORPathElement_var face = PinTop();
  ZORPathElement annotation({NewMeasure()});
  EXPECT_FALSE(FilterNonMeasurableEntities(face, ZORKelMeasureType::Between));
  EXPECT_TRUE(FilterNonMeasurableEntities(&annotation, ZORKelMeasureType::Between));
  // The path was made before the deletion and is not changed by it; the filter has to notice that
  // its element is gone.
  pin_.feature.Delete();
  EXPECT_TRUE(FilterNonMeasurableEntities(face, ZORKelMeasureType::Item));
}

using MeasureServicesTest = MeasuredModel;

TEST_F(MeasureServicesTest, AContainerGoesOnlyOnceItIsEmpty) {
  const ZORFrmEditor_var editor = ZORFrmEditor::Open(model_.Document());
  const auto measure = NewMeasure();
  RemoveContainerIfEmpty(kMeasureContainerType, {"ZORKelMeasure"});
  ASSERT_FALSE(measure->IsRemoved());
  measure->remove(0);
  RemoveContainerIfEmpty(kMeasureContainerType, {"ZORKelMeasure"});
  // The last argument is false so that the lookup makes no container; NewMeasure passes true to
  // get one.
  EXPECT_FALSE(ZORSiMuFindMeasureContainers(model_.Document(), kMeasureContainerType, false));
}

TEST_F(MeasureServicesTest, ResultsAreTabledAndConverted) {
  ZORKelMeasureResultTable table;
  Services::FillTablRhuResult(table, ZORMeasParamRhu::Point3, 1, 2, 3);
  Services::FillTablRhuResult(table, ZORMeasParamRhu::ProjAngleXY, 4, 5, 6);
  // Components count from 0, so index 2 holds the third value, 3. Filling the XY angle leaves the
  // YZ entry invalid.
  EXPECT_EQ(table.At(ZORMeasParamRhu::Point3, 2).value, 3);
  EXPECT_FALSE(table.At(ZORMeasParamRhu::ProjAngleYZ).IsValid());

  // Lengths go from millimetres to metres (90 gives 0.09) and angles from degrees to radians,
  // while a volume passes through unchanged.
  for (const auto& [entry, expected] : {std::pair{ZORMeasParamRhu::Gy, 0.09},
                                        {ZORMeasParamRhu::Angle, std::numbers::pi / 2},
                                        {ZORMeasParamRhu::Volume, 90.0}}) {
    double converted = 0;
    Services::ConvertMeasureParmToISO(entry, 90, converted);
    EXPECT_DOUBLE_EQ(converted, expected);
  }
}

TEST_F(MeasureServicesTest, AnExternalParameterFollowsItsMeasureWhileItIsKept) {
  const auto measure = NewMeasure({PlateTop()});
  const auto makeLength = [&](const std::string& name, double metres) {
    return measure->GetOwningContainer()->CreateDimension(
        ZORParmDictionary::FindMagnitude("LENGTH"), name, metres);
  };
  const ZORIRhuParm_var result = makeLength("Length", 0.05);
  measure->AppendDescendant(result);
  const ZORIRhuParm_var once = makeLength("Once", 0);
  const ZORIRhuParm_var kept = makeLength("Kept", 0);
  // With both flags false the parameter takes the value of that moment, 0.05, and no more. With
  // both true it stays linked and inverted, so a result of 0.1 gives -0.1.
  Services::ValuateExternalRHUParam(measure, false, false, once);
  Services::ValuateExternalRHUParam(measure, true, true, kept);

  result->Valuate(0.1);
  Services::UpdateExternalParameters(measure);
  EXPECT_EQ(once->Value(), 0.05);
  EXPECT_EQ(kept->Value(), -0.1);
  bool invert = false;
  EXPECT_EQ(Services::FindExternalParameter(measure, kept, invert), S_OK);
  EXPECT_TRUE(invert);

  // Removal cuts the link but leaves the last value: the parameter stays at -0.1 when the result
  // goes to 0.2.
  EXPECT_EQ(Services::RemoveExternalParameter(measure, kept), S_OK);
  result->Valuate(0.2);
  Services::UpdateExternalParameters(measure);
  EXPECT_EQ(kept->Value(), -0.1);
}

}  // namespace
