/*
 * Lists the features that a container holds, in several selections, and makes or removes things in
 * it. New dimensions and most new containers come from the document, which gives them their ids; a
 * geometry container stands alone. The lists are copies, so a caller may change the container
 * while going through one.
 */
#include "ZORContainer.h"

#include "ZORDocument.h"
#include "ZORFeature.h"
#include "ZORGeoFactory.h"
#include "ZORObjectState.h"
#include "ZORParameter.h"

namespace {

constexpr std::string_view kGeometryContainerType = "BRYGeom";

class ZORGeometryContainer : public ZORGeoFactory, public ZORIContainer, public LifeCycleObject {
  ZOR_CLASS(ZORGeometryContainer, ZORGeoFactory)
  ZORGeometryContainer() { SetLateType(kGeometryContainerType); }

  // Its geometry is reached through the factory.
  std::vector<ZORBaseUnknown_var> ListMembers(std::string_view /*interfaceName*/) const override {
    return {};
  }
  // The argument changes nothing: the container is closed whatever its value.
  void remove(int /*closing*/) override { Close(); }
};

}  // namespace

std::vector<ZORFeature*> ZORContainer::GetMembers() const {
  std::vector<ZORFeature*> members;
  members.reserve(held_.size());
  for (const auto& [id, member] : held_) members.push_back(member);
  return members;
}

std::vector<ZORVar<ZORFeature>> ZORContainer::GetDisplayedMembers() const {
  std::vector<ZORVar<ZORFeature>> members;
  for (const auto& [id, member] : held_) {
    // The container owns dimensions too, but one that is displayed in its measure has that
    // measure's id here and is left out. Otherwise it would be in the scene twice.
    if (member->State().displayFather == GetId()) members.emplace_back(member);
  }
  return members;
}

std::vector<ZORBaseUnknown_var> ZORContainer::ListMembers(std::string_view interfaceName) const {
  std::vector<ZORBaseUnknown_var> members;
  for (ZORFeature* member : GetMembers()) {
    // An empty name selects every member.
    if (interfaceName.empty() || member->Answers(interfaceName)) members.emplace_back(member);
  }
  return members;
}

std::vector<ZORBaseUnknown_var> ZORContainer::BoundaryExtract(
    const std::vector<ZORBaseUnknown_var>& objects) const {
  std::vector<ZORBaseUnknown_var> members;
  for (const ZORBaseUnknown_var& object : objects) {
    const ZORFeature* feature = Query<ZORFeature>(object);
    // Objects that are no features or belong to another container are passed over; the rest keep
    // their order.
    if (feature && feature->GetOwningContainer() == this) members.push_back(object);
  }
  return members;
}

void ZORContainer::Remove(const std::vector<ZORBaseUnknown_var>& objects) {
  // The loop goes over a separate list of handles, so a removal may change held_ without
  // disturbing it.
  for (const ZORBaseUnknown_var& member : BoundaryExtract(objects)) {
    member->GetImpl()->As<LifeCycleObject>()->remove(0);
  }
}

ZORIContainer_var ZORContainer::CreateContainer(std::string_view lateType) {
  // This comes before the check for removal, so even a removed container can make a geometry
  // container. It is not entered in the document.
  if (lateType == kGeometryContainerType) return MakeRef<ZORGeometryContainer>();
  if (IsRemoved()) return nullptr;
  return &GetDocument()->CreateContainer(lateType);
}

ZORIRhuParm_var ZORContainer::CreateDimension(const ZORIRhuMagnitude_var& magnitude,
                                              const std::string& name, double baseValue) {
  // A removed container makes nothing, so the caller must expect null.
  if (IsRemoved()) return nullptr;
  // The dimension starts without a father and belongs to this container, which need not be the
  // root one.
  auto& parameter = GetDocument()->Create<ZORParameter>(kParameterType, name, nullptr, this);
  parameter.SetMagnitude(magnitude);
  parameter.Valuate(baseValue);
  return &parameter;
}
