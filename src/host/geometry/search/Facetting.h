#pragma once

#include <Bnd_Box.hxx>
#include <array>
#include <cstdint>
#include <gp_Trsf.hxx>
#include <vector>

#include "BoxTree.h"
#include "Carrier.h"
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
  const Facet& GetFacet(int index) const { return facets_[index]; }
  std::size_t FacetCount() const { return facets_.size(); }
  BoxTree& GetTree() { return tree_; }
  // Around the whole carrier.
  const Bnd_Box& GetBox() const { return box_; }

  // A point of `facet` that may slide as far as the carrier has no kink.
  Slider SliderOn(const Facet& facet, const Weights& start) const;

 private:
  // The values at the low corner, at (high, low), at (low, high) and at the high corner.
  using QuadCorners = std::array<gp_XYZ, 4>;

  void AddSegment(double from, double to);
  void AddQuad(const Params& low, const Params& high, const QuadCorners& values);
  void Add(Facet facet);

  std::uint64_t id_;
  Carrier carrier_;
  std::array<std::vector<double>, 2> kinks_;
  std::vector<Facet> facets_;
  BoxTree tree_;
  Bnd_Box box_;
};

}  // namespace search
