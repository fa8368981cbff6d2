#include "ShapeRep.h"

namespace {

ZORMeshRef TrianglesOf(const ZORFaceMesh& face) {
  std::vector<std::uint32_t> indices;
  for (const auto& triangle : face.triangles)
    indices.insert(indices.end(), triangle.begin(), triangle.end());
  ZORMeshRef mesh = ZORMesh::MakeTriangles(face.points, std::move(indices), face.normals);
  // Measures search it; built with the part's reps, it costs the first measure nothing.
  mesh->GetTree();
  return mesh;
}

// Whether each cell of that dimension only bounds another, and is not part of a wire or a lone
// point.
std::vector<bool> BoundaryCells(const ZORBody& body, int dimension) {
  std::vector<bool> boundary(static_cast<std::size_t>(body.GetCellCount(dimension)), true);
  for (const ZORDomain_var& domain : body.GetDomains()) {
    if (domain->GetDimension() != dimension) continue;
    for (const ZORCell_var& cell : domain->GetCells())
      boundary.at(static_cast<std::size_t>(body.IndexOf(*cell))) = false;
  }
  return boundary;
}

}  // namespace

ZORVar<ZOR3DBodyRep> MakeShapeRep(const ZORShape& shape, const ZORColor& color) {
  const ZORBodyMesh& mesh = shape.GetMesh();
  const std::vector<bool> boundaryEdges = BoundaryCells(*shape.GetBody(), ZORCell::kEdge);
  const std::vector<bool> boundaryVertices = BoundaryCells(*shape.GetBody(), ZORCell::kVertex);
  auto rep = MakeRef<ZOR3DBodyRep>();
  rep->SetHoldsMatter(shape.GetBody()->GetCellCount(ZORCell::kVolume) > 0);
  for (const ZORFaceMesh& face : mesh.faces) rep->AddFace(TrianglesOf(face), color);
  for (std::size_t i = 0; i < mesh.edges.size(); ++i)
    rep->AddEdge(mesh.edges[i], boundaryEdges.at(i));
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
    rep->AddVertex(mesh.vertices[i], boundaryVertices.at(i));
  return rep;
}
