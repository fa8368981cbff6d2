#pragma once

#include <vector>

#include "ZORMathTransformation.h"
#include "ZORRep.h"

// A leaf whose sub-elements are meshes. The classes below it are the usual shapes.
class ZOR3DGeomRep : public ZOR3DRep {
  ZOR_CLASS(ZOR3DGeomRep, ZOR3DRep)

  explicit ZOR3DGeomRep(std::vector<ZORMeshRef> meshes = {}) : meshes_(std::move(meshes)) {}

  int GetSubElementCount() const override { return static_cast<int>(meshes_.size()); }
  ZORMeshRef GetMesh(int subElement) const override;

 private:
  std::vector<ZORMeshRef> meshes_;
};

class ZOR3DPointRep : public ZOR3DGeomRep {
  ZOR_CLASS(ZOR3DPointRep, ZOR3DGeomRep)

  explicit ZOR3DPointRep(const ZORMathPoint& point, ZORSymbolType symbol = ZORSymbolType::Cross);

  ZORMathPoint GetPoint() const { return GetMesh(0)->GetPoints().front(); }
  void SetSymbol(ZORSymbolType symbol) { symbol_ = symbol; }

 protected:
  void DrawContent(ZORRender& render) override;

 private:
  ZORSymbolType symbol_;
};

class ZOR3DLineRep : public ZOR3DGeomRep {
  ZOR_CLASS(ZOR3DLineRep, ZOR3DGeomRep)

  ZOR3DLineRep(const ZORMathPoint& start, const ZORMathPoint& end);

  ZORMathPoint GetEnd() const { return GetMesh(0)->GetPoints().back(); }
};

// A polyline through the points; a closed one repeats its first point.
class ZOR3DCurveRep : public ZOR3DGeomRep {
  ZOR_CLASS(ZOR3DCurveRep, ZOR3DGeomRep)

  explicit ZOR3DCurveRep(std::vector<ZORMathPoint> points);
};

// A mesh of triangles.
class ZOR3DFaceRep : public ZOR3DGeomRep {
  ZOR_CLASS(ZOR3DFaceRep, ZOR3DGeomRep)

  explicit ZOR3DFaceRep(ZORMeshRef triangles) : ZOR3DGeomRep({std::move(triangles)}) {}
};

// An arc that runs counter-clockwise about `normal`. The angles are in radians, counted from
// `startDirection`.
struct ZORArcCircle {
  ZORMathPoint center;
  ZORMathVector normal;
  double radius = 0;
  ZORMathVector startDirection;
  double startAngle = 0;
  double endAngle = 0;

  ZORMathPoint PointAt(double angle) const;
  std::vector<ZORMathPoint> Sample() const;
};

class ZOR3DArcCircleRep : public ZOR3DGeomRep {
  ZOR_CLASS(ZOR3DArcCircleRep, ZOR3DGeomRep)

  explicit ZOR3DArcCircleRep(const ZORArcCircle& arc);

  const ZORArcCircle& GetArc() const { return arc_; }

 private:
  ZORArcCircle arc_;
};

// The symbol of a plane: the parallelogram `origin` ± `u` ± `v`.
class ZOR3DPlanRep : public ZOR3DGeomRep {
  ZOR_CLASS(ZOR3DPlanRep, ZOR3DGeomRep)

  ZOR3DPlanRep(const ZORMathPoint& origin, const ZORMathVector& u, const ZORMathVector& v);
};

// The symbol of an axis system: one line of the given length along each direction.
class ZOR3DAxisRep : public ZOR3DGeomRep {
  ZOR_CLASS(ZOR3DAxisRep, ZOR3DGeomRep)

  ZOR3DAxisRep(const ZORMathAxis& axis, double length);
};

// A cone with a closed base.
class ZOR3DSimpleConeRep : public ZOR3DGeomRep {
  ZOR_CLASS(ZOR3DSimpleConeRep, ZOR3DGeomRep)

  ZOR3DSimpleConeRep(const ZORMathPoint& tip, const ZORMathPoint& base, double radius, int sides);
};
