/*
 * Checks which directed sides of a triangle mesh are left once those running opposite ways have
 * cancelled. Each triangle list in a table passes through one helper, which builds a mesh over
 * five shared corners and returns its outline for comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "ZORMesh.h"

namespace {

using Sides = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

Sides OutlineOf(std::vector<std::uint32_t> triangles) {
  const std::vector<ZORMathPoint> corners{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}};
  const ZORMeshRef mesh = ZORMesh::MakeTriangles(corners, std::move(triangles));
  Sides sides;
  for (const ZORMesh::Side& side : mesh->GetOutline()) sides.emplace_back(side.from, side.to);
  // The comparison must not depend on the order in which the mesh lists its sides; repeated sides
  // survive the sorting.
  std::sort(sides.begin(), sides.end());
  return sides;
}

// The sides that inner sides running back along them do not cancel, as often as they are left.
TEST(MeshOutline, KeepsTheSidesThatNothingRunsBackAlong) {
  const struct {
    const char* name;
    std::vector<std::uint32_t> triangles;
    // Written in sorted order, a side as often as it is left. With the flap, 0-2 runs forward
    // twice and back once, so one 0-2 stays.
    Sides outline;
  } cases[] = {
      {"square", {0, 1, 2, 0, 2, 3}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
      {"closed tetrahedron", {0, 2, 1, 0, 1, 4, 1, 2, 4, 2, 0, 4}, {}},
      {"triangle and its back", {0, 1, 2, 0, 2, 1}, {}},
      {"triangle twice the same way",
       {0, 1, 2, 0, 1, 2},
       {{0, 1}, {0, 1}, {1, 2}, {1, 2}, {2, 0}, {2, 0}}},
      {"square and a flap on its diagonal",
       {0, 1, 2, 0, 2, 3, 0, 2, 4},
       {{0, 1}, {0, 2}, {1, 2}, {2, 3}, {2, 4}, {3, 0}, {4, 0}}},
  };
  for (const auto& known : cases) {
    SCOPED_TRACE(known.name);
    EXPECT_EQ(OutlineOf(known.triangles), known.outline);
  }
  EXPECT_TRUE(ZORMesh::MakeLines({{0, 0, 0}, {1, 0, 0}})->GetOutline().empty());
}

}  // namespace
