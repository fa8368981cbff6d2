#pragma once

// The marks that the commands show while the user picks. None of them can be picked itself.

#include <optional>

#include "ZOR2DReps.h"
#include "ZOR3DBagRep.h"
#include "ZORPathElement.h"

// How the infinite form of an element runs. An edge has its two ends and the outward direction at
// each; a plane has its origin twice, its normal and a zero vector.
struct ElementAxis {
  ZORMathPoint point1;
  ZORMathPoint point2;
  ZORMathVector vector1;
  ZORMathVector vector2;
};

enum class PlaneArrows { Without, With };
enum class MarkLine { Solid, Dashed };

// `None` stands for the colour of marks.
ZOR3DBagRep_var BuildPointRep(const ZORMathPoint& point, ZORColorIndex color = ZORColorIndex::Mark);
ZOR2DBagRep_var Build2DPointRep(const ZORMathPoint2D& point,
                                ZORColorIndex color = ZORColorIndex::Mark);
// Reaches a metre each way.
ZOR3DBagRep_var BuildLineRep(const ZORMathPoint& point, const ZORMathVector& direction);
// The whole circle and its centre; the centre alone when the points are too close to give one.
ZOR3DBagRep_var BuildArcThroughPointsRep(const ZORMathPoint& point1, const ZORMathPoint& point2,
                                         const ZORMathPoint& point3, const ZORMathPoint& centre,
                                         ZORColorIndex color = ZORColorIndex::Mark);
// Point, line, arrow, leader and text of an approximate length along a unit direction.
ZOR3DBagRep_var BuildLengthAnnotationReps(double length, const ZORMathPoint& start,
                                          const ZORMathVector& direction);

// The three below add to the bag, which they make when it is null.

// The prolongations of an edge, or the symbol of a plane face. Any other element gives nothing and
// leaves the bag alone. `fallback` is the origin of a plane that tells none.
std::optional<ElementAxis> BuildElementAxisReps(ZORPathElement* element, ZOR3DBagRep_var& bag,
                                                PlaneArrows arrows,
                                                const ZORMathPoint& fallback = {});
void BuildPlaneArrowReps(const ZORMathPoint& point, const ZORMathVector& normal,
                         ZOR3DBagRep_var& bag);
// The construction lines along two elements from their common point. Their vectors become those
// that were drawn: an edge's direction at its nearer end and zero, or the axes of a plane's symbol.
void BuildExtensionLineReps(ElementAxis& first, ElementAxis& second, const ZORMathPoint& common,
                            ZOR3DBagRep_var& bag);

// Restyles every rep below the bag that is no bag itself. Null is ignored.
void SetBagRepLineType(ZORRep* bag, MarkLine line);
