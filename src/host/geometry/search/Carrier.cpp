#include "Carrier.h"

#include <BRepTools.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_Tool.hxx>
#include <BSplCLib_Cache.hxx>
#include <BSplCLib_CacheParams.hxx>
#include <BSplSLib_Cache.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <Standard_NullObject.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <bit>
#include <cmath>
#include <gp_Ax22d.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>
#include <limits>
#include <optional>
#include <unordered_map>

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

// The range of a face's parameters, to the last bit as the kernel's bounds of a face give it, for
// the faces whose curves of parameters are stored, or lie on a plane and come from lines, circles
// and splines; none for the others. The kernel finds each curve of parameters through the whole
// chain of places of the face and its edges, and projects those of a plane anew each time, which
// costs most of making a carrier on a placed part.
class FaceBounds {
 public:
  static std::optional<ParamBox> Of(const TopoDS_Face& face) {
    const auto* tface = dynamic_cast<const BRep_TFace*>(face.TShape().get());
    if (!tface) return std::nullopt;
    FaceBounds bounds(*tface);
    if (bounds.surface_.IsNull()) return std::nullopt;
    bool any = false;
    for (TopoDS_Iterator wire(face, /*cumOri=*/false, /*cumLoc=*/false); wire.More(); wire.Next()) {
      if (wire.Value().ShapeType() != TopAbs_WIRE) return std::nullopt;
      for (TopoDS_Iterator edge(wire.Value(), false, false); edge.More(); edge.Next()) {
        if (edge.Value().ShapeType() != TopAbs_EDGE || !bounds.Add(wire.Value(), edge.Value()))
          return std::nullopt;
        any = true;
      }
    }
    if (!any || bounds.box_.IsVoid()) return std::nullopt;
    ParamBox limits;
    bounds.box_.Get(limits.low[0], limits.low[1], limits.high[0], limits.high[1]);
    return limits;
  }

 private:
  explicit FaceBounds(const BRep_TFace& face) : surface_(face.Surface()), place_(face.Location()) {
    if (surface_.IsNull()) return;
    surface_->Bounds(natural_.low[0], natural_.high[0], natural_.low[1], natural_.high[1]);
    plane_ = Handle(Geom_Plane)::DownCast(surface_);
    periodic_ = {surface_->IsUPeriodic(), surface_->IsVPeriodic()};
  }

  // The place of the surface as seen from a part of the face at `inner` within it, and the other
  // way, as the kernel works them out once the face's own place cancels: the same chains, without
  // the chain of the face. A chain divided by itself cancels to nothing, as the kernel's division
  // finds at length.
  TopLoc_Location SurfaceFrom(const TopLoc_Location& inner) const {
    if (inner.IsEqual(place_)) return {};
    return place_.Predivided(inner);
  }
  TopLoc_Location FromSurface(const TopLoc_Location& inner) const {
    if (inner.IsEqual(place_)) return {};
    return inner.Predivided(place_);
  }

  bool Add(const TopoDS_Shape& wire, const TopoDS_Shape& edge) {
    const TopLoc_Location inner = wire.Location() * edge.Location();
    const bool reversed =
        TopAbs::Compose(wire.Orientation(), edge.Orientation()) == TopAbs_REVERSED;
    const auto* tedge = dynamic_cast<const BRep_TEdge*>(edge.TShape().get());
    if (!tedge) return false;
    const TopLoc_Location onSurface = SurfaceFrom(inner);
    for (BRep_ListIteratorOfListOfCurveRepresentation each(tedge->Curves()); each.More();
         each.Next()) {
      if (!each.Value()->IsCurveOnSurface(surface_, onSurface)) continue;
      const auto& stored = static_cast<const BRep_GCurve&>(*each.Value());
      double first = 0.0;
      double last = 0.0;
      stored.Range(first, last);
      const Handle(Geom2d_Curve)& curve =
          stored.IsCurveOnClosedSurface() && reversed ? stored.PCurve2() : stored.PCurve();
      return !curve.IsNull() && AddCurve(curve, first, last);
    }
    return plane_ && AddShadow(*tedge, inner);
  }

  // The curve of parameters that the kernel makes for a line, a circle or a spline of an edge on a
  // plane: its projection along the plane's normal, then into the plane's frame.
  bool AddShadow(const BRep_TEdge& edge, const TopLoc_Location& inner) {
    for (BRep_ListIteratorOfListOfCurveRepresentation each(edge.Curves()); each.More();
         each.Next()) {
      if (!each.Value()->IsCurve3D()) continue;
      const auto& stored = static_cast<const BRep_GCurve&>(*each.Value());
      // The kernel takes the first curve in space, even one that is missing.
      const Handle(Geom_Curve)& curve = each.Value()->Curve3D();
      if (curve.IsNull()) return false;
      // Where the curve lies elsewhere than the plane, the kernel moves it over first. A move that
      // scales would move its parameters too.
      const TopLoc_Location relative = FromSurface(inner * stored.Location());
      const gp_Trsf& move = relative.Transformation();
      if (move.ScaleFactor() != 1.0) return false;
      double first = 0.0;
      double last = 0.0;
      stored.Range(first, last);
      const std::optional<Handle(Geom2d_Curve)> shadow =
          ShadowOf(curve, relative.IsIdentity() ? nullptr : &move);
      return shadow && AddCurve(*shadow, first, last);
    }
    return false;
  }

  std::optional<Handle(Geom2d_Curve)> ShadowOf(const Handle(Geom_Curve) & curve,
                                               const gp_Trsf* move) const {
    const gp_Ax3& frame = plane_->Position();
    const gp_Dir& normal = frame.Direction();
    if (const auto line = Handle(Geom_Line)::DownCast(curve)) {
      const gp_Lin along = move ? line->Lin().Transformed(*move) : line->Lin();
      if (std::abs(along.Direction().Dot(normal)) > kInPlane) return std::nullopt;
      const gp_Lin shadow(AlongNormal(frame, along.Location()),
                          gp_Dir(AlongNormal(frame, gp_Vec(along.Direction()))));
      return Handle(Geom2d_Curve)(new Geom2d_Line(InFrame(frame, shadow.Location()),
                                                  InFrame(frame, gp_Vec(shadow.Direction()))));
    }
    if (const auto circle = Handle(Geom_Circle)::DownCast(curve)) {
      const gp_Circ round = move ? circle->Circ().Transformed(*move) : circle->Circ();
      if (1.0 - std::abs(round.Axis().Direction().Dot(normal)) > kInPlane) return std::nullopt;
      const gp_Pnt centre = AlongNormal(frame, round.Location());
      const double radius = AlongNormal(frame, ElCLib::Value(0.0, round)).Distance(centre);
      const gp_Ax22d axes(InFrame(frame, centre),
                          InFrame(frame, AlongNormal(frame, gp_Vec(round.XAxis().Direction()))),
                          InFrame(frame, AlongNormal(frame, gp_Vec(round.YAxis().Direction()))));
      return Handle(Geom2d_Curve)(new Geom2d_Circle(axes, radius));
    }
    if (const auto spline = Handle(Geom_BSplineCurve)::DownCast(curve)) {
      // A spline's shadow is the spline through the shadows of its poles, found by the plane's
      // own parameters of a point.
      TColgp_Array1OfPnt2d poles(1, spline->NbPoles());
      for (int i = 1; i <= spline->NbPoles(); ++i) {
        const gp_Pnt pole = move ? spline->Pole(i).Transformed(*move) : spline->Pole(i);
        ElSLib::PlaneParameters(frame, AlongNormal(frame, pole),
                                poles(i).ChangeCoord().ChangeCoord(1),
                                poles(i).ChangeCoord().ChangeCoord(2));
      }
      const TColStd_Array1OfReal& knots = spline->Knots();
      const TColStd_Array1OfInteger& multiplicities = spline->Multiplicities();
      if (!spline->IsRational())
        return Handle(Geom2d_Curve)(new Geom2d_BSplineCurve(
            poles, knots, multiplicities, spline->Degree(), spline->IsPeriodic()));
      return Handle(Geom2d_Curve)(new Geom2d_BSplineCurve(poles, *spline->Weights(), knots,
                                                          multiplicities, spline->Degree(),
                                                          spline->IsPeriodic()));
    }
    return std::nullopt;
  }

  // The operations in the kernel's order, which rounding tells apart.
  static gp_Pnt AlongNormal(const gp_Ax3& frame, const gp_Pnt& point) {
    const gp_Dir& normal = frame.Direction();
    const gp_Vec toFrame(point, frame.Location());
    double along = toFrame * gp_Vec(frame.Direction());
    along /= normal * frame.Direction();
    gp_Pnt shadow;
    shadow.SetXYZ(point.XYZ() + along * normal.XYZ());
    return shadow;
  }
  static gp_Vec AlongNormal(const gp_Ax3& frame, const gp_Vec& vector) {
    const gp_Dir& normal = frame.Direction();
    gp_Vec shadow = vector;
    const gp_Vec axis = frame.Direction();
    shadow -= ((vector * axis) / (normal * axis)) * normal;
    return shadow;
  }
  static gp_Pnt2d InFrame(const gp_Ax3& frame, const gp_Pnt& point) {
    const gp_Vec offset(frame.Location(), point);
    return {offset.Dot(gp_Vec(frame.XDirection())), offset.Dot(gp_Vec(frame.YDirection()))};
  }
  static gp_Dir2d InFrame(const gp_Ax3& frame, const gp_Vec& vector) {
    return {vector.Dot(gp_Vec(frame.XDirection())), vector.Dot(gp_Vec(frame.YDirection()))};
  }

  // The box of one curve, which the kernel cuts back to the surface's range where that is not
  // periodic; such a curve is left to the kernel.
  bool AddCurve(const Handle(Geom2d_Curve) & curve, double first, double last) {
    Bnd_Box2d box;
    BndLib_Add2dCurve::Add(curve, first, last, 0.0, box);
    ParamBox range;
    if (!box.IsVoid()) box.Get(range.low[0], range.low[1], range.high[0], range.high[1]);
    for (int direction = 0; direction < 2; ++direction) {
      if (!periodic_[direction] && (range.low[direction] < natural_.low[direction] ||
                                    range.high[direction] > natural_.high[direction]))
        return false;
    }
    Bnd_Box2d cut;
    cut.Update(range.low[0], range.low[1], range.high[0], range.high[1]);
    box_.Add(cut);
    return true;
  }

  // How far a line may lean out of a plane, or a circle's axis off its normal, for its shadow to
  // be taken as the kernel takes it.
  static constexpr double kInPlane = 1e-12;

  const Handle(Geom_Surface) & surface_;
  const TopLoc_Location& place_;
  Handle(Geom_Plane) plane_;
  ParamBox natural_;
  std::array<bool, 2> periodic_{};
  Bnd_Box2d box_;
};

}  // namespace

// The kernel's adaptor of a spline surface keeps the polynomial of one span, the last it needed,
// and builds that of another span anew for each point that lies there: a descent or a facetting
// that goes back and forth between spans builds the same ones again and again. These are built
// once each. A span's polynomial is the same whichever of its points built it, so the points are
// those of the adaptor to the last bit; and as in the adaptor, the span last used serves every
// point for which it holds, which tells spans apart only a rounding short of a knot.
class Carrier::SurfaceSpans {
 public:
  explicit SurfaceSpans(const Handle(Geom_BSplineSurface) & spline)
      : spline_(spline),
        u_(spline->UDegree(), spline->IsUPeriodic(), spline->UKnotSequence()),
        v_(spline->VDegree(), spline->IsVPeriodic(), spline->VKnotSequence()) {}

  const void* Current() const { return current_; }

  // The span that the adaptor would evaluate (u, v) on.
  const BSplSLib_Cache& At(double u, double v) {
    if (current_ && current_->IsCacheValid(u, v)) return *current_;
    Handle(BSplSLib_Cache)& span = built_[SpanOf(u, v)];
    if (span.IsNull()) span = Build(u, v);
    current_ = span.get();
    return *current_;
  }

 private:
  // The spans' numbers in the spline's knots, found as the kernel finds the span to build.
  std::uint64_t SpanOf(double u, double v) {
    const auto locate = [](BSplCLib_CacheParams& params, const TColStd_Array1OfReal& knots,
                           double parameter) {
      parameter = params.PeriodicNormalization(parameter);
      params.LocateParameter(parameter, knots);
      return static_cast<std::uint32_t>(params.SpanIndex);
    };
    const std::uint64_t alongU = locate(u_, spline_->UKnotSequence(), u);
    return alongU << 32 | locate(v_, spline_->VKnotSequence(), v);
  }

  Handle(BSplSLib_Cache) Build(double u, double v) const {
    const int degreeU = spline_->UDegree();
    const int degreeV = spline_->VDegree();
    const bool periodicU = spline_->IsUPeriodic();
    const bool periodicV = spline_->IsVPeriodic();
    Handle(BSplSLib_Cache) span =
        new BSplSLib_Cache(degreeU, periodicU, spline_->UKnotSequence(), degreeV, periodicV,
                           spline_->VKnotSequence(), spline_->Weights());
    span->BuildCache(u, v, spline_->UKnotSequence(), spline_->VKnotSequence(), spline_->Poles(),
                     spline_->Weights());
    return span;
  }

  Handle(Geom_BSplineSurface) spline_;
  // Only to find spans by: their own span is the latest found.
  BSplCLib_CacheParams u_;
  BSplCLib_CacheParams v_;
  std::unordered_map<std::uint64_t, Handle(BSplSLib_Cache)> built_;
  const BSplSLib_Cache* current_ = nullptr;
};

// The same for a spline curve.
class Carrier::CurveSpans {
 public:
  explicit CurveSpans(const Handle(Geom_BSplineCurve) & spline)
      : spline_(spline), params_(spline->Degree(), spline->IsPeriodic(), spline->KnotSequence()) {}

  const void* Current() const { return current_; }

  const BSplCLib_Cache& At(double u) {
    if (current_ && current_->IsCacheValid(u)) return *current_;
    double normalised = params_.PeriodicNormalization(u);
    params_.LocateParameter(normalised, spline_->KnotSequence());
    Handle(BSplCLib_Cache)& span = built_[params_.SpanIndex];
    if (span.IsNull()) span = Build(u);
    current_ = span.get();
    return *current_;
  }

 private:
  Handle(BSplCLib_Cache) Build(double u) const {
    const int degree = spline_->Degree();
    const bool periodic = spline_->IsPeriodic();
    Handle(BSplCLib_Cache) span = new BSplCLib_Cache(degree, periodic, spline_->KnotSequence(),
                                                     spline_->Poles(), spline_->Weights());
    span->BuildCache(u, spline_->KnotSequence(), spline_->Poles(), spline_->Weights());
    return span;
  }

  Handle(Geom_BSplineCurve) spline_;
  BSplCLib_CacheParams params_;
  std::unordered_map<int, Handle(BSplCLib_Cache)> built_;
  const BSplCLib_Cache* current_ = nullptr;
};

Carrier::Carrier(const gp_XYZ& point) : dimension_(0), point_(point) {}

Carrier::Carrier(const Handle(Geom_Curve) & curve, double low, double high)
    : dimension_(1),
      limits_{{low, 0.0}, {high, 0.0}},
      curve_(curve, low, high),
      spline_(curve_.GetType() == GeomAbs_BSplineCurve),
      remembers_(IsWorthRemembering()) {}

Carrier::Carrier(const Handle(Geom_Surface) & surface, const ParamBox& limits)
    : dimension_(2),
      limits_(limits),
      surface_(surface, limits.low[0], limits.high[0], limits.low[1], limits.high[1]),
      spline_(surface_.GetType() == GeomAbs_BSplineSurface),
      remembers_(IsWorthRemembering()) {}

Carrier::SurfaceSpans& Carrier::SurfaceSpansOf() const {
  if (!surfaceSpans_) surfaceSpans_ = std::make_shared<SurfaceSpans>(surface_.BSpline());
  return *surfaceSpans_;
}

Carrier::CurveSpans& Carrier::CurveSpansOf() const {
  if (!curveSpans_) curveSpans_ = std::make_shared<CurveSpans>(curve_.BSpline());
  return *curveSpans_;
}

bool Carrier::EvaluatesAlikeAgain() const {
  // Offset, swept and other surfaces evaluate through curves of their own that keep their spans
  // out of sight.
  if (dimension_ == 1) return IsAnalytic() || spline_ || curve_.GetType() == GeomAbs_BezierCurve;
  return IsElementary(*this) || spline_ || surface_.GetType() == GeomAbs_BezierSurface;
}

bool Carrier::IsWorthRemembering() const {
  // A line or a plane is evaluated in less time than it takes to recall its points.
  return !IsLineOrPlane() && EvaluatesAlikeAgain();
}

const void* Carrier::SpanUsedLast() const {
  if (dimension_ == 1) return curveSpans_ ? curveSpans_->Current() : nullptr;
  return surfaceSpans_ ? surfaceSpans_->Current() : nullptr;
}

namespace {

std::array<std::uint64_t, 2> BitsOf(const Params& at) {
  return {std::bit_cast<std::uint64_t>(at[0]), std::bit_cast<std::uint64_t>(at[1])};
}

}  // namespace

// A spline's points come out the same again on the same span; on its borders it keeps none.
template <class Kept>
const Kept* Carrier::Recalled(const std::optional<Remembered<Kept>>& last, const Params& at) const {
  if (!last) return nullptr;
  const std::array<std::uint64_t, 2> bits = BitsOf(at);
  if (last->at[0] != bits[0] || last->at[1] != bits[1]) return nullptr;
  return !last->span || last->span == SpanUsedLast() ? &last->value : nullptr;
}

template <class Kept>
Kept Carrier::Remember(std::optional<Remembered<Kept>>& last, const Params& at, const void* span,
                       Kept value) const {
  if (remembers_) last = Remembered<Kept>{BitsOf(at), span, value};
  return value;
}

bool Carrier::OnBorder(const Params& at) const {
  if (dimension_ == 1) return at[0] == limits_.low[0] || at[0] == limits_.high[0];
  if (at[0] != limits_.low[0] && at[0] != limits_.high[0] && at[1] != limits_.low[1] &&
      at[1] != limits_.high[1])
    return false;
  // There the adaptor takes the local form where either parameter falls on a knot, as near as
  // it tells knots apart.
  const double kOnKnot = Precision::PConfusion() / 2;
  const Handle(Geom_BSplineSurface)& spline = surface_.BSpline();
  int before = 0;
  int after = 0;
  spline->LocateU(at[0], kOnKnot, before, after, /*WithKnotRepetition=*/false);
  if (before == after) return true;
  spline->LocateV(at[1], kOnKnot, before, after, false);
  return before == after;
}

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
  if (const std::optional<ParamBox> bounds = FaceBounds::Of(face)) return OfFace(face, *bounds);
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

bool Carrier::IsAnalytic() const {
  if (dimension_ == 1) {
    switch (curve_.GetType()) {
      case GeomAbs_Line:
      case GeomAbs_Circle:
      case GeomAbs_Ellipse:
      case GeomAbs_Hyperbola:
      case GeomAbs_Parabola:
        return true;
      default:
        return false;
    }
  }
  return IsElementary(*this);
}

bool Carrier::IsLineOrPlane() const {
  return (dimension_ == 1 && curve_.GetType() == GeomAbs_Line) ||
         (dimension_ == 2 && surface_.GetType() == GeomAbs_Plane);
}

gp_XYZ Carrier::Value(const Params& at) const {
  if (dimension_ == 0) return point_;
  if (const gp_XYZ* known = Recalled(lastPoint_, at)) return *known;
  gp_Pnt point;
  if (dimension_ == 1) {
    if (!spline_ || OnBorder(at))
      return Remember(lastPoint_, at, nullptr, curve_.Value(at[0]).XYZ());
    const BSplCLib_Cache& span = CurveSpansOf().At(at[0]);
    span.D0(at[0], point);
    return Remember(lastPoint_, at, &span, point.XYZ());
  }
  if (!spline_) return Remember(lastPoint_, at, nullptr, surface_.Value(at[0], at[1]).XYZ());
  // The adaptor evaluates a spline surface's points on its spans even on its borders.
  const BSplSLib_Cache& span = SurfaceSpansOf().At(at[0], at[1]);
  span.D0(at[0], at[1], point);
  return Remember(lastPoint_, at, &span, point.XYZ());
}

Jet Carrier::Derive(const Params& at) const {
  if (const Jet* known = Recalled(lastJet_, at)) return *known;
  gp_Pnt point(point_);
  gp_Vec du, dv, duu, dvv, duv;
  const void* span = nullptr;
  if (dimension_ == 1) {
    if (spline_ && !OnBorder(at)) {
      const BSplCLib_Cache& on = CurveSpansOf().At(at[0]);
      on.D2(at[0], point, du, duu);
      span = &on;
    } else {
      curve_.D2(at[0], point, du, duu);
    }
  }
  if (dimension_ == 2) {
    if (spline_ && !OnBorder(at)) {
      const BSplSLib_Cache& on = SurfaceSpansOf().At(at[0], at[1]);
      on.D2(at[0], at[1], point, du, dv, duu, dvv, duv);
      span = &on;
    } else {
      surface_.D2(at[0], at[1], point, du, dv, duu, dvv, duv);
    }
  }
  const Jet jet{
      point.XYZ(), {du.XYZ(), dv.XYZ()}, {{{duu.XYZ(), duv.XYZ()}, {duv.XYZ(), dvv.XYZ()}}}};
  if (remembers_) lastJet_ = Remembered<Jet>{BitsOf(at), span, jet};
  return jet;
}

std::pair<gp_XYZ, gp_XYZ> Carrier::ValueAndNormal(const Params& at) const {
  gp_Pnt point;
  gp_Vec du;
  gp_Vec dv;
  if (spline_ && !OnBorder(at)) {
    SurfaceSpansOf().At(at[0], at[1]).D1(at[0], at[1], point, du, dv);
  } else {
    surface_.D1(at[0], at[1], point, du, dv);
  }
  return {point.XYZ(), du.Crossed(dv).XYZ()};
}

std::vector<double> Carrier::Breaks(int direction, GeomAbs_Shape continuity) const {
  const double low = limits_.low[direction];
  const double high = limits_.high[direction];
  if (direction >= dimension_) return {low};
  // Lines, conics and the elementary surfaces are smooth throughout: the kernel's only intervals
  // run between the limits.
  if (IsAnalytic()) return {low, high};
  // Cutting and checking ask for a spline's knots again and again, and the kernel finds those of a
  // surface anew each time, on a curve across it that it makes for the purpose.
  std::optional<std::vector<double>>& known = knots_[direction];
  if (continuity == GeomAbs_CN && known) return *known;
  const TColStd_Array1OfReal candidates = dimension_ == 1
                                              ? KernelBreaks(curve_, continuity)
                                              : KernelBreaks(surface_, direction, continuity);
  std::vector<double> breaks{low};
  breaks.reserve(candidates.Length() + 2);
  for (const double candidate : candidates) {
    const double margin = Precision::PConfusion();
    if (candidate > breaks.back() + margin && candidate < high - margin)
      breaks.push_back(candidate);
  }
  breaks.push_back(high);
  if (continuity == GeomAbs_CN) known = breaks;
  return breaks;
}

// The sines and cosines of the latest angles, by their bits. One slot for each hash: an angle
// that takes the slot of another is worked out again, which only costs time.
struct Sampler::Remembered {
  std::uint64_t sampler = 0;  // The number of the sampler that filled it; none is 0.
  std::uint64_t bits = 0;
  SineCosine turn{};
};

namespace {

// Enough for the parameter lines and the middles of the facets of one carrier.
constexpr int kRememberedBits = 9;

// The slots are those of all samplers of a thread, each of which tells its own by its number: a
// sampler starts without clearing any, which would cost as much as a small carrier's facets.
std::uint64_t NextSamplerNumber() {
  thread_local std::uint64_t count = 0;
  return ++count;
}

template <class Axes>
std::array<gp_XYZ, 4> FrameOf(const Axes& axes) {
  return {axes.XDirection().XYZ(), axes.YDirection().XYZ(), axes.Direction().XYZ(),
          axes.Location().XYZ()};
}

}  // namespace

Sampler::Sampler(const Carrier& carrier) : carrier_(carrier) {
  std::array<gp_XYZ, 4> frame;
  if (carrier.Dimension() == 1 && carrier.Curve().GetType() == GeomAbs_Circle) {
    const gp_Circ circle = carrier.Curve().Circle();
    form_ = Form::Circle;
    frame = FrameOf(circle.Position());
    radius_ = circle.Radius();
  } else if (carrier.Dimension() == 2) {
    const GeomAdaptor_Surface& surface = carrier.Surface();
    switch (surface.GetType()) {
      case GeomAbs_Cylinder:
        form_ = Form::Cylinder;
        frame = FrameOf(surface.Cylinder().Position());
        radius_ = surface.Cylinder().Radius();
        break;
      case GeomAbs_Cone:
        form_ = Form::Cone;
        frame = FrameOf(surface.Cone().Position());
        radius_ = surface.Cone().RefRadius();
        halfAngle_ = Turn(surface.Cone().SemiAngle());
        break;
      case GeomAbs_Sphere:
        form_ = Form::Sphere;
        frame = FrameOf(surface.Sphere().Position());
        radius_ = surface.Sphere().Radius();
        break;
      case GeomAbs_Torus:
        form_ = Form::Torus;
        frame = FrameOf(surface.Torus().Position());
        radius_ = surface.Torus().MajorRadius();
        minorRadius_ = surface.Torus().MinorRadius();
        break;
      default:
        break;
    }
  }
  if (form_ == Form::Other) return;
  x_ = frame[0];
  y_ = frame[1];
  z_ = frame[2];
  origin_ = frame[3];
  thread_local std::array<Remembered, std::size_t{1} << kRememberedBits> slots;
  remembered_ = slots.data();
  number_ = NextSamplerNumber();
}

inline Sampler::SineCosine Sampler::Turn(double angle) const {
  SineCosine turn;
  if (!remembered_) {
    ::sincos(angle, &turn.sine, &turn.cosine);
    return turn;
  }
  const auto bits = std::bit_cast<std::uint64_t>(angle);
  Remembered& slot = remembered_[(bits * 0x9E3779B97F4A7C15ULL) >> (64 - kRememberedBits)];
  if (slot.sampler != number_ || slot.bits != bits) {
    ::sincos(angle, &slot.turn.sine, &slot.turn.cosine);
    slot.bits = bits;
    slot.sampler = number_;
  }
  return slot.turn;
}

// The sums in the order of the kernel's own evaluators, which rounding tells apart.
inline gp_XYZ Sampler::InFrame(double x, double y, double z) const {
  return {x * x_.X() + y * y_.X() + z * z_.X() + origin_.X(),
          x * x_.Y() + y * y_.Y() + z * z_.Y() + origin_.Y(),
          x * x_.Z() + y * y_.Z() + z * z_.Z() + origin_.Z()};
}

gp_XYZ Sampler::OnTorus(const SineCosine& u, const SineCosine& v) const {
  // Like the kernel, it takes what rounding leaves of a zero for a zero.
  constexpr double kRoundingsOfZero = 10;
  const double zero =
      (minorRadius_ + radius_) * kRoundingsOfZero * std::numeric_limits<double>::epsilon();
  const auto cleaned = [&](double value) { return std::abs(value) <= zero ? 0.0 : value; };
  const double fromAxis = v.cosine * minorRadius_ + radius_;
  return InFrame(cleaned(u.cosine * fromAxis), cleaned(fromAxis * u.sine),
                 cleaned(v.sine * minorRadius_));
}

gp_XYZ Sampler::Value(const Params& at) const {
  switch (form_) {
    case Form::Circle: {
      const SineCosine u = Turn(at[0]);
      // The plane of a circle takes no share of its axis, not even a zero.
      const double x = u.cosine * radius_;
      const double y = radius_ * u.sine;
      return {x * x_.X() + y * y_.X() + origin_.X(), x * x_.Y() + y * y_.Y() + origin_.Y(),
              x * x_.Z() + y * y_.Z() + origin_.Z()};
    }
    case Form::Cylinder: {
      const SineCosine u = Turn(at[0]);
      return InFrame(radius_ * u.cosine, radius_ * u.sine, at[1]);
    }
    case Form::Cone: {
      const SineCosine u = Turn(at[0]);
      const double fromAxis = halfAngle_.sine * at[1] + radius_;
      return InFrame(u.cosine * fromAxis, fromAxis * u.sine, at[1] * halfAngle_.cosine);
    }
    case Form::Sphere: {
      const SineCosine u = Turn(at[0]);
      const SineCosine v = Turn(at[1]);
      const double fromAxis = radius_ * v.cosine;
      return InFrame(u.cosine * fromAxis, u.sine * fromAxis, radius_ * v.sine);
    }
    case Form::Torus:
      return OnTorus(Turn(at[0]), Turn(at[1]));
    case Form::Other:
      break;
  }
  return carrier_.Value(at);
}

std::optional<double> Sampler::LineSize(int direction, double across) const {
  if (carrier_.Dimension() != 2) return std::nullopt;
  if (direction == 1 || form_ == Form::Cylinder) {
    if (form_ == Form::Other) return std::nullopt;
    return 1.0;
  }
  switch (form_) {
    case Form::Cone:
      return std::abs(halfAngle_.sine * across + radius_);
    case Form::Sphere:
      return std::abs(radius_ * std::cos(across));
    case Form::Torus:
      return std::abs(std::cos(across) * minorRadius_ + radius_);
    default:
      return std::nullopt;
  }
}

double Sampler::LargestLineSize(int direction) const {
  if (direction == 1 || form_ == Form::Cylinder) return 1.0;
  const ParamBox& limits = carrier_.Limits();
  switch (form_) {
    case Form::Cone:
      return std::max(std::abs(halfAngle_.sine * limits.low[1] + radius_),
                      std::abs(halfAngle_.sine * limits.high[1] + radius_));
    case Form::Sphere:
      return std::abs(radius_);
    case Form::Torus:
      return std::abs(radius_) + std::abs(minorRadius_);
    default:
      return std::numeric_limits<double>::infinity();
  }
}

std::optional<double> Sampler::LineRadius(int direction, double across) const {
  constexpr double kStraight = std::numeric_limits<double>::infinity();
  const bool alongParallel = direction == 0;
  switch (form_) {
    case Form::Circle:
      return alongParallel ? std::optional(std::abs(radius_)) : std::nullopt;
    case Form::Cylinder:
      return alongParallel ? std::abs(radius_) : kStraight;
    case Form::Cone:
      return alongParallel ? std::abs(halfAngle_.sine * across + radius_) : kStraight;
    case Form::Sphere:
      return std::abs(alongParallel ? radius_ * std::cos(across) : radius_);
    case Form::Torus:
      return std::abs(alongParallel ? std::cos(across) * minorRadius_ + radius_ : minorRadius_);
    case Form::Other:
      break;
  }
  return std::nullopt;
}

double Sampler::Reach() const {
  const ParamBox& limits = carrier_.Limits();
  const double height = std::max(std::abs(limits.low[1]), std::abs(limits.high[1]));
  const double centre = origin_.Modulus();
  switch (form_) {
    case Form::Circle:
      return centre + radius_;
    case Form::Cylinder:
      return centre + radius_ + height;
    case Form::Cone:
      return centre + std::abs(radius_) + 2 * height;
    case Form::Sphere:
      return centre + radius_;
    case Form::Torus:
      return centre + radius_ + minorRadius_;
    default:
      return std::numeric_limits<double>::infinity();
  }
}

bool IsElementary(const Carrier& surface) {
  switch (surface.Surface().GetType()) {
    case GeomAbs_Plane:
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
    case GeomAbs_Sphere:
    case GeomAbs_Torus:
      return true;
    default:
      return false;
  }
}

}  // namespace search
