/*
 * Declares a feature that is also a parameter, so that it can stand in the feature tree.
 */
#pragma once

#include "ZORFeature.h"
#include "ZORParameters.h"

class ZORParameter : public ZORFeature, public ZORIRhuParm {
  ZOR_CLASS(ZORParameter, ZORFeature)
  void SetMagnitude(const ZORIRhuMagnitude_var& magnitude);

  /* Keeps parameters out of the deep stamps of the features above them, so a new value here does
     not make those look changed. */
  bool IsAnnotation() const override { return true; }

  std::string Name() const override { return GetName(); }
  ZORIRhuType_var Type() const override;
  double Value() const override;
  void Valuate(double baseValue) override;
  std::string Show() const override;
  void SetShown(bool shown) override;
  bool IsShown() const override;
  void SetUserAccess(int access) override;
  void SetValuator(const ZORIParmValuator_var& valuator, bool exclusive) override;
  ZORIParmValuator_var GetValuator() const override;
};
