#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "ZORMathBox.h"

// An immutable bounding-volume tree over numbered items, each known by its box.
class ZORBoxTree {
 public:
  struct Node {
    ZORMathBox box;
    // A leaf's first position in the item list; else the first of two adjacent child nodes.
    std::uint32_t first = 0;
    // The number of items of a leaf; 0 for an inner node.
    std::uint32_t count = 0;

    bool IsLeaf() const { return count != 0; }
  };

  ZORBoxTree() = default;
  // Item i has `boxes[i]`. Items with an empty box are left out.
  explicit ZORBoxTree(std::span<const ZORMathBox> boxes);

  bool IsEmpty() const { return nodes_.empty(); }
  // The tree must not be empty.
  const Node& Root() const { return nodes_.front(); }
  const Node& Left(const Node& inner) const { return nodes_[inner.first]; }
  const Node& Right(const Node& inner) const { return nodes_[inner.first + 1]; }
  std::span<const std::uint32_t> Items(const Node& leaf) const {
    return {items_.data() + leaf.first, leaf.count};
  }

  // Branch and bound: calls `visit(item)` for the items whose boxes have a `cost(box)` below
  // `limit()`, the cheaper branch first. The limit may fall while items are visited.
  template <class Cost, class Limit, class Visit>
  void Search(const Cost& cost, const Limit& limit, const Visit& visit) const {
    if (!IsEmpty() && cost(Root().box) < limit()) SearchBelow(Root(), cost, limit, visit);
  }

 private:
  template <class Cost, class Limit, class Visit>
  void SearchBelow(const Node& node, const Cost& cost, const Limit& limit,
                   const Visit& visit) const {
    if (node.IsLeaf()) {
      for (const std::uint32_t item : Items(node)) visit(item);
      return;
    }
    std::pair nearer{cost(Left(node).box), &Left(node)};
    std::pair farther{cost(Right(node).box), &Right(node)};
    if (farther.first < nearer.first) std::swap(nearer, farther);
    if (nearer.first < limit()) SearchBelow(*nearer.second, cost, limit, visit);
    if (farther.first < limit()) SearchBelow(*farther.second, cost, limit, visit);
  }

  // What the halving of the nodes looks up for each item, by its number.
  struct Layout {
    std::span<const ZORMathBox> boxes;
    std::vector<ZORMathPoint> centres;
    // Twice the middle of its box along each axis, which the median is taken by: worked out once,
    // where each node would take it from the box again at every comparison.
    std::vector<double> places;
  };

  void Split(std::uint32_t node, const Layout& layout);

  std::vector<Node> nodes_;
  std::vector<std::uint32_t> items_;
};
