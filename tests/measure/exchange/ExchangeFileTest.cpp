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

class ExchangeFileTest : public ExchangeTest {
 protected:
  std::string Exported() const { return TextOf(ExportMeasures(*model.Document()).root); }

  // The document's only measure, as it arrives in a new document. It must publish and show the
  // same.
  ZORISiMeasure_var RoundTrip() {
    const ZORISiMeasure_var original = Measures().at(0);
    const Names labels = GetDrawnTextLines(original);
    std::vector<std::pair<std::string, double>> parameters;
    for (const std::string& name : ParameterNamesOf(original)) {
      // An angle travels with its dimension only.
      if (name == "Angle" && original->GetNbDimensions() == 1) continue;
      parameters.emplace_back(name, ParameterOf(original, name));
    }
    const Element root = Parsed(Exported());
    Open({});
    EXPECT_EQ(ImportMeasures(root, *model.Document()), Names{});
    const ZORISiMeasure_var measure = Measures().at(0);
    EXPECT_EQ(GetDrawnTextLines(measure), labels);
    EXPECT_EQ(ParameterNamesOf(measure).size(), parameters.size());
    for (const auto& [name, value] : parameters)
      EXPECT_NEAR(ParameterOf(measure, name), value, 1e-15) << name;
    return measure;
  }

  // Reads the first node of the text into a new document, without the checks of the driver.
  HRESULT ReadNode(const std::string& text) {
    const Element node = Parsed(text).GetChildren().at(0);
    Open({});
    const ZORIMorvexUnstream_var reader =
        ZORDictionary::InstantiateLateType("MORVEXPH2_" + node.GetAttributeValue("type"));
    return reader->Unstream(&node, Target(), &importManager);
  }

  // Reads the text of an "msr:" file into a new document.
  HRESULT ReadMsr(const std::string& text) {
    const Element root = Parsed(text);
    Open({});
    const auto read =
        root.GetName() == "msr:MeasureItem" ? ReadMeasureItemXml : ReadMeasureBetweenXml;
    ZORISpecObject_var measure;
    std::string id;
    return read(&root, Target(), measure, id);
  }

  bool IsRegistered(std::string_view key, unsigned number) {
    ZORBaseUnknown_var object;
    return SUCCEEDED(importManager.FindObject(key, number, object));
  }

  ZORMorvexImportManager importManager;
};

TEST_F(ExchangeFileTest, TwoLinesReturnWithDistanceAngleAndLabel) {
  model.AddGeometry("A", shapes::Segment({0, 0, 0}, {20, 0, 0}));
  const ZORMathVector at60(0.5, std::sqrt(0.75), 0);
  model.AddGeometry("B", shapes::Segment(ZORMathPoint(at60 * 5), ZORMathPoint(at60 * 25)));
  ZORISiMeasure_var measure = StoreBetween(model.Edge({15, 0, 0}), model.Edge({10, 17, 0}));
  measure->GetDimension(0)->SetOffset2({1, 2, 3}, kQuietly);
  measure->GetDimension(1)->SetCalcType(ZORSiCalculationType::Approximate, ZORNotify::Yes);
  ZORIVisProperties_var(measure)->SetPropertiesAtt({.width = 3}, ZORVisPropertyType::Width,
                                                   ZORVisGeomType::Line);

  const std::string text = Exported();
  EXPECT_EQ(ChildNamesOf(Parsed(text).GetChildren().at(0)),
            (Names{"MBS_DistanceMode", "MBS_ExtentModes", "MBS_SelectionPoints",
                   "MR_CalculationType", "MR_EdgeTypes", "MR_ItemTypes", "MR_MeasureResults",
                   "MR_SurfaceTypes", "MS_CalculationMode", "MS_Selections", "MS_NbSelections",
                   "MS_SelectionModes", "algorithms", "graphics"}));

  measure = RoundTrip();
  ASSERT_EQ(DimensionNamesOf(measure), (Names{"Distance between", "Angle Between"}));
  const ZORISiDimension_var distance = measure->GetDimension(0);
  EXPECT_EQ(distance->GetType(), ZORKelDimensionType::DistanceWithAngle);
  EXPECT_NEAR(distance->GetValue(), 5 * at60.y, 1e-9);
  EXPECT_NEAR(distance->GetValue2(), 60, 1e-9);
  EXPECT_EQ(distance->GetOffset2(), ZORMathVector(1, 2, 3));
  EXPECT_EQ(distance->GetCalcType(), ZORSiCalculationType::Exact);
  EXPECT_EQ(measure->GetDimension(1)->GetCalcType(), ZORSiCalculationType::Approximate);
  EXPECT_EQ(StoredItemType(*measure, 2), ZORSiMeasureItemType::Edge);
  EXPECT_THAT(Exported(), HasSubstr(R"(<look geometry="3" width="3")"));

  ASSERT_EQ(ReadNode(text), S_OK);
  EXPECT_TRUE(IsRegistered(ZORQEPMorvexServices::kFeatureNodeKey, 1));
  const auto& rules = importManager.GetMappingRules();
  using Rule = ZORMorvexImportManager::MappingRule;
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
  EXPECT_NEAR(measure->GetDimension(0)->GetDistancesMax(), 50, 1e-9);
}

TEST_F(ExchangeFileTest, ComponentsInAnAxisSystemArriveAsAbsoluteOnes) {
  const ZORBuiltShape part = model.AddGeometry("Frame", shapes::Point({99, 99, 99}));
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
  part.instance->Translate({7, 0, 0});
  model.AddSolid("Box", shapes::Box({}, {5, 10, 20}));
  const ZORPathElement_var path = PathTo(axes, part.instance);
  StoreItem(model.Face({6, 5, 10}), {.axisSystem = path});
  ASSERT_EQ(ReadNode(Exported()), S_OK);
  ZORMathPlane plane;
  Measures().at(0)->GetPlaneEquation(plane);
  EXPECT_NEAR(std::abs(plane.SignedDistanceTo({9, 70, -90})), 4, 1e-9);
}

TEST_F(ExchangeFileTest, EveryKindOfItemReturns) {
  const ZORMathVector toArc = OfQuarterCircle()->GetDimension(2)->GetOffset3();
  const ZORISiMeasure_var arc = RoundTrip();
  ASSERT_EQ(DimensionNamesOf(arc), (Names{"Length", "Radius", "Angle"}));
  EXPECT_TRUE(IsNear(arc->GetDimension(2)->GetOffset3(), toArc));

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
  WriteMeasureItemXml(OfQuarterCircle(), "1", root);
  ASSERT_EQ(ReadMsr(TextOf(root)), S_OK);
  EXPECT_EQ(RoundTrip()->GetDimension(2)->GetValue(), 90);
}

TEST_F(ExchangeFileTest, AnArcThroughThreePointsReturnsAlsoWithBracketedNumbers) {
  model.AddGeometry("Point", shapes::Point({}));
  StoreQuarterArc(model.Vertex({}), 10);
  ASSERT_EQ(ReadNode(Replaced(Exported(), R"(value="10")", R"(value="[10]")")), S_OK);
  const ZORISiMeasure_var measure = Measures().at(0);
  ASSERT_EQ(DimensionNamesOf(measure), (Names{"Radius", "Angle"}));
  EXPECT_EQ(ExportableType(measure), ZORKelMeasureType::ArcThreePoints);
  EXPECT_EQ(measure->GetDimension(0)->GetValue(), 10);
  EXPECT_EQ(measure->GetDimension(0)->GetValue2(), 90);
  const ZORISiDimension_var angle = measure->GetDimension(1);
  EXPECT_DOUBLE_EQ(angle->GetValue2(), 5 * ZORPI);
  EXPECT_EQ(angle->GetCmdType(), ZORKelMeasureCmdType::Arcs);
  EXPECT_EQ(angle->GetCalcType(), ZORSiCalculationType::Approximate);
  EXPECT_EQ(ParameterNamesOf(measure), Names{});
  EXPECT_TRUE(importManager.GetMappingRules().empty());
}

TEST_F(ExchangeFileTest, ADamagedNodeIsNamedAndLeavesNothingWhileTheOthersAreRead) {
  ZORIAlias_var(OfEdge(shapes::Segment({0, 0, 0}, {3, 4, 0})))->SetAlias("Line");
  ZORIAlias_var(BetweenPoints({50, 0, 0}, {57, 0, 0}))->SetAlias("Gap");
  const std::string text =
      Replaced(Exported(), "</torrimex", "<feature type=\"OTHER\"/></torrimex");
  const std::string complex = Replaced(text, R"("MR_ItemTypes" type="octet" value="[1]")",
                                       R"("MR_ItemTypes" type="octet" value="[4]")");
  for (const std::string& damaged : {complex, Replaced(text, R"(value="5")", R"(value="5 mm")"),
                                     Replaced(text, R"(value="5")", R"(value="5,5")"),
                                     Replaced(text, "[3, 4, 0]", "[3,5, 4, 0]")}) {
    Open({});
    EXPECT_EQ(ImportMeasures(Parsed(damaged), *model.Document()), Names{"Line"});
    ASSERT_EQ(Measures().size(), 1U);
    EXPECT_EQ(StoredAlias(Measures()[0]), "Gap");
  }
  EXPECT_THROW(
      ImportMeasures(Parsed(Replaced(text, "version=\"1\"", "version=\"2\"")), *model.Document()),
      ZORError);

  EXPECT_EQ(ReadNode(complex), E_FAIL);
  EXPECT_EQ(Measures().at(0)->GetNbDimensions(), 0);
  EXPECT_FALSE(IsRegistered(ZORQEPMorvexServices::kFeatureNodeKey, 1));
}

TEST_F(ExchangeFileTest, ALaterMeasureDoesNotGetTheNameOfAnImportedOne) {
  BetweenPoints({0, 0, 0}, {3, 4, 0});
  ASSERT_EQ(ReadNode(Replaced(Exported(), "Measure Between.1", "Measure Between.2")), S_OK);
  EXPECT_EQ(StoredAlias(BetweenPoints({0, 0, 0}, {3, 4, 0})), "Measure Between.3");
}

TEST_F(ExchangeFileTest, TheExportNamesWhatItLeavesOutAndWhatIsOutOfDate) {
  ZORIAlias_var(OfThickness())->SetAlias("Wall");
  const ZORBuiltShape point = model.AddGeometry("Point", shapes::Point({50, 0, 0}));
  ZORIAlias_var(StoreItem(model.Vertex({50, 0, 0})))->SetAlias("Moved");
  point.instance->Translate({1, 0, 0});
  const ZORExportedMeasures exported = ExportMeasures(*model.Document());
  EXPECT_EQ(exported.leftOut, Names{"Wall"});
  EXPECT_EQ(exported.outOfDate, Names{"Moved"});
  EXPECT_EQ(ChildNamesOf(exported.root), Names{"Moved"});
}

class ManagerWithTwoFathers : public ZORMorvexExportManager {
 public:
  HRESULT GetFathers(ZORBaseUnknown* feature, std::vector<ZORBaseUnknown_var>& fathers) override {
    fathers = {feature, feature};
    return S_OK;
  }
  HRESULT CreateFeatureNode(std::string_view name, std::string_view type, ZORMorvexNode& node,
                            std::string& identifier) override {
    if (std::exchange(refusesNext, false)) return E_NOINTERFACE;
    return ZORMorvexExportManager::CreateFeatureNode(name, type, node, identifier);
  }

  bool refusesNext = false;
};

TEST_F(ExchangeFileTest, TheWriterGoesOnAfterAFailureAndAnswersIt) {
  const ZORISiMeasure_var measure = OfQuarterCircle();
  const ZORIMorvexStream_var stream = measure;
  ManagerWithTwoFathers manager;
  const auto write = [&] {
    const HRESULT result = stream->StreamFeatureNodes(&manager);
    return std::pair(result, static_cast<int>(manager.TakeNodes().size()));
  };
  EXPECT_EQ(stream->StreamFeatureNodes(nullptr), E_INVALIDARG);
  EXPECT_EQ(write(), std::pair(S_OK, 2));
  manager.refusesNext = true;
  EXPECT_EQ(write(), std::pair(E_NOINTERFACE, 1));
  LifeCycleObject_var(measure->GetDimension(1))->remove();
  EXPECT_EQ(write(), std::pair(E_FAIL, 2));

  ZORDocumentObject::RegisterType<ZORFeature>("SECTION_RESULT");
  measure->SetFather(&model.Document()->CreateFeature("SECTION_RESULT", "Section"));
  EXPECT_EQ(write(), std::pair(S_OK, 0));

  const ZORVar<ZORIMorvexExportSettingAtt> setting =
      ZORDictionary::InstantiateLateType(kExportSettingComponent);
  setting->SetExportMeasures(0);
  EXPECT_EQ(write(), std::pair(E_FAIL, 0));
  EXPECT_THROW(Exported(), ZORError);
}

std::string EncodedPoint(const std::string& attributes, const std::string& x = "1") {
  return R"(<encoded type="measure"><msr:MeasureItem )" + attributes +
         R"(><msr:MeasureItemResult xsi:type="msr:MeasureItemPointResultType"><msr:Point x=")" + x +
         R"(" y="2" z="3"/></msr:MeasureItemResult></msr:MeasureItem></encoded>)";
}

TEST_F(ExchangeFileTest, OnlyARepeatedNumericIdMarksAnEncodedMeasureAsRead) {
  const ZORIMorvexUnstream_var reader =
      ZORDictionary::InstantiateClass("ZORKelMeasureItem_MORVEXUnstream_Impl");
  const auto read = [&](const std::string& text) {
    const Element element = Parsed(text);
    return reader->Unstream(&element, Target(), &importManager);
  };
  for (const char* id : {"id='7'", "id='7'", "id='x'", "", ""})
    EXPECT_EQ(read(EncodedPoint(id)), S_OK);
  EXPECT_EQ(read(EncodedPoint("", "one")), E_FAIL);
  EXPECT_EQ(read("<encoded type='measure'/>"), E_INVALIDARG);
  EXPECT_EQ(reader->Unstream(nullptr, Target(), &importManager), E_FAIL);
  EXPECT_EQ(Measures().size(), 4U);
  EXPECT_TRUE(IsRegistered("SpecificExtensionSet", 7));
  EXPECT_FALSE(IsRegistered("SpecificExtensionSet", 0));
}

TEST_F(ExchangeFileTest, TheDriverChoosesTheReaderOfAnEncodedMeasureByItsRoot) {
  Element between;
  WriteMeasureBetweenXml(BetweenPoints({0, 0, 0}, {3, 4, 0}), "1", between);
  Element encoded = Parsed("<encoded type='measure'/>");
  encoded.AddChild(between);
  Element root = Parsed("<torrimex-exchange version='1'>" + EncodedPoint("name='Bad'", "one") +
                        EncodedPoint("") + "</torrimex-exchange>");
  root.AddChild(encoded);
  Open({});
  EXPECT_EQ(ImportMeasures(root, *model.Document()), Names{"Bad"});
  ASSERT_EQ(Measures().size(), 2U);
  EXPECT_NEAR(ParameterOf(Measures()[0], "Gy"), 0.002, 1e-15);
  EXPECT_NEAR(ParameterOf(Measures()[1], "Length"), 0.005, 1e-15);
}

struct FactoryWithoutMeasures : ZORKelMeasureCont_MeasureFactory {
  using ZORKelMeasureCont_MeasureFactory::CreateMeasure;
  ZORISpecObject_var CreateMeasure(const ZORUnicodeString&, const ZORUnicodeString&,
                                   ZORPathElement*, const ZORUnicodeString&, ZORPathElement*,
                                   ZORPathElement*, ZORPathElement*, int, ZORSiCalculationType,
                                   bool) override {
    return nullptr;
  }
};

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
  const ZORDictionary::Entry own =
      *ZORDictionary::Find(fct_FindMetaObject(kMeasureContainerType), Interface::MetaObject());
  const auto enter = [own](ZORCreator creator) {
    const ZORFillDictionary entry(own.classMeta, own.interfaceMeta, creator);
  };
  enter([]() -> ZORBaseUnknown* { return new Factory; });
  return ScopeExit([=] { enter(own.creator); });
}

TEST_F(ExchangeFileTest, EveryReaderCopesWithAFactoryThatMakesNothing) {
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(SourcePath("fuzz/corpus"))) {
    const std::string name = file.path().filename();
    if (!name.starts_with("sound-msr") && !name.starts_with("sound-nodes")) continue;
    SCOPED_TRACE(name);
    const std::string text = ReadWholeFile(file.path());
    const auto read = [&] {
      return name.starts_with("sound-msr") ? ReadMsr(text) : ReadNode(text);
    };
    {
      const auto scope = Substitute<FactoryWithoutMeasures, ZORISiMeasureFactory>();
      EXPECT_EQ(read(), E_FAIL);
      EXPECT_TRUE(Measures().empty());
    }
    const auto scope = Substitute<FactoryWithoutDimensions, ZORISiDimensionFactory>();
    EXPECT_EQ(read(), S_OK);
    EXPECT_EQ(Measures().at(0)->GetNbDimensions(), 0);
    ++count;
  }
  EXPECT_GT(count, 0);
}

TEST_F(ExchangeFileTest, TheSmallClassesResolveThroughTheDictionary) {
  const auto streamable = [] {
    return ZORDictionary::InstantiateLateType("ZORKelMeasure_MORVEXStreamable_Impl");
  };
  EXPECT_TRUE(ZORVar<ZORIMorvexStreamable>(streamable()));
  EXPECT_FALSE(streamable() == streamable());
  const ZORICreateInstance_var factory =
      ZORDictionary::InstantiateClass("ZORKelMeasureBetween_MORVEXUnstream_Impl");
  EXPECT_EQ(factory->CreateInstance(nullptr), E_FAIL);
  EXPECT_TRUE(ZORVar<ZORIXTVModel>(OfQuarterCircle()));
}

}  // namespace
