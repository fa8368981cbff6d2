#pragma once

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "Carrier.h"

namespace search {

// A piece of a parameter line, compared with its chord.
struct Stretch {
  double span = 0.0;  // In parameters.
  double chord = 0.0;
  double sag = 0.0;
  // The sag that rounding alone may show, which grows with the distance from the origin.
  double rounding = 0.0;
  // The carrier at the ends, where the stretch was sampled.
  std::array<gp_XYZ, 2> ends{};

  bool TurnsLessThan(double radians) const;
  // Whether a stretch of the same shape, `scale` times as large, would turn less than `radians` by
  // more than `rounding` may tell, rounding left out of what the turn allows.
  bool TurnsLessThan(double radians, double scale, double rounding) const;
};

// How far from its true place rounding may put a computed point of a carrier near `point`.
double RoundingNear(const gp_XYZ& point);

Stretch StretchOf(const Carrier& carrier, const Params& from, const Params& to);
Stretch StretchOf(const Sampler& sampler, const Params& from, const Params& to);

// Two stretches between which `StretchOf` puts the one from `from` to `to` along a parameter line
// of the carrier of `sampler`, rounding included: the flattest, of the longest chord and rounding
// and the shortest sag, and the most bent. None where the line is neither a circle nor a straight
// line (`Sampler::LineRadius`), or where the carrier's reach is not known.
struct StretchBounds {
  Stretch flattest;
  Stretch mostBent;
};
std::optional<StretchBounds> BoundsOfStretch(const Sampler& sampler, const Params& from,
                                             const Params& to);

// Into how many equal pieces a stretch must be cut; 1 or less when it is fine as it is.
using PieceCount = std::function<double(const Stretch&)>;
// Of a surface, whether the parameter lines across that are left to judge are sure to ask for no
// more pieces than `first`, the stretch of the first line judged, which runs through `across`.
using OthersAskNoMore = std::function<bool(const Stretch& first, double across)>;

// Parameters in `direction`, limits included, between which `pieceCount` is content. No piece spans
// a knot, so none hides a small feature. Throws a `ZORError` when millions are asked for.
// `pieceCount` never asks for more than `mostPieces`: once a stretch asks for as many, the rest of
// the parameter lines across it need not be judged.
std::vector<double> Cuts(const Carrier& carrier, int direction, const PieceCount& pieceCount,
                         double mostPieces = std::numeric_limits<double>::infinity());
// The same, on the carrier of `sampler`. Of a curve, `stretches` gets the stretch from each cut to
// the next as it was judged, none where a piece was not: one of the most pieces a stretch may
// take at the greatest depth. Of a surface, `othersAskNoMore`, where given, spares the lines
// that would change nothing. With `judgeByBounds`, a stretch that both its bounds
// (`BoundsOfStretch`) judge alike is not sampled, but for one of a curve that stays whole: then
// `pieceCount` must ask for no fewer pieces of a stretch that sags more, or whose chord or rounding
// is shorter, and `othersAskNoMore` must be no readier to say so of such a stretch.
std::vector<double> Cuts(const Sampler& sampler, int direction, const PieceCount& pieceCount,
                         double mostPieces = std::numeric_limits<double>::infinity(),
                         std::vector<std::optional<Stretch>>* stretches = nullptr,
                         const OthersAskNoMore& othersAskNoMore = {}, bool judgeByBounds = false);

}  // namespace search
