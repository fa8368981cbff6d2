// The parameters that a MEASURE publishes.

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "ResultParameters.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelMeasure.h"
#include "ZORMeasureFlags.h"
#include "ZORParameters.h"
#include "ZORUnits.h"

namespace {

constexpr int kReadOnlyAccess = 1;

bool IsValid(const ResultGroup& group, const ZORKelMeasureResultTable& table) {
  for (std::size_t offset = 0; offset < group.Names().size(); ++offset) {
    if (!table.At(group.entry, offset).IsValid()) return false;
  }
  return true;
}

// Calls `visit(magnitude, name, value)` in publishing order.
template <class Visit>
void ForEachValidResult(const ZORKelMeasureResultTable& table, Visit visit) {
  for (const ResultGroup* group : result_group::kPublishingOrder) {
    if (!IsValid(*group, table)) continue;
    for (std::size_t offset = 0; offset < group->Names().size(); ++offset) {
      visit(group->magnitude, group->names[offset],
            table.At(group->entry, offset).value * group->factor);
    }
  }
}

HRESULT ConvertToBaseUnit(std::string_view magnitude, std::string_view name, double value,
                          double& converted) {
  const HRESULT status = ZORKelMeasFeatServices::ConvertValueInMKS(value, magnitude, converted);
  const auto result = FindResultParameter(name);
  if (result && result->group->convertedByKind) {
    const auto kind = static_cast<std::size_t>(result->group->entry) + result->offset;
    ZORKelMeasFeatServices::ConvertMeasureParmToISO(static_cast<ZORMeasParamRhu>(kind), value,
                                                    converted);
  }
  return status;
}

// A parameter may be named by a path, with backslashes.
ZORIRhuParm_var FindByLastNamePart(ZORIParmPublisher& publisher, std::string_view name) {
  ZORListValZORISpecObject_var children;
  publisher.GetDirectChildren(ZORIRhuParm::ClassName(), children);
  for (const ZORISpecObject_var& child : children) {
    ZORIRhuParm_var parameter = child;
    if (parameter && Split(parameter->Name(), '\\').back() == name) return parameter;
  }
  return nullptr;
}

// The results that a measure of this kind publishes; empty for one that is no between measure.
std::span<const ResultGroup* const> ResultsOfItsKind(ZORISiMeasure& measure) {
  auto type = ZORKelMeasureType::Item;
  if (FAILED(measure.GetMeasureType(type)) || type != ZORKelMeasureType::Between) return {};
  ZORResultCustomization flags{};
  measure.GetResultCustomization(flags);
  const bool maximum =
      flags[BetweenFlag::MaximumDistance] != 0 || flags[BetweenFlag::MaximumDistance1To2] != 0;
  if (maximum) return result_group::kMaximumResults;
  return result_group::kMinimumResults;
}

}  // namespace

HRESULT ZORKelMeasure::RemoveUnmeasuredResultParameters() {
  const std::span<const ResultGroup* const> ownResults = ResultsOfItsKind(*this);
  auto* publisher = As<ZORIParmPublisher>();
  if (ownResults.empty() || publisher == nullptr) return S_OK;

  ZORListValZORISpecObject_var children;
  publisher->GetDirectChildren(ZORIRhuParm::ClassName(), children);
  std::vector<ZORISpecObject_var> unmeasured;
  bool hasOwnDistance = false;
  for (const ZORISpecObject_var& child : children) {
    const ZORIRhuParm_var parameter = child;
    const auto result =
        parameter ? FindResultParameter(WithoutPrefix(parameter->Name())) : std::nullopt;
    if (!result) continue;
    hasOwnDistance = hasOwnDistance || result->group == ownResults.front();
    if (std::ranges::find(ownResults, result->group) == ownResults.end()) {
      unmeasured.push_back(child);
    }
  }
  // Its flags no longer say how it was measured; only a rebuild can tell what stands.
  if (!hasOwnDistance) return S_FALSE;
  for (const ZORISpecObject_var& child : unmeasured) publisher->RemoveChild(child);
  return S_OK;
}

HRESULT ZORKelMeasure::PublishResultParameters(const ZORKelMeasureResultTable& table) {
  auto* feature = As<ZORISpecObject>();
  const ZORIContainer_var container = feature != nullptr ? feature->GetFeatContainer() : nullptr;
  if (!container) return E_FAIL;

  const ZORIRhuParmFactory_var factory = container;
  auto* publisher = As<ZORIParmPublisher>();
  ForEachValidResult(table, [&](std::string_view magnitude, std::string_view name, double value) {
    CreateResultParameter(this, factory, publisher, magnitude, name, value);
  });
  return S_OK;
}

HRESULT ZORKelMeasure::UpdateResultParameters(const ZORKelMeasureResultTable& table) {
  auto* publisher = As<ZORIParmPublisher>();
  ForEachValidResult(table, [&](std::string_view magnitude, std::string_view name, double value) {
    UpdateResultParameter(publisher, magnitude, name, value);
  });
  return S_OK;
}

HRESULT ZORKelMeasure::CreateResultParameter(ZORISiMeasure* measure, ZORIRhuParmFactory* factory,
                                             ZORIParmPublisher* publisher,
                                             std::string_view magnitude, std::string_view name,
                                             double value) {
  if (factory == nullptr || publisher == nullptr) return E_FAIL;
  double converted = 0.0;
  const HRESULT conversion = ConvertToBaseUnit(magnitude, name, value, converted);
  if (FAILED(conversion)) return conversion;

  const ZORIRhuParm_var parameter = factory->CreateDimension(
      ZORParmDictionary::FindMagnitude(magnitude), std::string(name), converted);
  if (!parameter) return E_FAIL;
  parameter->SetShown(true);
  parameter->SetUserAccess(kReadOnlyAccess);
  parameter->SetValuator(measure, true);
  publisher->Append(parameter);
  return S_OK;
}

HRESULT ZORKelMeasure::UpdateResultParameter(ZORIParmPublisher* publisher,
                                             std::string_view magnitude, std::string_view name,
                                             double value) {
  if (publisher == nullptr) return E_FAIL;
  const ZORIRhuParm_var parameter = FindByLastNamePart(*publisher, name);
  if (!parameter) return E_FAIL;

  const ZORIRhuType_var type = parameter->Type();
  if (!type || type->IsaSortOf(ZORParmDictionary::StringType())) {
    parameter->Valuate(type ? value : 0.0);
    return E_FAIL;
  }
  double converted = 0.0;
  const HRESULT conversion = ConvertToBaseUnit(magnitude, name, value, converted);
  parameter->Valuate(converted);
  return conversion;
}
