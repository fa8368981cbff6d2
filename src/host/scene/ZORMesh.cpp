#include "ZORMesh.h"

#include <numeric>

std::vector<std::uint32_t> JoinPoints(std::size_t count, ZORLineKind kind) {
  const std::uint32_t step = kind == ZORLineKind::Pairs ? 2 : 1;
  std::vector<std::uint32_t> indices;
  for (std::uint32_t i = 0; i + 1 < count; i += step) indices.insert(indices.end(), {i, i + 1});
  if (kind == ZORLineKind::Loop && count > 2)
    indices.insert(indices.end(), {static_cast<std::uint32_t>(count - 1), 0});
  return indices;
}

ZORMeshRef ZORMesh::MakePoints(std::vector<ZORMathPoint> points) {
  std::vector<std::uint32_t> indices(points.size());
  std::iota(indices.begin(), indices.end(), 0);
  return std::make_shared<ZORMesh>(ZORMeshKind::Points, std::move(points), std::move(indices));
}

ZORMeshRef ZORMesh::MakeLines(std::vector<ZORMathPoint> points, ZORLineKind kind) {
  std::vector<std::uint32_t> indices = JoinPoints(points.size(), kind);
  return std::make_shared<ZORMesh>(ZORMeshKind::Segments, std::move(points), std::move(indices));
}

ZORMeshRef ZORMesh::MakeTriangles(std::vector<ZORMathPoint> points,
                                  std::vector<std::uint32_t> indices,
                                  std::vector<ZORMathVector> normals) {
  return std::make_shared<ZORMesh>(ZORMeshKind::Triangles, std::move(points), std::move(indices),
                                   std::move(normals));
}

ZORMesh::ZORMesh(ZORMeshKind kind, std::vector<ZORMathPoint> points,
                 std::vector<std::uint32_t> indices, std::vector<ZORMathVector> normals)
    : kind_(kind),
      points_(std::move(points)),
      indices_(std::move(indices)),
      normals_(std::move(normals)) {
  for (const std::uint32_t index : indices_) box_.Add(points_.at(index));
}

const ZORBoxTree& ZORMesh::GetTree() const {
  if (tree_) return *tree_;
  std::vector<ZORMathBox> boxes(GetElementCount());
  for (std::size_t element = 0; element < boxes.size(); ++element)
    for (std::size_t corner = 0; corner < GetCornerCount(); ++corner)
      boxes[element].Add(GetCorner(element, corner));
  return tree_.emplace(boxes);
}
