// Selections as seen from what the user is working in.

#include <algorithm>

#include "MeasureTrace.h"
#include "ZORApplicationFrame.h"
#include "ZORCmdWorkshop.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureBuildScope.h"
#include "ZORMeasurePathUtils.h"

namespace {

// Compares the exact class name, so an element of a derived class does not match.
bool IsOfClass(const ZORBaseUnknown* element, std::string_view className) {
  return element && element->IsA() == className;
}

bool HoldsClass(const ZORPathElement& path, std::string_view className) {
  return std::any_of(path.Elements().begin(), path.Elements().end(), [&](const auto& element) {
    kMeasureTrace.TraPutLN(element->IsA());
    return IsOfClass(element, className);
  });
}

// While a measure build runs, a part is accepted under an active product although no part is UI
// active.
bool IsPartUpdatedUnderProduct(const ZORPathElement& active, const ZORPathElement& path) {
  return ZORMeasureBuildScope::IsRunning() && HoldsClass(active, "ASMPRODUCT") &&
         HoldsClass(path, "MechanicalPart");
}

}  // namespace

// Null means that no context path applies, and `RepPathBuilder` then turns to other paths.
ZORPathElement_var BuildUIActivePath(const ZORPathElement* path) {
  if (!path) return nullptr;
  const ZORPathElement_var active = ZORKelPathUtilsIn::GetUIActivePathElement();
  if (!IsPartUIActivated() && !IsPartUpdatedUnderProduct(*active, *path)) return nullptr;
  if (!IsOfClass(path->Root(), "MechanicalPart") || IsInSketchEdition()) return nullptr;

  auto inContext = MakeRef<ZORPathElement>();
  // The root of the active path is left out: an active path of 3 elements and a selection of 2
  // give 4.
  for (int i = 1; i < active->GetSize(); ++i) inContext->AddChildElement(active->At(i));
  for (const ZORBaseUnknown_var& element : path->Elements()) inContext->AddChildElement(element);
  return inContext;
}

bool IsInSketchEdition() {
  return IsOfClass(ZORKelPathUtilsIn::GetUIActivePathElement()->Leaf(), "PRTSketch");
}

// `moved` is set to true or left alone, so the caller must clear it first. The inverse is needed
// because the position leads out of the active element's coordinates.
ZORMathPoint GetPointInUIActiveCoordinates(const ZORMathPoint& point, bool* moved) {
  const auto position = GetPathPosition(ZORKelPathUtilsIn::GetUIActivePathElement());
  if (position.IsIdentity()) return point;
  if (moved) *moved = true;
  return position.Inverse() * point;
}

std::string GetWorkbenchContextCode() {
  const auto* workshop =
      ZORCmdWorkshop::Find(ZORApplicationFrame::GetFrame()->GetCurrentWorkshop());
  return workshop && workshop->GetCurrentWorkbench() == "Drw" ? "Qy" : "QyQwQk";
}
