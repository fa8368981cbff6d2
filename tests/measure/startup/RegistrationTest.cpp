/*
 * Checks what the dictionary holds for one framework after loading. `ModuleEntries` picks that
 * framework's entries out of `ZORDictionary`, `RowOf` flattens each into a `Row` of plain values,
 * and the first test compares these rows, in order, with the table `kExpected`. The second test
 * turns from names to behaviour: it runs the creators and questions the objects that they make.
 * The third looks up command factories by name. Nothing is registered here, so the entries must be
 * in the dictionary before the tests run, and a change to the registered classes or their order
 * needs the same change in the table.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ZORDictionary.h"
#include "ZORMetaClass.h"

namespace {

using testing::ElementsAreArray;

// Must equal the framework name in the metaobjects exactly. With another spelling `ModuleEntries`
// comes back empty, which the size check of the first test reports.
constexpr std::string_view kFramework = "Torrimex";
// The operations of geometric objects extend one type of point and these many more.
constexpr std::size_t kFurtherGeometricTypes = 62;

// One dictionary entry as plain values, so that a whole list can be compared and printed. An entry
// pairs a class with a single interface, so a class that answers two interfaces takes two
// neighbouring rows.
struct Row {
  std::string className;
  ENUMTypeOfClass kind;
  // Empty when the metaobject has no base.
  std::string base;
  // The primary one first; none for a placeholder.
  std::vector<std::string> lateTypes;
  std::string interface;

  // Compares member by member, so the late types must agree in their order too, not only as a set.
  bool operator==(const Row&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of `Row`;
// without it a mismatch would be printed as raw bytes. The kind appears as a number because a
// scoped enumeration has no stream output of its own.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.className << " (" << static_cast<int>(row.kind) << ", " << row.base << ", "
       << testing::PrintToString(row.lateTypes) << ") -> " << row.interface;
}

constexpr auto kImplementation = ENUMTypeOfClass::Implementation;
constexpr auto kData = ENUMTypeOfClass::DataExtension;
constexpr auto kCode = ENUMTypeOfClass::CodeExtension;
constexpr auto kCache = ENUMTypeOfClass::CacheExtension;
constexpr auto kTransient = ENUMTypeOfClass::TransientExtension;

// These strings must stay above `kExpected`: objects of one source file that are initialised at
// run time are built in the order of their definitions, and the table copies the strings while it
// is being built.
const std::string kOperationsBase = "ZORExtISiMeasureOperations";
const std::string kVisuBase = "ZORExtIVisu";
const std::string kLifeCycleBase = "ZORSpecLifeCycleObjectExt";

// The module's entries, in the order in which loading enters them.
const std::vector<Row> kExpected = {
    {"ZORMeasureMORVEXStreamable",
     kImplementation,
     "ZORBaseUnknown",
     {"ZORKelMeasure_MORVEXStreamable_Impl"},
     "ZORIMorvexStreamable"},
    {"ZORMeasureMORVEXExtStreamable",
     kCode,
     "ZORBaseUnknown",
     {"ZORKelMeasure_MORVEXStreamable_Impl"},
     "ZORICreateInstance"},
    {"ZORMeasureOperations_Body",
     kData,
     kOperationsBase,
     {"MechanicalTool", "WQTTool", "HybridBody"},
     "ZORISiMeasureOperations"},
    {"ZORMeasureOperations_GeomObjects",
     kData,
     kOperationsBase,
     {"ZORCartesianPointBRY"},
     "ZORISiMeasureOperations"},
    {"ZORMeasureOperations_ModelOrv",
     kData,
     kOperationsBase,
     {"ZOR_1000_1", "ZOR_1001_1"},
     "ZORISiMeasureOperations"},
    {"ZORMeasureOperations_Part",
     kData,
     kOperationsBase,
     {"MechanicalPart"},
     "ZORISiMeasureOperations"},
    {"ZORMeasureOperations_Product",
     kData,
     kOperationsBase,
     {"ASMPRODUCT"},
     "ZORISiMeasureOperations"},
    {"ZORMeasureOperations_Sketch",
     kData,
     kOperationsBase,
     {"PRTSketch"},
     "ZORISiMeasureOperations"},
    {"ZORMeasureOperations_Sketcher",
     kData,
     kOperationsBase,
     {"2DGeometry", "ZORPathObject", "2DAxis_VDirection", "2DAxis_HDirection", "2DAxis_Origin",
      "ZOREarlyGenItem", "ZOREarlyGenPoint"},
     "ZORISiMeasureOperations"},
    {"ZORMeasureRepPath_3DCylinder",
     kCode,
     "ZORBaseUnknown",
     {"ZOR3DCylinderRep"},
     "ZORISiMeasureRepPath"},
    {"ZORKelContMeasure_ExtLinks",
     kCache,
     "ZORIExternalLinks",
     {"contmeasure"},
     "ZORIExternalLinks"},
    {"ZORKelDimension", kData, "ZORBaseUnknown", {"DIMENSION"}, "ZORISiDimension"},
    {"ZORKel_DimensionFactory",
     kData,
     "ZORBaseUnknown",
     {"contmeasure", "MEASURE"},
     "ZORISiDimensionFactory"},
    {"ZORKelDimension_3DGeoVisu", kData, kVisuBase, {"DIMENSION"}, "ZORI3DGeoVisu"},
    {"ZORKelDimension_QEPGeoVisu", kData, kVisuBase, {"DIMENSION"}, "ZORIQEPGeoVisu"},
    {"ZORKelDimension_LifeCycleObject", kCode, kLifeCycleBase, {"DIMENSION"}, "LifeCycleObject"},
    {"ZORKelMeasure", kData, "ZOREventSubscriber", {"MEASURE"}, "ZORISiMeasure"},
    {"ZORKelMeasureArc3Points_MORVEXUnstreamPh2_Impl",
     kTransient,
     "ZORBaseUnknown",
     {"MORVEXPH2_ZOR_QRV_MEASURE_ARC3POINTS"},
     "ZORIMorvexUnstream"},
    {"ZORKelMeasureBetween_MORVEXUnstreamPh2_Impl",
     kTransient,
     "ZORBaseUnknown",
     {"MORVEXPH2_ZOR_QRV_MEASURE_BETWEEN"},
     "ZORIMorvexUnstream"},
    {"ZORKelMeasureBetween_MORVEXUnstream_Impl",
     kImplementation,
     "ZORBaseUnknown",
     {"MORVEXZORNull"},
     "ZORIMorvexUnstream"},
    {"ZORKelMeasureBetween_MORVEXUnstream_Impl",
     kImplementation,
     "ZORBaseUnknown",
     {"MORVEXZORNull"},
     "ZORICreateInstance"},
    {"ZORKelMeasureExt", kData, "ZORBaseUnknown", {"MEASURE"}, "ZORIBuild"},
    {"ZORKelMeasureCont_MeasureFactory",
     kData,
     "ZORBaseUnknown",
     {"contmeasure", "SECTION_RESULT", "DISTANCE_RESULT", "ITFCLASH_RESULT", "ZORPrtCont"},
     "ZORISiMeasureFactory"},
    {"ZORKelMeasureItem_MORVEXUnstreamPh2_Impl",
     kTransient,
     "ZORBaseUnknown",
     {"MORVEXPH2_ZOR_QRV_MEASURE_ITEM"},
     "ZORIMorvexUnstream"},
    {"ZORKelMeasureItem_MORVEXUnstream_Impl",
     kImplementation,
     "ZORBaseUnknown",
     {"MORVEXZORNull"},
     "ZORIMorvexUnstream"},
    {"ZORKelMeasureItem_MORVEXUnstream_Impl",
     kImplementation,
     "ZORBaseUnknown",
     {"MORVEXZORNull"},
     "ZORICreateInstance"},
    {"ZORKelMeasure_3DGeoVisu", kData, kVisuBase, {"MEASURE"}, "ZORI3DGeoVisu"},
    {"ZORKelMeasure_MORVEXStream_Impl",
     kCode,
     "ZORExtIMorvexStream",
     {"MEASURE"},
     "ZORIMorvexStream"},
    {"ZORKelMeasure_XTVModel_Impl", kCode, "ZORBaseUnknown", {"MEASURE"}, "ZORIXTVModel"},
    {"ZORKelMeasure_QEPDBIntegration_Impl",
     kCache,
     "ZORBaseUnknown",
     {"MEASURE", "contmeasure"},
     "ZORIQEPDBIntegration"},
    {"ZORKelMeasure_QEPGeoVisu", kData, kVisuBase, {"MEASURE"}, "ZORIQEPGeoVisu"},
    {"ZORKelMeasure_ExtLink", kCode, "ZORBaseUnknown", {"MEASURE"}, "ZORIExternalLink"},
    {"ZORKelMeasure_ExtLink", kCode, "ZORBaseUnknown", {"MEASURE"}, "ZORIExternalLinkValuate"},
    {"ZORKelMeasure_LifeCycleObject", kCode, kLifeCycleBase, {"MEASURE"}, "LifeCycleObject"},
    {"ZORKelMeasure_MoveProduct_Impl", kCode, "ZORBaseUnknown", {"MEASURE"}, "ZORIQEPUpdateObj"},
    {"ZORKelMeasure_ParmValuator_Impl", kCode, "ZORBaseUnknown", {"MEASURE"}, "ZORIParmValuator"},
    {"ZORKelMeasure_Publisher_Impl", kData, "ZORBaseUnknown", {"MEASURE"}, "ZORIParmPublisher"},
    {"ZORKelMeasure_SelectShow_Impl",
     kCode,
     "ZORBaseUnknown",
     {"MEASURE", "MEASURE_INERTIA"},
     "ZORISelectShow"},
    {"ZORKelMeasure_SiAnalysis_Impl", kCode, "ZORBaseUnknown", {"MEASURE"}, "ZORISiAnalysis"},
    {"ZORKelMeasure_SiAxis_Impl", kCode, "ZORBaseUnknown", {"MEASURE"}, "ZORISiAxis"},
    {"ZORKelMeasure_SiInfos", kCode, "ZORBaseUnknown", {"MEASURE"}, "ZORISiInfos"},
    {"ZORKelMeasure_SiList_Impl", kData, "ZORExtISiList", {"MEASURE"}, "ZORISiList"},
    {"ZORKelMeasure_VisProperties",
     kData,
     "ZORBaseUnknown",
     {"DIMENSION", "MEASURE"},
     "ZORIVisProperties"},
    {"ZORKelNavigModify", kData, "ZORNodeExtension", {"MEASURE_node"}, "ZORINavigModify"},
};

// Copies the matching entries and keeps the dictionary's order, on which the comparison with
// `kExpected` and the fixed indexes in the first test both rely.
std::vector<ZORDictionary::Entry> ModuleEntries() {
  std::vector<ZORDictionary::Entry> entries;
  for (const ZORDictionary::Entry& entry : ZORDictionary::Entries()) {
    if (entry.classMeta->Framework() == kFramework) entries.push_back(entry);
  }
  return entries;
}

Row RowOf(const ZORDictionary::Entry& entry) {
  const ZORMetaClass& meta = *entry.classMeta;
  // The values are matched to the members of `Row` by position, so a new or moved member there
  // needs the same change here. The late types start empty and are filled below.
  Row row{meta.Name(),
          meta.Kind(),
          meta.Base() ? meta.Base()->Name() : "",
          {},
          entry.interfaceMeta->Name()};
  for (const ZORMetaClass* type : meta.ExtendedTypes()) row.lateTypes.push_back(type->Name());
  return row;
}

// Compares the complete list, so a missing, additional, changed or moved entry fails the test.
TEST(Registration, LoadingEntersEveryClassWithItsKindBaseLateTypesAndInterface) {
  const std::vector<ZORDictionary::Entry> entries = ModuleEntries();
  std::vector<Row> rows;
  for (const ZORDictionary::Entry& entry : entries) rows.push_back(RowOf(entry));
  // Stops the test on a different count, because the lines below index both lists by fixed
  // positions, up to 32.
  ASSERT_EQ(rows.size(), kExpected.size());

  // The geometric types are many; their number stands for them.
  constexpr std::size_t kGeometric = 3;
  // Row 3 is `ZORMeasureOperations_GeomObjects`. Its list must hold 1 + 62 = 63 types: the primary
  // one, which the table names, and the further ones, which are only counted.
  EXPECT_EQ(rows[kGeometric].lateTypes.size(), 1 + kFurtherGeometricTypes);
  // Keeps just the primary type, so that the row can equal its counterpart in the table, where a
  // single type is listed.
  rows[kGeometric].lateTypes.resize(1);
  EXPECT_THAT(rows, ElementsAreArray(kExpected));

  // A class of two interfaces has one metaobject.
  for (std::size_t first : {19, 24, 31}) {
    // The pairs are rows 19 and 20, 24 and 25, 31 and 32. An index means the same in `rows` and
    // `entries`, since the one was built from the other in order. The pointers are compared
    // because two separate metaobjects of the same name would already have passed the comparison
    // of the rows.
    EXPECT_EQ(entries[first].classMeta, entries[first + 1].classMeta) << rows[first].className;
  }
}

TEST(Registration, EveryCreatorMakesAnObjectOfItsClassThatAnswersItsInterface) {
  // The count is compared with its own earlier value, not with zero, so objects that were alive
  // before this test do not disturb it.
  const auto before = ZORBaseUnknown::LiveCount();
  for (const ZORDictionary::Entry& entry : ModuleEntries()) {
    SCOPED_TRACE(entry.classMeta->Name());
    // `object` is destroyed at the end of each pass, so by the time the count is read after the
    // loop, every object made here should be gone.
    const auto object = ZORBaseUnknown_var::Adopt(entry.creator());
    // Ends the test when a creator gives null, since the next line calls through the pointer.
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->IsAKindOf(entry.classMeta->Name()));
    EXPECT_TRUE(entry.interfaceMeta->IsAnsweredBy(object));
  }
  // Catches a creator whose object keeps a surplus reference and so outlives its handle.
  EXPECT_EQ(ZORBaseUnknown::LiveCount(), before);
}

// Checks only that a factory is found under each name; no command is created.
TEST(Registration, TheFourCommandsHaveTheirFactories) {
  for (const char* command : {"ZORSiLaMeasure2DCmd", "ZORSiLaMeasureArcsCmd",
                              "ZORSiLaMeasureBetwCmd", "ZORSiLaMeasureEdgeCmd"}) {
    // A missing factory does not end the loop, so one run reports all the missing names.
    EXPECT_NE(ZORDictionary::FindCommandFactory(command), nullptr) << command;
  }
}

}  // namespace
