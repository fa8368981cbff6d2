/*
 * Sends measures through the exchange format and back, and checks what survives, what is refused
 * and with which reason. A typical test stores measures in the fixture's document, exports them to
 * XML text, edits that text, reads it into a newly opened document and inspects the measures
 * there. Reading goes either through the driver, ImportMeasures, which reports refusals by name,
 * or straight to a single reader through ReadNode and ReadMsr, which give back its HRESULT.
 * Opening a document replaces the current one, so whatever a test needs from the old one has to be
 * taken out before. The import manager is a fixture member and keeps its registrations from one
 * read to the next within a test.
 */
#include <filesystem>

#include "ExchangeFixture.h"
#include "MeasureXml.h"
#include "ZORDictionary.h"
#include "ZORError.h"
#include "ZORExchangeFile.h"
#include "ZORIVisProperties.h"
#include "ZORKelMeasureCont_MeasureFactory.h"
#include "ZORKel_DimensionFactory.h"
#include "ZORMorvexManagers.h"
#include "ZORQEPMorvexServices.h"
#include "ZORScope.h"

namespace {

constexpr ZORNotify kQuietly = ZORNotify::No;

// Keeps the order and the repeats of the refusals, so a comparison also fails when one measure is
// refused twice.
Names RefusedNames(const std::vector<ZORRefusedMeasure>& refused) {
  Names names;
  for (const ZORRefusedMeasure& measure : refused) names.push_back(measure.name);
  return names;
}

// Where each dimension is drawn: its three points and its axis.
std::vector<ZORMathVector> PlacesOf(const ZORISiMeasure_var& measure) {
  std::vector<ZORMathVector> places;
  for (int index = 0; index < measure->GetNbDimensions(); ++index) {
    const ZORISiDimension_var dimension = measure->GetDimension(index);
    for (const ZORMathPoint& point :
         {dimension->GetPoint1(), dimension->GetPoint2(), dimension->GetPoint3()}) {
      places.push_back(point.AsVector());
    }
    // An angle contributes four entries and another dimension three, so the lists of two measures
    // line up only while their dimensions have the same types in the same order.
    if (dimension->GetType() == ZORKelDimensionType::Angle)
      places.push_back(dimension->GetOffset1());
  }
  return places;
}

class ExchangeFileTest : public ExchangeTest {
 protected:
  // Writes the whole document as it stands at the call. The export throws ZORError when measures
  // are switched off in the export settings.
  std::string Exported() const { return TextOf(ExportMeasures(*model.Document()).root); }

  // The document's only measure, as it arrives in a new document. It must publish, show and place
  // the same.
  ZORISiMeasure_var RoundTrip() {
    // Labels, places and parameters of the original are all read before Open({}) replaces the
    // document; afterwards they serve as the expected values.
    const ZORISiMeasure_var original = Measures().at(0);
    const Names labels = GetDrawnTextLines(original);
    const std::vector<ZORMathVector> places = PlacesOf(original);
    std::vector<std::pair<std::string, double>> parameters;
    for (const std::string& name : ParameterNamesOf(original)) {
      // An angle travels with its dimension only.
      if (name == "Angle" && original->GetNbDimensions() == 1) continue;
      parameters.emplace_back(name, ParameterOf(original, name));
    }
    // The tree is parsed again from text, so the comparison also covers how numbers are printed
    // and read, not just the tree in memory.
    const Element root = Parsed(Exported());
    Open({});
    EXPECT_EQ(RefusedNames(ImportMeasures(root, *model.Document()).refused), Names{});
    const ZORISiMeasure_var measure = Measures().at(0);
    EXPECT_EQ(GetDrawnTextLines(measure), labels);
    // An arc may come back with the angle that its radius held.
    const std::vector<ZORMathVector> placed = PlacesOf(measure);
    // More places may come back than went out, but not fewer. The loop below compares the common
    // beginning, so an added dimension has to come after the ones that were there.
    EXPECT_GE(placed.size(), places.size());
    for (std::size_t index = 0; index < std::min(placed.size(), places.size()); ++index) {
      EXPECT_TRUE(IsNear(placed[index], places[index], 1e-12)) << index;
    }
    // A skipped "Angle" is not in the list, so the count also proves that the new measure does not
    // publish it.
    EXPECT_EQ(ParameterNamesOf(measure).size(), parameters.size());
    // Lengths are published in metres, 5 mm as 0.005, which is why this tolerance is a thousand
    // times finer than the one for the places.
    for (const auto& [name, value] : parameters)
      EXPECT_NEAR(ParameterOf(measure, name), value, 1e-15) << name;
    return measure;
  }

  // Reads the first node of the text into a new document, without the checks of the driver.
  HRESULT ReadNode(const std::string& text) {
    // Copied out of the parsed root, which is a temporary and is gone after this statement.
    // Features after the first are ignored.
    const Element node = Parsed(text).GetChildren().at(0);
    Open({});
    // The reader is looked up by the type that the node itself names, so changing the type
    // attribute in the text changes which class reads it.
    const ZORIMorvexUnstream_var reader =
        ZORDictionary::InstantiateLateType("MORVEXPH2_" + node.GetAttributeValue("type"));
    return reader->Unstream(&node, Target(), &importManager);
  }

  // Reads the text of an "msr:" file into a new document.
  HRESULT ReadMsr(const std::string& text) {
    const Element root = Parsed(text);
    Open({});
    // Any root other than an item goes to the between reader. The measure and the id that it hands
    // out are dropped; tests look the measure up through Measures().
    const auto read =
        root.GetName() == "msr:MeasureItem" ? ReadMeasureItemXml : ReadMeasureBetweenXml;
    ZORISpecObject_var measure;
    std::string id;
    return read(&root, Target(), measure, id);
  }

  // Tells whether a read has left an object under this key and number; the object itself is not
  // looked at.
  bool IsRegistered(std::string_view key, unsigned number) {
    ZORBaseUnknown_var object;
    return SUCCEEDED(importManager.FindObject(key, number, object));
  }

  // GoogleTest builds a new fixture for each test, so nothing registered here reaches another
  // test. Within one test it outlives Open({}), and what earlier reads registered stays.
  ZORMorvexImportManager importManager;
};

TEST_F(ExchangeFileTest, TwoLinesReturnWithDistanceAngleAndLabel) {
  model.AddGeometry("A", shapes::Segment({0, 0, 0}, {20, 0, 0}));
  // B runs at 60 degrees from 5 to 25 mm off the origin. Its near end is (2.5, 4.33), so the
  // distance to A is 5 * sin 60 = 4.33 mm, not the 0 at which the prolonged lines would meet.
  const ZORMathVector at60(0.5, std::sqrt(0.75), 0);
  model.AddGeometry("B", shapes::Segment(ZORMathPoint(at60 * 5), ZORMathPoint(at60 * 25)));
  ZORISiMeasure_var measure = StoreBetween(model.Edge({15, 0, 0}), model.Edge({10, 17, 0}));
  measure->GetDimension(0)->SetOffset2({1, 2, 3}, kQuietly);
  // The angle alone is made approximate. The distance must still come back exact, which shows that
  // the calculation type is kept for each dimension and not for the measure.
  measure->GetDimension(1)->SetCalcType(ZORSiCalculationType::Approximate, ZORNotify::Yes);
  ZORIVisProperties_var(measure)->SetPropertiesAtt({.width = 3}, ZORVisPropertyType::Width,
                                                   ZORVisGeomType::Line);

  const std::string text = Exported();
  // The names are compared in order, so moving an attribute in the writer fails here as well as
  // adding or dropping one.
  EXPECT_EQ(ChildNamesOf(Parsed(text).GetChildren().at(0)),
            (Names{"MBS_DistanceMode", "MBS_ExtentModes", "MBS_SelectionPoints",
                   "MR_CalculationType", "MR_EdgeTypes", "MR_ItemTypes", "MR_MeasureResults",
                   "MR_SurfaceTypes", "MS_CalculationMode", "MS_Selections", "MS_NbSelections",
                   "MS_SelectionModes", "algorithms", "graphics"}));

  // Cuts out the axis attribute up to the end of its element. Comparing the two exports as text
  // demands the same digits, where a comparison of numbers would let rounding pass.
  const auto axisOf = [](const std::string& file) {
    const std::size_t start = file.find(R"("MAD_Axis")");
    return file.substr(start, file.find("/>", start) - start);
  };
  measure = RoundTrip();
  EXPECT_EQ(axisOf(Exported()), axisOf(text));
  ASSERT_EQ(DimensionNamesOf(measure), (Names{"Distance between", "Angle Between"}));
  // Its leader lines run from the vertex to the ends of its arc.
  const ZORISiDimension_var angle = measure->GetDimension(1);
  EXPECT_EQ(angle->GetEntityPoint1(), angle->GetPoint3());
  EXPECT_EQ(angle->GetEntityPoint2(), angle->GetPoint1());
  EXPECT_EQ(angle->GetEntityPoint3(), angle->GetPoint3());
  EXPECT_EQ(angle->GetEntityPoint4(), angle->GetPoint2());
  // The cross product with K vanishes for either sign, so the axis may point up or down.
  EXPECT_TRUE(IsNear(angle->GetOffset1().Normalized().Cross(ZORMathK), {}));
  const ZORISiDimension_var distance = measure->GetDimension(0);
  // With an angle measured too, the distance carries it as its second value, 60, next to the angle
  // dimension of its own.
  EXPECT_EQ(distance->GetType(), ZORKelDimensionType::DistanceWithAngle);
  EXPECT_NEAR(distance->GetValue(), 5 * at60.y, 1e-9);
  EXPECT_NEAR(distance->GetValue2(), 60, 1e-9);
  EXPECT_EQ(distance->GetOffset2(), ZORMathVector(1, 2, 3));
  EXPECT_EQ(distance->GetCalcType(), ZORSiCalculationType::Exact);
  EXPECT_EQ(measure->GetDimension(1)->GetCalcType(), ZORSiCalculationType::Approximate);
  EXPECT_EQ(StoredItemType(*measure, 2), ZORSiMeasureItemType::Edge);
  EXPECT_THAT(Exported(), HasSubstr(R"(<look geometry="3" width="3")"));

  // The first text is read once more, now past the driver, because the registrations and mapping
  // rules can be seen only in the manager passed to the reader.
  ASSERT_EQ(ReadNode(text), S_OK);
  EXPECT_TRUE(IsRegistered(ZORQEPMorvexServices::kFeatureNodeKey, 1));
  const auto& rules = importManager.GetMappingRules();
  using Rule = ZORMorvexImportManager::MappingRule;
  // The total and four positions stand for the whole table. A line and a curve share the rule at
  // 35 and 36 but need an entry each, as a rule belongs to one result type.
  ASSERT_EQ(rules.size(), 70U);
  EXPECT_EQ(rules[0], Rule("ZOR_QRV_MEASURE_POINT", "MD_Offset=TextOffset"));
  EXPECT_EQ(rules[35], Rule("ZOR_QRV_MEASURE_LINE", "MLR_EntityPoint1_X=LineEntityPoints[1-1]"));
  EXPECT_EQ(rules[36], Rule("ZOR_QRV_MEASURE_CURVE", "MLR_EntityPoint1_X=LineEntityPoints[1-1]"));
  EXPECT_EQ(rules[69], Rule("ZOR_QRV_MEASURE_VOLUME", "MVD_PtClosestToCOG=VolumeClosestPoint"));
}

TEST_F(ExchangeFileTest, AMaximumReturnsAsAMaximum) {
  BetweenPoints({0, 0, 0}, {30, 40, 0}, {.maximum = true});
  const ZORISiMeasure_var measure = RoundTrip();
  ASSERT_EQ(measure->GetNbDimensions(), 1);
  EXPECT_EQ(measure->GetDimension(0)->GetType(), ZORKelDimensionType::Distance);
  // The 3-4-5 triangle gives 50 mm, expected in the field for the maximum.
  EXPECT_NEAR(measure->GetDimension(0)->GetDistancesMax(), 50, 1e-9);
}

// Removes the first attribute of that name, wherever it stands. If there is none, erase throws
// std::out_of_range, so a test cannot go on with undamaged text. The 2 takes in the closing "/>".
std::string WithoutAttribute(std::string text, const std::string& name) {
  const std::size_t start = text.find("<attribute name=\"" + name + '"');
  return text.erase(start, text.find("/>", start) + 2 - start);
}

// Its angle node without a value stands for no angle; what else it holds is not read.
TEST_F(ExchangeFileTest, ABetweenAngleWithoutItsValueLeavesTheDistanceAlone) {
  model.AddGeometry("A", shapes::Segment({0, 0, 0}, {20, 0, 0}));
  model.AddGeometry("B", shapes::Segment({0, 5, 0}, {0, 25, 0}));
  StoreBetween(model.Edge({15, 0, 0}), model.Edge({0, 17, 0}));
  // The lines are perpendicular, so the export holds an angle node. The second text lacks the
  // centre as well, which would be an error if the node were still read.
  const std::string unmeasured = WithoutAttribute(Exported(), "MAR_AngleValue");
  for (const std::string& text : {unmeasured, WithoutAttribute(unmeasured, "MAR_CenterPoint")}) {
    Open({});
    EXPECT_EQ(RefusedNames(ImportMeasures(Parsed(text), *model.Document()).refused), Names{});
    ASSERT_EQ(Measures().size(), 1U);
    const ZORISiMeasure_var measure = Measures()[0];
    ASSERT_EQ(DimensionNamesOf(measure), Names{"Distance between"});
    // The type falls back to a plain distance; with its angle it would be DistanceWithAngle, as
    // for the two lines above.
    EXPECT_EQ(measure->GetDimension(0)->GetType(), ZORKelDimensionType::Distance);
    EXPECT_NEAR(ParameterOf(measure, "Length"), 0.005, 1e-15);
    EXPECT_THAT(ParameterNamesOf(measure), testing::Not(testing::Contains("Angle")));
  }
  // An arc's angle is one of its results: without its value it would show a made-up angle.
  Open({});
  ZORIAlias_var(OfQuarterCircle())->SetAlias("Arc");
  const std::string arc = WithoutAttribute(Exported(), "MAR_AngleValue");
  Open({});
  const auto refused = ImportMeasures(Parsed(arc), *model.Document()).refused;
  ASSERT_EQ(RefusedNames(refused), Names{"Arc"});
  EXPECT_EQ(refused[0].reason, "MAR_AngleValue is missing");
}

TEST_F(ExchangeFileTest, ComponentsInAnAxisSystemArriveAsAbsoluteOnes) {
  const ZORBuiltShape part = model.AddGeometry("Frame", shapes::Point({99, 99, 99}));
  // The point merely gives the axis system a part to live in. With X along J and Y along -I, the
  // way (30, 40, 0) has the components 40 and -30, published as 0.04 and -0.03; the imported
  // measure must show 0.03 and 0.04.
  auto& axes = part.part.AddAxisSystem("Turned", {{}, ZORMathJ, -ZORMathI, ZORMathK});
  const ZORPathElement_var path = PathTo(axes, part.instance);
  const auto original = BetweenPoints({0, 0, 0}, {30, 40, 0}, {.axisSystem = path});
  ASSERT_TRUE(IsNear(ParametersOf(original, "Dir"), {0.04, -0.03, 0}));
  ASSERT_EQ(ReadNode(Exported()), S_OK);
  EXPECT_TRUE(IsNear(ParametersOf(Measures().at(0), "Dir"), {0.03, 0.04, 0}));
}

TEST_F(ExchangeFileTest, APlaneInAnAxisSystemArrivesAsAnAbsoluteOne) {
  const ZORBuiltShape part = model.AddGeometry("Frame", shapes::Point({99, 99, 99}));
  auto& axes = part.part.AddAxisSystem("Turned", {{1, 2, 3}, ZORMathJ, -ZORMathI, ZORMathK});
  // Moving the instance shifts the axis system too, so both its own origin and the position of its
  // part enter the conversion.
  part.instance->Translate({7, 0, 0});
  model.AddSolid("Box", shapes::Box({}, {5, 10, 20}));
  const ZORPathElement_var path = PathTo(axes, part.instance);
  StoreItem(model.Face({6, 5, 10}), {.axisSystem = path});
  ASSERT_EQ(ReadNode(Exported()), S_OK);
  ZORMathPlane plane;
  Measures().at(0)->GetPlaneEquation(plane);
  // The face lies in x = 5, so a point at x = 9 is 4 away whatever its y and z. Large values for
  // those two make a tilted normal show at once; abs leaves open to which side it points.
  EXPECT_NEAR(std::abs(plane.SignedDistanceTo({9, 70, -90})), 4, 1e-9);
}

TEST_F(ExchangeFileTest, EveryKindOfItemReturns) {
  const ZORMathVector toArc = OfQuarterCircle()->GetDimension(2)->GetOffset3();
  const ZORISiMeasure_var arc = RoundTrip();
  ASSERT_EQ(DimensionNamesOf(arc), (Names{"Length", "Radius", "Angle"}));
  EXPECT_TRUE(IsNear(arc->GetDimension(2)->GetOffset3(), toArc));

  // Each call starts a new document, lets `make` store its one measure and sends it round.
  // Afterwards the current document is the imported one, which the plane check below relies on.
  const auto returnsAs = [&](const auto& make) {
    Open({});
    make();
    return DimensionNamesOf(RoundTrip());
  };
  EXPECT_EQ(returnsAs([&] { OfEdge(shapes::Segment({0, 0, 0}, {3, 4, 0})); }), Names{"Length"});
  EXPECT_EQ(returnsAs([&] {
              OfEdge(shapes::Ellipse({}, ZORMathK, {10, 0, 0}, 5));
            }),
            Names{"Length"});
  EXPECT_EQ(returnsAs([&] {
              OfFace(shapes::Cone({}, {0, 0, 10}, 10, 5), {9, 0, 5});
            }),
            Names{"Surface"});
  EXPECT_EQ(returnsAs([&] { OfFace(shapes::Box({}, {5, 10, 20}), {6, 5, 10}); }), Names{"Plane"});
  ZORMathPlane plane;
  Measures().at(0)->GetPlaneEquation(plane);
  EXPECT_NEAR(plane.SignedDistanceTo({5, 70, -90}), 0, 1e-9);
  // Both selections use the same box and differ just in the member function called, so the name of
  // the resulting dimension depends on the kind of geometry selected.
  for (const auto select : {&ZORModelBuilder::Vertex, &ZORModelBuilder::Body}) {
    const Names names = returnsAs([&] {
      model.AddSolid("Box", shapes::Box({1, 2, 3}, {10, 20, 30}));
      StoreItem((model.*select)({}));
    });
    EXPECT_EQ(names, Names{select == &ZORModelBuilder::Vertex ? "Point" : "Volume"});
  }
}

TEST_F(ExchangeFileTest, AnArcWithoutAnAngleDimensionGetsItsAngleFromItsRadius) {
  Element root;
  // The item goes through the "msr:" form first, which brings the arc back without its angle
  // dimension. RoundTrip then gets one more dimension than it sent, the case for which it accepts
  // additional places.
  WriteMeasureItemXml(OfQuarterCircle(), "1", root);
  ASSERT_EQ(ReadMsr(TextOf(root)), S_OK);
  EXPECT_NEAR(RoundTrip()->GetDimension(2)->GetValue(), 90, 1e-9);
}

TEST_F(ExchangeFileTest, AnArcThroughThreePointsReturnsAlsoWithBracketedNumbers) {
  model.AddGeometry("Point", shapes::Point({}));
  StoreQuarterArc(model.Vertex({}), 10);
  // A single number may also stand in brackets, like a list of one; the radius must still be read
  // as 10.
  ASSERT_EQ(ReadNode(Replaced(Exported(), R"(value="10")", R"(value="[10]")")), S_OK);
  const ZORISiMeasure_var measure = Measures().at(0);
  ASSERT_EQ(DimensionNamesOf(measure), (Names{"Radius", "Angle"}));
  EXPECT_EQ(ExportableType(measure), ZORKelMeasureType::ArcThreePoints);
  EXPECT_EQ(measure->GetDimension(0)->GetValue(), 10);
  EXPECT_EQ(measure->GetDimension(0)->GetValue2(), 90);
  const ZORISiDimension_var angle = measure->GetDimension(1);
  // The second value of the angle is the arc's length: a quarter of 2 * pi * 10 is 5 * pi.
  EXPECT_DOUBLE_EQ(angle->GetValue2(), 5 * ZORPI);
  EXPECT_EQ(angle->GetCmdType(), ZORKelMeasureCmdType::Arcs);
  EXPECT_EQ(angle->GetCalcType(), ZORSiCalculationType::Approximate);
  // An arc through three points publishes no parameters, and accordingly its import adds no
  // mapping rules.
  EXPECT_EQ(ParameterNamesOf(measure), Names{});
  EXPECT_TRUE(importManager.GetMappingRules().empty());
}

TEST_F(ExchangeFileTest, ADamagedNodeIsNamedAndLeavesNothingWhileTheOthersAreRead) {
  ZORIAlias_var(OfEdge(shapes::Segment({0, 0, 0}, {3, 4, 0})))->SetAlias("Line");
  ZORIAlias_var(BetweenPoints({50, 0, 0}, {57, 0, 0}))->SetAlias("Gap");
  // The added feature is of a foreign type and has no name. It must not appear among the refused
  // ones in any of the runs below.
  const std::string text =
      Replaced(Exported(), "</torrimex", "<feature type=\"OTHER\"/></torrimex");
  // Line is 5 long and Gap 7, so a change to value="5" hits Line alone. The damages are an item
  // type of 4, a unit behind the number, a decimal comma, and a decimal comma inside a list, where
  // it turns three numbers into four.
  const std::string complex = Replaced(text, R"("MR_ItemTypes" type="octet" value="[1]")",
                                       R"("MR_ItemTypes" type="octet" value="[4]")");
  for (const std::string& damaged : {complex, Replaced(text, R"(value="5")", R"(value="5 mm")"),
                                     Replaced(text, R"(value="5")", R"(value="5,5")"),
                                     Replaced(text, "[3, 4, 0]", "[3,5, 4, 0]")}) {
    Open({});
    EXPECT_EQ(RefusedNames(ImportMeasures(Parsed(damaged), *model.Document()).refused),
              Names{"Line"});
    // A half-made measure left behind by the refused node would make this 2.
    ASSERT_EQ(Measures().size(), 1U);
    EXPECT_EQ(StoredAlias(Measures()[0]), "Gap");
  }
  // An unknown version condemns the file as a whole: the import throws instead of listing
  // refusals.
  EXPECT_THROW(
      ImportMeasures(Parsed(Replaced(text, "version=\"1\"", "version=\"2\"")), *model.Document()),
      ZORError);

  // Without the driver, the failed reader leaves a measure that has no dimensions. That none was
  // left in the loop above is therefore owed to the driver, and a caller of a reader has to remove
  // it as well.
  EXPECT_EQ(ReadNode(complex), E_FAIL);
  EXPECT_EQ(Measures().at(0)->GetNbDimensions(), 0);
  // A node that failed is not registered, so its number cannot lead later nodes to the unfinished
  // measure.
  EXPECT_FALSE(IsRegistered(ZORQEPMorvexServices::kFeatureNodeKey, 1));
}

// Wraps a between measure the way the driver expects it inside an exchange file. The name is what
// a refusal is reported under; `inside` is pasted in as it is.
std::string EncodedBetween(const std::string& name, const std::string& inside) {
  return R"(<encoded type="measure"><msr:MeasureBetween id="9" name=")" + name + "\">" + inside +
         "</msr:MeasureBetween></encoded>";
}

TEST_F(ExchangeFileTest, EachDamageIsNamedWithItsAttributeAndTheRestIsRead) {
  ZORIAlias_var(OfEdge(shapes::Segment({0, 0, 0}, {3, 4, 0})))->SetAlias("Line");
  ZORIAlias_var(BetweenPoints({50, 0, 0}, {57, 0, 0}))->SetAlias("Gap");
  const std::string text = Exported();
  // Adds a further element behind the two sound features, so in these cases Line and Gap must both
  // still arrive.
  const auto appended = [&](const std::string& element) {
    return Replaced(text, "</torrimex-exchange>", element + "</torrimex-exchange>");
  };
  // These must match the writer's output to the character, blanks included, or the replacements
  // below find nothing to change.
  const std::string length = R"(<attribute name="MLR_Length" type="double" value="5" />)";
  const std::string distance = R"(<attribute name="MDR_DistanceValue" type="double" value="7" />)";
  const std::string empty =
      "<msr:MeasureBetweenResult><msr:Distance distanceValue=\"\">"
      "<msr:FirstPoint x=\"0\" y=\"0\" z=\"0\"/></msr:Distance>"
      "</msr:MeasureBetweenResult>";
  const std::string noResult =
      "<msr:MeasureBetweenSpecification><msr:FirstSelectionMode>"
      "ANYGEOMETRY</msr:FirstSelectionMode>"
      "</msr:MeasureBetweenSpecification>";
  // Each case makes one change and names the measure hit and the full reason. Where MR_EdgeTypes
  // goes from 0 to 1, the results are untouched, but the item now calls for three of them and
  // holds one. The two appended cases differ in that one has a distance with an empty value and
  // the other has none at all.
  const struct {
    std::string damaged;
    const char* refused;
    const char* reason;
  } cases[] = {
      {Replaced(text, R"("MLR_Length" type="double")", R"("MLR_Length" type="octet")"), "Line",
       R"(MLR_Length is of type "octet", not "double")"},
      {Replaced(text, distance, ""), "Gap", "MDR_DistanceValue is missing"},
      {Replaced(text, R"("MDR_DistanceMode" type="octet" value="0")",
                R"("MDR_DistanceMode" type="octet" value="99")"),
       "Gap", R"(MDR_DistanceMode "99" is no distance mode, 0 to 2)"},
      {Replaced(text, length, length + length), "Line", "MLR_Length stands twice"},
      {Replaced(text, length, Replaced(length, R"("5")", R"("nan")")), "Line",
       R"(MLR_Length "nan" is not a number)"},
      {Replaced(text, R"("ZOR_QRV_MEASURE_DISTANCE")", R"("ZOR_QRV_MEASURE_OTHER")"), "Gap",
       R"(result 1 is of type "ZOR_QRV_MEASURE_OTHER", which does not belong there)"},
      {Replaced(text, R"("MR_EdgeTypes" type="octet" value="[0]")",
                R"("MR_EdgeTypes" type="octet" value="[1]")"),
       "Line", "MR_MeasureResults holds 1 of the 3 results that it needs"},
      {Replaced(text, R"( type="ZOR_QRV_MEASURE_ITEM")", ""), "Line", "it has no type"},
      {Replaced(text, R"("ZOR_QRV_MEASURE_ITEM")", R"("tx:ZOR_QRV_MEASURE_ITEM")"), "Line",
       R"(its type "tx:ZOR_QRV_MEASURE_ITEM" has a prefix)"},
      {Replaced(text, "<attribute name=\"MLR_Length\"", "<tx:attribute name=\"MLR_Length\""),
       "Line", R"(it holds "tx:attribute", which is not read)"},
      {Replaced(Replaced(text, "<feature id=\"1\"", "<tx:feature id=\"1\""), "\n  </feature>",
                "\n  </tx:feature>"),
       "Line", R"("tx:feature" is not read)"},
      {appended(EncodedBetween("Empty", empty)), "Empty",
       R"(msr:Distance has distanceValue "", which is no number)"},
      {appended(EncodedBetween("Unmeasured", noResult)), "Unmeasured",
       "msr:MeasureBetween has no msr:Distance"}};
  for (const auto& [damaged, refused, reason] : cases) {
    SCOPED_TRACE(reason);
    Open({});
    const auto refusals = ImportMeasures(Parsed(damaged), *model.Document()).refused;
    ASSERT_EQ(RefusedNames(refusals), Names{refused});
    EXPECT_EQ(refusals[0].reason, reason);
    Names imported;
    for (const ZORISiMeasure_var& measure : Measures()) imported.push_back(StoredAlias(measure));
    // `refused` is a char pointer; the std::string on the other side makes this compare the text
    // and not the addresses.
    EXPECT_EQ(imported, refused == std::string("Line")  ? Names{"Gap"}
                        : refused == std::string("Gap") ? Names{"Line"}
                                                        : (Names{"Line", "Gap"}));
  }
}

// Where the value of the `nth` attribute `name` after the feature named `feature` begins.
std::size_t ValueAt(const std::string& text, const std::string& feature, const std::string& name,
                    int nth = 1) {
  // Starts at the feature's name, then steps from hit to hit; the + 1 keeps the search from
  // finding the same place again. The search does not stop at the end of the feature, so the
  // attribute has to occur `nth` times within it. The 7 is the length of value=" and leads to the
  // first character of the value.
  std::size_t at = text.find("name=\"" + feature + '"');
  for (int count = 0; count < nth; ++count) at = text.find("name=\"" + name + '"', at + 1);
  return text.find("value=\"", at) + 7;
}

// Gives the value without its quotes, brackets included if it is a list.
std::string ValueOf(const std::string& text, const std::string& feature, const std::string& name) {
  const std::size_t start = ValueAt(text, feature, name);
  return text.substr(start, text.find('"', start) - start);
}

// Works on its own copy of the text, so calls can be nested to change several attributes. The new
// value may be longer or shorter than the old one.
std::string WithValue(std::string text, const std::string& feature, const std::string& name,
                      const std::string& value, int nth = 1) {
  const std::size_t start = ValueAt(text, feature, name, nth);
  return text.replace(start, text.find('"', start) - start, value);
}

// Unlike WithoutAttribute, it starts looking at the named feature, which is needed where an
// earlier feature has the same attribute.
std::string WithoutAttributeAfter(std::string text, const std::string& feature,
                                  const std::string& name) {
  const std::size_t start =
      text.find("<attribute name=\"" + name + '"', text.find("name=\"" + feature + '"'));
  return text.erase(start, text.find("/>", start) + 2 - start);
}

// Where each value comes from the rules of its attribute, and from what the others say.
TEST_F(ExchangeFileTest, AValueOutOfItsRangeOrAgainstTheOthersIsNamedAndTheRestIsRead) {
  ZORIAlias_var(OfQuarterCircle())->SetAlias("Arc");
  model.AddSolid("Low", shapes::Box({100, 0, 0}, {120, 20, 10}));
  model.AddSolid("High", shapes::Box({100, 0, 35}, {120, 20, 45}));
  // Low ends at z = 10 and High begins at z = 35, so Gap is a minimum of 25 mm, which the cases
  // below contradict.
  ZORIAlias_var(StoreBetween(model.Product("Low.1"), model.Product("High.1")))->SetAlias("Gap");
  const std::string text = Exported();
  // The flags of a measure with their first one replaced.
  const auto flags = [&](const char* measure, const char* first) {
    // Replaces the bracket together with the digit behind it: with "2", a list beginning "[1"
    // begins "[2". The bracket occurs once, so the other flags keep their values.
    const std::string customization = ValueOf(text, measure, "MD_Customization");
    return Replaced(customization, customization.substr(0, 2), std::string("[") + first);
  };
  const auto gap = [&](const std::string& name, const std::string& value, int nth = 1) {
    return WithValue(text, "Gap", name, value, nth);
  };
  // A quarter circle has several results, each with its own copy of some attributes; nth = 2
  // reaches the copy in the second one.
  const auto arc = [&](const std::string& name, const std::string& value, int nth = 1) {
    return WithValue(text, "Arc", name, value, nth);
  };
  // The first three cases build on each other. A maximum in the selection alone clashes with the
  // result; with both changed, the flags clash; with the flags removed, their default does. In the
  // same way a lone 256 fails for its count and [0, 256] for its range: cut down to eight bits,
  // 256 would become 0, a valid extent.
  const struct {
    std::string damaged;
    const char* refused;
    std::string reason;
  } cases[] = {
      {gap("MBS_DistanceMode", "1"), "Gap",
       "MBS_DistanceMode says a maximum, and MDR_DistanceMode says a minimum"},
      {WithValue(gap("MBS_DistanceMode", "1"), "Gap", "MDR_DistanceMode", "1"), "Gap",
       "MD_Customization shows a minimum, and MDR_DistanceMode says a maximum"},
      {WithoutAttributeAfter(
           WithValue(gap("MBS_DistanceMode", "1"), "Gap", "MDR_DistanceMode", "1"), "Gap",
           "MD_Customization"),
       "Gap", "without MD_Customization, it shows a minimum, and MDR_DistanceMode says a maximum"},
      {gap("MD_CalculationType", "7"), "Gap",
       R"(MD_CalculationType "7" is no calculation type, 0 to 2)"},
      {gap("MR_CalculationType", "5"), "Gap",
       R"(MR_CalculationType "5" is no calculation type, 0 to 2)"},
      {gap("MDR_DistanceValue", "-170"), "Gap",
       R"(MDR_DistanceValue "-170" is no length, from 0 to 1.34e154 mm)"},
      {gap("MDR_DistanceValue", "1e300"), "Gap",
       R"(MDR_DistanceValue "1e300" is no length, from 0 to 1.34e154 mm)"},
      {arc("MLR_Length", "-15.7"), "Arc",
       R"(MLR_Length "-15.7" is no length, from 0 to 1.34e154 mm)"},
      {arc("MRR_Radius", "-10"), "Arc", R"(MRR_Radius "-10" is no length, from 0 to 1.34e154 mm)"},
      {arc("MAR_AngleValue", "450"), "Arc",
       R"(MAR_AngleValue "450" is no angle, from 0 to 360 degrees)"},
      {gap("MBS_ExtentModes", "[0]"), "Gap", R"(MBS_ExtentModes "[0]" is not 2 whole numbers)"},
      {gap("MBS_ExtentModes", "256"), "Gap", R"(MBS_ExtentModes "256" is not 2 whole numbers)"},
      {gap("MBS_ExtentModes", "[0, 256]"), "Gap",
       "MBS_ExtentModes holds 256, which is no extent, 0 or 1"},
      {arc("MR_EdgeTypes", "[1, 1]"), "Arc", R"(MR_EdgeTypes "[1, 1]" is not a whole number)"},
      {arc("MR_EdgeTypes", "[0]"), "Arc",
       R"(result 1 is of type "ZOR_QRV_MEASURE_CURVE", where MR_ItemTypes and MR_EdgeTypes call )"
       R"(for "ZOR_QRV_MEASURE_LINE")"},
      // The writer writes no result for an edge of an ellipse, nor of a type that it did not tell.
      {arc("MR_EdgeTypes", "[3]"), "Arc",
       R"(result 1 is of type "ZOR_QRV_MEASURE_CURVE", where MR_ItemTypes and MR_EdgeTypes call )"
       "for none"},
      {WithoutAttribute(text, "MR_EdgeTypes"), "Arc",
       R"(result 1 is of type "ZOR_QRV_MEASURE_CURVE", where MR_ItemTypes without MR_EdgeTypes )"
       "calls for none"},
      {arc("MR_ItemTypes", "[0]"), "Arc",
       R"(result 1 is of type "ZOR_QRV_MEASURE_CURVE", where MR_ItemTypes and MR_EdgeTypes call )"
       R"(for "ZOR_QRV_MEASURE_POINT")"},
      {gap("MD_Show", "[1, 1, 1]"), "Gap", R"(MD_Show "[1, 1, 1]" is not 6 whole numbers)"},
      {gap("MD_Customization", flags("Gap", "2")), "Gap",
       "MD_Customization holds 2, which is no flag, 0 or 1"},
      {gap("MD_Customization", flags("Gap", "-1")), "Gap",
       "MD_Customization holds -1, which is no flag, 0 or 1"},
      {arc("MD_Customization",
           flags("Arc", ValueOf(text, "Arc", "MD_Customization")[1] == '0' ? "1" : "0"), 2),
       "Arc", "MD_Customization of result 2 differs from that of the results before it"},
      {Replaced(text, R"("ZOR_QRV_MEASURE_BETWEEN")", R"("ZOR_QRV_MEASURE_BETWEEN ")"), "Gap",
       R"(its type "ZOR_QRV_MEASURE_BETWEEN " has blanks around it)"}};
  for (const auto& [damaged, refused, reason] : cases) {
    SCOPED_TRACE(reason);
    Open({});
    const ZORImportedMeasures imported = ImportMeasures(Parsed(damaged), *model.Document());
    EXPECT_EQ(RefusedNames(imported.refused), Names{refused});
    // The check for an empty list keeps a case that is not refused from reading past the end, so
    // it is reported and the remaining cases still run.
    EXPECT_EQ(imported.refused.empty() ? "" : imported.refused[0].reason, reason);
    // Exactly the other measure is left: it is read although its neighbour is refused, and nothing
    // of the refused one stays.
    EXPECT_EQ(Measures().size(), 1U);
    for (const ZORISiMeasure_var& measure : Measures()) EXPECT_NE(StoredAlias(measure), refused);
  }

  // Another kind of feature is no damage, but it is named: nothing of it is read.
  Open({});
  // The file has three features, and each must be accounted for: two measures imported, one
  // skipped with its type as the reason, none refused.
  const ZORImportedMeasures imported = ImportMeasures(
      Parsed(Replaced(text, "</torrimex-exchange>",
                      R"(<feature name="Cut" type="SECTION_RESULT"/></torrimex-exchange>)")),
      *model.Document());
  EXPECT_EQ(RefusedNames(imported.refused), Names{});
  ASSERT_EQ(imported.skipped.size(), 1U);
  EXPECT_EQ(imported.skipped[0].name, "Cut");
  EXPECT_EQ(imported.skipped[0].reason, R"(of type "SECTION_RESULT")");
  EXPECT_EQ(Measures().size(), 2U);
}

// The angle of an arc through three points is drawn on the arc, along its initial direction, as
// far from the centre as its first point: here 10 mm along the diagonal of the quarter circle.
TEST_F(ExchangeFileTest, AnArcsAngleIsDrawnOnItsArcWhereverTheFilePutsIt) {
  model.AddGeometry("Point", shapes::Point({}));
  ZORIAlias_var(StoreQuarterArc(model.Vertex({}), 10))->SetAlias("Arc");
  const std::string text = Exported();
  // 10 mm along the diagonal is 7.07 in x and in y.
  const double onDiagonal = 10 / std::sqrt(2.0);
  // Its own file holds the point half-way there, as the measure was made.
  for (const std::string& file :
       {text, WithValue(text, "Arc", "MD_Offset", "[3, 9, 0, 0, 0, 0]", 2)}) {
    ASSERT_EQ(ReadNode(file), S_OK);
    // The second file puts the offset at (3, 9, 0), off the diagonal. The same 7.07 is expected
    // for it, so the point is worked out from the arc and not taken from the file.
    const ZORISiDimension_var angle = Measures().back()->GetDimension(1);
    EXPECT_EQ(angle->GetAnglePoint(), ZORMathPoint());
    const ZORMathVector toArc = angle->GetOffset3();
    EXPECT_NEAR(toArc.x, onDiagonal, 1e-12);
    EXPECT_NEAR(toArc.y, onDiagonal, 1e-12);
    EXPECT_EQ(toArc.z, 0);
  }
}

// A maximum measures no angle, and shows none where its file asks to show its second value, as a
// measure of the older customisation does from its own flags.
TEST_F(ExchangeFileTest, AMaximumShowsNoAngleThatItNeverMeasured) {
  ZORIAlias_var(BetweenPoints({0, 0, 0}, {30, 40, 0}, {.maximum = true}))->SetAlias("Gap");
  // The scheme and the show flags are changed together: the older customisation alone, or the
  // flags alone, would not be the combination that asks for a second value.
  const std::string text = WithValue(Exported(), "Gap", "MD_CustomizationScheme",
                                     "[" + std::to_string(kOldCustomizationType) + ", 0]");
  ASSERT_EQ(ReadNode(WithValue(text, "Gap", "MD_Show", "[1, 1, 1, 1, 1, 0]")), S_OK);
  // One line of text is expected, the distance. A second line would show an angle that has no
  // measured value behind it.
  EXPECT_EQ(GetDrawnTextLines(Measures().at(0)), Names{"~50mm"});
}

// What is not well-formed UTF-8 XML is refused whole, before any reader sees it.
TEST_F(ExchangeFileTest, AFileThatIsNotWellFormedIsRefusedWhole) {
  ZORIAlias_var(BetweenPoints({0, 0, 0}, {3, 4, 0}))->SetAlias("Gap");
  const std::string text = Exported();
  const std::pair<std::string, const char*> cases[] = {
      {Replaced(text, R"(value="5")", R"(value="5" value="-5")"),
       R"(the attribute "value" stands twice in one element)"},
      {text + "<feature/>", "a second root"},
      {text + "trailing words", "text stands outside the root element"},
      {Replaced(text, "Gap", "G\xE4p"), "it is not UTF-8 (line 3)"},
      {Replaced(text, "Gap", "G\xC3"), "it is not UTF-8 (line 3)"},
      {Replaced(text, "Gap", "G\xED\xA0\x80p"), "it is not UTF-8 (line 3)"},
      {Replaced(text, "Gap", "G\xC0\xA1p"), "it is not UTF-8 (line 3)"}};
  for (const auto& [damaged, reason] : cases) {
    SCOPED_TRACE(reason);
    ZORLightXmlParser parser;
    Element root;
    EXPECT_EQ(parser.Parse(damaged, root), E_FAIL);
    EXPECT_THAT(parser.GetError(), HasSubstr(reason));
    // After a failure the root stays empty, so a caller that ignores the result does not work on
    // half a tree.
    EXPECT_TRUE(root.GetName().empty());
  }
  Element root;
  // The counterpart: a byte order mark in front and a correct two-byte letter in the name are both
  // accepted.
  EXPECT_EQ(ZORLightXmlParser().Parse("\xEF\xBB\xBF" + Replaced(text, "Gap", "G\xC3\xA4p"), root),
            S_OK);
}

// The limits come from what the writer writes: every kind that it exports comes back.
TEST_F(ExchangeFileTest, EveryKindThatIsExportedIsImported) {
  model.AddSolid("Low", shapes::Box({0, 0, 0}, {20, 20, 10}));
  model.AddSolid("High", shapes::Box({0, 0, 35}, {20, 20, 45}));
  StoreBetween(model.Product("Low.1"), model.Product("High.1"));
  // As far as a length can be measured: its square is the largest finite number.
  model.AddSolid("Far", shapes::Box({}, {20, 20, 10}), ZORMathTransformation({1.3e154, 0, 0}));
  StoreBetween(model.Product("Low.1"), model.Product("Far.1"));
  StoreBetween(model.Face({10, 10, 10}), model.Face({10, 10, 35}), {.maximum = true});
  // The faces are a horizontal and a vertical one. Taken as infinite they meet, which gives a
  // between measure of another kind than the separate solids above.
  StoreBetween(model.Face({10, 10, 10}), model.Face({20, 10, 40}),
               {.extent1 = ZORExtent::Infinite, .extent2 = ZORExtent::Infinite});
  StoreBetween(model.Edge({10, 0, 10}), model.Edge({20, 10, 45}));
  StoreItem(model.Vertex({20, 20, 45}));
  StoreItem(model.Edge({20, 10, 45}));
  StoreItem(model.Face({10, 10, 45}));
  StoreItem(model.Body({10, 10, 40}));
  OfQuarterCircle();
  OfEdge(shapes::Ellipse({100, 0, 0}, ZORMathK, {10, 0, 0}, 5));
  for (const auto& [solid, near] :
       {std::pair(shapes::Cylinder({0, 0, 100}, {0, 0, 10}, 4), ZORMathPoint(4, 0, 105)),
        {shapes::Sphere({0, 100, 0}, 6), {6, 100, 0}},
        {shapes::Cone({0, 0, -100}, {0, 0, 10}, 10, 5), {9, 0, -95}}})
    OfFace(solid, near);
  model.AddGeometry("Point", shapes::Point({}));
  StoreQuarterArc(model.Vertex({}), 10);
  const std::size_t count = Measures().size();
  const Element root = Parsed(Exported());
  // The loop below would prove little if the writer had dropped a measure, so each stored one must
  // first have its own node.
  ASSERT_EQ(root.GetChildren().size(), count);

  Open({});
  const ZORImportedMeasures imported = ImportMeasures(root, *model.Document());
  EXPECT_EQ(RefusedNames(imported.refused), Names{});
  // Checked besides the refusals, because a skipped feature is not counted as refused and would
  // otherwise show only in the total.
  EXPECT_TRUE(imported.skipped.empty());
  EXPECT_EQ(Measures().size(), count);
}

// What a file may leave out is left out when the measure is written again: it has no value.
TEST_F(ExchangeFileTest, ASurfaceReadWithoutItsRadiusIsWrittenWithoutOne) {
  OfFace(shapes::Box({}, {5, 10, 20}), {5, 5, 10});
  ASSERT_EQ(ReadNode(WithoutAttribute(Exported(), "MSR_Radius")), S_OK);
  const std::string again = Exported();
  // A radius that was never read must not turn into a written 0, which a later reader would take
  // for a real value.
  EXPECT_EQ(again.find("MSR_Radius"), std::string::npos);
  Open({});
  EXPECT_EQ(RefusedNames(ImportMeasures(Parsed(again), *model.Document()).refused), Names{});
  EXPECT_EQ(Measures().size(), 1U);
}

TEST_F(ExchangeFileTest, ImportedNamesStayUniqueAndARefusedOneFreesItsName) {
  ZORIAlias_var(BetweenPoints({0, 0, 0}, {3, 4, 0}))->SetAlias("Gap");
  const std::string sound = Exported();
  // Cuts from the first opening tag to the end of the last closing one; 10 is the length of
  // "</feature>". The export holds one measure, so this is one whole feature.
  const std::size_t start = sound.find("<feature");
  const std::string feature = sound.substr(start, sound.rfind("</feature>") + 10 - start);
  // An item with the selections of a between measure: refused by its reader, after its measure was
  // made.
  const std::string refused =
      Replaced(feature, R"(type="ZOR_QRV_MEASURE_BETWEEN")", R"(type="ZOR_QRV_MEASURE_ITEM")");
  // Stored after the export, so the document already holds "Gap" and "Gap (3)" when the file is
  // read into it; no new document is opened here.
  ZORIAlias_var(BetweenPoints({0, 0, 0}, {3, 4, 0}))->SetAlias("Gap (3)");
  const std::string file =
      "<torrimex-exchange version='1'>" + feature + refused + feature + "</torrimex-exchange>";
  EXPECT_EQ(RefusedNames(ImportMeasures(Parsed(file), *model.Document()).refused), Names{"Gap"});
  Names names;
  for (const ZORISiMeasure_var& measure : Measures()) names.push_back(StoredAlias(measure));
  // The first feature finds "Gap" taken and becomes "Gap (2)". The refused one would be next in
  // line for "Gap (4)", as 3 is in use; since it frees its name again, the third feature gets it
  // and not "Gap (5)".
  EXPECT_EQ(names, (Names{"Gap", "Gap (3)", "Gap (2)", "Gap (4)"}));
}

TEST_F(ExchangeFileTest, ALaterMeasureDoesNotGetTheNameOfAnImportedOne) {
  BetweenPoints({0, 0, 0}, {3, 4, 0});
  ASSERT_EQ(ReadNode(Replaced(Exported(), "Measure Between.1", "Measure Between.2")), S_OK);
  // The new document holds just the imported "Measure Between.2". The automatic name must go past
  // it, to 3.
  EXPECT_EQ(StoredAlias(BetweenPoints({0, 0, 0}, {3, 4, 0})), "Measure Between.3");
}

TEST_F(ExchangeFileTest, TheExportNamesWhatItLeavesOutAndWhatIsOutOfDate) {
  ZORIAlias_var(OfThickness())->SetAlias("Wall");
  const ZORBuiltShape point = model.AddGeometry("Point", shapes::Point({50, 0, 0}));
  ZORIAlias_var(StoreItem(model.Vertex({50, 0, 0})))->SetAlias("Moved");
  // Moved after the measure was stored, so its recorded result no longer fits the geometry. Such a
  // measure is still exported and also listed, whereas the thickness is left out altogether.
  point.instance->Translate({1, 0, 0});
  const ZORExportedMeasures exported = ExportMeasures(*model.Document());
  EXPECT_EQ(exported.leftOut, Names{"Wall"});
  EXPECT_EQ(exported.outOfDate, Names{"Moved"});
  EXPECT_EQ(ChildNamesOf(exported.root), Names{"Moved"});
}

// Claims two fathers for whatever is written, so one measure yields two nodes. That lets the test
// see whether the second is still written after the first has failed.
class ManagerWithTwoFathers : public ZORMorvexExportManager {
 public:
  HRESULT GetFathers(ZORBaseUnknown* feature, std::vector<ZORBaseUnknown_var>& fathers) override {
    fathers = {feature, feature};
    return S_OK;
  }
  HRESULT CreateFeatureNode(std::string_view name, std::string_view type, ZORMorvexNode& node,
                            std::string& identifier) override {
    // The flag is cleared as it is read: one call fails, and the next ones go through to the base
    // class.
    if (std::exchange(refusesNext, false)) return E_NOINTERFACE;
    return ZORMorvexExportManager::CreateFeatureNode(name, type, node, identifier);
  }

  bool refusesNext = false;
};

TEST_F(ExchangeFileTest, TheWriterGoesOnAfterAFailureAndAnswersIt) {
  const ZORISiMeasure_var measure = OfQuarterCircle();
  const ZORIMorvexStream_var stream = measure;
  ManagerWithTwoFathers manager;
  // Counts the nodes and takes them out of the manager, so each call reports its own nodes and not
  // a running sum.
  const auto write = [&] {
    const HRESULT result = stream->StreamFeatureNodes(&manager);
    return std::pair(result, static_cast<int>(manager.TakeNodes().size()));
  };
  EXPECT_EQ(stream->StreamFeatureNodes(nullptr), E_INVALIDARG);
  EXPECT_EQ(write(), std::pair(S_OK, 2));
  manager.refusesNext = true;
  // The first node is refused and the second written; the result still reports the failure.
  EXPECT_EQ(write(), std::pair(E_NOINTERFACE, 1));
  // With a dimension gone, both nodes are written nevertheless, and the answer is E_FAIL. A caller
  // cannot conclude from a failure that there are no nodes.
  LifeCycleObject_var(measure->GetDimension(1))->remove();
  EXPECT_EQ(write(), std::pair(E_FAIL, 2));

  ZORDocumentObject::RegisterType<ZORFeature>("SECTION_RESULT");
  // Under a father of this type, the measure writes nothing of its own, and that counts as
  // success.
  measure->SetFather(&model.Document()->CreateFeature("SECTION_RESULT", "Section"));
  EXPECT_EQ(write(), std::pair(S_OK, 0));

  const ZORVar<ZORIMorvexExportSettingAtt> setting =
      ZORDictionary::InstantiateLateType(kExportSettingComponent);
  // Set through a component created here, yet the stream and the exporter obey it, so the setting
  // is shared and not held by one object.
  setting->SetExportMeasures(0);
  EXPECT_EQ(write(), std::pair(E_FAIL, 0));
  EXPECT_THROW(Exported(), ZORError);
}

// `attributes` goes into the start tag unchanged, for an id, a name or nothing. A word as `x`
// makes the point unreadable; otherwise it is (1, 2, 3).
std::string EncodedPoint(const std::string& attributes, const std::string& x = "1") {
  return R"(<encoded type="measure"><msr:MeasureItem )" + attributes +
         R"(><msr:MeasureItemResult xsi:type="msr:MeasureItemPointResultType"><msr:Point x=")" + x +
         R"(" y="2" z="3"/></msr:MeasureItemResult></msr:MeasureItem></encoded>)";
}

TEST_F(ExchangeFileTest, OnlyARepeatedNumericIdMarksAnEncodedMeasureAsRead) {
  const ZORIMorvexUnstream_var reader =
      ZORDictionary::InstantiateClass("ZORKelMeasureItem_MORVEXUnstream_Impl");
  // Opens no new document, unlike ReadNode: the measures add up in one document, and the manager
  // remembers the ids.
  const auto read = [&](const std::string& text) {
    const Element element = Parsed(text);
    return reader->Unstream(&element, Target(), &importManager);
  };
  // Five reads succeed but make four measures. The second id 7 is taken as already read and
  // answered with S_OK; "x" is not a number and a missing id is none, so those are read each time.
  for (const char* id : {"id='7'", "id='7'", "id='x'", "", ""})
    EXPECT_EQ(read(EncodedPoint(id)), S_OK);
  EXPECT_EQ(read(EncodedPoint("", "one")), E_FAIL);
  EXPECT_EQ(read("<encoded type='measure'/>"), E_INVALIDARG);
  EXPECT_EQ(reader->Unstream(nullptr, Target(), &importManager), E_FAIL);
  // Also shows that the three failed calls added nothing to the document.
  EXPECT_EQ(Measures().size(), 4U);
  EXPECT_TRUE(IsRegistered("SpecificExtensionSet", 7));
  EXPECT_FALSE(IsRegistered("SpecificExtensionSet", 0));
}

// An "msr:" file holds no components: exported again, the measure carries those of its ends.
TEST_F(ExchangeFileTest, AMeasureReadFromAnMsrFileIsExportedWithItsComponents) {
  Element between;
  // The start is off the origin on purpose: the x component is 4 - 1 = 3 mm, so taking over the
  // coordinate of the end point instead would show as 0.004.
  WriteMeasureBetweenXml(BetweenPoints({1, 0, 0}, {4, 4, 0}), "1", between);
  ASSERT_EQ(ReadMsr(TextOf(between)), S_OK);
  ASSERT_EQ(ReadNode(Exported()), S_OK);
  const ZORISiMeasure_var measure = Measures().at(0);
  EXPECT_NEAR(ParameterOf(measure, "Length"), 0.005, 1e-15);
  EXPECT_NEAR(ParameterOf(measure, "Dirx"), 0.003, 1e-15);
  EXPECT_NEAR(ParameterOf(measure, "Diry"), 0.004, 1e-15);
  EXPECT_EQ(ParameterOf(measure, "Dirz"), 0);
}

TEST_F(ExchangeFileTest, TheDriverChoosesTheReaderOfAnEncodedMeasureByItsRoot) {
  Element between;
  WriteMeasureBetweenXml(BetweenPoints({0, 0, 0}, {3, 4, 0}), "1", between);
  Element encoded = Parsed("<encoded type='measure'/>");
  encoded.AddChild(between);
  // Three encoded measures in a row: an item that cannot be read, a sound item, and a between
  // measure. All have the same outer element, so only the element inside can tell the driver which
  // reader to use.
  Element root = Parsed("<torrimex-exchange version='1'>" + EncodedPoint("name='Bad'", "one") +
                        EncodedPoint("") + "</torrimex-exchange>");
  root.AddChild(encoded);
  Open({});
  EXPECT_EQ(RefusedNames(ImportMeasures(root, *model.Document()).refused), Names{"Bad"});
  ASSERT_EQ(Measures().size(), 2U);
  // The item's point has y = 2 mm, the between measure a length of 5 mm; finding both parameters
  // shows that each went to its own reader, in the order of the file.
  EXPECT_NEAR(ParameterOf(Measures()[0], "Gy"), 0.002, 1e-15);
  EXPECT_NEAR(ParameterOf(Measures()[1], "Length"), 0.005, 1e-15);
}

// Replaces one overload and makes it answer null. Declaring it here would hide the other overloads
// of the base, so the using declaration brings them back.
struct FactoryWithoutMeasures : ZORKelMeasureCont_MeasureFactory {
  using ZORKelMeasureCont_MeasureFactory::CreateMeasure;
  ZORISpecObject_var CreateMeasure(const ZORUnicodeString&, const ZORUnicodeString&,
                                   ZORPathElement*, const ZORUnicodeString&, ZORPathElement*,
                                   ZORPathElement*, ZORPathElement*, int, ZORSiCalculationType,
                                   bool) override {
    return nullptr;
  }
};

// Fails one step later than the factory above: the measure is made, its dimensions are not.
struct FactoryWithoutDimensions : ZORKel_DimensionFactory {
  using ZORKel_DimensionFactory::CreateDimension;
  ZORISpecObject_var CreateDimension(const ZORUnicodeString&, ZORKelDimensionType,
                                     ZORKelMeasureCmdType, ZORSiCalculationType) override {
    return nullptr;
  }
};

// New objects get `Factory` in place of the module's own until the result is destroyed.
template <class Factory, class Interface>
auto Substitute() {
  // Copied before anything is replaced, as it is what the dictionary gets back at the end. It is
  // dereferenced at once, so the module must already have an entry for this interface.
  const ZORDictionary::Entry own =
      *ZORDictionary::Find(fct_FindMetaObject(kMeasureContainerType), Interface::MetaObject());
  // Creating the entry object does the registration, and the registration outlasts it; entering
  // another creator replaces the one before.
  const auto enter = [own](ZORCreator creator) {
    const ZORFillDictionary entry(own.classMeta, own.interfaceMeta, creator);
  };
  enter([]() -> ZORBaseUnknown* { return new Factory; });
  // Captures by copy, since the locals are gone when it runs. The caller has to keep the result in
  // a variable: dropped, it would restore the module's factory at once.
  return ScopeExit([=] { enter(own.creator); });
}

TEST_F(ExchangeFileTest, EveryReaderCopesWithAFactoryThatMakesNothing) {
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(SourcePath("fuzz/corpus"))) {
    const std::string name = file.path().filename();
    // Just the undamaged samples of these two forms are used, so that a failure can come from the
    // factory alone.
    if (!name.starts_with("sound-msr") && !name.starts_with("sound-nodes")) continue;
    SCOPED_TRACE(name);
    const std::string text = ReadWholeFile(file.path());
    const auto read = [&] {
      return name.starts_with("sound-msr") ? ReadMsr(text) : ReadNode(text);
    };
    {
      // The inner block ends before the next substitution, which puts the module's measure factory
      // back; the second read needs it to get its measure.
      const auto scope = Substitute<FactoryWithoutMeasures, ZORISiMeasureFactory>();
      EXPECT_EQ(read(), E_FAIL);
      EXPECT_TRUE(Measures().empty());
    }
    const auto scope = Substitute<FactoryWithoutDimensions, ZORISiDimensionFactory>();
    // Missing dimensions do not fail a read, in contrast to a missing measure: the measure stays,
    // without any.
    EXPECT_EQ(read(), S_OK);
    EXPECT_EQ(Measures().at(0)->GetNbDimensions(), 0);
    ++count;
  }
  // Without this, an empty folder or renamed samples would let the test pass without reading
  // anything.
  EXPECT_GT(count, 0);
}

TEST_F(ExchangeFileTest, TheSmallClassesResolveThroughTheDictionary) {
  const auto streamable = [] {
    return ZORDictionary::InstantiateLateType("ZORKelMeasure_MORVEXStreamable_Impl");
  };
  EXPECT_TRUE(ZORVar<ZORIMorvexStreamable>(streamable()));
  // Each request makes a new object; the dictionary does not hand out a shared one.
  EXPECT_FALSE(streamable() == streamable());
  const ZORICreateInstance_var factory =
      ZORDictionary::InstantiateClass("ZORKelMeasureBetween_MORVEXUnstream_Impl");
  EXPECT_EQ(factory->CreateInstance(nullptr), E_FAIL);
  EXPECT_TRUE(ZORVar<ZORIXTVModel>(OfQuarterCircle()));
}

}  // namespace
