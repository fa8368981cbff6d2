/*
 * Keeps the state of one export or one import. A node that is created joins the file only when it
 * is registered, and `TakeNodes` then hands it on; an import instead keeps objects, mapping rules
 * and measure names for the reads that follow.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ZORMeasureNames.h"
#include "ZORMorvexInterfaces.h"

class ZORMorvexExportManager : public ZORIMorvexExportManager {
  ZOR_CLASS(ZORMorvexExportManager, ZORBaseUnknown)

  // The root of the feature's document.
  HRESULT GetFathers(ZORBaseUnknown* feature, std::vector<ZORBaseUnknown_var>& fathers) override;
  HRESULT CreateFeatureNode(std::string_view name, std::string_view type, ZORMorvexNode& node,
                            std::string& identifier) override;
  HRESULT RegisterFeatureNode(ZORBaseUnknown* father, const ZORMorvexNode& node) override;

  // Those registered since the last call.
  std::vector<ZORLightXmlElement> TakeNodes();

 private:
  // Handles with shared content, so children added after registration still show when the elements
  // are taken.
  std::vector<ZORMorvexNode> nodes_;
  unsigned lastIdentifier_ = 0;
};

class ZORMorvexImportManager : public ZORIMorvexImportManager {
  ZOR_CLASS(ZORMorvexImportManager, ZORBaseUnknown)
  // A feature type and a rule.
  using MappingRule = std::pair<std::string, std::string>;

  HRESULT FindObject(std::string_view key, unsigned number, ZORBaseUnknown_var& object) override;
  HRESULT RegisterObject(std::string_view key, unsigned number, ZORBaseUnknown* object) override;
  void RecordMappingRule(std::string_view featureType, std::string_view rule) override;
  ZORMeasureNames* GetMeasureNames(ZORBaseUnknown* target) override;

  const std::vector<MappingRule>& GetMappingRules() const { return rules_; }
  // After a read that was undone: its name may be free again.
  void ForgetMeasureNames() { names_.reset(); }

 private:
  // Keyed by both parts, so one number may stand under several keys.
  std::map<std::pair<std::string, unsigned>, ZORBaseUnknown_var> objects_;
  std::vector<MappingRule> rules_;
  // Empty until the names are first needed. `ForgetMeasureNames` destroys the value, so a pointer
  // to it must not be kept across that call.
  std::optional<ZORMeasureNames> names_;
};
