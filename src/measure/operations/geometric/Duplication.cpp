/*
 * Makes placed copies of elements as bodies for exact calculation. A reference to cells goes
 * through KeptCopyOfReference, which can reuse an earlier copy; a feature has its result body
 * copied; other geometry is duplicated and then built into a body by its type. An infinite extent
 * replaces lines and planes by their unbounded form where they can be extended. Copies are moved
 * to the requested position as the last step, except for cells that were copied there directly.
 * Errors while copying end as a null copy.
 */
#include <cstdint>

#include "BodyBuilders.h"
#include "BodyTools.h"
#include "GeometricElement.h"
#include "KeptCopies.h"
#include "MeasureTrace.h"
#include "Recognition.h"
#include "ZORAxisSystemGeometry.h"
#include "ZORIBRepAccess.h"
#include "ZORIGeometricalElement.h"
#include "ZORMeasureOperations_GeomObjects.h"

namespace {

using enum ZORExtend;

// Tells only how the curve is stored. A line kept in another form, such as a spline, fails here
// and needs RecognizeCurveEdgeType, as in InfiniteLineOf.
bool IsStoredAsLine(const ZORCurve* curve) {
  return curve != nullptr && std::holds_alternative<ZORMathLine>(curve->GetMathForm());
}

// The infinite plane of a body that is one face on a stored plane; null for any other.
ZORBody_var ExtendSoleFace(ZORGeoFactory& factory, const ZORBody& body) {
  // Several faces could lie on different surfaces, so only a single one is extended.
  if (body.GetCellCount(ZORCell::kFace) != 1) return nullptr;
  const ZORFace_var face = body.GetCell(ZORCell::kFace, 0);
  return BuildSurfaceFaceBody(factory, *face->GetSurface(), Infinite);
}

ZORCurve_var FirstCurve(const ZORBody& body) {
  const ZOREdge_var edge = body.GetCell(ZORCell::kEdge, 0);
  return edge ? edge->GetCurve() : nullptr;
}

ZORBody_var ExtendPlainBody(ZORGeoFactory& factory, const ZORBody_var& body) {
  // Faces are asked about before edges, because a face brings its boundary edges along and these
  // must not make the body count as a line. A body that cannot be extended comes back unchanged.
  if (body->GetCellCount(ZORCell::kFace) > 0) {
    const ZORBody_var plane = ExtendSoleFace(factory, *body);
    return plane ? plane : body;
  }
  const ZORCurve_var curve = FirstCurve(*body);
  return IsStoredAsLine(curve) ? BuildCurveWireBody(factory, *curve, Infinite) : body;
}

// `copy` is the duplicate of `original`.
ZORBody_var BodyOfPlainGeometry(ZORGeoFactory& factory, ZORBaseUnknown& original,
                                ZORBaseUnknown& copy, ZORExtend extent) {
  if (const ZORBody_var body = &copy)
    return extent == Infinite ? ExtendPlainBody(factory, body) : body;
  if (const auto* point = copy.As<ZORPoint>())
    return BuildPointBody(factory, point->GetMathPoint());
  if (const auto* vertex = copy.As<ZORVertex>()) return BuildPointBody(factory, vertex->GetPoint());
  if (const auto* curve = copy.As<ZORCurve>()) {
    // BuildCurveWireBody would widen any curve to its maximal limits, so only lines may pass the
    // infinite extent on.
    const bool isLine = copy.As<ZORLine>() || copy.As<ZORPLine>();
    return BuildCurveWireBody(factory, *curve, isLine ? extent : Finite);
  }
  if (const ZORCurve_var curve = UnderlyingCurve(copy.As<ZOREdge>())) {
    // An edge is judged by the stored form of its curve, and here too only a line keeps the
    // requested extent.
    return BuildCurveWireBody(factory, *curve, IsStoredAsLine(curve) ? extent : Finite);
  }
  if (const auto* surface = copy.As<ZORSurface>()) {
    return BuildSurfaceFaceBody(factory, *surface, extent);
  }
  const auto* face = copy.As<ZORFace>();
  if (face == nullptr) return nullptr;
  // A finite face is wrapped as the original cell, which keeps its own boundary; a face built from
  // the surface would fill the limits of that surface instead. The latter serves an infinite
  // extent, and a finite one when wrapping fails.
  const ZORCell_var ownFace = extent == Infinite ? nullptr : original.As<ZORFace>();
  const ZORBody_var wrapped = ownFace ? WrapCellInBody(factory, ownFace) : nullptr;
  return wrapped ? wrapped : BuildSurfaceFaceBody(factory, *face->GetSurface(), extent);
}

ZORBody_var DuplicateGeometryAsBody(const ZORIContainer_var& container, ZORGeoFactory& factory,
                                    ZORBaseUnknown* object, ZORExtend extent) {
  // A null object leaves the name empty and then fails the test of `source`, so it returns null
  // with a trace line.
  const std::string typeName = object != nullptr ? object->GetImpl()->IsA() : std::string();
  const ZORINewDuplicate_var source = object;
  if (!source) {
    kMeasureTrace.TraPutLN("ERROR: Element ", typeName,
                           " has no adhesion to ZORINewDuplicate - Unable to Duplicate it");
    return nullptr;
  }
  const ZORBaseUnknown_var copy = DuplicateObject(container, factory, *source);
  if (!copy) {
    kMeasureTrace.TraPutLN("ERROR: Element ", typeName, " result of duplication is empty.");
    return nullptr;
  }
  ZORBody_var body = BodyOfPlainGeometry(factory, *object, *copy, extent);
  if (!body) {
    kMeasureTrace.TraPutLN("ERROR: Unable to build a Body after duplication of this element:");
    kMeasureTrace.TraPutLN(" After Duplication Element ", typeName, " is a ",
                           copy->GetImpl()->IsA());
  }
  return body;
}

// The cells of an axis system stand for their infinite lines and planes.
ZORListPtrZORCell CellsToMeasure(const GeometricElement& element) {
  ZORListPtrZORCell cells = element.ReferencedCells();
  for (ZORCell_var& cell : cells) {
    if (!IsElementFromAxisSystem(*cell)) continue;
    // The replacement has the same dimension, so an axis remains an edge and a plane remains a
    // face for the tests in DuplicateReference.
    cell = GetInfiniteBodyFromAxisSystemElement(*cell)->GetCell(cell->GetDimension(), 0);
  }
  return cells;
}

ZORBody_var InfiniteLineOf(ZORGeoFactory& factory, const ZOREdge& edge, int geometryTypeStatus) {
  const ZOREdgeCurve_var curve = edge.GetCurve();
  // Recognition runs only when the stored form is no line. BuildCurveWireBody then takes the
  // canonical form, so a recognised line is extended as a line where that form exists.
  const bool isLine = IsStoredAsLine(curve) || RecognizeCurveEdgeType(curve, geometryTypeStatus) ==
                                                   ZORSiMeasureEdgeType::Line;
  return isLine ? BuildCurveWireBody(factory, *curve, Infinite) : nullptr;
}

// A copy of a reference, and whether it stands at the place that it was asked for already.
struct Duplicate {
  ZORBody_var body;
  bool placed = false;
};

// The copy of the cells themselves is made at `position` at once where that only moves them: the
// body at their own place would be made only to be moved.
Duplicate DuplicateReference(ZORGeoFactory& factory, const GeometricElement& element,
                             ZORExtend extent, const ZORMathTransformation& position) {
  const ZORListPtrZORCell cells = CellsToMeasure(element);
  if (cells.empty()) return {};
  if (extent == Infinite) {
    // The first cell alone decides the infinite form. An edge that is no line returns a null body
    // at once, whereas a face that is no plane goes on to the finite copy below.
    if (const ZOREdge_var edge = cells.front()) {
      return {InfiniteLineOf(factory, *edge, element.geometryTypeStatus)};
    }
    if (const ZORFace_var face = cells.front()) {
      const ZORPlane_var plane =
          RecognizeSurfaceType(face->GetSurface(), element.geometryTypeStatus).surface;
      if (plane) return {BuildSurfaceFaceBody(factory, *plane, Infinite)};
    }
  }
  if (!position.IsIdentity()) {
    // If the cells cannot be copied and moved in one step, the plain copy below is returned with
    // `placed` false, and the caller moves it.
    if (const ZORBody_var placed = ZORBody::FromCellsMovedBy(cells, position))
      return {factory.Hold(placed), true};
  }
  return {factory.Hold(ZORBody::FromCells(cells))};
}

ZORBody_var DuplicateFeature(ZORGeoFactory& factory, ZORISiMeasureOperations& operations,
                             const ZORBody_var& result, ZORExtend extent) {
  if (!result) return nullptr;
  if (extent == Infinite) {
    const ZORSiMeasureEdgeType edgeType = operations.GetEdgeType();
    // These kinds get no infinite copy. The null lets a caller such as BodyOf in the angle measure
    // ask again with the finite extent.
    if (edgeType == ZORSiMeasureEdgeType::Arc || edgeType == ZORSiMeasureEdgeType::Curve) {
      return nullptr;
    }
    if (edgeType == ZORSiMeasureEdgeType::Line) {
      // A line whose result has no edge falls through to the plain copy at the end.
      if (const ZORCurve_var line = FirstCurve(*result)) {
        return BuildCurveWireBody(factory, *line, Infinite);
      }
    } else if (operations.IsAPlane() && result->GetCellCount(ZORCell::kFace) == 1) {
      // A plane stored as a spline is not extended, and its finite face would measure too far.
      return ExtendSoleFace(factory, *result);
    }
  }
  return DuplicateIntoContainer(nullptr, &factory, result);
}

// The cells of a reference, its place, its extent and how its kind is told make the whole of its
// copy, which a measure of whole parts makes once for each rival pair that holds the reference.
ZORBody* KeptCopyOfReference(ZORGeoFactory& factory, const GeometricElement& element,
                             const ZORMathTransformation& position, ZORExtend extent) {
  // The extent fills the upper 32 bits and the status the lower: an extent of 1 with a status of 2
  // gives 4294967298. The cast to 32 unsigned bits keeps a negative status from spilling over the
  // extent.
  const auto variant = static_cast<std::uint64_t>(extent) << 32 |
                       static_cast<std::uint32_t>(element.geometryTypeStatus);
  // Stays false when a kept copy is found, since the lambda does not run then. It therefore tells
  // whether this factory already holds the body.
  bool made = false;
  const ZORBody_var copy = KeptCopies::Of(element.ReferencedCells(), position, variant, [&] {
    made = true;
    const auto duplicate = [&] { return DuplicateReference(factory, element, extent, position); };
    const Duplicate copied = Attempt(duplicate).value_or(Duplicate{});
    // A copy that is already placed must not be moved again: with a shift of 10, a point at 0
    // would end at 20.
    return copied.placed ? copied.body : PlaceBodyAtPosition(factory, copied.body, position);
  });
  // The factory of each measure holds what it hands out, as it does a copy that it made.
  return (made ? copy : factory.Hold(copy)).Get();
}

}  // namespace

ZORBody* ZORMeasureOperations_GeomObjects::GetDuplicatedBody(ZORIContainer_var& container,
                                                             ZORGeoFactory* factory,
                                                             ZORMathTransformation& position,
                                                             ZORBaseUnknown* object,
                                                             ZORExtend extent) {
  if (factory == nullptr) return nullptr;
  const auto duplicate = [&] {
    return DuplicateGeometryAsBody(container, *factory, object, extent);
  };
  return PlaceBodyAtPosition(*factory, Attempt(duplicate).value_or(nullptr), position);
}

ZORBody* ZORMeasureOperations_GeomObjects::GetDuplicatedBody(ZORIContainer_var& container,
                                                             ZORGeoFactory* factory,
                                                             ZORMathTransformation& position,
                                                             ZORExtend extent) {
  kMeasureTrace.TraPutLN("Element ", GetImpl()->IsA(),
                         " must be duplicated before exact calculation (no body available)");
  if (factory == nullptr) return nullptr;
  // Cells are asked about before the feature interface, so an element that offers both is copied
  // by its cells.
  if (As<ZORIBRepAccess>()) return KeptCopyOfReference(*factory, Element(), position, extent);
  const auto duplicate = [&] {
    if (As<ZORIGeometricalElement>()) {
      return DuplicateFeature(*factory, *this, Element().ResultBody(), extent);
    }
    return DuplicateGeometryAsBody(container, *factory, GetImpl(), extent);
  };
  // The duplicate is made at its own place and moved here, and an error in making it passes on as
  // a null body.
  return PlaceBodyAtPosition(*factory, Attempt(duplicate).value_or(nullptr), position);
}
