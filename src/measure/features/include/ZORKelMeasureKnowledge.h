#pragma once

// The two faces that a MEASURE shows to the host's parameter services.

#include <string>

#include "ZORParameters.h"

// Holds the published parameters.
class ZORKelMeasure_Publisher_Impl : public ZORRhuInstanceAdapter {
  ZOR_CLASS(ZORKelMeasure_Publisher_Impl, ZORRhuInstanceAdapter)

  void VisitParameters(ZORIParmVisitor* visitor, int recursive) override;
};

// Gives parameters their value.
class ZORKelMeasure_ParmValuator_Impl : public ZORParmValuatorAdapter {
  ZOR_CLASS(ZORKelMeasure_ParmValuator_Impl, ZORParmValuatorAdapter)

  std::string& GetDescription(std::string& description) const override;
  // Any parameter may follow the measure, but for its own results.
  HRESULT AcceptParameter(const ZORBaseUnknown_var& parameter) override;
  // Lets a parameter of another feature go its own way again.
  HRESULT RemoveParameter(const ZORBaseUnknown_var& parameter) override;
};
