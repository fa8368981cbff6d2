#include "ZORBoxTree.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kLeafSize = 4;
constexpr int kAxes = 3;

int LongestAxis(const ZORMathBox& box) {
  const ZORMathVector size = box.high - box.low;
  if (size.x >= size.y && size.x >= size.z) return 0;
  return size.y >= size.z ? 1 : 2;
}

}  // namespace

ZORBoxTree::ZORBoxTree(std::span<const ZORMathBox> boxes) {
  items_.reserve(boxes.size());
  for (std::uint32_t item = 0; item < boxes.size(); ++item)
    if (!boxes[item].IsEmpty()) items_.push_back(item);
  if (items_.empty()) return;
  // A tree of n leaves has 2n - 1 nodes, and each leaf holds an item at least.
  nodes_.reserve(2 * items_.size() - 1);
  Layout layout{boxes, std::vector<ZORMathPoint>(boxes.size()),
                std::vector<double>(kAxes * boxes.size())};
  for (const std::uint32_t item : items_) {
    layout.centres[item] = boxes[item].Centre();
    for (int axis = 0; axis < kAxes; ++axis)
      layout.places[kAxes * item + axis] = boxes[item].low[axis] + boxes[item].high[axis];
  }
  nodes_.push_back({{}, 0, static_cast<std::uint32_t>(items_.size())});
  Split(0, layout);
}

// Halving at the median keeps the depth logarithmic, however the items lie. A node's box is that of
// its children, so that each item's box is added once.
void ZORBoxTree::Split(std::uint32_t node, const Layout& layout) {
  const std::uint32_t first = nodes_[node].first;
  const std::uint32_t count = nodes_[node].count;
  if (count <= kLeafSize) {
    for (const std::uint32_t item : Items(nodes_[node])) nodes_[node].box.Add(layout.boxes[item]);
    return;
  }
  ZORMathBox spread;
  for (const std::uint32_t item : Items(nodes_[node])) spread.Add(layout.centres[item]);

  const int axis = LongestAxis(spread);
  const auto place = [&](std::uint32_t item) { return layout.places[kAxes * item + axis]; };
  const std::uint32_t half = count / 2;
  const auto begin = items_.begin() + first;
  std::nth_element(begin, begin + half, begin + count,
                   [&](std::uint32_t a, std::uint32_t b) { return place(a) < place(b); });

  const auto left = static_cast<std::uint32_t>(nodes_.size());
  nodes_[node].first = left;
  nodes_[node].count = 0;
  nodes_.push_back({{}, first, half});
  nodes_.push_back({{}, first + half, count - half});
  Split(left, layout);
  Split(left + 1, layout);
  nodes_[node].box = nodes_[left].box;
  nodes_[node].box.Add(nodes_[left + 1].box);
}
