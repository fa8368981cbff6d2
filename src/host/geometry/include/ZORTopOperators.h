#pragma once

#include "ZORBody.h"
#include "ZORGeoFactory.h"

// Operators that make a body, which `factory` then holds. None answers null: a failure throws a
// `ZORError`.

ZORBody_var ZORCreateTopVertex(ZORGeoFactory& factory, const ZORMathPoint& point);

// A line on its maximal limits gives an infinite body.
ZORBody_var ZORCreateTopWire(ZORGeoFactory& factory, const ZORCurve& curve,
                             const ZORCrvLimits& limits);

// A plane on its maximal limits gives an infinite body.
ZORBody_var ZORCreateTopSkin(ZORGeoFactory& factory, const ZORSurface& surface,
                             const ZORSurLimits& limits);

// A moved copy. The transformation must keep angles: it may turn, shift, mirror and scale.
ZORBody_var ZORCreateDynTransformation(ZORGeoFactory& factory, const ZORBody& body,
                                       const ZORMathTransformation& transformation);

// The edges and vertices where the two meet; a solid meets with its faces only. The body is empty
// when they do not. Two infinite operands that share a line give an infinite body.
ZORBody_var ZORCreateTopIntersect(ZORGeoFactory& factory, const ZORBody& first,
                                  const ZORBody& second);

// The vertices in which an edge of one finite body ends on the other or passes through it. These
// are the corners of their intersection, at a small part of its cost when both have many faces.
ZORBody_var ZORCreateTopCrossings(ZORGeoFactory& factory, const ZORBody& first,
                                  const ZORBody& second);

// The vertices of the intersection of two bodies, at a small part of its cost where they cross.
// Each arc of the curves in which two finite bodies meet ends where an edge of one passes through
// or ends on the other: where there are two such crossings or more, the body holds these vertices.
// Where there are fewer, where a curved face meets a plane with no crossing on both, or where a
// curved edge or face touches the other without crossing it, the intersection may have vertices
// that no crossing marks, and the body is the whole intersection; or its vertices alone, in an
// order of their own, where every cut of two faces would run along an edge, as where a plane square
// to a cylinder holds its rim. Where two curved faces meet, the body holds the vertices of the
// whole intersection, found without cutting the faces where that gives them all, in an order of its
// own.
ZORBody_var ZORCreateTopCorners(ZORGeoFactory& factory, const ZORBody& first,
                                const ZORBody& second);

// The same, for a choice of the vertex nearest to `pick`, the first of those equally near: where
// two vertices of the whole intersection tie for it, the body is the whole intersection, in its
// own order.
ZORBody_var ZORCreateTopCornersNear(ZORGeoFactory& factory, const ZORBody& first,
                                    const ZORBody& second, const ZORMathPoint& pick);
