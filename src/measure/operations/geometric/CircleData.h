#pragma once

#include <optional>

#include "GeometricElement.h"

struct CircleData {
  // Placed by the position.
  ZORMathPoint centre;
  double radius = 0.0;
  // Negative only for a p-circle that runs clockwise.
  double degrees = 0.0;
};

// That of a curve that is stored as a circle.
std::optional<CircleData> GetCurveCircleData(ZORCurve& curve,
                                             const ZORMathTransformation& position);

// That of an edge, by its stored or its canonical form.
std::optional<CircleData> GetEdgeCircleData(const ZOREdge& edge,
                                            const ZORMathTransformation& position);

// That of an element whose edge type is `Arc`. The angles of several edges add up.
std::optional<CircleData> GetElementCircleData(const GeometricElement& element);
