#pragma once

#include "ZOR2DReps.h"
#include "ZORMath2D.h"
#include "ZORMathBox.h"
#include "ZORMathTransformation.h"

// The size of a picture. Pixels are counted from its top left corner, y downwards.
struct ZORViewport {
  int width = 1000;
  int height = 800;
  double mmPerPixel = 25.4 / 96;
};

// A line of sight; `direction` is a unit vector away from the eye.
struct ZORRay {
  ZORMathPoint origin;
  ZORMathVector direction;

  ZORMathPoint At(double depth) const { return origin + direction * depth; }
};

// A camera with a parallel projection, which also sees what lies behind the eye. By default it
// looks at the origin along -Z, with +Y up.
class ZOR3DViewpoint {
 public:
  const ZORMathPoint& GetOrigin() const { return origin_; }
  void SetOrigin(const ZORMathPoint& eye) { origin_ = eye; }
  const ZORMathVector& GetSightDirection() const { return sight_; }
  const ZORMathVector& GetUpDirection() const { return up_; }
  ZORMathVector GetRightDirection() const;
  // Both are made unit vectors; they should be perpendicular.
  void SetDirections(const ZORMathVector& sight, const ZORMathVector& up);

  // From the eye to the point it looks at.
  double GetFocusDistance() const { return focus_; }
  void SetFocusDistance(double distance) { focus_ = distance; }
  ZORMathPoint GetTarget() const { return origin_ + sight_ * focus_; }
  // Half the vertical opening, in degrees.
  double GetAngle() const { return angle_; }
  void SetAngle(double degrees) { angle_ = degrees; }
  // Half the height that is seen.
  double GetHalfHeight() const;

  // Moves the eye, keeping the directions, so that the box fills the viewport.
  void Reframe(const ZORMathBox& box, const ZORViewport& viewport);
  // The same camera in other coordinates.
  ZOR3DViewpoint Transformed(const ZORMathTransformation& matrix) const;

  // Model units per pixel.
  double GetPixelSize(const ZORViewport& viewport) const;
  ZORRay ComputeRayFromPixel(const ZORMathPoint2D& pixel, const ZORViewport& viewport) const;
  ZORMathPoint2D ComputePixelFromModel(const ZORMathPoint& point,
                                       const ZORViewport& viewport) const;

 private:
  ZORMathPoint origin_{0, 0, 500};
  ZORMathVector sight_{0, 0, -1};
  ZORMathVector up_{0, 1, 0};
  double focus_ = 500;
  double angle_ = 15;
};

// A layer of 2D reps over a viewer's picture, with a view of its own.
class ZOR2DViewpoint : public virtual ZORBaseUnknown {
  ZOR_CLASS(ZOR2DViewpoint, ZORBaseUnknown)

  // `origin` lies at the middle of the picture; `scale` is screen millimetres per model unit.
  explicit ZOR2DViewpoint(const ZORMathPoint2D& origin = {}, double scale = 1);

  void AddRep(const ZORRep_var& rep);
  void RemoveRep(const ZORRep* rep) { reps_->RemoveChild(rep); }
  ZOR2DBagRep& GetBag() const { return *reps_; }

  ZORMathPoint2D ComputeModelFromPixel(const ZORMathPoint2D& pixel,
                                       const ZORViewport& viewport) const;
  // The camera that shows the plane z = 0 in the same way.
  ZOR3DViewpoint As3DViewpoint(const ZORViewport& viewport) const;

 private:
  ZORMathPoint2D origin_;
  double scale_;
  ZOR2DBagRep_var reps_;
};
using ZOR2DViewpoint_var = ZORVar<ZOR2DViewpoint>;
