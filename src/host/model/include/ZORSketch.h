#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZORI2DEquivalentGeometry.h"
#include "ZORMath2D.h"
#include "ZORShapedFeature.h"

// A point or a curve of a sketch. It is picked as a whole.
class ZORSketchElement : public ZORShapedFeature, public ZORI2DEquivalentGeometry {
  ZOR_CLASS(ZORSketchElement, ZORShapedFeature)
  static constexpr std::string_view kLateType = "2DGeometry";

  ZOREquivalentGeometries GetEquivalentGeometry(ZORGeoFactory& factory) override;
  // The point, or one curve for each edge.
  ZOREquivalentGeometries GetEquivalentGeometries(ZORGeoFactory& factory) override;
  HRESULT DecodeGraphic(ZORRepPath& /*picked*/, ZORPathElement& /*path*/) override { return S_OK; }
};

class ZORSketch : public ZORModelFeature, public ZORISketch {
  ZOR_CLASS(ZORSketch, ZORModelFeature)
  static constexpr std::string_view kLateType = "PRTSketch";

  // In the sketch's own two coordinates.
  ZORSketchElement& AddPoint(const ZORMathPoint2D& point);
  ZORSketchElement& AddLine(const ZORMathPoint2D& start, const ZORMathPoint2D& end);
  ZORSketchElement& AddArc(const ZORMathPoint2D& start, const ZORMathPoint2D& through,
                           const ZORMathPoint2D& end);
  ZORSketchElement& AddCircle(const ZORMathPoint2D& centre, double radius);
  // Any point or wire that lies in z = 0, which stands for the sketch's plane.
  ZORSketchElement& AddElement(const ZORVar<ZORBody>& flatBody, const std::string& kind);

  std::vector<ZORVar<ZORBody>> GetResultBodies() override;
  // Each lone point, then one shape of all the curves.
  std::vector<ZORPlacedShape> GetPlacedShapes() override;

 private:
  friend class ZORModelPart;
  struct Elements;

  void SetPlane(const ZORMathAxis& plane);
  Elements GetElements();
};
