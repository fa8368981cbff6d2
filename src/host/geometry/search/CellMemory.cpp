#include "CellMemory.h"

#include <TopoDS_TShape.hxx>
#include <array>
#include <bit>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>

namespace search {
namespace {

// Enough for the cells of the few bodies of one measure, and bounded in memory.
constexpr std::size_t kMostCells = 512;
constexpr std::size_t kMostFacets = 50'000;

struct CellKey {
  const TopoDS_TShape* geometry = nullptr;
  std::array<double, 12> place{};

  explicit CellKey(const TopoDS_Shape& cell) : geometry(cell.TShape().get()) {
    const gp_Trsf trsf = cell.Location().Transformation();
    for (int row = 1; row <= 3; ++row) {
      for (int column = 1; column <= 4; ++column)
        place[4 * (row - 1) + column - 1] = trsf.Value(row, column);
    }
  }

  bool operator==(const CellKey&) const = default;
};

struct CellKeyHash {
  std::size_t operator()(const CellKey& key) const {
    std::size_t hash = std::hash<const void*>()(key.geometry);
    for (const double value : key.place) {
      hash = hash * 1'000'003 ^ std::hash<std::uint64_t>()(std::bit_cast<std::uint64_t>(value));
    }
    return hash;
  }
};

struct Remembered {
  TopoDS_Shape cell;  // Keeps the geometry alive, so that no other cell takes its address.
  std::optional<Bnd_Box> box;
  std::shared_ptr<Facetting> facetting;
};

class Memory {
 public:
  static Memory& OfThisThread() {
    thread_local Memory memory;
    return memory;
  }

  Remembered& Of(const TopoDS_Shape& cell) {
    const CellKey key(cell);
    if (const auto known = entries_.find(key); known != entries_.end()) {
      order_.splice(order_.begin(), order_, known->second.first);
      return known->second.second;
    }
    order_.push_front(key);
    auto& entry =
        entries_.emplace(key, std::pair{order_.begin(), Remembered{cell, {}, {}}}).first->second;
    Forget();
    return entry.second;
  }

  void Count(const Facetting& facetting) {
    facetCount_ += facetting.FacetCount();
    Forget();
  }

 private:
  // The oldest go first, but never the one just asked for.
  void Forget() {
    while (order_.size() > 1 && (order_.size() > kMostCells || facetCount_ > kMostFacets)) {
      const auto oldest = entries_.find(order_.back());
      if (oldest->second.second.facetting)
        facetCount_ -= oldest->second.second.facetting->FacetCount();
      entries_.erase(oldest);
      order_.pop_back();
    }
  }

  std::list<CellKey> order_;  // The latest first.
  std::unordered_map<CellKey, std::pair<std::list<CellKey>::iterator, Remembered>, CellKeyHash>
      entries_;
  std::size_t facetCount_ = 0;
};

}  // namespace

Bnd_Box RememberedBox(const TopoDS_Shape& cell, const std::function<Bnd_Box()>& make) {
  Remembered& remembered = Memory::OfThisThread().Of(cell);
  if (!remembered.box) remembered.box = make();
  return *remembered.box;
}

std::shared_ptr<Facetting> RememberedFacetting(const TopoDS_Shape& cell) {
  Memory& memory = Memory::OfThisThread();
  Remembered& remembered = memory.Of(cell);
  if (remembered.facetting) return remembered.facetting;
  remembered.facetting = std::make_shared<Facetting>(Carrier::Of(cell));
  std::shared_ptr<Facetting> facetting = remembered.facetting;
  memory.Count(*facetting);
  return facetting;
}

}  // namespace search
