#pragma once

#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORGraphicAttributeSet.h"
#include "ZORMesh.h"
#include "ZORScreenExtent.h"

class ZOR3DViewpoint;
class ZORRender;
struct ZORViewport;

// Something to draw, held by a custom rep.
class ZORGraphicPrimitive : public virtual ZORBaseUnknown {
  ZOR_CLASS(ZORGraphicPrimitive, ZORBaseUnknown)

  // Null when the shape can change from one frame to the next.
  virtual ZORMeshRef GetMesh() const { return nullptr; }
  // Empty for a primitive with a mesh; any other may appear anywhere unless it says otherwise.
  virtual ZORScreenExtent GetScreenExtent() const;
  virtual void Draw(ZORRender& render);
};
using ZORGraphicPrimitive_var = ZORVar<ZORGraphicPrimitive>;

// A primitive that works its shape out anew for each frame.
class ZORDynamicGP : public ZORGraphicPrimitive {
  ZOR_CLASS(ZORDynamicGP, ZORGraphicPrimitive)

  void Draw(ZORRender& render) final;
  // The viewpoint is given in the primitive's own frame, and may be null.
  virtual void ImmediateDraw(ZORRender& render, const ZOR3DViewpoint* viewpoint,
                             const ZORViewport& viewport) = 0;
};

// Lines whose points can be replaced between frames.
class ZOR3DLineGP : public ZORGraphicPrimitive {
  ZOR_CLASS(ZOR3DLineGP, ZORGraphicPrimitive)

  ZOR3DLineGP(std::vector<ZORMathPoint> points, ZORLineKind kind)
      : points_(std::move(points)), kind_(kind) {}

  const std::vector<ZORMathPoint>& GetPoints() const { return points_; }
  void SetPoints(std::vector<ZORMathPoint> points) { points_ = std::move(points); }
  void Draw(ZORRender& render) override;

 private:
  std::vector<ZORMathPoint> points_;
  ZORLineKind kind_;
};

// An arrow of constant size on the screen; the lengths are screen millimetres. It runs from
// `origin` along `direction` for `length`, and ends in a head whose base lies `headLength` back
// from the tip. With length 0 and a negative head, the tip is at `origin` and the head lies
// along `direction`, as at the end of a dimension line.
class ZOR3DFixedArrowGP : public ZORGraphicPrimitive {
  ZOR_CLASS(ZOR3DFixedArrowGP, ZORGraphicPrimitive)

  ZOR3DFixedArrowGP(const ZORMathPoint& origin, const ZORMathVector& direction, double length,
                    double headLength);

  const ZORMathPoint& GetOrigin() const { return origin_; }
  // A unit vector.
  const ZORMathVector& GetDirection() const { return direction_; }
  ZORScreenExtent GetScreenExtent() const override;
  void Draw(ZORRender& render) override;

 private:
  ZORMathPoint origin_;
  ZORMathVector direction_;
  double length_;
  double headLength_;
};

// A cylinder that reaches half its height from the centre along the axis, each way.
struct ZORCylinderShape {
  ZORMathPoint center;
  ZORMathVector axis;
  double radius = 0;
  double height = 0;
};

class ZOR3DCylinderGP : public ZORGraphicPrimitive {
  ZOR_CLASS(ZOR3DCylinderGP, ZORGraphicPrimitive)

  explicit ZOR3DCylinderGP(const ZORCylinderShape& shape);

  const ZORCylinderShape& Get() const { return shape_; }
  ZORMeshRef GetMesh() const override { return mesh_; }

 private:
  ZORCylinderShape shape_;
  ZORMeshRef mesh_;
};
