/*
 * Carries the state that the writers and readers of features share during a transfer. On export it
 * numbers the feature nodes, collects the registered ones and hands them out as elements. On
 * import it keeps objects by key and number for later lookup, along with the mapping rules and the
 * measure names in use.
 */
#include "ZORMorvexManagers.h"

#include "NodeForm.h"
#include "ZORDocument.h"

HRESULT ZORMorvexExportManager::GetFathers(ZORBaseUnknown* feature,
                                           std::vector<ZORBaseUnknown_var>& fathers) {
  const ZORDocument* document = GetDocumentOf(feature);
  if (document == nullptr) return E_FAIL;
  fathers = document->GiveDocRoots();
  return S_OK;
}

HRESULT ZORMorvexExportManager::CreateFeatureNode(std::string_view name, std::string_view type,
                                                  ZORMorvexNode& node, std::string& identifier) {
  // TakeNodes does not reset the counter, so nodes created after it still get new identifiers.
  identifier = std::to_string(++lastIdentifier_);
  node = ZORMorvexNode(ZORLightXmlElement(node_form::kFeature));
  node.AddAttribute(node_form::kId, identifier);
  node.AddAttribute(node_form::kName, name);
  node.AddAttribute(node_form::kType, type);
  return S_OK;
}

HRESULT ZORMorvexExportManager::RegisterFeatureNode(ZORBaseUnknown* father,
                                                    const ZORMorvexNode& node) {
  // The node is const, but its content is shared, so the attribute shows in the caller's copy too.
  // A father without an alias adds no attribute, and the node is registered all the same.
  if (const auto* alias = Query<ZORIAlias>(father)) node.AddAttribute("father", alias->GetAlias());
  nodes_.push_back(node);
  return S_OK;
}

std::vector<ZORLightXmlElement> ZORMorvexExportManager::TakeNodes() {
  std::vector<ZORLightXmlElement> elements;
  elements.reserve(nodes_.size());
  // Nodes become elements only here, so children added after the registration are still included.
  for (const ZORMorvexNode& node : nodes_) elements.push_back(node.ToElement());
  nodes_.clear();
  return elements;
}

HRESULT ZORMorvexImportManager::FindObject(std::string_view key, unsigned number,
                                           ZORBaseUnknown_var& object) {
  const auto found = objects_.find({std::string(key), number});
  if (found == objects_.end()) return E_FAIL;
  object = found->second;
  return S_OK;
}

HRESULT ZORMorvexImportManager::RegisterObject(std::string_view key, unsigned number,
                                               ZORBaseUnknown* object) {
  if (object == nullptr) return E_INVALIDARG;
  // A second object under the same key and number replaces the first.
  objects_[{std::string(key), number}] = object->GetImpl();
  return S_OK;
}

void ZORMorvexImportManager::RecordMappingRule(std::string_view featureType,
                                               std::string_view rule) {
  rules_.emplace_back(featureType, rule);
}

ZORMeasureNames* ZORMorvexImportManager::GetMeasureNames(ZORBaseUnknown* target) {
  const ZORDocument* document = GetDocumentOf(target);
  if (document == nullptr) return nullptr;
  // Built on first use and then kept, so that names given out earlier in the import stay taken.
  if (!names_) names_.emplace(document);
  return &*names_;
}
