/*
 * Maps between pixels and model space for a camera that looks along parallel rays: the focus
 * distance and the angle set only how much height is in view. `GetHalfHeight` gives that size,
 * `GetPixelSize` spreads it over the viewport, and the two pixel conversions build on it as
 * inverses. The 2D viewpoint stores just an origin and a scale, and builds a 3D camera whenever it
 * converts a pixel.
 */
#include "ZORViewpoint.h"

#include <algorithm>
#include <cmath>

namespace {

// The room left around a reframed box.
constexpr double kReframeMargin = 1.15;

}  // namespace

ZORMathVector ZOR3DViewpoint::GetRightDirection() const { return sight_.Cross(up_).Normalized(); }

void ZOR3DViewpoint::SetDirections(const ZORMathVector& sight, const ZORMathVector& up) {
  sight_ = sight.Normalized();
  up_ = up.Normalized();
}

double ZOR3DViewpoint::GetHalfHeight() const {
  return focus_ * std::tan(angle_ * ZORDegreeToRadian);
}

// For a viewport of 200 x 100 and a box that reaches 20 to the right and 5 up from its centre, the
// width decides: max(5, 20 / 2) = 10, or 11.5 with the margin. An empty box leaves the camera as
// it is.
void ZOR3DViewpoint::Reframe(const ZORMathBox& box, const ZORViewport& viewport) {
  if (box.IsEmpty()) return;
  const ZORMathVector half = (box.high - box.low) / 2;
  // Half the extent of the box along a unit direction; the absolute values pick the corner that
  // lies farthest that way.
  const auto reach = [&half](const ZORMathVector& v) {
    return half.Dot({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
  };
  const double aspect = static_cast<double>(viewport.width) / viewport.height;
  const double halfHeight = std::max(reach(up_), reach(GetRightDirection()) / aspect);
  // The half height is proportional to the focus distance, so one multiplication reaches the
  // wanted size. A box with no extent across the sight keeps the old distance and is only centred.
  if (halfHeight > 0) focus_ *= kReframeMargin * halfHeight / GetHalfHeight();
  origin_ = box.Centre() - sight_ * focus_;
}

ZOR3DViewpoint ZOR3DViewpoint::Transformed(const ZORMathTransformation& matrix) const {
  ZOR3DViewpoint moved = *this;
  moved.origin_ = matrix * origin_;
  // The sight has unit length, so the norm of its image is the scale of the matrix along it: a
  // scaling by 2 doubles the height in view. `SetDirections` normalises that scale away.
  moved.focus_ = (matrix * sight_).Norm() * focus_;
  moved.SetDirections(matrix * sight_, matrix * up_);
  return moved;
}

double ZOR3DViewpoint::GetPixelSize(const ZORViewport& viewport) const {
  return 2 * GetHalfHeight() / viewport.height;
}

ZORRay ZOR3DViewpoint::ComputeRayFromPixel(const ZORMathPoint2D& pixel,
                                           const ZORViewport& viewport) const {
  const double size = GetPixelSize(viewport);
  // Pixel rows count downwards, hence the reversed y. With 200 x 100 pixels of size 0.5, pixel
  // (150, 20) lies 25 to the right and 15 up.
  const ZORMathVector aside = GetRightDirection() * ((pixel.x - viewport.width / 2.0) * size) +
                              up_ * ((viewport.height / 2.0 - pixel.y) * size);
  return {origin_ + aside, sight_};
}

ZORMathPoint2D ZOR3DViewpoint::ComputePixelFromModel(const ZORMathPoint& point,
                                                     const ZORViewport& viewport) const {
  const double size = GetPixelSize(viewport);
  const ZORMathVector offset = point - origin_;
  return {viewport.width / 2.0 + offset.Dot(GetRightDirection()) / size,
          viewport.height / 2.0 - offset.Dot(up_) / size};
}

ZOR2DViewpoint::ZOR2DViewpoint(const ZORMathPoint2D& origin, double scale)
    : origin_(origin), scale_(scale), reps_(MakeRef<ZOR2DBagRep>()) {}

void ZOR2DViewpoint::AddRep(const ZORRep_var& rep) {
  if (rep && !rep->IsChildOf(*reps_)) reps_->AddChild(rep);
}

ZORMathPoint2D ZOR2DViewpoint::ComputeModelFromPixel(const ZORMathPoint2D& pixel,
                                                     const ZORViewport& viewport) const {
  const ZORMathPoint point = As3DViewpoint(viewport).ComputeRayFromPixel(pixel, viewport).origin;
  return {point.x, point.y};
}

ZOR3DViewpoint ZOR2DViewpoint::As3DViewpoint(const ZORViewport& viewport) const {
  // Half the viewport's height in millimetres, divided by the scale: 1000 pixels of 0.25 mm at
  // scale 2 give 62.5, so a pixel covers 0.125 in the model.
  const double halfHeight = viewport.height * viewport.mmPerPixel / (2 * scale_);
  ZOR3DViewpoint camera;
  camera.SetFocusDistance(camera.GetFocusDistance() * halfHeight / camera.GetHalfHeight());
  camera.SetOrigin({origin_.x, origin_.y, camera.GetFocusDistance()});
  return camera;
}
