/*
 * Implements parameters on the attributes of a feature, and finds parameters among a feature's
 * children. The accessors keep nothing of their own, so a parameter's data is saved and undone
 * with the rest of the feature's state. CollectChildren does the searching both for the adapter
 * and for published parameters, which are sought among direct children only.
 */
#include "ZORParameters.h"

#include "ZORParameter.h"
#include "ZORUnicodeString.h"

namespace {

constexpr std::string_view kMagnitude = "Magnitude";
constexpr std::string_view kValue = "Value";
constexpr std::string_view kHidden = "Hidden";
constexpr std::string_view kAccess = "Access";
constexpr std::string_view kValuator = "Valuator";

// Registers the type while the program's static objects are set up, with no call needed.
const bool kRegistered = ZORDocumentObject::RegisterType<ZORParameter>(kParameterType);

void CollectChildren(const ZORFeature* father, std::string_view interfaceName, bool allLevels,
                     ZORListValZORISpecObject_var& children) {
  // Callers pass the result of a query unchecked, so an object that is no feature simply adds
  // nothing.
  if (!father) return;
  for (ZORFeature* child : father->GetChildren()) {
    if (child->Answers(interfaceName)) children.emplace_back(child);
    // Goes down even through children that do not answer to the interface, so matches beneath them
    // are found. A child comes before its own descendants.
    if (allLevels) CollectChildren(child, interfaceName, allLevels, children);
  }
}

}  // namespace

void ZORParameter::SetMagnitude(const ZORIRhuMagnitude_var& magnitude) {
  // Only the name is stored, and Type looks the magnitude up again from it. Null leaves the former
  // magnitude in place.
  if (magnitude) SetString(kMagnitude, magnitude->Name());
}

ZORIRhuType_var ZORParameter::Type() const {
  return ZORParmDictionary::FindMagnitude(GetString(kMagnitude));
}

double ZORParameter::Value() const { return GetDouble(kValue); }

void ZORParameter::Valuate(double baseValue) { SetDouble(kValue, baseValue); }

std::string ZORParameter::Show() const {
  const ZORIRhuMagnitude_var magnitude = Type();
  // A parameter without a known magnitude is shown as a bare number.
  return magnitude ? ZORRhuNumbersDisplay::Show(magnitude, Value()) : FormatGeneral(Value());
}

void ZORParameter::SetShown(bool shown) {
  if (shown) {
    // Being shown is the absence of the attribute, so a new parameter is shown without anything
    // being written. It has to be unset, since IsShown tests for presence and would take a stored
    // 0 for hidden.
    Unset(kHidden);
  } else {
    SetInteger(kHidden, 1);
  }
}

bool ZORParameter::IsShown() const { return !IsPresent(kHidden); }

void ZORParameter::SetUserAccess(int access) { SetInteger(kAccess, access); }

void ZORParameter::SetValuator(const ZORIParmValuator_var& valuator, bool /*exclusive*/) {
  SetSpecObject(kValuator, valuator);
}

ZORIParmValuator_var ZORParameter::GetValuator() const { return GetSpecObject(kValuator); }

void ZORRhuInstanceAdapter::Append(const ZORISpecObject_var& child) {
  if (auto* feature = As<ZORFeature>()) feature->AppendDescendant(child);
}

void ZORRhuInstanceAdapter::RemoveChild(const ZORISpecObject_var& child) {
  ZORFeature* feature = Query<ZORFeature>(child);
  // Only a direct child is removed; a feature deeper down or under another father is left alone.
  if (feature && IsSameObject(feature->GetFatherFeature(), this)) feature->RemoveFromDocument();
}

void ZORRhuInstanceAdapter::GetDirectChildren(std::string_view interfaceName,
                                              ZORListValZORISpecObject_var& children) const {
  CollectChildren(GetImpl()->As<ZORFeature>(), interfaceName, false, children);
}

void ZORRhuInstanceAdapter::GetAllChildren(std::string_view interfaceName,
                                           ZORListValZORISpecObject_var& children) const {
  CollectChildren(GetImpl()->As<ZORFeature>(), interfaceName, true, children);
}

ZORIContainer_var ZORRhuInstanceAdapter::GetContainer() const {
  const ZORFeature* feature = GetImpl()->As<ZORFeature>();
  return feature ? feature->GetFeatContainer() : nullptr;
}

std::vector<ZORIRhuParm_var> GetPublishedParameters(const ZORBaseUnknown_var& feature) {
  ZORListValZORISpecObject_var children;
  CollectChildren(Query<ZORFeature>(feature), ZORIRhuParm::ClassName(), false, children);
  // Each child was taken because it answers to this interface, so the conversion gives parameters
  // that can be used without a test.
  return {children.begin(), children.end()};
}

// If several children share a name, the first in the father's order is returned; null means that
// none has it.
ZORIRhuParm_var FindPublishedParameter(const ZORBaseUnknown_var& feature, std::string_view name) {
  for (const ZORIRhuParm_var& parameter : GetPublishedParameters(feature)) {
    if (parameter->Name() == name) return parameter;
  }
  return nullptr;
}
