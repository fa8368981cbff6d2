/*
 * Turns a shape's meshes into scene reps, and a body's mesh into the lighter sketch drawn before
 * the cells exist. A shape that already has its mesh gets its cell reps at once through AddCells;
 * otherwise the rep is given callbacks that hold the shape and run the same AddCells later.
 * MeshesOf consumes a body mesh and keeps its cells apart, while SketchOf merges them into a few
 * meshes and leaves its input as it was. Both the cells and the sketch rely on mesh lists that
 * follow the body's own cell indices.
 */
#include "ShapeRep.h"

namespace {

// Flattens the triangles into one index list, three corners a triangle, and moves points and
// normals out of the face, which is spent afterwards.
ZORMeshRef TrianglesOf(ZORFaceMesh&& face) {
  std::vector<std::uint32_t> indices;
  indices.reserve(face.triangles.size() * 3);
  for (const auto& triangle : face.triangles)
    indices.insert(indices.end(), triangle.begin(), triangle.end());
  face.triangles = {};
  ZORMeshRef mesh =
      ZORMesh::MakeTriangles(std::move(face.points), std::move(indices), std::move(face.normals));
  // Measures search it; built with the part's reps, it costs the first measure nothing.
  mesh->GetTree();
  return mesh;
}

// Whether each cell of that dimension only bounds another, and is not part of a wire or a lone
// point.
std::vector<bool> BoundaryCells(const ZORBody& body, int dimension) {
  // Flags start true and are cleared for the cells a domain of this dimension holds itself. A body
  // that is one solid box has no edge domain, so its 12 edges stay true; a wire of 3 edges gives
  // three false flags.
  std::vector<bool> boundary(static_cast<std::size_t>(body.GetCellCount(dimension)), true);
  for (const ZORDomain_var& domain : body.GetDomains()) {
    if (domain->GetDimension() != dimension) continue;
    for (const ZORCell_var& cell : domain->GetCells())
      boundary.at(static_cast<std::size_t>(body.IndexOf(*cell))) = false;
  }
  return boundary;
}

// Counter-clockwise as each face's own mesh, with each face's points after those of the faces
// before it.
ZORMeshRef MergedFaces(const std::vector<ZORFaceMesh>& faces) {
  std::vector<ZORMathPoint> points;
  std::vector<ZORMathVector> normals;
  std::vector<std::uint32_t> indices;
  for (const ZORFaceMesh& face : faces) {
    // Taken before this face's points are appended, since its corners count from its own first
    // point. After a face of 4 points, corner 0 of the next one becomes 4.
    const auto first = static_cast<std::uint32_t>(points.size());
    points.insert(points.end(), face.points.begin(), face.points.end());
    normals.insert(normals.end(), face.normals.begin(), face.normals.end());
    for (const auto& triangle : face.triangles)
      for (const std::uint32_t corner : triangle) indices.push_back(first + corner);
  }
  return ZORMesh::MakeTriangles(std::move(points), std::move(indices), std::move(normals));
}

// The segments of the polylines whose flag is `wanted`; null when there are none.
ZORMeshRef MergedEdges(const std::vector<std::vector<ZORMathPoint>>& edges,
                       const std::vector<bool>& boundary, bool wanted) {
  std::vector<ZORMathPoint> points;
  std::vector<std::uint32_t> indices;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (boundary.at(i) != wanted || edges[i].empty()) continue;
    const auto first = static_cast<std::uint32_t>(points.size());
    points.insert(points.end(), edges[i].begin(), edges[i].end());
    // Joins neighbours within one polyline and never across two: 3 points starting at index 5 give
    // the pairs 5-6 and 6-7. A single point gives no pair.
    for (std::uint32_t at = first + 1; at < points.size(); ++at)
      indices.insert(indices.end(), {at - 1, at});
  }
  // Tests the indices and not the points, because a polyline of one point adds a point but no
  // segment.
  if (indices.empty()) return nullptr;
  return std::make_shared<const ZORMesh>(ZORMeshKind::Segments, std::move(points),
                                         std::move(indices));
}

void AddCells(ZOR3DBodyRep& rep, const ZORShape& shape, const ZORColor& color) {
  const ZORShapeMeshes& mesh = shape.GetMeshes();
  // Flags are indexed as the body indexes its cells, so the mesh's edges and vertices must come in
  // that same order. A mesh list longer than the body's cell count makes at() throw.
  const std::vector<bool> boundaryEdges = BoundaryCells(*shape.GetBody(), ZORCell::kEdge);
  const std::vector<bool> boundaryVertices = BoundaryCells(*shape.GetBody(), ZORCell::kVertex);
  for (const ZORMeshRef& face : mesh.faces) rep.AddFace(face, color);
  for (std::size_t i = 0; i < mesh.edges.size(); ++i)
    rep.AddEdge(mesh.edges[i], boundaryEdges.at(i));
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
    rep.AddVertex(mesh.vertices[i], boundaryVertices.at(i));
}

ZORVar<ZOR3DBodyRep> EmptyRep(const ZORShape& shape) {
  auto rep = MakeRef<ZOR3DBodyRep>();
  // Read from the body's topology and not from a mesh, so a deferred rep has it from the start
  // too.
  rep->SetHoldsMatter(shape.GetBody()->GetCellCount(ZORCell::kVolume) > 0);
  return rep;
}

}  // namespace

ZORVar<ZOR3DBodyRep> MakeShapeRep(const ZORShape& shape, const ZORColor& color) {
  ZORVar<ZOR3DBodyRep> rep = EmptyRep(shape);
  AddCells(*rep, shape, color);
  return rep;
}

ZORVar<ZOR3DBodyRep> MakeShapeRep(const ZORShapeRef& shape, const ZORColor& color) {
  if (shape->HasMesh()) return MakeShapeRep(*shape, color);
  ZORVar<ZOR3DBodyRep> rep = EmptyRep(*shape);
  // The callbacks that need the shape capture the shared reference by value, so the shape lives as
  // long as the rep keeps them.
  rep->Defer({.box = [shape] { return shape->GetBoxAroundMeshes(); },
              .sketch = [shape] { return shape->GetSketch(); },
              .makeCells = [shape, color](ZOR3DBodyRep& cells) { AddCells(cells, *shape, color); },
              .prepare = [shape](bool alone) { shape->PrepareMesh(alone); },
              // Meshing goes by the faces, each on its own.
              .weight =
                  [shape] {
                    return static_cast<std::size_t>(shape->GetBody()->GetCellCount(ZORCell::kFace));
                  },
              .color = color});
  return rep;
}

ZORShapeMeshes MeshesOf(ZORBodyMesh&& mesh) {
  ZORShapeMeshes meshes{{}, std::move(mesh.edges), std::move(mesh.vertices)};
  for (ZORFaceMesh& face : mesh.faces) meshes.faces.push_back(TrianglesOf(std::move(face)));
  return meshes;
}

std::shared_ptr<const ZOR3DBodyRep::Sketch> SketchOf(const ZORBody& body, const ZORBodyMesh& mesh) {
  const std::vector<bool> boundaryEdges = BoundaryCells(body, ZORCell::kEdge);
  const std::vector<bool> boundaryVertices = BoundaryCells(body, ZORCell::kVertex);
  auto sketch = std::make_shared<ZOR3DBodyRep::Sketch>();
  // No search tree is built here, unlike in TrianglesOf, because this mesh is not measured.
  sketch->faces = MergedFaces(mesh.faces);
  sketch->boundaryEdges = MergedEdges(mesh.edges, boundaryEdges, true);
  sketch->freeEdges = MergedEdges(mesh.edges, boundaryEdges, false);
  // Vertices that bound an edge are left out of the sketch; lone points would otherwise not show
  // at all.
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
    if (!boundaryVertices.at(i)) sketch->freeVertices.push_back(mesh.vertices[i]);
  return sketch;
}
