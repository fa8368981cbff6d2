#include "ZORBoxTree.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kLeafSize = 4;

int LongestAxis(const ZORMathBox& box) {
  const ZORMathVector size = box.high - box.low;
  if (size.x >= size.y && size.x >= size.z) return 0;
  return size.y >= size.z ? 1 : 2;
}

}  // namespace

ZORBoxTree::ZORBoxTree(std::span<const ZORMathBox> boxes) {
  for (std::uint32_t item = 0; item < boxes.size(); ++item)
    if (!boxes[item].IsEmpty()) items_.push_back(item);
  if (items_.empty()) return;
  nodes_.push_back({{}, 0, static_cast<std::uint32_t>(items_.size())});
  Split(0, boxes);
}

// Halving at the median keeps the depth logarithmic, however the items lie.
void ZORBoxTree::Split(std::uint32_t node, std::span<const ZORMathBox> boxes) {
  const std::uint32_t first = nodes_[node].first;
  const std::uint32_t count = nodes_[node].count;
  ZORMathBox centers;
  for (const std::uint32_t item : Items(nodes_[node])) {
    nodes_[node].box.Add(boxes[item]);
    centers.Add(boxes[item].Centre());
  }
  if (count <= kLeafSize) return;

  const int axis = LongestAxis(centers);
  const auto place = [&](std::uint32_t item) {
    return boxes[item].low[axis] + boxes[item].high[axis];
  };
  const std::uint32_t half = count / 2;
  const auto begin = items_.begin() + first;
  std::nth_element(begin, begin + half, begin + count,
                   [&](std::uint32_t a, std::uint32_t b) { return place(a) < place(b); });

  const auto left = static_cast<std::uint32_t>(nodes_.size());
  nodes_[node].first = left;
  nodes_[node].count = 0;
  nodes_.push_back({{}, first, half});
  nodes_.push_back({{}, first + half, count - half});
  Split(left, boxes);
  Split(left + 1, boxes);
}
