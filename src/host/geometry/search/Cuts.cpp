#include "Cuts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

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

// Cutting finer than rounding shows no more, and far from the origin would never end.
constexpr double kNegligibleSag = 1e-7;
// How many roundings of the farthest coordinate a sampled stretch may stray from its closed form:
// far more than the few operations of a point, its parameter and a distance.
constexpr double kBoundRoundings = 1024;
// Above the rounding of a rounding.
constexpr double kScaleSlack = 1 + 1e-9;

// The stretch from `from` to `to` but for its sag, and its chord.
std::pair<Stretch, Simplex> Unsagged(const Sampler& sampler, const Params& from, const Params& to) {
  const Simplex chord{2, {sampler.Value(from), sampler.Value(to)}};
  const Stretch stretch{std::hypot(to[0] - from[0], to[1] - from[1]),
                        (chord.corners[1] - chord.corners[0]).Modulus(),
                        0.0,
                        std::max(RoundingNear(chord.corners[0]), RoundingNear(chord.corners[1])),
                        {chord.corners[0], chord.corners[1]}};
  return {stretch, chord};
}

// How far from `chord` the carrier lies at `share` of the parameters from `from` to `to`.
double DistanceAt(const Sampler& sampler, const Simplex& chord, const Params& from,
                  const Params& to, double share) {
  const Params between{std::lerp(from[0], to[0], share), std::lerp(from[1], to[1], share)};
  return DistanceTo(chord, sampler.Value(between));
}

// How far what is sampled of a stretch along a line of `radius`, infinite where it is straight, of
// a carrier that reaches no farther than `reach` from the origin, may stray from its closed form.
// The points lie as far off as rounding near the farthest of them, and so do their parameters
// along a circle, by as many roundings of the angle; their distances round again.
double BoundError(double reach, double radius, int direction, const Params& from,
                  const Params& to) {
  const double speed = std::isinf(radius) ? 1.0 : radius;
  return kBoundRoundings * std::numeric_limits<double>::epsilon() *
         (reach + 1.0 + speed * (std::abs(from[direction]) + std::abs(to[direction])));
}

// Of a stretch along a line of `radius`, infinite where it is straight, of a carrier that reaches
// no farther than `reach` from the origin.
StretchBounds BoundsAlong(double radius, double reach, int direction, const Params& from,
                          const Params& to) {
  const double span = std::hypot(to[0] - from[0], to[1] - from[1]);
  const bool straight = std::isinf(radius);
  const double error = BoundError(reach, radius, direction, from, to);
  const double leastRounding = RoundingNear(gp_XYZ());
  const double mostRounding = leastRounding * (reach + 1.0) * kScaleSlack;
  if (straight)
    return {{span, span + error, 0.0, mostRounding},
            {span, std::max(span - error, 0.0), error, leastRounding}};
  // Over more than half a turn, the chord and the sag are only known to be no longer than the
  // diameter.
  if (!(span <= std::numbers::pi)) {
    const double diameter = 2 * radius + error;
    return {{span, diameter, 0.0, mostRounding}, {span, 0.0, diameter, leastRounding}};
  }
  // Over no more than half a turn, the middle sample sags the most: the chord is 2 r sin(x) and
  // the sag r (1 - cos(x)), for half the angle x. Their series alternate with ever smaller terms
  // up to a half turn, so that each stops above or below its sum where a term is left out.
  const double half = span / 2;
  const double square = half * half;
  const double sine = half - half * square / 6;
  const double versine = square / 2 - square * square / 24;
  return {{span, 2 * radius * (sine + half * square * square / 120) + error,
           std::max(radius * versine - error, 0.0), mostRounding},
          {span, std::max(2 * radius * sine - error, 0.0),
           radius * (versine + square * square * square / 720) + error, leastRounding}};
}

class Cutter {
 public:
  Cutter(const Sampler& sampler, int direction, const PieceCount& pieceCount, double mostPieces,
         std::vector<std::optional<Stretch>>* stretches, const OthersAskNoMore& othersAskNoMore,
         bool judgeByBounds)
      : sampler_(sampler),
        carrier_(sampler.GetCarrier()),
        direction_(direction),
        pieceCount_(pieceCount),
        mostPieces_(mostPieces),
        stretches_(stretches),
        othersAskNoMore_(othersAskNoMore),
        reach_(judgeByBounds ? sampler.Reach() : std::numeric_limits<double>::infinity()) {
    if (!std::isfinite(reach_)) return;
    for (int line = 0; line < LineCount(); ++line)
      radii_[line] = sampler.LineRadius(direction, Across(line));
  }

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
  int LineCount() const { return carrier_.Dimension() == 2 ? kProbeLineCount : 1; }
  // Where the probe line runs across the direction of the cuts.
  double Across(int line) const {
    const int across = 1 - direction_;
    return std::lerp(carrier_.Limits().low[across], carrier_.Limits().high[across],
                     line / (kProbeLineCount - 1.0));
  }

  // Of a curve, `judged` gets the stretch from `from` to `to`.
  double PiecesFor(double from, double to, std::optional<Stretch>& judged) const {
    const int across = 1 - direction_;
    const int lineCount = LineCount();
    double pieces = 1.0;
    for (int i = 0; i < lineCount && pieces < mostPieces_; ++i) {
      const int line = lineCount == 1 ? 0 : kProbeLineOrder[i];
      Params start{};
      start[across] = Across(line);
      Params end = start;
      start[direction_] = from;
      end[direction_] = to;
      const bool asksOthers = i == 0 && lineCount > 1 && othersAskNoMore_;
      if (const std::optional<Judgement> sure = JudgedByBounds(line, start, end, asksOthers)) {
        pieces = std::max(pieces, sure->pieces);
        if (sure->othersAskNoMore) break;
        continue;
      }
      const Stretch stretch = Sampled(line, start, end);
      if (lineCount == 1) judged = stretch;
      pieces = std::max(pieces, pieceCount_(stretch));
      if (asksOthers && othersAskNoMore_(stretch, start[across])) break;
    }
    return pieces;
  }

  // As `StretchOf` samples it. Over no more than half a turn of a circle, the middle of a stretch
  // lies farther from the chord than either quarter, by a quarter of the sag: where the middle's
  // sample shows it beyond what the closed form and rounding allow the quarters, their samples,
  // which could not change the sag, are passed by.
  Stretch Sampled(int line, const Params& start, const Params& end) const {
    const std::optional<double>& radius = radii_[line];
    if (!radius || std::isinf(*radius)) return StretchOf(sampler_, start, end);
    auto [stretch, chord] = Unsagged(sampler_, start, end);
    const auto distanceAt = [&](double share) {
      return DistanceAt(sampler_, chord, start, end, share);
    };
    const double middle = distanceAt(0.5);
    if (middle > MostQuarterSag(*radius, start, end)) {
      stretch.sag = std::max(stretch.sag, middle);
      return stretch;
    }
    const double first = distanceAt(0.25);
    const double last = distanceAt(0.75);
    for (const double sample : {first, middle, last}) stretch.sag = std::max(stretch.sag, sample);
    return stretch;
  }

  // How far the samples at the quarters of a stretch of a circle of `radius` may lie from its
  // chord: r (cos(x / 2) - cos(x)) for half the angle x, each versine taken from its series on the
  // side that keeps this above, and rounding added. Infinite beyond half a turn.
  double MostQuarterSag(double radius, const Params& start, const Params& end) const {
    const double span = std::hypot(end[0] - start[0], end[1] - start[1]);
    if (!(span <= std::numbers::pi)) return std::numeric_limits<double>::infinity();
    const auto versineBelow = [](double angle) {
      const double square = angle * angle;
      return square / 2 - square * square / 24;
    };
    const auto versineAbove = [&](double angle) {
      const double square = angle * angle;
      return versineBelow(angle) + square * square * square / 720;
    };
    const double half = span / 2;
    return radius * (versineAbove(half) - versineBelow(half / 2)) +
           BoundError(reach_, radius, direction_, start, end);
  }

  struct Judgement {
    double pieces = 1.0;
    bool othersAskNoMore = false;
  };

  // What the stretch from `start` to `end` asks for, where both its bounds tell the same. Of a
  // curve, only where it is cut: a piece that stays takes the stretch that was sampled.
  std::optional<Judgement> JudgedByBounds(int line, const Params& start, const Params& end,
                                          bool asksOthers) const {
    if (!radii_[line]) return std::nullopt;
    const StretchBounds bounds = BoundsAlong(*radii_[line], reach_, direction_, start, end);
    Judgement sure{pieceCount_(bounds.flattest)};
    if (pieceCount_(bounds.mostBent) != sure.pieces) return std::nullopt;
    if (carrier_.Dimension() == 1 && sure.pieces <= 1.0) return std::nullopt;
    if (asksOthers) {
      const double across = start[1 - direction_];
      sure.othersAskNoMore = othersAskNoMore_(bounds.flattest, across);
      if (othersAskNoMore_(bounds.mostBent, across) != sure.othersAskNoMore) return std::nullopt;
    }
    return sure;
  }

  const Sampler& sampler_;
  const Carrier& carrier_;
  int direction_;
  const PieceCount& pieceCount_;
  double mostPieces_;
  std::vector<std::optional<Stretch>>* stretches_;
  const OthersAskNoMore& othersAskNoMore_;
  // Where stretches are judged by their bounds: how far the carrier reaches, and the radius of
  // each probe line that is a circle or straight.
  double reach_;
  std::array<std::optional<double>, kProbeLineCount> radii_{};
};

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
  auto [stretch, chord] = Unsagged(sampler, from, to);
  if (sampler.GetCarrier().IsLineOrPlane()) return stretch;
  for (const double share : {0.25, 0.5, 0.75})
    stretch.sag = std::max(stretch.sag, DistanceAt(sampler, chord, from, to, share));
  return stretch;
}

std::optional<StretchBounds> BoundsOfStretch(const Sampler& sampler, const Params& from,
                                             const Params& to) {
  const int direction = from[1] == to[1] ? 0 : 1;
  if (from[1 - direction] != to[1 - direction]) return std::nullopt;
  const std::optional<double> radius = sampler.LineRadius(direction, from[1 - direction]);
  if (!radius || !std::isfinite(sampler.Reach())) return std::nullopt;
  return BoundsAlong(*radius, sampler.Reach(), direction, from, to);
}

std::vector<double> Cuts(const Carrier& carrier, int direction, const PieceCount& pieceCount,
                         double mostPieces) {
  return Cuts(Sampler(carrier), direction, pieceCount, mostPieces);
}

std::vector<double> Cuts(const Sampler& sampler, int direction, const PieceCount& pieceCount,
                         double mostPieces, std::vector<std::optional<Stretch>>* stretches,
                         const OthersAskNoMore& othersAskNoMore, bool judgeByBounds) {
  std::vector<std::optional<Stretch>>* judged =
      sampler.GetCarrier().Dimension() == 1 ? stretches : nullptr;
  const Cutter cutter(sampler, direction, pieceCount, mostPieces, judged, othersAskNoMore,
                      judgeByBounds);
  const std::vector<double> knots = sampler.GetCarrier().Breaks(direction, GeomAbs_CN);
  std::vector<double> cuts{knots.front()};
  // As many as a whole turn takes, without asking for more room as they come.
  constexpr std::size_t kFewCuts = 33;
  cuts.reserve(std::max(kFewCuts, knots.size()));
  if (judged) judged->reserve(kFewCuts);
  for (std::size_t i = 1; i < knots.size(); ++i) cutter.CutUpTo(knots[i], 0, cuts);
  return cuts;
}

}  // namespace search
