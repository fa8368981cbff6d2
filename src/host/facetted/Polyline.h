#pragma once

#include <optional>
#include <vector>

#include "Simplex.h"
#include "ZORSiInMeasure.h"

namespace facetted {

// Joins the segments, in whatever order and sense they come, and recognises a line or an arc.
// There must be at least one.
ZORFacettedEdge RecogniseEdge(const std::vector<Simplex>& segments);

// The arc from `start` through `middle` to `end`; nothing for points in line.
std::optional<ZORFacettedEdge> ArcThrough(const ZORMathPoint& start, const ZORMathPoint& middle,
                                          const ZORMathPoint& end);

// The shortest way along the segments between two points on them; nothing when there is none.
std::optional<double> LengthAlong(const std::vector<Simplex>& segments, const ZORMathPoint& from,
                                  const ZORMathPoint& to);

}  // namespace facetted
