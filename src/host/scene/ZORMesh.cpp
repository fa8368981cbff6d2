/*
 * Builds indexed meshes of points, segments or triangles and works out a box, an outline and a
 * tree of element boxes from them. The Make functions turn their input into points and indices and
 * hand both to one constructor, which sets the box and, for triangles, the outline at once. The
 * tree waits for the first GetTree call and is kept from then on.
 */
#include "ZORMesh.h"

#include <algorithm>
#include <numeric>

// Four points give 0 1, 2 3 as pairs and 0 1, 1 2, 2 3 otherwise, with 3 0 added for a loop. An
// odd last point of pairs is left out, and a loop of two points is not closed, as that would
// repeat its one segment backwards.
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
  // Comes before the points are moved from, since it needs their count.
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
  // Only points that an index uses enlarge the box. An index out of range makes at() throw here,
  // before OutlineOf uses the indices without checking them.
  for (const std::uint32_t index : indices_) box_.Add(points_.at(index));
  if (kind_ == ZORMeshKind::Triangles)
    outline_ = OutlineOf(GetIndices().first(GetElementCount() * 3), points_.size());
}

const ZORBoxTree& ZORMesh::GetTree() const {
  if (tree_) return *tree_;
  std::vector<ZORMathBox> boxes(GetElementCount());
  for (std::size_t element = 0; element < boxes.size(); ++element)
    for (std::size_t corner = 0; corner < GetCornerCount(); ++corner)
      boxes[element].Add(GetCorner(element, corner));
  return tree_.emplace(boxes);
}

// Counts the sides by direction and keeps those that no side running back cancels. Triangles 0 1 2
// and 0 2 3 run from 2 to 0 and from 0 to 2, which cancel, so 0 1, 1 2, 2 3 and 3 0 remain.
std::vector<ZORMesh::Side> ZORMesh::OutlineOf(std::span<const std::uint32_t> triangles,
                                              std::size_t pointCount) {
  const auto corner = [&](std::size_t side) { return triangles[side]; };
  // Wraps around within a triangle: side 4 is followed by corner 5, side 5 by corner 3.
  const auto next = [&](std::size_t side) { return triangles[side - side % 3 + (side + 1) % 3]; };
  // The sides that leave each point, as the points that they reach, from `first[point]` on.
  std::vector<std::uint32_t> first(pointCount + 1, 0);
  // Counted one place further on, so that the running sum turns counts into starts: 2, 1, 2 and 1
  // sides become 0, 2, 3, 5, 6.
  for (std::size_t side = 0; side < triangles.size(); ++side) ++first[corner(side) + 1];
  std::partial_sum(first.begin(), first.end(), first.begin());
  std::vector<std::uint32_t> ends(triangles.size());
  // Write positions that move on as `ends` is filled, while `first` keeps the starts.
  std::vector<std::uint32_t> filled(first.begin(), first.end() - 1);
  for (std::size_t side = 0; side < triangles.size(); ++side)
    ends[filled[corner(side)]++] = next(side);

  // Sorted, the sides from one point to another lie together, and those back are found by halving.
  const auto begin = [&](std::uint32_t point) { return ends.begin() + first[point]; };
  for (std::uint32_t point = 0; point < pointCount; ++point)
    std::sort(begin(point), begin(point + 1));
  const auto back = [&](std::uint32_t from, std::uint32_t to) {
    const auto [low, high] = std::equal_range(begin(to), begin(to + 1), from);
    return high - low;
  };
  std::vector<Side> outline;
  for (std::uint32_t from = 0; from < pointCount; ++from) {
    for (auto run = begin(from); run != begin(from + 1);) {
      const auto runEnd = std::upper_bound(run, begin(from + 1), *run);
      // Two sides one way and one back leave one in the outline. A side from a point to itself is
      // its own way back and leaves none.
      for (auto extra = (runEnd - run) - back(from, *run); extra > 0; --extra)
        outline.push_back({from, *run});
      run = runEnd;
    }
  }
  return outline;
}
