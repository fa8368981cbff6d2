#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "ZORBoxTree.h"

namespace {

// Unit boxes along a helix, far apart along its axis and close across it, with a gap in the
// numbering where a box is empty: a tree that halves on the wrong axis, or by the wrong place,
// still finds them all, so the test asks for what a bounded search finds.
std::vector<ZORMathBox> HelixOfBoxes(int count) {
  std::vector<ZORMathBox> boxes;
  for (int i = 0; i < count; ++i) {
    if (i % 7 == 3) {
      boxes.emplace_back();
      continue;
    }
    const double turn = 0.4 * i;
    const ZORMathPoint low{3 * std::cos(turn), 3 * std::sin(turn), 0.5 * i};
    boxes.push_back({low, {low.x + 1, low.y + 1, low.z + 1 + (i % 3)}});
  }
  return boxes;
}

std::multiset<std::uint32_t> Found(const ZORBoxTree& tree, const ZORMathBox& query, double limit) {
  std::multiset<std::uint32_t> found;
  tree.Search([&](const ZORMathBox& box) { return box.SquareDistanceTo(query); },
              [&] { return limit; }, [&](std::uint32_t item) { found.insert(item); });
  return found;
}

// Each leaf is visited at most once, and a node's box holds those below it: so a search finds each
// item whose box comes within the limit, once; others only beside those in a leaf, and never an
// item of an empty box.
TEST(BoxTree, SearchFindsEachItemWithinTheLimitOnce) {
  const struct {
    int count;
    ZORMathPoint at;
    double limit;
  } cases[] = {
      {1, {0, 0, 0}, 100.0},  {5, {3, 0, 0}, 0.5},       {200, {0, 0, 40}, 1.0},
      {200, {0, 0, -9}, 0.0}, {513, {-3, 0, 100}, 25.0}, {513, {10, 10, 300}, 1e9},
  };
  for (const auto& known : cases) {
    SCOPED_TRACE(known.count);
    const std::vector<ZORMathBox> boxes = HelixOfBoxes(known.count);
    const ZORBoxTree tree(boxes);
    const ZORMathBox query{known.at, known.at};
    const std::multiset<std::uint32_t> found = Found(tree, query, known.limit);
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
      const std::size_t times = found.count(i);
      if (boxes[i].IsEmpty()) {
        EXPECT_EQ(times, 0u) << i;
        continue;
      }
      EXPECT_LE(times, 1u) << i;
      if (boxes[i].SquareDistanceTo(query) < known.limit) {
        EXPECT_EQ(times, 1u) << i;
      }
    }
  }
}

TEST(BoxTree, EmptyBoxesMakeNoItems) {
  const std::vector<ZORMathBox> boxes(3);
  const ZORBoxTree tree(boxes);
  EXPECT_TRUE(tree.IsEmpty());
  EXPECT_TRUE(Found(tree, {{0, 0, 0}, {0, 0, 0}}, 1e300).empty());
}

}  // namespace
