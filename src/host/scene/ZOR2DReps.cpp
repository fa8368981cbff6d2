/*
 * Places flat geometry in space through InPlane so that the 3D meshes, reps and primitives can
 * hold and draw it. Arc and Lines turn 2D input into line meshes once, in the constructors, which
 * hand them to the base or keep them. ZOR2DTo3DRep then hangs such a rep under a matrix made from
 * an origin and two directions.
 */
#include "ZOR2DReps.h"

#include "ZORRender.h"

namespace {

ZORMeshRef Arc(const ZORMathPoint2D& center, double radius, double start, double end) {
  // An end before the start means passing the zero angle: in degrees, 350 to 10 becomes 350 to
  // 370, a sweep of 20.
  if (end < start) end += 2 * ZORPI;
  return ZORMesh::MakeLines(
      ZORArcCircle{InPlane(center), ZORMathK, radius, ZORMathI, start, end}.Sample());
}

ZORMeshRef Lines(const std::vector<ZORMathPoint2D>& points, ZORLineKind kind) {
  std::vector<ZORMathPoint> placed;
  placed.reserve(points.size());
  for (const ZORMathPoint2D& point : points) placed.push_back(InPlane(point));
  return ZORMesh::MakeLines(std::move(placed), kind);
}

}  // namespace

ZOR2DPointRep::ZOR2DPointRep(const ZORMathPoint2D& point, ZORSymbolType symbol)
    : ZOR2DGeomRep(ZORMesh::MakePoints({InPlane(point)})), symbol_(symbol) {}

void ZOR2DPointRep::DrawContent(ZORRender& render) {
  render.DrawMarker(GetMesh(0)->GetPoints().front(), symbol_);
}

ZOR2DLineRep::ZOR2DLineRep(const ZORMathPoint2D& start, const ZORMathPoint2D& end)
    : ZOR2DGeomRep(Lines({start, end}, ZORLineKind::Strip)) {}

ZOR2DArcCircleRep::ZOR2DArcCircleRep(const ZORMathPoint2D& center, double radius, double startAngle,
                                     double endAngle)
    : ZOR2DGeomRep(Arc(center, radius, startAngle, endAngle)) {}

// mesh_ is built from points_ because points has been moved from by then, so points_ must be
// declared before mesh_.
ZOR2DLineGP::ZOR2DLineGP(std::vector<ZORMathPoint2D> points, ZORLineKind kind)
    : points_(std::move(points)), kind_(kind), mesh_(Lines(points_, kind)) {}

ZOR2DFixedArrowGP::ZOR2DFixedArrowGP(const ZORMathPoint2D& origin, const ZORMathPoint2D& towards,
                                     double length, double headLength)
    : ZOR3DFixedArrowGP(InPlane(origin), InPlane(towards) - InPlane(origin), length, headLength) {}

void ZOR2DGeometricTextGP::Draw(ZORRender& render) { render.DrawText(InPlane(position_), text_); }

ZOR2DTo3DRep::ZOR2DTo3DRep(const ZOR2DRep_var& rep, const ZORMathPoint& origin,
                           const ZORMathVector& u, const ZORMathVector& v) {
  SetMatrix(ZORMathTransformation(ZORMathOIJK, ZORMathAxis{origin, u, v, u.Cross(v)}));
  AddChild(rep);
}
