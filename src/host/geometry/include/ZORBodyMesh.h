#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ZORMathBox.h"
#include "ZORMathPoint.h"
#include "ZORMathVector.h"

class ZORBody;

// The triangles of one face. They turn counter-clockwise seen from outside the material.
struct ZORFaceMesh {
  std::vector<ZORMathPoint> points;
  std::vector<ZORMathVector> normals;  // one unit vector for each point
  std::vector<std::array<std::uint32_t, 3>> triangles;
};

// The display tessellation of a body, in the body's coordinates. Each list runs in step with the
// body's cells of that dimension. Faces that share an edge share its points exactly.
struct ZORBodyMesh {
  std::vector<ZORFaceMesh> faces;                // empty for a face that could not be tessellated
  std::vector<std::vector<ZORMathPoint>> edges;  // empty for an edge that has shrunk to a point
  std::vector<ZORMathPoint> vertices;
};

// A display mesh strays from its geometry by at most this share of the body's diagonal...
inline constexpr double kMeshSagRatio = 0.0005;
// ...and turns by at most this many radians from one facet to the next.
inline constexpr double kMeshFacetAngle = 0.2;

// A mesh that is only drawn strays by at most this share of the diagonal of the body's edges, and
// turns by at most this many radians: it looks smooth at any size that shows the whole body.
inline constexpr double kShownSagRatio = 0.004;
inline constexpr double kShownFacetAngle = 0.5;

// The mesh that the measures rely on. Leaves the body unchanged. Throws `ZORError` when the kernel
// fails.
ZORBodyMesh MakeDisplayMesh(const ZORBody& body);

// The same mesh, with how far it strays from the body's faces past its sag: 0 where it keeps to it.
struct ZORCheckedBodyMesh {
  ZORBodyMesh mesh;
  double strayPastSag = 0;  // in millimetres
};
// `alone`: no other mesh is being made beside it, and it may take several threads.
ZORCheckedBodyMesh MakeCheckedMesh(const ZORBody& body, bool alone = false);

// A box that holds every mesh of the body, whatever its sag, since their points lie on its cells;
// empty for an empty body. Throws `ZORError` when the kernel fails.
ZORMathBox BoxAroundMeshes(const ZORBody& body);
