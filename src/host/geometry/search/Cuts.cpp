#include "Cuts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "Simplex.h"
#include "ZORError.h"

namespace search {
namespace {

// A surface is judged along this many of its parameter lines, from the middle out: a stretch is
// cut as soon as one line asks for the most pieces, and on a surface of revolution the middle
// lines run farthest from the axis and turn the most.
constexpr int kProbeLineCount = 7;
constexpr std::array<int, kProbeLineCount> kProbeLineOrder{3, 2, 4, 1, 5, 0, 6};
constexpr int kMaxDepth = 12;
constexpr double kMaxCutCount = 2e6;

class Cutter {
 public:
  Cutter(const Sampler& sampler, int direction, const PieceCount& pieceCount, double mostPieces,
         std::vector<std::optional<Stretch>>* stretches, const OthersAskNoMore& othersAskNoMore)
      : sampler_(sampler),
        carrier_(sampler.GetCarrier()),
        direction_(direction),
        pieceCount_(pieceCount),
        mostPieces_(mostPieces),
        stretches_(stretches),
        othersAskNoMore_(othersAskNoMore) {}

  // Extends `cuts` as far as `to`.
  void CutUpTo(double to, int depth, std::vector<double>& cuts) const {
    const double from = cuts.back();
    std::optional<Stretch> judged;
    const double pieces = depth < kMaxDepth ? std::ceil(PiecesFor(from, to, judged)) : 1.0;
    if (!(static_cast<double>(cuts.size()) + pieces < kMaxCutCount)) {
      throw ZORError("the geometry takes too many points at this accuracy");
    }
    if (pieces <= 1.0) {
      cuts.push_back(to);
      if (stretches_) stretches_->push_back(judged);
      return;
    }
    for (int i = 1; i <= pieces; ++i) CutUpTo(std::lerp(from, to, i / pieces), depth + 1, cuts);
  }

 private:
  // Of a curve, `judged` gets the stretch from `from` to `to`.
  double PiecesFor(double from, double to, std::optional<Stretch>& judged) const {
    const int across = 1 - direction_;
    const int lineCount = carrier_.Dimension() == 2 ? kProbeLineCount : 1;
    double pieces = 1.0;
    for (int i = 0; i < lineCount && pieces < mostPieces_; ++i) {
      const int line = lineCount == 1 ? 0 : kProbeLineOrder[i];
      Params start{};
      start[across] = std::lerp(carrier_.Limits().low[across], carrier_.Limits().high[across],
                                line / (kProbeLineCount - 1.0));
      Params end = start;
      start[direction_] = from;
      end[direction_] = to;
      const Stretch stretch = StretchOf(sampler_, start, end);
      if (lineCount == 1) judged = stretch;
      pieces = std::max(pieces, pieceCount_(stretch));
      if (i == 0 && lineCount > 1 && othersAskNoMore_ && othersAskNoMore_(stretch, start[across]))
        break;
    }
    return pieces;
  }

  const Sampler& sampler_;
  const Carrier& carrier_;
  int direction_;
  const PieceCount& pieceCount_;
  double mostPieces_;
  std::vector<std::optional<Stretch>>* stretches_;
  const OthersAskNoMore& othersAskNoMore_;
};

}  // namespace

namespace {

// Cutting finer than rounding shows no more, and far from the origin would never end.
constexpr double kNegligibleSag = 1e-7;

}  // namespace

bool Stretch::TurnsLessThan(double radians) const {
  // A shallow arc that turns by an angle sags by an eighth of it, times its length.
  return sag <= radians / 8 * chord + std::max(kNegligibleSag, rounding);
}

bool Stretch::TurnsLessThan(double radians, double scale, double rounding) const {
  return scale * (radians / 8 * chord - sag) + kNegligibleSag > rounding;
}

double RoundingNear(const gp_XYZ& point) {
  // A point comes from a few products and sums of coordinates.
  constexpr double kOperations = 16;
  return kOperations * std::numeric_limits<double>::epsilon() * (point.Modulus() + 1.0);
}

Stretch StretchOf(const Carrier& carrier, const Params& from, const Params& to) {
  return StretchOf(Sampler(carrier), from, to);
}

Stretch StretchOf(const Sampler& sampler, const Params& from, const Params& to) {
  const Carrier& carrier = sampler.GetCarrier();
  const Simplex chord{2, {sampler.Value(from), sampler.Value(to)}};
  Stretch stretch{std::hypot(to[0] - from[0], to[1] - from[1]),
                  (chord.corners[1] - chord.corners[0]).Modulus(), 0.0,
                  std::max(RoundingNear(chord.corners[0]), RoundingNear(chord.corners[1]))};
  if (carrier.IsLineOrPlane()) return stretch;
  for (const double share : {0.25, 0.5, 0.75}) {
    const Params between{std::lerp(from[0], to[0], share), std::lerp(from[1], to[1], share)};
    stretch.sag = std::max(stretch.sag, DistanceTo(chord, sampler.Value(between)));
  }
  return stretch;
}

std::vector<double> Cuts(const Carrier& carrier, int direction, const PieceCount& pieceCount,
                         double mostPieces) {
  return Cuts(Sampler(carrier), direction, pieceCount, mostPieces);
}

std::vector<double> Cuts(const Sampler& sampler, int direction, const PieceCount& pieceCount,
                         double mostPieces, std::vector<std::optional<Stretch>>* stretches,
                         const OthersAskNoMore& othersAskNoMore) {
  const Cutter cutter(sampler, direction, pieceCount, mostPieces,
                      sampler.GetCarrier().Dimension() == 1 ? stretches : nullptr, othersAskNoMore);
  const std::vector<double> knots = sampler.GetCarrier().Breaks(direction, GeomAbs_CN);
  std::vector<double> cuts{knots.front()};
  for (std::size_t i = 1; i < knots.size(); ++i) cutter.CutUpTo(knots[i], 0, cuts);
  return cuts;
}

}  // namespace search
