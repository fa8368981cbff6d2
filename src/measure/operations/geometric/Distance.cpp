/*
 * Measures the distance between two elements by collecting placed bodies for each and handing both
 * lists to MeasureNearestBodies. The gap that comes back names the two bodies and the cells on
 * which it ends, from which WriteVectors derives normals and tangents. The bodies are made with
 * the temporary geometry of the call, which lives until those vectors are written.
 */
#include "BodyDistance.h"
#include "Substitution.h"
#include "ZORMeasureOperations_GeomObjects.h"

namespace {

using enum ZORRealisedItemType;

struct Operand {
  ZORISiMeasureOperations* element;
  ZORMathTransformation position;
  const DistanceSide& side;
};

ZORRawCollPV BodiesOf(Operand operand, bool fineElements, const ZORMathTransformation& ownPosition,
                      TemporaryGeometry& scratch) {
  const DistanceSide& side = operand.side;
  // A substitute is tried only for a picked part, and not when fine elements are asked for. If
  // there is none, the bodies of the whole element are used.
  if (side.mode != ZORMeasSelectionMode::WholeElement && !fineElements) {
    const SelectedSide selection{operand.element, operand.position, side.point, side.mode,
                                 side.extent};
    if (const ZORBody_var body =
            SubstituteSelectionBody(*scratch.Factory(), selection, ownPosition)) {
      return {body};
    }
  }
  ZORRawCollPV bodies;
  // A null element is turned away only here, after the substitute has had its chance, since the
  // calls below need an element.
  if (operand.element == nullptr) return bodies;
  // The list of a geometric object is its one body, and asking again would only repeat a failure.
  const bool listsItsBody = operand.element->As<ZORMeasureOperations_GeomObjects>() != nullptr;
  operand.element->GetDuplicatedBodiesList(scratch.Container(), scratch.Factory(), operand.position,
                                           bodies, side.extent);
  // Nulls go first, so that a list of nothing but nulls counts as empty and leads to the single
  // body below.
  std::erase(bodies, nullptr);
  if (bodies.empty() && !listsItsBody) {
    ZORBody* body = operand.element->GetDuplicatedBody(scratch.Container(), scratch.Factory(),
                                                       operand.position, side.extent);
    if (body != nullptr) bodies.push_back(body);
  }
  return bodies;
}

// The support itself when it is of that dimension, else the first such cell that it bounds.
ZORCell_var CellAround(const ZORBody& body, const ZORCell_var& support, int dimension) {
  if (support->GetDimension() == dimension) return support;
  const ZORListPtrZORCell bounded = body.GetAllBnddCell(*support, dimension);
  return bounded.empty() ? nullptr : bounded.front();
}

void WriteVectors(const DistanceSide& side, const ZORBody& body, const ZORDistanceEnd& end) {
  // Both pointers are required even where the type calls for one vector, so a caller that passes
  // just one gets neither.
  if (side.normal == nullptr || side.tangent == nullptr || !end.support) return;
  // An edge of a surface is in both groups and gets a normal and a tangent. A face or a vertex of
  // a surface gets the normal alone, a curve or its vertex the tangent alone.
  if (side.type == Face || side.type == SurfaceEdge || side.type == SurfaceVertex) {
    const ZORFace_var face = CellAround(body, end.support, ZORCell::kFace);
    // Where the face has no normal at the point, the value that the caller put there stays.
    if (face) *side.normal = face->GetNormalAt(end.point).value_or(*side.normal);
  }
  if (side.type == Curve || side.type == CurveVertex || side.type == SurfaceEdge) {
    const ZOREdge_var edge = CellAround(body, end.support, ZORCell::kEdge);
    if (edge) *side.tangent = edge->GetTangentAt(end.point).value_or(*side.tangent);
  }
}

}  // namespace

void ZORMeasureOperations_GeomObjects::MeasureDistance(const DistanceCall& call) {
  const ZORISiMeasureOperations_var other = ConfigureSides(*this, call, GetConfiguration());
  TemporaryGeometry scratch = GeometryForPair(*this, other);
  if (scratch.Factory() == nullptr) throw CreateMeasureError();

  const ZORMathTransformation position = GetPosition();
  // Both sides receive the position of this object as the reference position, next to the position
  // of their own element.
  const ZORRawCollPV first =
      BodiesOf({this, position, call.first}, call.fineElements, position, scratch);
  const ZORRawCollPV second =
      BodiesOf({other, call.otherPosition, call.second}, call.fineElements, position, scratch);
  const std::optional<BodyGap> gap =
      MeasureNearestBodies(*this, call, *scratch.Factory(), first, second);
  // Without a gap there are no supporting cells, and the vectors keep their values.
  if (!gap) return;
  WriteVectors(call.first, *gap->firstBody, gap->first);
  WriteVectors(call.second, *gap->secondBody, gap->second);
}
