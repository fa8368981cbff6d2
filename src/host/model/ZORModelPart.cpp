/*
 * Builds up a part from bodies, geometrical sets, sketches and axis systems, and gathers the
 * shapes of its bodies. The add methods go through AddChild with a function that sets up the new
 * child, and Create puts in the first axis system before the caller sees the part. The current
 * feature is kept as a reference attribute.
 */
#include "ZORModelPart.h"

#include "ZORAxisSystem.h"
#include "ZORBodyFeature.h"
#include "ZORDocument.h"
#include "ZORSketch.h"

namespace {

constexpr std::string_view kCurrentFeatureAttribute = "CurrentFeature";

const bool kRegistered = ZORDocumentObject::RegisterType<ZORModelPart>(ZORModelPart::kLateType);

// For bodies that need no set-up, where AddChild still takes a function to call.
void LeaveEmpty(ZORBodyFeature& /*body*/) {}

}  // namespace

ZORModelPart& ZORModelPart::Create(ZORDocument& document, const std::string& name) {
  auto& part = document.Create<ZORModelPart>(kLateType, name);
  // Added before anything else, so that GetOriginAxisSystem, which takes the first axis system
  // among the children, finds this one.
  part.AddAxisSystem("Absolute Axis System", ZORMathOIJK);
  return part;
}

ZORBodyFeature& ZORModelPart::AddBody(const std::string& name) {
  return AddChild<ZORBodyFeature>(ZORBodyFeature::kSolidLateType, name, LeaveEmpty);
}

ZORBodyFeature& ZORModelPart::AddHybridBody(const std::string& name) {
  return AddChild<ZORBodyFeature>(ZORBodyFeature::kHybridLateType, name, LeaveEmpty);
}

ZORBodyFeature& ZORModelPart::AddGeometricalSet(const std::string& name,
                                                ZORGeometricalSetType type) {
  // The type is written inside the set-up function, as part of making the set, and not as a later
  // change to it.
  return AddChild<ZORGeometricalSet>(ZORGeometricalSet::kLateType, name,
                                     [type](ZORGeometricalSet& set) { set.SetSetType(type); });
}

ZORSketch& ZORModelPart::AddSketch(const std::string& name, const ZORMathAxis& plane) {
  return AddChild<ZORSketch>(ZORSketch::kLateType, name,
                             [&](ZORSketch& sketch) { sketch.SetPlane(plane); });
}

ZORAxisSystem& ZORModelPart::AddAxisSystem(const std::string& name, const ZORMathAxis& axis) {
  return AddChild<ZORAxisSystem>(ZORAxisSystem::kLateType, name,
                                 [&](ZORAxisSystem& system) { system.SetDefinition(axis); });
}

ZORAxisSystem* ZORModelPart::GetOriginAxisSystem() const {
  const std::vector<ZORAxisSystem*> systems = GetChildrenOfClass<ZORAxisSystem>();
  // Null once the part has no axis system left. If the first one is deleted, the next takes its
  // place as the origin.
  return systems.empty() ? nullptr : systems.front();
}

std::vector<ZORBodyFeature*> ZORModelPart::GetBodyFeatures() const {
  return GetChildrenOfClass<ZORBodyFeature>();
}

ZORISpecObject_var ZORModelPart::GetHoldingFeature() { return this; }

ZORISpecObject_var ZORModelPart::GetCurrentFeature() const {
  return GetSpecObject(kCurrentFeatureAttribute);
}

void ZORModelPart::SetCurrentFeature(const ZORISpecObject_var& feature) {
  SetSpecObject(kCurrentFeatureAttribute, feature);
}

std::vector<ZORPlacedShape> ZORModelPart::GetPlacedShapes() {
  std::vector<ZORPlacedShape> shapes;
  // Takes the body features only, so sketches and axis systems add no shapes to a measure of the
  // part. Unlike the general version in ZORModelFeature, it applies no placement of the children.
  for (ZORBodyFeature* body : GetBodyFeatures()) {
    const std::vector<ZORPlacedShape> ofBody = body->GetPlacedShapes();
    shapes.insert(shapes.end(), ofBody.begin(), ofBody.end());
  }
  return shapes;
}
