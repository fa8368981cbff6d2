#include "ZORKelMeasureElementReaders.h"

#include "CreateInstanceOf.h"
#include "ZORQEPMorvexServices.h"

HRESULT ZORKelMeasureElementReader::Unstream(ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                                             ZORIMorvexImportManager* manager) {
  if (element == nullptr || manager == nullptr) return E_FAIL;
  ZORIContainer_var container;
  if (FAILED(ZORQEPMorvexServices::GetGlobalReview(target, container))) return E_FAIL;
  ZORLightXmlElement decoded;
  const HRESULT decoding = ZORKelMorvexEncodeDecodeImpl::DecodeData(
      *element, decoded, ZORKelMorvexEncodeDecodeImpl::MEASURE);
  if (FAILED(decoding)) return decoding;

  const std::optional<unsigned> id = ZORQEPMorvexServices::GetIdentifier(decoded);
  ZORBaseUnknown_var earlier;
  if (id && SUCCEEDED(manager->FindObject(kRegistrationKey, *id, earlier))) return S_OK;

  ZORISpecObject_var measure;
  ZORUnicodeString idText;
  const HRESULT result = read_(&decoded, container, measure, idText);
  // A measure that is refused is to be undone, and must not hide a later element of its number.
  if (SUCCEEDED(result) && measure && id) manager->RegisterObject(kRegistrationKey, *id, measure);
  return result;
}

HRESULT ZORKelMeasureBetween_MORVEXUnstream_Impl::CreateInstance(ZORBaseUnknown** instance) {
  return CreateInstanceOf<ZORKelMeasureBetween_MORVEXUnstream_Impl>(instance);
}

HRESULT ZORKelMeasureItem_MORVEXUnstream_Impl::CreateInstance(ZORBaseUnknown** instance) {
  return CreateInstanceOf<ZORKelMeasureItem_MORVEXUnstream_Impl>(instance);
}
