#pragma once

#include <string>
#include <vector>

#include "ZOR3DBagRep.h"
#include "ZORCustomRep.h"
#include "ZORMath2D.h"

// The point of the plane z = 0 at which 2D reps place a 2D point.
inline ZORMathPoint InPlane(const ZORMathPoint2D& point) { return {point.x, point.y, 0}; }

// Its matrix is a 3D one that keeps the plane z = 0.
class ZOR2DBagRep : public ZOR2DRep {
  ZOR_CLASS(ZOR2DBagRep, ZOR2DRep)

  using ZORRep::AddChild;
  using ZORRep::RemoveChild;
  using ZORRep::SetMatrix;

  bool IsBag() const override { return true; }
};
using ZOR2DBagRep_var = ZORVar<ZOR2DBagRep>;

// A 2D leaf with one mesh.
class ZOR2DGeomRep : public ZOR2DRep {
  ZOR_CLASS(ZOR2DGeomRep, ZOR2DRep)

  int GetSubElementCount() const override { return 1; }
  ZORMeshRef GetMesh(int /*subElement*/) const override { return mesh_; }

 protected:
  explicit ZOR2DGeomRep(ZORMeshRef mesh) : mesh_(std::move(mesh)) {}

 private:
  ZORMeshRef mesh_;
};

class ZOR2DPointRep : public ZOR2DGeomRep {
  ZOR_CLASS(ZOR2DPointRep, ZOR2DGeomRep)

  ZOR2DPointRep(const ZORMathPoint2D& point, ZORSymbolType symbol);

 protected:
  void DrawContent(ZORRender& render) override;

 private:
  ZORSymbolType symbol_;
};

class ZOR2DLineRep : public ZOR2DGeomRep {
  ZOR_CLASS(ZOR2DLineRep, ZOR2DGeomRep)

  ZOR2DLineRep(const ZORMathPoint2D& start, const ZORMathPoint2D& end);
};

// Runs counter-clockwise from the start to the end angle (radians from the x axis), through 0
// when the end angle is the smaller.
class ZOR2DArcCircleRep : public ZOR2DGeomRep {
  ZOR_CLASS(ZOR2DArcCircleRep, ZOR2DGeomRep)

  ZOR2DArcCircleRep(const ZORMathPoint2D& center, double radius, double startAngle,
                    double endAngle);
};

class ZOR2DLineGP : public ZORGraphicPrimitive {
  ZOR_CLASS(ZOR2DLineGP, ZORGraphicPrimitive)

  ZOR2DLineGP(std::vector<ZORMathPoint2D> points, ZORLineKind kind);

  const std::vector<ZORMathPoint2D>& GetPoints() const { return points_; }
  ZORLineKind GetKind() const { return kind_; }
  ZORMeshRef GetMesh() const override { return mesh_; }

 private:
  std::vector<ZORMathPoint2D> points_;
  ZORLineKind kind_;
  ZORMeshRef mesh_;
};

// The arrow of `ZOR3DFixedArrowGP`, pointing from `origin` at `towards`.
class ZOR2DFixedArrowGP : public ZOR3DFixedArrowGP {
  ZOR_CLASS(ZOR2DFixedArrowGP, ZOR3DFixedArrowGP)

  ZOR2DFixedArrowGP(const ZORMathPoint2D& origin, const ZORMathPoint2D& towards, double length,
                    double headLength);
};

// One line of text in the screen's font.
class ZOR2DGeometricTextGP : public ZORGraphicPrimitive {
  ZOR_CLASS(ZOR2DGeometricTextGP, ZORGraphicPrimitive)

  ZOR2DGeometricTextGP(const ZORMathPoint2D& position, std::string text)
      : position_(position), text_(std::move(text)) {}

  void Draw(ZORRender& render) override;

 private:
  ZORMathPoint2D position_;
  std::string text_;
};

// Places a 2D rep in space, with its x and y axes along `u` and `v`.
class ZOR2DTo3DRep : public ZOR3DBagRep {
  ZOR_CLASS(ZOR2DTo3DRep, ZOR3DBagRep)

  ZOR2DTo3DRep(const ZOR2DRep_var& rep, const ZORMathPoint& origin, const ZORMathVector& u,
               const ZORMathVector& v);
};
