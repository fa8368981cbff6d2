/*
 * Builds and reads the parts that feature nodes have in common: attributes, graphic properties,
 * names, lists and identifiers. On export, the graphic values found on a feature are gathered by
 * geometry type and put under one graphics element. On import, each of these looks is translated
 * back and set on the feature, with an event for each value that was accepted. Imported names are
 * made unique through the manager's set of names where there is one, and objects are registered
 * with the manager under the identifier of their node.
 */
#include "ZORQEPMorvexServices.h"

#include <charconv>

#include "NodeForm.h"
#include "ZORContainer.h"
#include "ZORDocument.h"
#include "ZORIVisProperties.h"
#include "ZORMeasureNames.h"
#include "ZORMorvexLeafServices.h"
#include "ZORUnicodeString.h"

using namespace node_form;

namespace {

constexpr ZORVisGeomType kGeometries[] = {ZORVisGeomType::Global, ZORVisGeomType::Mesh,
                                          ZORVisGeomType::Line,   ZORVisGeomType::Point,
                                          ZORVisGeomType::Text,   ZORVisGeomType::Style};

std::optional<ZORVisPropertiesValues> OwnValues(ZORIVisProperties& properties,
                                                ZORVisGeomType geometry) {
  std::optional<ZORVisPropertiesValues> own;
  for (const GraphicValue& value : kGraphicValues) {
    ZORVisPropertiesValues found;
    // Compared with S_OK itself, so any other success code also counts as no value of its own.
    if (properties.GetPropertiesAtt(found, value.type, geometry) != S_OK) continue;
    // Created at the first value found, so that a geometry without any gives no result and the
    // caller writes no look for it.
    if (!own) own.emplace();
    own->SetNumber(value.type, found.GetNumber(value.type).value_or(0));
  }
  return own;
}

void Apply(const ZORVisPropertiesValues& values, ZORVisGeomType geometry,
           ZORIVisProperties& properties) {
  auto* events = properties.As<ZORIModelEvents>();
  for (const GraphicValue& value : kGraphicValues) {
    // The first test asks whether a number is set, not whether it differs from zero, so a stored 0
    // is applied too.
    const bool changed = values.GetNumber(value.type) &&
                         SUCCEEDED(properties.SetPropertiesAtt(values, value.type, geometry));
    // Sent after the value is in place, so that a listener reads the new one. An object without
    // ZORIModelEvents still gets its values.
    if (changed && events != nullptr) events->DispatchModify({geometry, value.type});
  }
}

}  // namespace

void ZORQEPMorvexServices::Ph2_Stream_CheckName(std::string& name) {
  if (name.empty()) name = kNameOfNameless;
}

ZORMorvexNode ZORQEPMorvexServices::Ph2_Stream_CreateFeatureAttributeNode(std::string_view name,
                                                                          std::string_view type,
                                                                          std::string_view value) {
  ZORLightXmlElement element(kAttribute);
  element.AddAttribute(kName, name);
  element.AddAttribute(kType, type);
  // An empty value is left out. The reader gets empty text for the absent attribute, so nothing is
  // lost.
  if (!value.empty()) element.AddAttribute(kValue, value);
  return ZORMorvexNode(std::move(element));
}

std::optional<ZORMorvexNode> ZORQEPMorvexServices::Ph2_Stream_CreateFeatureVisPropertiesNode(
    ZORBaseUnknown* feature) {
  auto* properties = Query<ZORIVisProperties>(feature);
  // An object without graphic properties gives no node, while one that has the interface but no
  // values of its own gives an empty graphics element.
  if (properties == nullptr) return std::nullopt;
  ZORLightXmlElement graphics(kGraphics);
  for (const ZORVisGeomType geometry : kGeometries) {
    if (const auto values = OwnValues(*properties, geometry)) {
      graphics.AddChild(
          ZORMorvexGeneratorServices::CreateMorvexAttributes(*values, geometry, "look"));
    }
  }
  return ZORMorvexNode(std::move(graphics));
}

HRESULT ZORQEPMorvexServices::GetGlobalReview(ZORBaseUnknown* target,
                                              ZORIContainer_var& container) {
  const ZORDocument* document = GetDocumentOf(target);
  if (document == nullptr) return E_FAIL;
  container = &document->GetRootContainer();
  return S_OK;
}

void ZORQEPMorvexServices::CheckNameForUnstream(ZORBaseUnknown* target, std::string& name,
                                                ZORIMorvexImportManager* manager) {
  if (ZORMeasureNames* names = manager != nullptr ? manager->GetMeasureNames(target) : nullptr) {
    names->MakeUnique(name);
  } else {
    // Without names from a manager, the set is built from the document for this call alone. The
    // new name is not remembered, so the measure must be in the document under that name before
    // the next check can see it.
    ZORMeasureNames(GetDocumentOf(target)).MakeUnique(name);
  }
}

std::optional<std::string> ZORQEPMorvexServices::R205_Unstream_GetNamedFeatureAttributeInfo(
    ZORLightXmlElementItf* node, std::string_view name, std::string_view type) {
  const ZORLightXmlElement* attribute = FindAttributeNode(node, name, type);
  if (attribute == nullptr) return std::nullopt;
  // A node without a value gives empty text, and only a missing node gives no result.
  return attribute->GetAttributeValue(kValue);
}

std::vector<std::string> ZORQEPMorvexServices::Ph2_Unstream_GetListFromValue(
    std::string_view text) {
  text = Trimmed(text);
  // The brackets are optional but count only as a pair. One character cannot be both, so the
  // length is at least 2 here and the subtraction cannot wrap.
  if (text.starts_with('[') && text.ends_with(']')) text = Trimmed(text.substr(1, text.size() - 2));
  std::vector<std::string> items;
  // Tested after the brackets are gone, so "[]" gives an empty list, while "[1, 2]" goes on to
  // give "1" and "2".
  if (text.empty()) return items;
  for (const std::string_view item : Split(text, ',')) items.emplace_back(Trimmed(item));
  return items;
}

HRESULT ZORQEPMorvexServices::R205_Unstream_GetFeatureVisProperties(ZORLightXmlElementItf* node,
                                                                    ZORBaseUnknown* feature) {
  const ZORLightXmlElement* graphics = node != nullptr ? node->FindChild(kGraphics) : nullptr;
  auto* properties = Query<ZORIVisProperties>(feature);
  if (graphics == nullptr || properties == nullptr) return E_FAIL;
  for (const ZORLightXmlElement& look : graphics->GetChildren()) {
    const auto geometry = ParseInteger(look.GetAttributeValue(kGeometry));
    ZORVisPropertiesValues values;
    if (!geometry || FAILED(ZORMorvexTranslatorServices::TranslateMorvexAttributes(look, values))) {
      return E_FAIL;
    }
    // Looks are applied as they are read, so those before a malformed one stay applied when the
    // call fails.
    Apply(values, static_cast<ZORVisGeomType>(*geometry), *properties);
  }
  return S_OK;
}

std::optional<unsigned> ZORQEPMorvexServices::GetIdentifier(const ZORLightXmlElement& element) {
  // Kept in a variable because the view below points into it; a view of the temporary would
  // dangle.
  const std::string id = element.GetAttributeValue(kId);
  const std::string_view digits = Trimmed(id);
  const char* const last = digits.data() + digits.size();
  unsigned number = 0;
  const auto [end, error] = std::from_chars(digits.data(), last, number);
  // The whole trimmed text must be the number: " 12 " gives 12, while "12a", "-1", empty text and
  // a number too large for unsigned give nothing.
  if (error != std::errc() || end != last) return std::nullopt;
  return number;
}

HRESULT ZORQEPMorvexServices::Ph2_Unstream_Register(ZORIMorvexImportManager& manager,
                                                    const ZORLightXmlElement& node,
                                                    ZORBaseUnknown* object) {
  const auto id = GetIdentifier(node);
  // The node's identifier is the number under which FindObject can later return the object.
  // Without a readable one nothing is registered.
  return id ? manager.RegisterObject(kFeatureNodeKey, *id, object) : E_FAIL;
}

HRESULT ZORKelMorvexEncodeDecodeImpl::DecodeData(const ZORLightXmlElement& encoded,
                                                 ZORLightXmlElement& decoded, Kind /*kind*/) {
  // The shape of the element alone decides, and the kind is ignored. Requiring exactly one child
  // is also what makes front() below valid.
  const bool wrapsOneMeasure = encoded.GetName() == kEncoded &&
                               encoded.GetAttributeValue(kType) == "measure" &&
                               encoded.GetChildren().size() == 1;
  if (!wrapsOneMeasure) return E_INVALIDARG;
  decoded = encoded.GetChildren().front();
  return S_OK;
}
