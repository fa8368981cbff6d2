#include "Carrier.h"

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <Standard_NullObject.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopoDS.hxx>

namespace search {
namespace {

TColStd_Array1OfReal KernelBreaks(const GeomAdaptor_Curve& curve, GeomAbs_Shape continuity) {
  TColStd_Array1OfReal breaks(1, curve.NbIntervals(continuity) + 1);
  curve.Intervals(breaks, continuity);
  return breaks;
}

TColStd_Array1OfReal KernelBreaks(const GeomAdaptor_Surface& surface, int direction,
                                  GeomAbs_Shape continuity) {
  if (direction == 0) {
    TColStd_Array1OfReal breaks(1, surface.NbUIntervals(continuity) + 1);
    surface.UIntervals(breaks, continuity);
    return breaks;
  }
  TColStd_Array1OfReal breaks(1, surface.NbVIntervals(continuity) + 1);
  surface.VIntervals(breaks, continuity);
  return breaks;
}

}  // namespace

Carrier::Carrier(const gp_XYZ& point) : dimension_(0), point_(point) {}

Carrier::Carrier(const Handle(Geom_Curve) & curve, double low, double high)
    : dimension_(1), limits_{{low, 0.0}, {high, 0.0}}, curve_(curve, low, high) {}

Carrier::Carrier(const Handle(Geom_Surface) & surface, const ParamBox& limits)
    : dimension_(2),
      limits_(limits),
      surface_(surface, limits.low[0], limits.high[0], limits.low[1], limits.high[1]) {}

Carrier Carrier::Of(const TopoDS_Shape& cell) {
  if (cell.ShapeType() == TopAbs_VERTEX) return Carrier(BRep_Tool::Pnt(TopoDS::Vertex(cell)).XYZ());
  ParamBox limits;
  if (cell.ShapeType() == TopAbs_EDGE) {
    const Handle(Geom_Curve) curve =
        BRep_Tool::Curve(TopoDS::Edge(cell), limits.low[0], limits.high[0]);
    if (curve.IsNull()) throw Standard_NullObject("an edge has no curve");
    return Carrier(curve, limits.low[0], limits.high[0]);
  }
  const TopoDS_Face& face = TopoDS::Face(cell);
  BRepTools::UVBounds(face, limits.low[0], limits.high[0], limits.low[1], limits.high[1]);
  return OfFace(face, limits);
}

Carrier Carrier::Of(const TopoDS_Shape& cell, const Carrier& elsewhere) {
  if (cell.ShapeType() != TopAbs_FACE) return Of(cell);
  return OfFace(TopoDS::Face(cell), elsewhere.Limits());
}

Carrier Carrier::OfFace(const TopoDS_Face& face, const ParamBox& limits) {
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
  if (surface.IsNull()) throw Standard_NullObject("a face has no surface");
  return Carrier(surface, limits);
}

bool Carrier::IsLineOrPlane() const {
  return (dimension_ == 1 && curve_.GetType() == GeomAbs_Line) ||
         (dimension_ == 2 && surface_.GetType() == GeomAbs_Plane);
}

gp_XYZ Carrier::Value(const Params& at) const {
  if (dimension_ == 0) return point_;
  return dimension_ == 1 ? curve_.Value(at[0]).XYZ() : surface_.Value(at[0], at[1]).XYZ();
}

Jet Carrier::Derive(const Params& at) const {
  gp_Pnt point(point_);
  gp_Vec du, dv, duu, dvv, duv;
  if (dimension_ == 1) curve_.D2(at[0], point, du, duu);
  if (dimension_ == 2) surface_.D2(at[0], at[1], point, du, dv, duu, dvv, duv);
  return {point.XYZ(), {du.XYZ(), dv.XYZ()}, {{{duu.XYZ(), duv.XYZ()}, {duv.XYZ(), dvv.XYZ()}}}};
}

std::pair<gp_XYZ, gp_XYZ> Carrier::ValueAndNormal(const Params& at) const {
  gp_Pnt point;
  gp_Vec du;
  gp_Vec dv;
  surface_.D1(at[0], at[1], point, du, dv);
  return {point.XYZ(), du.Crossed(dv).XYZ()};
}

std::vector<double> Carrier::Breaks(int direction, GeomAbs_Shape continuity) const {
  const double high = limits_.high[direction];
  std::vector<double> breaks{limits_.low[direction]};
  if (direction >= dimension_) return breaks;
  const TColStd_Array1OfReal candidates = dimension_ == 1
                                              ? KernelBreaks(curve_, continuity)
                                              : KernelBreaks(surface_, direction, continuity);
  for (const double candidate : candidates) {
    const double margin = Precision::PConfusion();
    if (candidate > breaks.back() + margin && candidate < high - margin)
      breaks.push_back(candidate);
  }
  breaks.push_back(high);
  return breaks;
}

}  // namespace search
