// Enters the module in the host's dictionary. Loading the library is all it takes.

#include <vector>

#include "ZORDictionary.h"
#include "ZORKelDimension.h"
#include "ZORKelDimension_GeoVisu.h"
#include "ZORKelMeasure.h"
#include "ZORKelMeasureCont_MeasureFactory.h"
#include "ZORKelMeasureElementReaders.h"
#include "ZORKelMeasureExt.h"
#include "ZORKelMeasureExternalLinks.h"
#include "ZORKelMeasureKnowledge.h"
#include "ZORKelMeasureLifeCycle.h"
#include "ZORKelMeasureNodeReaders.h"
#include "ZORKelMeasureServices.h"
#include "ZORKelMeasure_GeoVisu.h"
#include "ZORKelMeasure_MORVEXStream_Impl.h"
#include "ZORKelMeasure_MoveProduct_Impl.h"
#include "ZORKelMeasure_QEPDBIntegration_Impl.h"
#include "ZORKelMeasure_SiInfos.h"
#include "ZORKelMeasure_VisProperties.h"
#include "ZORKelMeasure_XTVModel_Impl.h"
#include "ZORKelNavigModify.h"
#include "ZORKel_DimensionFactory.h"
#include "ZORMeasureMORVEXStreamable.h"
#include "ZORMeasureOperations_Body.h"
#include "ZORMeasureOperations_GeomObjects.h"
#include "ZORMeasureOperations_ModelOrv.h"
#include "ZORMeasureOperations_Part.h"
#include "ZORMeasureOperations_Product.h"
#include "ZORMeasureOperations_Sketch.h"
#include "ZORMeasureOperations_Sketcher.h"
#include "ZORMeasureRepPath_3DCylinder.h"
#include "ZORSiLaMeasure2DCmd.h"
#include "ZORSiLaMeasureArcsCmd.h"
#include "ZORSiLaMeasureBetwCmd.h"
#include "ZORSiLaMeasureEdgeCmd.h"

// Each row: the form of the creator's name, class, interface, kind, base of the metaobject, and the
// late types with the primary one first (or the name of an array of them).
// clang-format off
#define MEASURE_EXTENSIONS(ROW) \
  ROW(TIE, ZORMeasureMORVEXStreamable, ZORIMorvexStreamable, Implementation, ZORBaseUnknown, "ZORKelMeasure_MORVEXStreamable_Impl") \
  ROW(TIE, ZORMeasureMORVEXExtStreamable, ZORICreateInstance, CodeExtension, ZORBaseUnknown, "ZORKelMeasure_MORVEXStreamable_Impl") \
  ROW(TIE, ZORMeasureOperations_Body, ZORISiMeasureOperations, DataExtension, ZORExtISiMeasureOperations, "MechanicalTool", "WQTTool", "HybridBody") \
  ROW(TIE, ZORMeasureOperations_GeomObjects, ZORISiMeasureOperations, DataExtension, ZORExtISiMeasureOperations, kGeometricLateTypes) \
  ROW(TIE, ZORMeasureOperations_ModelOrv, ZORISiMeasureOperations, DataExtension, ZORExtISiMeasureOperations, "ZOR_1000_1", "ZOR_1001_1") \
  ROW(TIE, ZORMeasureOperations_Part, ZORISiMeasureOperations, DataExtension, ZORExtISiMeasureOperations, "MechanicalPart") \
  ROW(TIE, ZORMeasureOperations_Product, ZORISiMeasureOperations, DataExtension, ZORExtISiMeasureOperations, "ASMPRODUCT") \
  ROW(TIE, ZORMeasureOperations_Sketch, ZORISiMeasureOperations, DataExtension, ZORExtISiMeasureOperations, "PRTSketch") \
  ROW(TIE, ZORMeasureOperations_Sketcher, ZORISiMeasureOperations, DataExtension, ZORExtISiMeasureOperations, "2DGeometry", "ZORPathObject", "2DAxis_VDirection", "2DAxis_HDirection", "2DAxis_Origin", "ZOREarlyGenItem", "ZOREarlyGenPoint") \
  ROW(TIE, ZORMeasureRepPath_3DCylinder, ZORISiMeasureRepPath, CodeExtension, ZORBaseUnknown, "ZOR3DCylinderRep") \
  ROW(BOA, ZORKelContMeasure_ExtLinks, ZORIExternalLinks, CacheExtension, ZORIExternalLinks, "contmeasure") \
  ROW(TIE, ZORKelDimension, ZORISiDimension, DataExtension, ZORBaseUnknown, "DIMENSION") \
  ROW(TIE, ZORKel_DimensionFactory, ZORISiDimensionFactory, DataExtension, ZORBaseUnknown, "0", "contmeasure", "MEASURE") \
  ROW(TIE, ZORKelDimension_3DGeoVisu, ZORI3DGeoVisu, DataExtension, ZORExtIVisu, "DIMENSION") \
  ROW(TIE, ZORKelDimension_QEPGeoVisu, ZORIQEPGeoVisu, DataExtension, ZORExtIVisu, "DIMENSION") \
  ROW(TIE, ZORKelDimension_LifeCycleObject, LifeCycleObject, CodeExtension, ZORSpecLifeCycleObjectExt, "DIMENSION") \
  ROW(TIE, ZORKelMeasure, ZORISiMeasure, DataExtension, ZOREventSubscriber, "MEASURE") \
  ROW(TIE, ZORKelMeasureArc3Points_MORVEXUnstreamPh2_Impl, ZORIMorvexUnstream, TransientExtension, ZORBaseUnknown, "MORVEXPH2_ZOR_QRV_MEASURE_ARC3POINTS") \
  ROW(TIE, ZORKelMeasureBetween_MORVEXUnstreamPh2_Impl, ZORIMorvexUnstream, TransientExtension, ZORBaseUnknown, "MORVEXPH2_ZOR_QRV_MEASURE_BETWEEN") \
  ROW(TIE, ZORKelMeasureBetween_MORVEXUnstream_Impl, ZORIMorvexUnstream, Implementation, ZORBaseUnknown, "MORVEXZORNull") \
  ROW(TIE, ZORKelMeasureBetween_MORVEXUnstream_Impl, ZORICreateInstance, Implementation, ZORBaseUnknown, "MORVEXZORNull") \
  ROW(TIE, ZORKelMeasureExt, ZORIBuild, DataExtension, ZORBaseUnknown, "MEASURE") \
  ROW(TIE, ZORKelMeasureCont_MeasureFactory, ZORISiMeasureFactory, DataExtension, ZORBaseUnknown, "contmeasure", "SECTION_RESULT", "DISTANCE_RESULT", "ITFCLASH_RESULT", "ZORPrtCont") \
  ROW(TIE, ZORKelMeasureItem_MORVEXUnstreamPh2_Impl, ZORIMorvexUnstream, TransientExtension, ZORBaseUnknown, "MORVEXPH2_ZOR_QRV_MEASURE_ITEM") \
  ROW(TIE, ZORKelMeasureItem_MORVEXUnstream_Impl, ZORIMorvexUnstream, Implementation, ZORBaseUnknown, "MORVEXZORNull") \
  ROW(TIE, ZORKelMeasureItem_MORVEXUnstream_Impl, ZORICreateInstance, Implementation, ZORBaseUnknown, "MORVEXZORNull") \
  ROW(TIE, ZORKelMeasure_3DGeoVisu, ZORI3DGeoVisu, DataExtension, ZORExtIVisu, "MEASURE") \
  ROW(TIE, ZORKelMeasure_MORVEXStream_Impl, ZORIMorvexStream, CodeExtension, ZORExtIMorvexStream, "MEASURE") \
  ROW(TIE, ZORKelMeasure_XTVModel_Impl, ZORIXTVModel, CodeExtension, ZORBaseUnknown, "MEASURE") \
  ROW(TIE, ZORKelMeasure_QEPDBIntegration_Impl, ZORIQEPDBIntegration, CacheExtension, ZORBaseUnknown, "MEASURE", "contmeasure") \
  ROW(TIE, ZORKelMeasure_QEPGeoVisu, ZORIQEPGeoVisu, DataExtension, ZORExtIVisu, "MEASURE") \
  ROW(TIE, ZORKelMeasure_ExtLink, ZORIExternalLink, CodeExtension, ZORBaseUnknown, "MEASURE") \
  ROW(TIE, ZORKelMeasure_ExtLink, ZORIExternalLinkValuate, CodeExtension, ZORBaseUnknown, "MEASURE") \
  ROW(TIE, ZORKelMeasure_LifeCycleObject, LifeCycleObject, CodeExtension, ZORSpecLifeCycleObjectExt, "MEASURE") \
  ROW(TIE, ZORKelMeasure_MoveProduct_Impl, ZORIQEPUpdateObj, CodeExtension, ZORBaseUnknown, "MEASURE") \
  ROW(TIE, ZORKelMeasure_ParmValuator_Impl, ZORIParmValuator, CodeExtension, ZORBaseUnknown, "MEASURE") \
  ROW(TIE, ZORKelMeasure_Publisher_Impl, ZORIParmPublisher, DataExtension, ZORBaseUnknown, "MEASURE") \
  ROW(TIE, ZORKelMeasure_SelectShow_Impl, ZORISelectShow, CodeExtension, ZORBaseUnknown, "MEASURE", "MEASURE_INERTIA") \
  ROW(TIE, ZORKelMeasure_SiAnalysis_Impl, ZORISiAnalysis, CodeExtension, ZORBaseUnknown, "MEASURE") \
  ROW(TIE, ZORKelMeasure_SiAxis_Impl, ZORISiAxis, CodeExtension, ZORBaseUnknown, "MEASURE") \
  ROW(TIE, ZORKelMeasure_SiInfos, ZORISiInfos, CodeExtension, ZORBaseUnknown, "MEASURE") \
  ROW(TIE, ZORKelMeasure_SiList_Impl, ZORISiList, DataExtension, ZORExtISiList, "MEASURE") \
  ROW(TIE, ZORKelMeasure_VisProperties, ZORIVisProperties, DataExtension, ZORBaseUnknown, "DIMENSION", "MEASURE") \
  ROW(TIE, ZORKelNavigModify, ZORINavigModify, DataExtension, ZORNodeExtension, "MEASURE_node") \

#define MEASURE_COMMANDS(ROW) \
  ROW(ZORSiLaMeasure2DCmd) \
  ROW(ZORSiLaMeasureArcsCmd) \
  ROW(ZORSiLaMeasureBetwCmd) \
  ROW(ZORSiLaMeasureEdgeCmd)

// clang-format on

class ZORMeasureDataForCmd;

namespace {

constexpr std::string_view kFramework = "Torrimex";

template <class... Names>
std::vector<std::string_view> LateTypes(const Names&... names) {
  if constexpr ((std::is_convertible_v<Names, std::string_view> && ...)) {
    return {names...};
  } else {
    return {std::begin(names)..., std::end(names)...};
  }
}

template <class Class, class Interface>
ZORFillDictionary Enter(std::string_view className, ENUMTypeOfClass kind, ZORMetaClass* base,
                        const std::vector<std::string_view>& lateTypes, ZORCreator creator) {
  static_assert(std::is_base_of_v<Interface, Class>,
                "an extension implements its interface itself");
  ZORMetaClass* meta =
      fct_RetrieveMetaObject(className, kind, base, lateTypes.front(), kFramework, sizeof(Class));
  for (auto further = lateTypes.begin() + 1; further != lateTypes.end(); ++further) {
    meta->SetExtensionOf(fct_FindMetaObject(*further));
  }
  return {meta, Interface::MetaObject(), creator};
}

template <class Command>
Command* CreateCommand([[maybe_unused]] void* argument) {
  if constexpr (std::is_constructible_v<Command, ZORMeasureDataForCmd*>) {
    return new Command(static_cast<ZORMeasureDataForCmd*>(argument));
  } else {
    return new Command;
  }
}

}  // namespace

#define DEFINE_EXTENSION(Form, Class, Interface, Kind, Base, ...)                   \
  extern "C" ZORBaseUnknown* Create##Form##Interface##Class() { return new Class; } \
  static const ZORFillDictionary entry##Interface##Class =                          \
      Enter<Class, Interface>(#Class, ENUMTypeOfClass::Kind, Base::MetaObject(),    \
                              LateTypes(__VA_ARGS__), &Create##Form##Interface##Class);

#define DEFINE_COMMAND(Command)                               \
  extern "C" ZORCommand* fctCreate##Command(void* argument) { \
    return CreateCommand<Command>(argument);                  \
  }                                                           \
  static const ZORFillDictionary entry##Command(#Command, &fctCreate##Command);

MEASURE_EXTENSIONS(DEFINE_EXTENSION)
MEASURE_COMMANDS(DEFINE_COMMAND)
