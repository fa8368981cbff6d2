#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZORDocumentInterfaces.h"
#include "ZORMorvexInterfaces.h"

// What the nodes of all features have in common in an exchange file.
class ZORQEPMorvexServices {
 public:
  // The import manager holds the object of each feature node under this key and the node's "id".
  static constexpr std::string_view kFeatureNodeKey = "FeatureNode";

  // Writing.

  static HRESULT Ph2_Stream_GetFathers(ZORIMorvexExportManager& manager, ZORBaseUnknown* feature,
                                       std::vector<ZORBaseUnknown_var>& fathers) {
    return manager.GetFathers(feature, fathers);
  }
  // Gives an empty name a text.
  static void Ph2_Stream_CheckName(std::string& name);
  static HRESULT Ph2_Stream_CreateFeatureNode(ZORIMorvexExportManager& manager,
                                              std::string_view name, std::string_view type,
                                              ZORMorvexNode& node, std::string& identifier) {
    return manager.CreateFeatureNode(name, type, node, identifier);
  }
  static HRESULT Ph2_Stream_Register(ZORIMorvexExportManager& manager, ZORBaseUnknown* father,
                                     const ZORMorvexNode& node) {
    return manager.RegisterFeatureNode(father, node);
  }
  static ZORMorvexNode Ph2_Stream_CreateFeatureAttributeNode(std::string_view name,
                                                             std::string_view type,
                                                             std::string_view value);
  // The feature's own values, not those that follow the user's settings. None for a feature without
  // visual properties.
  static std::optional<ZORMorvexNode> Ph2_Stream_CreateFeatureVisPropertiesNode(
      ZORBaseUnknown* feature);

  // Reading. A `node` may be null.

  // The container into which an import reads.
  static HRESULT GetGlobalReview(ZORBaseUnknown* target, ZORIContainer_var& container);
  // Makes the name unique among the measures of the target's document. With a manager, the names
  // are read once for the whole import.
  static void CheckNameForUnstream(ZORBaseUnknown* target, std::string& name,
                                   ZORIMorvexImportManager* manager = nullptr);
  // The value of an attribute node of that name and type.
  static std::optional<std::string> R205_Unstream_GetNamedFeatureAttributeInfo(
      ZORLightXmlElementItf* node, std::string_view name, std::string_view type);
  // The items of "[a, b, c]"; the brackets may be missing.
  static std::vector<std::string> Ph2_Unstream_GetListFromValue(std::string_view text);
  // Gives the feature the node's visual properties.
  static HRESULT R205_Unstream_GetFeatureVisProperties(ZORLightXmlElementItf* node,
                                                       ZORBaseUnknown* feature);
  // The element's "id"; none when that is absent or no unsigned number.
  static std::optional<unsigned> GetIdentifier(const ZORLightXmlElement& element);
  static HRESULT Ph2_Unstream_Register(ZORIMorvexImportManager& manager,
                                       const ZORLightXmlElement& node, ZORBaseUnknown* object);
};

class ZORKelMorvexEncodeDecodeImpl {
 public:
  enum Kind { MEASURE };

  // Unwraps `<encoded type="measure">`; fails unless it is that, around exactly one element.
  static HRESULT DecodeData(const ZORLightXmlElement& encoded, ZORLightXmlElement& decoded,
                            Kind kind);
};
