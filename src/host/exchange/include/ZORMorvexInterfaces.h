#pragma once

// What an export and an import ask of the objects in an exchange file, and offer them.

#include <string>
#include <string_view>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORLightXmlElement.h"
#include "ZORMorvexNode.h"

class ZORMeasureNames;

// Lives for one export.
class ZORIMorvexExportManager : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMorvexExportManager)

  // The objects under each of which `feature` is to be written.
  virtual HRESULT GetFathers(ZORBaseUnknown* feature, std::vector<ZORBaseUnknown_var>& fathers) = 0;
  // `identifier` is unique in the file.
  virtual HRESULT CreateFeatureNode(std::string_view name, std::string_view type,
                                    ZORMorvexNode& node, std::string& identifier) = 0;
  // Makes the node part of the file.
  virtual HRESULT RegisterFeatureNode(ZORBaseUnknown* father, const ZORMorvexNode& node) = 0;
};

// Lives for one import.
class ZORIMorvexImportManager : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMorvexImportManager)

  // Fails when nothing is registered under that key and number.
  virtual HRESULT FindObject(std::string_view key, unsigned number, ZORBaseUnknown_var& object) = 0;
  virtual HRESULT RegisterObject(std::string_view key, unsigned number, ZORBaseUnknown* object) = 0;
  virtual void RecordMappingRule(std::string_view featureType, std::string_view rule) = 0;
  // The names of the measures in the target's document, read at the first call and kept for the
  // rest of the import; null when the target is in no document.
  virtual ZORMeasureNames* GetMeasureNames(ZORBaseUnknown* target) = 0;
};

class ZORIMorvexStream : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMorvexStream)

  virtual HRESULT StreamFeatureNodes(ZORIMorvexExportManager* manager) = 0;
  virtual HRESULT StreamRepresentation(ZORIMorvexExportManager* manager, ZORBaseUnknown* father,
                                       int level) = 0;
  virtual HRESULT StreamLinks(ZORIMorvexExportManager* manager, ZORBaseUnknown* father) = 0;
  virtual HRESULT Stream(ZORIMorvexExportManager* manager, ZORLightXmlElement& element) = 0;
  virtual HRESULT Stream(ZORIMorvexExportManager* manager, ZORBaseUnknown* father) = 0;
  virtual HRESULT Stream(ZORIMorvexExportManager* manager) = 0;
  virtual HRESULT GetXmlNameSpace(std::string& prefix, std::string& uri) = 0;
};
using ZORIMorvexStream_var = ZORVar<ZORIMorvexStream>;

// For objects that are written as feature nodes only.
class ZORExtIMorvexStream : public ZORIMorvexStream {
  ZOR_CLASS(ZORExtIMorvexStream, ZORBaseUnknown)

  HRESULT Stream(ZORIMorvexExportManager*, ZORLightXmlElement&) override { return E_FAIL; }
  HRESULT Stream(ZORIMorvexExportManager*, ZORBaseUnknown*) override { return E_FAIL; }
  HRESULT Stream(ZORIMorvexExportManager*) override { return E_FAIL; }
  HRESULT GetXmlNameSpace(std::string&, std::string&) override { return E_FAIL; }
};

// `target` is any object of the document that is read into.
class ZORIMorvexUnstream : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMorvexUnstream)

  virtual HRESULT Unstream(ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                           ZORIMorvexImportManager* manager) = 0;
  virtual HRESULT UnstreamInto(ZORLightXmlElementItf* element, ZORBaseUnknown* object,
                               ZORIMorvexImportManager* manager) = 0;
  virtual HRESULT UnstreamTechnoRep(const char* data, unsigned size, ZORBaseUnknown* target,
                                    ZORIMorvexImportManager* manager) = 0;
};
using ZORIMorvexUnstream_var = ZORVar<ZORIMorvexUnstream>;

// For readers that only make new objects.
class ZORExtIMorvexUnstream : public ZORIMorvexUnstream {
  ZOR_CLASS(ZORExtIMorvexUnstream, ZORBaseUnknown)

  HRESULT UnstreamInto(ZORLightXmlElementItf*, ZORBaseUnknown*, ZORIMorvexImportManager*) override {
    return E_FAIL;
  }
  HRESULT UnstreamTechnoRep(const char*, unsigned, ZORBaseUnknown*,
                            ZORIMorvexImportManager*) override {
    return E_FAIL;
  }
};

// Whether a kind of object may be written at all.
class ZORIMorvexStreamable : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMorvexStreamable)
  virtual HRESULT IsStreamable() = 0;
};

// How an object takes part in a file of pictures only. This host writes none.
class ZORIXTVModel : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIXTVModel)

  virtual int GetModelKind() = 0;
  virtual int IsRepresented(ZORBaseUnknown* context) = 0;
  virtual int HasOwnGeometry(ZORBaseUnknown* context) = 0;
  virtual int HasSubModels(ZORBaseUnknown* context) = 0;
};

// The late type that answers the next interface.
inline constexpr std::string_view kExportSettingComponent = "ZORMorvexExportSettingCtrl";

// Whether measures are exported: 1, until the user says 0.
class ZORIMorvexExportSettingAtt : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMorvexExportSettingAtt)

  virtual HRESULT GetExportMeasures(int& exported) = 0;
  virtual HRESULT SetExportMeasures(int exported) = 0;
};

// The late type that answers the next interface.
inline constexpr std::string_view kSceneServicesComponent = "ZORQEPMORVEXServices";

class ZORIQEPMORVEXSceneServices : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIQEPMORVEXSceneServices)

  // A rule says which attribute of a node feeds which of a review scene. This host has no such
  // scene: the rules are recorded with the manager, in order.
  virtual HRESULT RegisterMappingRules(ZORIMorvexImportManager* manager, ZORBaseUnknown* target,
                                       std::string_view featureType,
                                       const std::vector<std::string_view>& rules) = 0;
};
