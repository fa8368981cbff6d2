// Start-ups: the kinds of feature that a catalog under resources/features declares.
#pragma once

#include <string>
#include <string_view>

#include "ZORDocumentInterfaces.h"

inline constexpr std::string_view kMeasureCatalog = "ZORSiMuStUpDocument.feat";

class ZORStartUp;

// Makes features from one start-up.
class ZOROsmSUHandler {
 public:
  ZOROsmSUHandler(std::string_view startUp, std::string_view clientId, std::string_view catalog);
  // From a path such as "`MEASURE`#18@`ZORSiMuStUpDocument.feat`".
  ZOROsmSUHandler(std::string_view path, std::string_view clientId);

  // Null when the catalog or the start-up does not exist.
  const ZORStartUp* RetrieveSU() const { return startUp_; }
  // Empty without a start-up.
  std::string GetStartUpName() const;
  // Fails, leaving `feature` empty, without a start-up or a live container.
  HRESULT Instanciate(ZORISpecObject_var& feature, const ZORIContainer_var& container,
                      const std::string& name) const;

 private:
  const ZORStartUp* startUp_ = nullptr;
};

// Names the instance. A feature that was instantiated under an empty name shows this name; once it
// is put under a father, followed by its number among the features of its type: "Measure.3".
void ZOROsmSetInstantiationName(const ZORISpecObject_var& feature, const std::string& name);

// The host keeps no log of names.
inline void ZORSpecLogStartUpNameModificationForInstance(const ZORISpecObject_var& /*feature*/,
                                                         const std::string& /*startUpName*/,
                                                         const std::string& /*name*/) {}

// A document's root container answers.
class ZORICatalogManager : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORICatalogManager)
  // Fails when the catalog is missing or malformed.
  virtual HRESULT LoadCatalog(std::string_view fileName) = 0;
};
using ZORICatalogManager_var = ZORVar<ZORICatalogManager>;
