#pragma once

#include <Bnd_Box.hxx>
#include <array>
#include <cstdint>
#include <gp_Trsf.hxx>
#include <optional>
#include <vector>

#include "BoxTree.h"
#include "Carrier.h"
#include "Cuts.h"
#include "Descent.h"
#include "Simplex.h"

namespace search {

// A flat stand-in for a small piece of a carrier.
struct Facet {
  Simplex simplex;
  std::array<Params, 3> params{};  // Of the corners.
  double sag = 0.0;                // The piece lies within this distance of the simplex.

  Params ParamsAt(const Weights& weights) const;
};

// Where a descent from a pair of facets came to rest: the parameters of both points, and how much
// shorter the gap might still get.
struct DescentRest {
  std::array<Params, 2> at{};
  double reserve = 0.0;
};

// Descents from the facets of one facetting towards those of others, by where they started.
class DescentRests {
 public:
  struct Start {
    std::uint64_t other = 0;  // The facetting of the second point.
    std::array<int, 2> facets{};
    std::array<Weights, 2> weights{};

    bool operator==(const Start&) const = default;
  };

  // The rest from `start`, found by `descend` when not known.
  template <class Descend>
  const DescentRest& From(const Start& start, const Descend& descend) {
    if (2 * (count_ + 1) > slots_.size()) Grow();
    Slot& slot = SlotOf(start);
    if (!slot.used) {
      slot = {true, start, descend()};
      ++count_;
    }
    return slot.rest;
  }

 private:
  // More than the descents from one facetting in a measure. A facetting may outlive many others
  // that it met; past this it forgets them all.
  static constexpr std::size_t kMostRests = 1 << 14;

  // One table without links, so that a facetting that goes lets its rests go at once.
  struct Slot {
    bool used = false;
    Start start;
    DescentRest rest;
  };

  static std::size_t Hash(const Start& start);
  // The slot that holds `start`, or the empty one where it would go.
  Slot& SlotOf(const Start& start);
  void Grow();

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

// Searches from the cell of one facetting towards that of others that found no gap, by the other's
// id. Such a search depends on nothing but the distance below which it takes a gap: one that takes
// only gaps shorter still makes no descent that the first did not, and finds none either.
class FruitlessSearches {
 public:
  // Whether a search that takes only gaps shorter than `below` is known to find none.
  bool FindsNone(std::uint64_t other, double below) const;
  void Remember(std::uint64_t other, double below);

 private:
  std::vector<std::pair<std::uint64_t, double>> searches_;  // Few: the cells that one met.
};

// A carrier cut into nearly flat facets: they bound its distance to others from below and give
// the points from which a descent starts.
class Facetting {
 public:
  explicit Facetting(Carrier carrier);

  // The facets of `elsewhere`, a facetting of the same geometry at another place, carried onto
  // `carrier` by `motion`: the same parameters and sags, so `motion` must keep lengths.
  Facetting(const Facetting& elsewhere, const gp_Trsf& motion, Carrier carrier);

  const Carrier& GetCarrier() const { return carrier_; }
  // Tells this facetting from every other made in the process, as its facets never change.
  std::uint64_t GetId() const { return id_; }
  // Where descents from its facets came to rest, kept as long as the facetting: the searches of
  // one measure, for its rival pairs of elements and for what lies in a solid, start the same
  // descents again.
  DescentRests& GetRests() const { return rests_; }
  // Searches of its cell that found nothing, kept as long as the facetting for the same reason.
  FruitlessSearches& GetFruitless() const { return fruitless_; }
  const Facet& GetFacet(int index) const { return facets_[index]; }
  std::size_t FacetCount() const { return facets_.size(); }
  // Around the facets, each as far out as its sag.
  BoxTree& GetTree();
  // Around the whole carrier.
  const Bnd_Box& GetBox() const { return box_; }

  // A point of `facet` that may slide as far as the carrier has no kink.
  Slider SliderOn(const Facet& facet, const Weights& start) const;

 private:
  // The values at the low corner, at (high, low), at (low, high) and at the high corner.
  using QuadCorners = std::array<gp_XYZ, 4>;
  // The values at the middles of its sides: that at the low second parameter, at the high first,
  // at the low first and at the high second.
  using QuadSides = std::array<gp_XYZ, 4>;

  // `stretch` is the one from `from` to `to`, where it is known.
  void AddSegment(const Sampler& sampler, double from, double to,
                  const std::optional<Stretch>& stretch);
  void AddQuad(const Sampler& sampler, const Params& low, const Params& high,
               const QuadCorners& values, const QuadSides& sides);
  void Add(const Facet& facet);
  // The parameters in each direction, limits included, between which the carrier has no kink.
  const std::array<std::vector<double>, 2>& Kinks() const;

  std::uint64_t id_;
  Carrier carrier_;
  // Found for the first slider: many facettings are never descended on.
  mutable std::optional<std::array<std::vector<double>, 2>> kinks_;
  std::vector<Facet> facets_;
  // Made on the first walk: many facettings only bound their carrier, as for a floor that tells
  // their cell apart without a look at its facets.
  std::optional<BoxTree> tree_;
  Bnd_Box box_;
  mutable DescentRests rests_;
  mutable FruitlessSearches fruitless_;
};

}  // namespace search
