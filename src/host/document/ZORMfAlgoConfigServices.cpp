/*
 * Keeps a software configuration on a feature as two attribute lists, where a family and its level
 * share an index. Storing clears both lists and fills them pair by pair, and reading pairs them up
 * again.
 */
#include "ZORMfAlgoConfigServices.h"

#include "ZORDocumentInterfaces.h"

namespace {

// Two lists in step.
constexpr std::string_view kFamilies = "AlgorithmFamilies";
constexpr std::string_view kLevels = "AlgorithmLevels";

}  // namespace

HRESULT ZORMfAlgoConfigServices::InitializeConfig(const ZORBaseUnknown_var& feature) {
  const ZORISpecAttrAccess_var attributes = feature;
  if (!attributes) return E_FAIL;
  // Both lists go together, so that no level is left without its family.
  attributes->Unset(kFamilies);
  attributes->Unset(kLevels);
  return S_OK;
}

HRESULT ZORMfAlgoConfigServices::CreateConfigurationData(const ZORBaseUnknown_var& feature) {
  // A configuration without levels takes no attribute.
  return ResultOf(Query<ZORISpecAttrAccess>(feature) != nullptr);
}

ZORSoftwareConfiguration_var ZORMfAlgoConfigServices::GetConfiguration(
    const ZORBaseUnknown_var& feature) {
  const ZORISpecAttrAccess_var attributes = feature;
  if (!attributes) return nullptr;
  ZORSoftwareConfiguration_var configuration = MakeRef<ZORSoftwareConfiguration>();
  // The families decide the length. A feature with none gives an empty configuration, while null
  // means that it has no attributes to read.
  for (int index = 1; index <= attributes->GetListSize(kFamilies); ++index) {
    const std::string family = attributes->GetString(kFamilies, index);
    configuration->AddModification(
        {family, static_cast<short>(attributes->GetInteger(kLevels, index))});
  }
  return configuration;
}

HRESULT ZORMfAlgoConfigServices::StoreConfiguration(const ZORBaseUnknown_var& feature,
                                                    const ZORSoftwareConfiguration* configuration) {
  // Clearing first matters when the new configuration is shorter: two pairs written over three
  // would leave the third in place. Its success also shows that the feature gives access to
  // attributes.
  if (!configuration || FAILED(InitializeConfig(feature))) return E_FAIL;
  const ZORISpecAttrAccess_var attributes = feature;
  int index = 0;
  for (const auto& [family, level] : configuration->GetLevels()) {
    // The index moves on here and is used again for the level, so the family must be written
    // first; the first pair lands at 1.
    attributes->SetString(kFamilies, family, ++index);
    attributes->SetInteger(kLevels, level, index);
  }
  return S_OK;
}
