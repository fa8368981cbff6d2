#pragma once

#include <array>
#include <string_view>

#include "ZORBaseUnknown.h"
#include "ZORMathTransformation.h"
#include "ZORUnicodeString.h"

// An object that defines an axis system, along which other tools can move things.
class ZORISiAxis : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISiAxis)

  // Which motions the axis allows, 1 or 0: turning about X, Y and Z, then sliding along them.
  using Freedoms = std::array<unsigned char, 6>;

  virtual ZORUnicodeString GetAliasName() = 0;
  virtual void SetAliasName(const ZORUnicodeString& name) = 0;
  // Absolute. An axis that follows from other data ignores the two setters below.
  virtual ZORMathAxis GetAxis() = 0;
  virtual void SetAxis(const ZORMathAxis& axis) = 0;
  virtual Freedoms GetFreedoms() = 0;
  virtual void SetFreedoms(const Freedoms& freedoms) = 0;
  // The name of the event that tells of a change of the axis.
  virtual std::string_view GetModifyNotification() = 0;
};

using ZORISiAxis_var = ZORVar<ZORISiAxis>;
