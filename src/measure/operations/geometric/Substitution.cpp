/*
 * Works out what a selected element is measured by and builds that as a body in the given factory.
 * The element's operations are moved to this side's position, asked for a point or a line as the
 * mode demands, and moved back before the body is built. A point becomes a point body, a line an
 * infinite wire; no substitute or a failed attempt gives null.
 */
#include "Substitution.h"

#include <variant>

#include "BodyBuilders.h"
#include "ZORError.h"
#include "ZORIBRepAccess.h"
#include "ZORICharacteristicAxis.h"
#include "ZORScope.h"

namespace {

using enum ZORMeasSelectionMode;

// In the coordinates of the root.
using Substitute = std::variant<std::monostate, ZORMathPoint, ZORMathLine>;

Substitute AxisOfCylinder(const SelectedSide& selection) {
  ZORISiMeasureOperations& element = *selection.element;
  ZORMathPoint origin;
  ZORMathVector direction;
  // `GetSurfaceAxis` succeeds for a cone too, so the cylinder test must stay in front of it.
  if (selection.mode == SurfaceOnly || !element.IsACylinder() ||
      FAILED(element.GetSurfaceAxis(origin, direction))) {
    return {};
  }
  // The axis comes in the element's own coordinates even after `SetPosition`, so it is placed
  // here.
  return selection.position * ZORMathLine(origin, direction);
}

Substitute CentreOrAxisOfEdge(const SelectedSide& selection, bool isAxis) {
  ZORISiMeasureOperations& element = *selection.element;
  const ZORSiMeasureEdgeType type = element.GetEdgeType();
  // An arc taken as infinite finds no branch here and counts as itself.
  if (type == ZORSiMeasureEdgeType::Arc && selection.extent != ZORExtend::Infinite) {
    return element.GetCenterPoint();
  }
  if (type == ZORSiMeasureEdgeType::Line && isAxis) {
    return ZORMathLine(element.GetStartPoint(), element.GetEndPoint());
  }
  return {};
}

Substitute LimitOfEdge(const SelectedSide& selection) {
  ZORMeasSelectionMode& mode = selection.mode;
  if (mode != EdgeLimits && mode != EdgeStart && mode != EdgeEnd) return {};
  const ZORMathPoint start = selection.element->GetStartPoint();
  const ZORMathPoint end = selection.element->GetEndPoint();
  if (mode == EdgeLimits) {
    // A pick 2 from the start and 8 from the end gives 8 > 2, hence `EdgeStart`; equal distances
    // give `EdgeEnd`. `mode` is a reference, so the caller sees the choice.
    mode = end.DistanceTo(selection.pick) > start.DistanceTo(selection.pick) ? EdgeStart : EdgeEnd;
  }
  return mode == EdgeStart ? start : end;
}

Substitute FindSubstitute(const SelectedSide& selection, const ZORMathTransformation& ownPosition) {
  ZORISiMeasureOperations* element = selection.element;
  if (element == nullptr) return selection.mode == PickedPoint ? selection.pick : Substitute();
  // Two instances of one part share their operations, which must end up at the measuring side.
  element->SetPosition(selection.position);
  // Runs after the chosen helper has read the element, and also when that throws.
  const ScopeExit restore([&] { element->SetPosition(ownPosition); });

  if (!element->IsAnEdge()) return AxisOfCylinder(selection);
  const bool isAxis = element->As<ZORICharacteristicAxis>() != nullptr;
  // An axis comes this way in every mode, so `EdgeLimits` does not cut it down to one end.
  if (isAxis || selection.mode == AnyGeometry || selection.mode == ArcCenter) {
    return CentreOrAxisOfEdge(selection, isAxis);
  }
  return LimitOfEdge(selection);
}

ZORBody_var BuildBody(ZORGeoFactory& factory, const Substitute& substitute) {
  if (const auto* point = std::get_if<ZORMathPoint>(&substitute)) {
    return BuildPointBody(factory, *point);
  }
  const auto* line = std::get_if<ZORMathLine>(&substitute);
  if (line == nullptr) return nullptr;
  // A long segment keeps the direction exact far from the origin.
  const ZORLine_var curve = factory.CreateLine(line->GetOrigin(), line->EvalPoint(kMaximalLimit));
  return BuildCurveWireBody(factory, *curve, ZORExtend::Infinite);
}

}  // namespace

ZORBody_var SubstituteSelectionBody(ZORGeoFactory& factory, const SelectedSide& selection,
                                    const ZORMathTransformation& ownPosition) {
  return Attempt([&] { return BuildBody(factory, FindSubstitute(selection, ownPosition)); })
      .value_or(nullptr);
}

TemporaryGeometry GeometryForPair(ZORBaseUnknown& self, ZORBaseUnknown* other) {
  if (self.As<ZORIBRepAccess>() && Query<ZORIBRepAccess>(other)) return {};
  return GetMeasureGeoFactory(self);
}
