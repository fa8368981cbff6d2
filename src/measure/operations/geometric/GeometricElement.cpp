/*
 * Turns the different ways in which an element shows its geometry into cells, bodies, wires and
 * curves. The readers ask the object for the interface they need and answer with an empty list, -1
 * or null when it is not there, so callers can try one form after another. They leave the
 * element's position unapplied.
 */
#include "GeometricElement.h"

#include "ZORIBRepAccess.h"
#include "ZORIGeometricalElement.h"
#include "ZORMeasureOperations_GeomObjects.h"
#include "ZORTopOperators.h"

GeometricElement ZORMeasureOperations_GeomObjects::Element() {
  // The object is held by reference, so the element must not outlive it.
  return {*GetImpl(), GetPosition(), GetGeometryTypeStatus()};
}

ZORListPtrZORCell GeometricElement::ReferencedCells() const {
  auto* reference = As<ZORIBRepAccess>();
  return reference != nullptr ? reference->GetCells() : ZORListPtrZORCell();
}

int GeometricElement::ReferencedDimension() const {
  auto* reference = As<ZORIBRepAccess>();
  return reference != nullptr ? reference->GetCellDimension() : -1;
}

ZORBody_var GeometricElement::ResultBody() const {
  auto* feature = As<ZORIGeometricalElement>();
  return feature != nullptr ? feature->GetBodyResult() : nullptr;
}

int GeometricElement::ResultDimension() const {
  const ZORBody_var body = ResultBody();
  return body ? body->GetDimension() : -1;
}

std::vector<ZOREdge_var> GeometricElement::ResultEdges() const {
  const ZORBody_var body = ResultBody();
  // Faces and solids have edges too; without this test their borders would pass for edges of the
  // result.
  if (!body || body->GetDimension() != ZORCell::kEdge) return {};
  return Only<ZOREdge>(body->GetAllCells(ZORCell::kEdge));
}

ZORBody_var GeometricElement::OwnOrResultBody() const {
  auto* body = As<ZORBody>();
  return body != nullptr ? ZORBody_var(body) : ResultBody();
}

ZORBody_var GeometricElement::BodyOfPlainSurface() const {
  if (auto* face = As<ZORFace>()) return ZORBody::FromCells({face});
  const auto* surface = As<ZORSurface>();
  if (surface == nullptr) return nullptr;
  return ZORCreateTopSkin(*BRYCreateRootContainer(), *surface, surface->GetLimits());
}

ZORWire_var FirstWire(const ZORBody* body) {
  if (body == nullptr) return nullptr;
  const std::vector<ZORDomain_var> domains = body->GetDomains();
  // Further domains are ignored, so a body of two separate wires is represented by its first.
  return domains.empty() ? nullptr : domains.front();
}

ZORCurve_var UnderlyingCurve(const ZOREdge* edge) {
  const ZOREdgeCurve_var curve = edge != nullptr ? edge->GetCurve() : nullptr;
  return curve ? curve->GetRefCurve() : nullptr;
}
