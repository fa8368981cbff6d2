#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ZORPlotterFile.h"

// The pen of a plotter, and what it has drawn. Coordinates are given in the units in force. Every
// operation throws a `ZORError` with the bare reason for what cannot be drawn to scale.
class PlotterPen {
 public:
  using Numbers = std::vector<double>;

  // Lifts the pen, puts it at the origin and takes back all that the setters below have done.
  void Initialise();
  // The parameters of IP, SC and RO.
  void SetScalingPoints(const Numbers& points);
  void SetUserUnits(const Numbers& range) { userRange_ = range; }
  void SetRotation(const Numbers& degrees) { rotation_ = degrees.empty() ? 0 : degrees.front(); }

  void Lift() { down_ = false; }
  void Lower();
  void MoveTo(const ZORMathPoint2D& point);
  void MoveBy(const ZORMathVector2D& step);
  // Counter-clockwise, in chords of at most `chord` degrees. The centre is absolute or relative.
  void TurnAbout(ZORMathPoint2D centre, bool relative, double degrees, double chord);
  // About the pen, which stays as it is.
  void DrawCircle(double radius, double chord);
  // Nothing is drawn from now on until a move to an absolute point has ended.
  void LosePosition() { position_.reset(); }

  bool HasDrawn() const { return !strokes_.empty(); }
  // Whether a line or a circle was left out because the position was lost.
  bool HasSkipped() const { return skipped_; }
  std::vector<ZORPenStroke> TakeStrokes() { return std::move(strokes_); }

 private:
  // From the units in force to millimetres, each axis on its own.
  struct Scale {
    ZORMathPoint2D origin;
    ZORMathVector2D factor;

    ZORMathVector2D Of(const ZORMathVector2D& v) const { return {v.x * factor.x, v.y * factor.y}; }
    ZORMathPoint2D Of(const ZORMathPoint2D& p) const { return origin + Of(p - ZORMathPoint2D()); }
  };

  Scale ScaleInForce() const;
  // Both in millimetres.
  void GoTo(const ZORMathPoint2D& point);
  void StartStroke(const ZORMathPoint2D& point);

  std::optional<ZORMathPoint2D> position_ = ZORMathPoint2D();
  bool down_ = false;
  // Two corners in plotter units; empty while they are the plotter's own, which the file does not
  // tell.
  Numbers scalingPoints_;
  Numbers userRange_;
  double rotation_ = 0;

  std::vector<ZORPenStroke> strokes_;
  double rotationOfStrokes_ = 0;
  std::size_t pointCount_ = 0;
  bool skipped_ = false;
};
