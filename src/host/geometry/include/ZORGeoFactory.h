#pragma once

#include <cstddef>
#include <vector>

#include "ZORCurve.h"
#include "ZORMath2D.h"
#include "ZORPoint.h"
#include "ZORSurface.h"

// A geometry container. It makes geometric objects and holds them until they are removed or it is
// closed. Arguments that describe nothing, such as a line between equal points, throw a `ZORError`.
class ZORGeoFactory : public virtual ZORBaseUnknown {
  ZOR_CLASS(ZORGeoFactory, ZORBaseUnknown)
  explicit ZORGeoFactory(double resolution = kModelResolution);
  ZORGeoFactory(const ZORGeoFactory&) = delete;
  ZORGeoFactory& operator=(const ZORGeoFactory&) = delete;
  ~ZORGeoFactory() override;

  // How many containers exist and are not closed.
  static std::size_t GetLiveCount();

  double GetResolution() const { return resolution_; }
  std::size_t GetObjectCount() const { return objects_.size(); }

  // Takes in an object made elsewhere, and hands it back.
  template <class Object>
  ZORVar<Object> Hold(ZORVar<Object> object) {
    if (object) objects_.push_back(object);
    return object;
  }
  // Lets go of the object, which stays usable for whoever still holds it.
  void Remove(const ZORBaseUnknown* object);
  // Removes everything.
  void Close();

  ZORPoint_var CreateCartesianPoint(const ZORMathPoint& point);
  ZORLine_var CreateLine(const ZORMathPoint& start, const ZORMathPoint& end);
  // About the origin of `support`, counter-clockwise, in radians. Equal angles give a full turn.
  ZORCircle_var CreateCircle(double radius, const ZORMathPlane& support, double startAngle = 0.0,
                             double endAngle = 0.0);
  // The major radius lies along the first direction of `support`.
  ZORConic_var CreateEllipse(double majorRadius, double minorRadius, const ZORMathPlane& support,
                             double startAngle = 0.0, double endAngle = 0.0);
  // A smooth curve through the points.
  ZORCurve_var CreateSplineCurve(const std::vector<ZORMathPoint>& points);
  ZORCurve_var CreatePLine(const ZORMathPlane& support, const ZORMathPoint2D& start,
                           const ZORMathPoint2D& end);
  // Clockwise when the end angle is the smaller one.
  ZORCurve_var CreatePCircle(const ZORMathPlane& support, const ZORMathPoint2D& centre,
                             double radius, double startAngle, double endAngle);

  ZORPlane_var CreatePlane(const ZORMathPlane& plane,
                           const ZORSurLimits& limits = ZORPlane::kMaxLimits);
  // About the third direction of `axis`, between two heights on it.
  ZORCylinder_var CreateCylinder(const ZORMathAxis& axis, double radius, double low, double high);
  ZORSurface_var CreateTabulatedCylinder(const ZORCurve& profile, const ZORMathVector& sweep);

 private:
  double resolution_;
  bool isOpen_ = true;
  std::vector<ZORGeometry_var> objects_;
};
using ZORGeoFactory_var = ZORVar<ZORGeoFactory>;

// A container that belongs to no document. It closes with its last handle.
inline ZORGeoFactory_var BRYCreateRootContainer(double resolution = kModelResolution) {
  return MakeRef<ZORGeoFactory>(resolution);
}
