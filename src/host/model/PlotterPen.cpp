/*
 * Turns pen movements into strokes in millimetres. MoveTo, MoveBy and TurnAbout convert their
 * input with ScaleInForce and pass it to GoTo, which updates the position and, with the pen down,
 * extends the last stroke. Lower begins a stroke at the known position. While the position is
 * lost, relative moves draw nothing and only note that something was skipped; an absolute move
 * restores it.
 */
#include "PlotterPen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "ZORError.h"
#include "ZORMathDegrees.h"

namespace {

constexpr double kUnitsPerMillimetre = 40.0;
constexpr double kFarthestMillimetres = 1e8;
// A few bytes can ask for a whole circle.
constexpr std::size_t kMostPoints = 10'000'000;

// The parameters of SC. With factors, the two maximums are plotter units per user unit.
enum RangeIndex : std::size_t { kXMin, kXMax, kYMin, kYMax, kKind, kLeftPercent, kBottomPercent };
constexpr double kIsotropicKind = 1;
constexpr double kFactorKind = 2;
// The parameters of IP.
enum CornerIndex : std::size_t { kX1, kY1, kX2, kY2, kCornerCount };

}  // namespace

// The strokes, their rotation, the point count and the skip mark survive, so the limits and the
// rotation check go on covering the whole drawing.
void PlotterPen::Initialise() {
  position_ = ZORMathPoint2D();
  down_ = false;
  scalingPoints_.clear();
  userRange_.clear();
  rotation_ = 0;
}

// The first point alone takes the second one along.
void PlotterPen::SetScalingPoints(const Numbers& points) {
  // kX2 is 2, the size of a lone corner. With old points 0, 0, 4000, 2000, the input 100, 200
  // gives 100, 200, 4100, 2200. Any other incomplete list clears the points.
  if (points.size() == kX2 && !scalingPoints_.empty()) {
    const Numbers& old = scalingPoints_;
    scalingPoints_ = {points[kX1], points[kY1], points[kX1] + old[kX2] - old[kX1],
                      points[kY1] + old[kY2] - old[kY1]};
  } else {
    scalingPoints_ = points.size() == kCornerCount ? points : Numbers();
  }
}

PlotterPen::Scale PlotterPen::ScaleInForce() const {
  constexpr double kUnit = 1 / kUnitsPerMillimetre;
  const Numbers& range = userRange_;
  if (range.empty()) return {{}, {kUnit, kUnit}};
  if (range.size() < kKind) throw ZORError("the user units (SC) are incomplete");
  const auto given = [&](RangeIndex i, double otherwise) {
    return i < range.size() ? range[i] : otherwise;
  };
  const bool byFactors = given(kKind, 0) == kFactorKind;
  if (scalingPoints_.empty() && !byFactors) {
    throw ZORError("user units (SC) without scaling points (IP) have no known size; plot unscaled");
  }

  // Only factors get here without scaling points; their origin is then plotter unit 0, 0.
  const Numbers corners = scalingPoints_.empty() ? Numbers(kCornerCount) : scalingPoints_;
  ZORMathVector2D low{corners[kX1], corners[kY1]};
  const ZORMathVector2D area = ZORMathVector2D{corners[kX2], corners[kY2]} - low;
  const ZORMathVector2D span{range[kXMax] - range[kXMin], range[kYMax] - range[kYMin]};
  ZORMathVector2D factor = byFactors ? ZORMathVector2D{range[kXMax], range[kYMax]}
                                     : ZORMathVector2D{area.x / span.x, area.y / span.y};
  // Catches a zero span too, whose division gives an infinity or NaN. TurnAbout relies on this
  // when it divides by the factors.
  if (!std::isnormal(factor.x * factor.y)) throw ZORError("the user units (SC) span no area");
  if (given(kKind, 0) == kIsotropicKind) {
    const double smaller = std::min(std::abs(factor.x), std::abs(factor.y));
    factor = {std::copysign(smaller, factor.x), std::copysign(smaller, factor.y)};
    // The axis with room to spare shares it out by percentage. An area of 4000 × 2000 for 100 ×
    // 100 user units gives factors 40 and 20, so both become 20; x leaves 4000 - 2000 = 2000 over,
    // and 50 percent moves the origin by 1000 units, or 25 mm.
    low.x += (area.x - factor.x * span.x) * given(kLeftPercent, 50) / 100;
    low.y += (area.y - factor.y * span.y) * given(kBottomPercent, 50) / 100;
  }
  return {{(low.x - range[kXMin] * factor.x) * kUnit, (low.y - range[kYMin] * factor.y) * kUnit},
          factor * kUnit};
}

void PlotterPen::Lower() {
  // Lowering a pen that is already down must not split the stroke.
  if (!std::exchange(down_, true) && position_) StartStroke(*position_);
}

void PlotterPen::MoveTo(const ZORMathPoint2D& point) { GoTo(ScaleInForce().Of(point)); }

void PlotterPen::MoveBy(const ZORMathVector2D& step) {
  if (position_) {
    GoTo(*position_ + ScaleInForce().Of(step));
  } else {
    skipped_ = skipped_ || down_;
  }
}

// The arc is round in the units in force, whose two axes may differ.
void PlotterPen::TurnAbout(ZORMathPoint2D centre, bool relative, double degrees, double chord) {
  if (!position_) return MoveBy({});
  const Scale scale = ScaleInForce();
  centre = relative ? *position_ + scale.Of(centre - ZORMathPoint2D()) : scale.Of(centre);
  // Dividing by the factors takes the radius back to user units, where the turn is a true
  // rotation; Of then stretches each point again.
  const ZORMathVector2D spoke{(position_->x - centre.x) / scale.factor.x,
                              (position_->y - centre.y) / scale.factor.y};
  const ZORMathVector2D across{-spoke.y, spoke.x};
  const double sweep = std::clamp(degrees, -kFullTurn, kFullTurn);
  // Rounded up so that no chord exceeds the limit: 90 degrees in chords of 20 take 5, of 18
  // degrees each.
  const int chords = static_cast<int>(std::ceil(std::abs(sweep) / chord));
  for (int i = 1; i <= chords; ++i) {
    const double radians = 2 * std::numbers::pi * (sweep / kFullTurn) * i / chords;
    GoTo(centre + scale.Of(spoke * std::cos(radians) + across * std::sin(radians)));
  }
}

void PlotterPen::DrawCircle(double radius, double chord) {
  const auto centre = position_;
  const bool wasDown = std::exchange(down_, false);
  // The pen is up here, so the way out to the rim leaves no line. With a lost position, Lower
  // starts no stroke and TurnAbout marks the circle as skipped.
  MoveBy({radius, 0});
  Lower();
  TurnAbout({-radius, 0}, true, kFullTurn, chord);
  Lift();
  position_ = centre;
  if (wasDown) Lower();
}

void PlotterPen::GoTo(const ZORMathPoint2D& point) {
  // Negated so that NaN fails as well.
  if (!(point.DistanceTo({}) < kFarthestMillimetres)) throw ZORError("a move goes too far");
  const auto from = std::exchange(position_, point);
  if (!down_ || from == point) return;
  if (++pointCount_ > kMostPoints) throw ZORError("the drawing has too many points");
  if (from && rotation_ == rotationOfStrokes_) {
    strokes_.back().push_back(point);
  } else {
    // With a lost position, the line to this point has no known start, so the stroke begins at its
    // end. After a change of rotation, StartStroke throws if anything is drawn.
    skipped_ = true;
    StartStroke(point);
  }
}

// One rotation of the whole drawing changes no length and no angle, and is not applied.
void PlotterPen::StartStroke(const ZORMathPoint2D& point) {
  // The first stroke adopts whatever rotation is set; a later stroke with another one throws.
  if (std::exchange(rotationOfStrokes_, rotation_) != rotation_ && HasDrawn()) {
    throw ZORError("a part of the drawing is rotated (RO) about a corner of unknown paper");
  }
  strokes_.push_back({point});
}
