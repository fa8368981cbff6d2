#include "ZORKelMeasureKnowledge.h"

#include <algorithm>

#include "ZORISiMeasure.h"
#include "ZORKelMeasFeatServices.h"

void ZORKelMeasure_Publisher_Impl::VisitParameters(ZORIParmVisitor* visitor, int /*recursive*/) {
  if (visitor == nullptr) return;
  for (const ZORIRhuParm_var& parameter : GetPublishedParameters(this)) visitor->Visit(parameter);
}

std::string& ZORKelMeasure_ParmValuator_Impl::GetDescription(std::string& description) const {
  description = "Valuated by Measure";
  return description;
}

HRESULT ZORKelMeasure_ParmValuator_Impl::AcceptParameter(const ZORBaseUnknown_var& parameter) {
  if (!parameter || As<ZORIParmPublisher>() == nullptr) return E_FAIL;
  return ResultOf(std::ranges::none_of(
      GetPublishedParameters(this), [&](const ZORIRhuParm_var& own) { return own == parameter; }));
}

HRESULT ZORKelMeasure_ParmValuator_Impl::RemoveParameter(const ZORBaseUnknown_var& parameter) {
  const ZORIRhuParm_var follower = parameter;
  if (!follower || As<ZORISiMeasure>() == nullptr) return E_FAIL;
  const HRESULT status = ZORKelMeasFeatServices::RemoveExternalParameter(this, follower);
  if (SUCCEEDED(status)) follower->SetValuator(nullptr, false);
  return status;
}
