#include "ZORKelMeasureNodeReaders.h"

#include "NodeReading.h"
#include "ZORQEPMorvexServices.h"

namespace {

using Host = ZORKelMORVEXServicesUnstream;

void ReadTypesAndModes(ZORLightXmlElementItf* node, ZORISiMeasure& measure) {
  Host::Ph2_Unstream_SetItemTypes(node, measure);
  Host::Ph2_Unstream_SetEdgeTypes(node, measure);
  Host::Ph2_Unstream_SetSurfaceTypes(node, measure);
  Host::Ph2_Unstream_SetCalculationMode(node, measure);
  Host::Ph2_Unstream_SetSelectionModes(node, measure);
  Host::Ph2_Unstream_SetAlgorithmConfiguration(node, measure);
  measure.SetGlobalAxisMode(kAbsoluteAxisMode);
}

HRESULT ReadNode(ZORKelMeasureType type, HRESULT (*readResults)(const NodeReading&),
                 ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                 ZORIMorvexImportManager* manager, ZORBaseUnknown** measure) {
  if (element == nullptr || target == nullptr || manager == nullptr || measure == nullptr ||
      *measure != nullptr) {
    return E_INVALIDARG;
  }
  NodeReading reading{NodeValues(element)};
  const HRESULT created = Host::Ph2_Unstream_CreateMeasure(
      element, target, manager, reading.measure, reading.calculationType);
  if (FAILED(created) || !reading.measure) return created;

  const bool isArc = type == ZORKelMeasureType::ArcThreePoints;
  if (!isArc) RegisterMeasureMappingRules(target, manager);
  ZORQEPMorvexServices::R205_Unstream_GetFeatureVisProperties(element, reading.measure);
  reading.measure->SetMeasureType(type);
  if (!isArc) ReadTypesAndModes(element, *reading.measure);
  if (const HRESULT result = readResults(reading); FAILED(result)) return result;
  *measure = reading.measure->GetImpl();
  return created;
}

}  // namespace

HRESULT UnstreamMeasureArc3PointsNode(ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                                      ZORIMorvexImportManager* manager, ZORBaseUnknown** measure) {
  return ReadNode(ZORKelMeasureType::ArcThreePoints, ReadArcsResults, element, target, manager,
                  measure);
}

HRESULT UnstreamMeasureBetweenNode(ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                                   ZORIMorvexImportManager* manager, ZORBaseUnknown** measure) {
  return ReadNode(ZORKelMeasureType::Between, ReadBetweenResults, element, target, manager,
                  measure);
}

HRESULT UnstreamMeasureItemNode(ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                                ZORIMorvexImportManager* manager, ZORBaseUnknown** measure) {
  return ReadNode(ZORKelMeasureType::Item, ReadItemResults, element, target, manager, measure);
}

HRESULT ZORKelMeasureNodeReader::Unstream(ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                                          ZORIMorvexImportManager* manager) {
  ZORBaseUnknown* measure = nullptr;
  const HRESULT result = read_(element, target, manager, &measure);
  if (measure != nullptr) ZORQEPMorvexServices::Ph2_Unstream_Register(*manager, *element, measure);
  return result;
}
