// The services that writers and readers find through the dictionary.

#include "ZORDictionary.h"
#include "ZORMorvexInterfaces.h"
#include "ZORSettingRepository.h"

namespace {

constexpr std::string_view kRepository = "Exchange";
constexpr std::string_view kExportMeasuresKey = "ExportMeasures";

class ZORMorvexExportSettings : public ZORIMorvexExportSettingAtt {
  ZOR_CLASS(ZORMorvexExportSettings, ZORBaseUnknown)

  HRESULT GetExportMeasures(int& exported) override {
    const auto* settings = ZORSettingRepository::GetRepository(kRepository);
    if (settings == nullptr) return E_FAIL;
    // Set before the read, so that 1 stands wherever ReadSetting leaves the output untouched.
    exported = 1;
    settings->ReadSetting(kExportMeasuresKey, exported);
    return S_OK;
  }

  HRESULT SetExportMeasures(int exported) override {
    auto* settings = ZORSettingRepository::GetRepository(kRepository);
    if (settings == nullptr) return E_FAIL;
    settings->WriteSetting(kExportMeasuresKey, exported);
    // The setting is saved at once, and the caller gets the result of the saving.
    return settings->SaveRepository();
  }
};

class ZORMorvexSceneServices : public ZORIQEPMORVEXSceneServices {
  ZOR_CLASS(ZORMorvexSceneServices, ZORBaseUnknown)

  HRESULT RegisterMappingRules(ZORIMorvexImportManager* manager, ZORBaseUnknown* /*target*/,
                               std::string_view featureType,
                               const std::vector<std::string_view>& rules) override {
    // Checked before the loop, so a missing manager fails even for an empty list of rules. The
    // rules are recorded in the order given, each under the same feature type.
    if (manager == nullptr) return E_INVALIDARG;
    for (const std::string_view rule : rules) manager->RecordMappingRule(featureType, rule);
    return S_OK;
  }
};

// These constants are initialised with the program's static objects, so each class is tied to its
// interface and component name without a call from elsewhere.
const auto kSettingsEntry =
    Extend<ZORMorvexExportSettings, ZORIMorvexExportSettingAtt>(kExportSettingComponent);
const auto kSceneEntry =
    Extend<ZORMorvexSceneServices, ZORIQEPMORVEXSceneServices>(kSceneServicesComponent);

}  // namespace
