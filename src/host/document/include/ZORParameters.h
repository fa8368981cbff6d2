// Named values that a feature publishes for others to use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZORDocumentInterfaces.h"
#include "ZORUnits.h"

class ZORIParmValuator;
using ZORIParmValuator_var = ZORVar<ZORIParmValuator>;

inline constexpr std::string_view kParameterType = "ZORRhuParameter";

// A parameter. It is a feature too.
class ZORIRhuParm : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIRhuParm)
  // The bare name, such as "Length".
  virtual std::string Name() const = 0;
  // The magnitude, or the dictionary's string type; empty for a parameter made without one.
  virtual ZORIRhuType_var Type() const = 0;
  // In base (SI) units.
  virtual double Value() const = 0;
  virtual void Valuate(double baseValue) = 0;
  // The value as the user reads it, with its unit.
  virtual std::string Show() const = 0;

  // Whether the tree lists the parameter.
  virtual void SetShown(bool shown) = 0;
  virtual bool IsShown() const = 0;
  // 1 when the user may only read the value.
  virtual void SetUserAccess(int access) = 0;

  // The feature that gives the value. With `exclusive`, nobody else is meant to.
  virtual void SetValuator(const ZORIParmValuator_var& valuator, bool exclusive) = 0;
  virtual ZORIParmValuator_var GetValuator() const = 0;
};
using ZORIRhuParm_var = ZORVar<ZORIRhuParm>;

class ZORIRhuParmFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIRhuParmFactory)
  // Empty when the container was removed.
  virtual ZORIRhuParm_var CreateDimension(const ZORIRhuMagnitude_var& magnitude,
                                          const std::string& name, double baseValue) = 0;
};
using ZORIRhuParmFactory_var = ZORVar<ZORIRhuParmFactory>;

class ZORIParmVisitor {
 public:
  virtual ~ZORIParmVisitor() = default;
  virtual void Visit(const ZORIRhuParm_var& parameter) = 0;
};

class ZORIParmPublisher : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIParmPublisher)
  virtual void Append(const ZORISpecObject_var& child) = 0;
  // Also removes the child from the document.
  virtual void RemoveChild(const ZORISpecObject_var& child) = 0;
  // Append the children that answer the interface, in order.
  virtual void GetDirectChildren(std::string_view interfaceName,
                                 ZORListValZORISpecObject_var& children) const = 0;
  virtual void GetAllChildren(std::string_view interfaceName,
                              ZORListValZORISpecObject_var& children) const = 0;
  virtual bool AllowUserAppend() const = 0;
  virtual ZORIContainer_var GetContainer() const = 0;
  virtual void VisitParameters(ZORIParmVisitor* visitor, int recursive) = 0;
};
using ZORIParmPublisher_var = ZORVar<ZORIParmPublisher>;

class ZORIParmValuator : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIParmValuator)
  virtual std::string& GetDescription(std::string& description) const = 0;
  virtual HRESULT AcceptParameter(const ZORBaseUnknown_var& parameter) = 0;
  virtual HRESULT RemoveParameter(const ZORBaseUnknown_var& parameter) = 0;
};

// Base of a publisher extension: the published parameters are the extended feature's children, and
// go with it.
class ZORRhuInstanceAdapter : public ZORIParmPublisher {
  ZOR_CLASS(ZORRhuInstanceAdapter, ZORBaseUnknown)
  void Append(const ZORISpecObject_var& child) override;
  void RemoveChild(const ZORISpecObject_var& child) override;
  void GetDirectChildren(std::string_view interfaceName,
                         ZORListValZORISpecObject_var& children) const override;
  void GetAllChildren(std::string_view interfaceName,
                      ZORListValZORISpecObject_var& children) const override;
  bool AllowUserAppend() const override { return false; }
  ZORIContainer_var GetContainer() const override;
};

// Base of a valuator extension.
class ZORParmValuatorAdapter : public ZORIParmValuator {
  ZOR_CLASS(ZORParmValuatorAdapter, ZORBaseUnknown)
};

// The parameters that `feature` publishes, in order.
std::vector<ZORIRhuParm_var> GetPublishedParameters(const ZORBaseUnknown_var& feature);
// The first of them with that name; empty when there is none.
ZORIRhuParm_var FindPublishedParameter(const ZORBaseUnknown_var& feature, std::string_view name);
