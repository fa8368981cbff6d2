/*
 * Exports stored measures to XML, imports the text into a new document and compares the result
 * with what was measured. Other tests edit good exports to see them refused, call the readers
 * directly on incomplete elements, and export what has no XML form. Measures belong to the open
 * document and an import opens another, so values of the original are taken before the import.
 * Lengths are modelled and written in millimetres, while published parameters are in metres.
 */
#include <filesystem>
#include <functional>

#include "ExchangeFixture.h"
#include "MeasureXml.h"
#include "ReadAnyXml.h"
#include "ZORIQEPDBIntegration.h"
#include "ZORIVisProperties.h"
#include "ZORScope.h"

namespace {

// The name matters as well as the content: the refusal test imports a between text as "m.xml" and
// expects E_FAIL.
constexpr char kBetweenFile[] = "MeasureBetween_1.xml";
constexpr char kItemFile[] = "MeasureItem_1.xml";

class MeasureXmlTest : public ExchangeTest {
 protected:
  // Gives the written text, or "no file" when nothing was written. ExportFile must return a
  // non-null object in both cases, so the file itself is what shows success.
  static std::string Export(const ZORBaseUnknown_var& object, const char* file) {
    const std::string path = ScratchPath(file);
    // A file left by an earlier export would otherwise be read as the result of this one.
    std::filesystem::remove(path);
    EXPECT_FALSE(ZORIQEPDBIntegration_var(object)->ExportFile(path, {}, 0).isNull());
    return std::filesystem::exists(path) ? ReadWholeFile(path) : "no file";
  }

  // Looked up on each call, because Import replaces the document that the container belongs to.
  ZORIQEPDBIntegration_var Container() const {
    return ZORSiMuFindMeasureContainers(model.Document(), kMeasureContainerType, true);
  }

  // Into a new document.
  HRESULT Import(const std::string& text, const char* file) {
    WriteFileAtomically(ScratchPath(file), text);
    Open({});
    return Container()->ImportFile(ScratchPath(file));
  }

  // A failed import is only recorded by EXPECT_EQ; at(0) then throws if no measure was made, so
  // the test does not go on with a null one.
  ZORISiMeasure_var Imported(const std::string& text, const char* file) {
    EXPECT_EQ(Import(text, file), S_OK);
    return Measures().at(0);
  }
};

// Replaces the whole set of flags: those not named here go back to kBetweenDefaults, whatever the
// measure had before.
void SetDistanceFlags(ZORISiMeasure& measure, int minimum, int maximum, int deviation) {
  ZORResultCustomization flags = kBetweenDefaults;
  flags[BetweenFlag::MinimumDistance] = minimum;
  flags[BetweenFlag::MaximumDistance] = maximum;
  flags[BetweenFlag::MaximumDistance1To2] = deviation;
  measure.SetResultCustomization(flags);
}

TEST_F(MeasureXmlTest, ABetweenMeasureReturnsAsMeasuredWithItsModesAndItsLook) {
  // The points differ only in z, by 12.3456789 mm, which is published as 0.0123456789 m. The many
  // digits show whether the text keeps full precision.
  ZORISiMeasure_var measure = BetweenPoints({1, 2, 3}, {1, 2, 15.3456789});
  // The alias holds characters that XML must escape, so it returns intact only if writing and
  // reading agree on the escapes.
  ZORIAlias_var(measure)->SetAlias("A<&\"1");
  // The file has less detail than the measure: EdgeStart is written as EDGELIMITS and returns as
  // EdgeLimits, and Ellipse is written as CURVE and returns as Curve.
  measure->SetSelectionMode(1, ZORMeasSelectionMode::EdgeStart);
  measure->SetEdgeType(1, ZORSiMeasureEdgeType::Ellipse);
  measure->SetExtentMode(2, ZORExtent::Infinite);
  // An undetermined edge type gets no element, so the result below has msr:EdgeInfo1 but no
  // msr:EdgeInfo2.
  measure->SetEdgeType(2, ZORSiMeasureEdgeType::Undetermined);
  ZORIVisProperties_var(measure)->SetPropertiesAtt({.width = 3}, ZORVisPropertyType::Width,
                                                   ZORVisGeomType::Line);

  const double length = ParameterOf(measure, "Length");
  ASSERT_NEAR(length, 0.0123456789, 1e-15);
  const std::string text = Export(measure, kBetweenFile);
  EXPECT_THAT(text,
              HasSubstr(R"(<msr:MeasureBetween xsi:type="msr:MeasureBetweenType" id="10" name=)"));
  for (const char* piece : {">EDGELIMITS<", ">ANYGEOMETRYINFINITE<", ">MINIMUMDISTANCE<",
                            R"("EXACT")", R"(edgeType="CURVE")"}) {
    EXPECT_THAT(text, HasSubstr(piece));
  }
  const Element root = Parsed(text);
  // Stops the test on a mismatch, since the next checks index children 1 and 2.
  ASSERT_EQ(ChildNamesOf(root), (Names{"msr:MeasureBetweenSpecification",
                                       "msr:MeasureBetweenResult", "msr:GraphicProperties"}));
  EXPECT_EQ(ChildNamesOf(root.GetChildren()[1]),
            (Names{"msr:Distance", "msr:EdgeInfo1", "msr:NormalVector"}));
  EXPECT_EQ(ChildNamesOf(root.GetChildren()[2]),
            (Names{"SurfaceAttributes", "LineAttributes", "PointAttributes", "GeneralAttributes"}));

  measure = Imported(text, kBetweenFile);
  EXPECT_EQ(StoredAlias(measure), "A<&\"1");
  // It is never recomputed.
  EXPECT_FALSE(UpdateMeasure(measure));
  ASSERT_EQ(DimensionNamesOf(measure), Names{"Distance between"});
  EXPECT_EQ(measure->GetDimension(0)->GetValue2(), kNoResult);
  EXPECT_TRUE(IsNear(measure->GetDimension(0)->GetPoint2(), {1, 2, 15.3456789}, 1e-12));
  // Compared exactly, not nearly: the text must carry enough digits to give back the same double.
  EXPECT_EQ(ParameterOf(measure, "Length"), length);
  // Dir spans the whole distance here; it is not a unit vector.
  EXPECT_TRUE(IsNear(ParametersOf(measure, "Dir"), {0, 0, length}, 1e-15));
  EXPECT_EQ(SideField(*measure, &ZORISiMeasure::GetSelectionMode, 1),
            ZORMeasSelectionMode::EdgeLimits);
  EXPECT_EQ(SideField(*measure, &ZORISiMeasure::GetExtentMode, 2), ZORExtent::Infinite);
  EXPECT_EQ(StoredEdgeType(*measure, 1), ZORSiMeasureEdgeType::Curve);
  EXPECT_EQ(StoredEdgeType(*measure, 2), ZORSiMeasureEdgeType::Undetermined);
  ZORVisPropertiesValues look;
  ZORIVisProperties_var(measure)->GetPropertiesAtt(look, ZORVisPropertyType::Width,
                                                   ZORVisGeomType::Line);
  EXPECT_EQ(look.width, 3);
  // The imported measure must still be locked after saving and reopening, not just in the session
  // that read it.
  EXPECT_EQ(StateOf(SaveAndReopen().at(0)), ZORMeasUpdateState::Locked);
}

TEST_F(MeasureXmlTest, AnImportedMaximumIsDrawnAndExportedAgain) {
  // A 3-4-5 triangle: 30 and 40 give a distance of 50 mm, published as 0.05 m.
  ZORISiMeasure_var measure = BetweenPoints({0, 0, 0}, {30, 40, 0}, {.maximum = true});
  // Only the 1-to-2 maximum is switched on, which is exported as MAXIMUMDEVIATION.
  SetDistanceFlags(*measure, 0, 0, 1);
  // Copied now because the import below opens a new document.
  const Names measured = ParameterNamesOf(measure);
  measure = Imported(Export(measure, kBetweenFile), kBetweenFile);
  // It publishes what the measured maximum does, the components of its two ends among them.
  EXPECT_EQ(ParameterNamesOf(measure), measured);
  EXPECT_NEAR(ParameterOf(measure, "DistanceMax"), 0.05, 1e-15);
  EXPECT_TRUE(IsNear(ParametersOf(measure, "PtMax2"), {0.03, 0.04, 0}, 1e-15));
  EXPECT_TRUE(IsNear(ParametersOf(measure, "Dir"), {0.03, 0.04, 0}, 1e-15));
  for (const char* unmeasured : {"Length", "Pt1x", "Angle"}) {
    EXPECT_THAT(ParameterNamesOf(measure), testing::Not(testing::Contains(unmeasured)));
  }
  EXPECT_THAT(GetDrawnTextLines(measure), Contains(HasSubstr("50mm")));
  EXPECT_THAT(Export(measure, kBetweenFile),
              AllOf(HasSubstr(">MAXIMUMDEVIATION<"), HasSubstr(R"(distanceValue="50")"),
                    HasSubstr(R"(<msr:SecondPoint x="30" y="40" z="0")")));

  // With all three distances off, the measure still exports, but with an empty mode and zeros in
  // place of the distance and points.
  SetDistanceFlags(*measure, 0, 0, 0);
  EXPECT_THAT(Export(measure, kBetweenFile),
              AllOf(HasSubstr("<msr:DistanceMode />"), HasSubstr(R"(distanceValue="0")"),
                    HasSubstr(R"(<msr:SecondPoint x="0" y="0" z="0")")));
}

TEST_F(MeasureXmlTest, EveryKindOfItemReturns) {
  // Each case holds a function rather than a measure, because the measure can only be made once
  // the loop has opened a fresh document. The parameters are in metres, square metres or cubic
  // metres.
  const struct {
    std::function<ZORISiMeasure_var()> make;
    const char* written;
    Names dimensions;
    std::vector<std::pair<const char*, double>> parameters;
  } cases[] = {
      {[&] {
         model.AddGeometry("Point", shapes::Point({1, 2, 3}));
         return StoreItem(model.Vertex({}));
       },
       "msr:MeasureItemPointResultType",
       {"Point"},
       {{"Gx", 0.001}, {"Gz", 0.003}}},
      {[&] {
         // The length is 5 mm, so 0.005. The unit direction's y is 4/5, and it is scaled like a
         // length, which gives 0.0008.
         return OfEdge(shapes::Segment({0, 0, 0}, {3, 4, 0}));
       },
       R"(edgeType="LINE" length="5">)",
       {"Length"},
       {{"Length", 0.005}, {"Diry", 0.0008}}},
      {[&] { return OfQuarterCircle(); },
       R"(edgeType="ARC" length=")",
       {"Length", "Radius"},
       {{"Diameter", 0.02}, {"Angle", ZORPI / 2}, {"Centerx", 0.005}}},
      {[&] {
         // The point lies just outside the radius of 10 at half height, so the nearest face is the
         // curved side, not an end.
         const auto measure = OfFace(shapes::Cylinder({}, {0, 0, 10}, 10), {11, 0, 5});
         measure->SetPerimeter(0);
         return measure;
       },
       R"(surfaceType="CYLINDER" area=")",
       {"Cylinder"},
       {{"Radius", 0.01}}},
      {[&] {
         // The face at x = 5 measures 10 by 20: area 200 mm², or 2e-4 m², and perimeter 60 mm, or
         // 0.06 m.
         return OfFace(shapes::Box({0, 0, 0}, {5, 10, 20}), {6, 5, 10});
       },
       R"(perimeter="60")",
       {"Plane"},
       {{"Area", 2e-4}, {"Perimeter", 0.06}}},
      {[&] {
         // The volume is 6000 mm³, or 6e-6 m³; the area is 2 × (200 + 300 + 600) = 2200 mm², or
         // 0.0022 m²; the centre's y is 10 mm, or 0.01 m.
         model.AddSolid("Box", shapes::Box({0, 0, 0}, {10, 20, 30}));
         return StoreItem(model.Body({}));
       },
       R"(<msr:MeasureItemResult xsi:type="msr:MeasureItemVolumeResultType")",
       {"Volume"},
       {{"Volume", 6e-6}, {"Area", 0.0022}, {"Gy", 0.01}}},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.written);
    Open({});
    const ZORISiMeasure_var original = item.make();
    // Read before the import, while the original's document is still open.
    std::vector<double> measured;
    measured.reserve(item.parameters.size());
    for (const auto& parameter : item.parameters) {
      measured.push_back(ParameterOf(original, parameter.first));
    }
    const std::string text = Export(original, kItemFile);
    EXPECT_THAT(text, HasSubstr(item.written));
    const ZORISiMeasure_var measure = Imported(text, kItemFile);
    EXPECT_EQ(StoredAlias(measure), "Measure Item.1");
    EXPECT_EQ(DimensionNamesOf(measure), item.dimensions);
    EXPECT_FALSE(GetDrawnTextLines(measure).empty());
    for (std::size_t index = 0; index < item.parameters.size(); ++index) {
      const auto& [name, value] = item.parameters[index];
      // The first check holds the value to the expected geometry within a tolerance, the second to
      // the very double that the original published.
      EXPECT_NEAR(ParameterOf(measure, name), value, 1e-10) << name;
      EXPECT_EQ(ParameterOf(measure, name), measured[index]) << name;
    }
    ZORMathPlane plane;
    measure->GetPlaneEquation(plane);
    if (item.dimensions == Names{"Plane"}) {
      // The plane is x = 5 in millimetres, so a point far off the face in y and z must still lie
      // on it.
      EXPECT_NEAR(plane.SignedDistanceTo({5, 70, -90}), 0, 1e-9);
    }
  }
}

TEST_F(MeasureXmlTest, RefusedInputLeavesTheDocumentUnchanged) {
  const std::string item = Export(OfQuarterCircle(), kItemFile);
  const std::string radial = Export(OfFace(shapes::Sphere({}, 10), {}), kItemFile);
  const std::string between = Export(BetweenPoints({50, 0, 0}, {55, 0, 0}), kBetweenFile);
  // The tags are balanced, 100000 deep, so the text is refused for its depth or its content and
  // not for a missing end tag.
  std::string nested;
  for (int depth = 0; depth < 100000; ++depth) nested += "<a>";
  for (int depth = 0; depth < 100000; ++depth) nested += "</a>";
  // Declares an external entity right after the XML declaration. Its case also puts &e; into the
  // first name attribute, so that the entity is used and not just declared.
  const std::string entity = R"(?><!DOCTYPE m [<!ENTITY e SYSTEM "file:///etc/hostname">]>)";

  // Most cases spoil one place in a good export. Adding "-" turns a length of 15.7 into -15.7, and
  // adding "4" puts a quarter turn beyond a full one, in degrees (490) as in radians (41.57). The
  // "wrong" case leaves length empty and moves its number to another attribute.
  const std::pair<std::string, const char*> cases[] = {
      {Replaced(item, "<msr:StartPoint", "<msr:Other"), kItemFile},
      {Replaced(item, "\"ARC\"", "\"SPLINE\""), kItemFile},
      {Replaced(item, R"(length=")", R"(length="" wrong=")"), kItemFile},
      {Replaced(item, R"(length="15.)", R"(length="15,)"), kItemFile},
      // Values that no measure holds.
      {Replaced(item, R"(length=")", R"(length="-)"), kItemFile},
      {Replaced(item, R"( radius=")", R"( radius="-)"), kItemFile},
      {Replaced(item, R"(angle=")", R"(angle="4)"), kItemFile},
      {Replaced(radial, R"(area=")", R"(area="-)"), kItemFile},
      {Replaced(between, R"(distanceValue="5")", R"(distanceValue="-5")"), kBetweenFile},
      {Replaced(between, R"(distanceValue="5")", R"(distanceValue="5e300")"), kBetweenFile},
      {Replaced(item, " x=", " u="), kItemFile},
      {Replaced(item, "width=\"1\"", "width=\"wide\""), kItemFile},
      {Replaced(radial, " radius=", " r="), kItemFile},
      {Replaced(between, "distanceValue=\"5\"", "distanceValue=\"abc\""), kBetweenFile},
      {Replaced(between, R"(distanceValue="5")", R"(distanceValue="")"), kBetweenFile},
      {between.substr(0, between.find("<msr:GraphicProperties")), kBetweenFile},
      {between, "m.xml"},
      {Replaced(Replaced(between, "?>", entity), "name=\"", "name=\"&e;"), kBetweenFile},
      {nested, kItemFile}};
  for (const auto& [text, file] : cases) {
    // The nested text is 700000 characters long, so a failure message shows only its start.
    EXPECT_EQ(Import(text, file), E_FAIL) << text.substr(0, 600);
    // Import opened a new document for this case, so any measure found here would come from the
    // refused text.
    EXPECT_TRUE(Measures().empty());
  }
  EXPECT_EQ(Container()->ImportFile(ScratchPath("missing/MeasureItem.xml")), E_FAIL);
}

TEST_F(MeasureXmlTest, AMeasureWithoutItsResultIsRefusedAndSaysWhy) {
  const struct {
    MeasureXmlReader read;
    const char* text;
    const char* problem;
  } cases[] = {{ReadMeasureItemXml,
                "<m><msr:GraphicProperties><LineAttributes/></msr:GraphicProperties></m>",
                "m has no msr:MeasureItemResult"},
               {ReadMeasureBetweenXml,
                "<m><msr:MeasureBetweenSpecification><msr:DistanceMode/>"
                "</msr:MeasureBetweenSpecification></m>",
                "m has no msr:Distance"}};
  for (const auto& [read, text, problem] : cases) {
    std::string told;
    const auto earlier = SetProblemHandler([&](const std::string& line) { told = line; });
    // Declared after told, so it is destroyed first: the earlier handler is back before the string
    // that the lambda writes to is gone.
    const ScopeExit restore([&] { SetProblemHandler(earlier); });
    const Element root = Parsed(text);
    ZORISpecObject_var created;
    std::string id;
    // The reader is called without a file, so the outputs can be checked too: on failure the id is
    // "0" and no object is given.
    EXPECT_EQ(read(&root, Target(), created, id), E_FAIL);
    EXPECT_EQ(id, "0");
    EXPECT_FALSE(created);
    EXPECT_TRUE(Measures().empty());
    EXPECT_EQ(told, problem);
  }
}

TEST_F(MeasureXmlTest, WhatCannotBeWrittenGivesNoFile) {
  EXPECT_EQ(Export(OfThickness(), kItemFile), "no file");
  // No curve is added in this test; the edges used here and below are those of the plate that
  // OfThickness put into the model, so that call must come first.
  EXPECT_EQ(Export(StoreQuarterArc(model.Edge({}), 10), kItemFile), "no file");
  EXPECT_EQ(Export(Container(), kItemFile), "no file");

  std::string problem;
  const auto earlier = SetProblemHandler([&](const std::string& text) { problem = text; });
  const ScopeExit restore([&] { SetProblemHandler(earlier); });
  // An edge item can be exported, as other tests show; here the missing directory stops it, and
  // the reported problem must name the path.
  EXPECT_EQ(Export(StoreItem(model.Edge({})), "missing/MeasureItem.xml"), "no file");
  EXPECT_THAT(problem, HasSubstr("missing/MeasureItem.xml"));
}

TEST_F(MeasureXmlTest, AMeasureImportsBesideItselfUnderAnotherName) {
  const ZORISiMeasure_var measure = OfQuarterCircle();
  ZORIAlias_var(measure)->SetAlias("Gap 2.5");
  Export(measure, kItemFile);
  // Imports through the measure itself and into the same document, unlike Imported, so the alias
  // is already taken.
  EXPECT_EQ(ZORIQEPDBIntegration_var(measure)->ImportFile(ScratchPath(kItemFile)), S_OK);
  // The number in "Gap 2.5" is left alone; a counter is added after the whole name. The import
  // comes second, after the original.
  EXPECT_EQ(StoredAlias(Measures().at(1)), "Gap 2.5 (2)");
}

// The files named "sound-…" also show that what was once written still reads.
TEST(FuzzCorpusTest, EveryInputIsReadWithoutHarm) {
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(SourcePath("fuzz/corpus"))) {
    const std::size_t measures = ReadAnyXml(ReadWholeFile(file.path()));
    // Other inputs need only be read without a crash or an exception; how many measures they give
    // does not matter.
    if (!file.path().filename().string().starts_with("sound-")) continue;
    EXPECT_GT(measures, 0U) << file.path();
    ++count;
  }
  // Without this the test would pass even if no "sound-" file were found.
  EXPECT_GT(count, 0);
}

}  // namespace
