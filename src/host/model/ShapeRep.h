#pragma once

#include "ZOR3DBodyRep.h"
#include "ZORShape.h"

// A new rep with one child for each face, edge and vertex of the shape.
ZORVar<ZOR3DBodyRep> MakeShapeRep(const ZORShape& shape,
                                  const ZORColor& color = ZOR3DBodyRep::kDefaultColor);
// The same, but where the shape's mesh is not made yet, the rep is deferred: it draws the shape's
// sketch, and makes the mesh and the cells on first need.
ZORVar<ZOR3DBodyRep> MakeShapeRep(const ZORShapeRef& shape, const ZORColor& color);

// The mesh as the scene holds it, made from the lists of the mesh, which it takes.
ZORShapeMeshes MeshesOf(ZORBodyMesh&& mesh);

// What the window draws of the body until its cells are made, from a mesh that is only drawn.
std::shared_ptr<const ZOR3DBodyRep::Sketch> SketchOf(const ZORBody& body, const ZORBodyMesh& mesh);
