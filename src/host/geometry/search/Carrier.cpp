#include "Carrier.h"

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <Standard_NullObject.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopoDS.hxx>
#include <bit>
#include <cmath>
#include <limits>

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

// The sines and cosines of the latest angles, by their bits. One slot for each hash: an angle
// that takes the slot of another is worked out again, which only costs time.
struct Sampler::Remembered {
  std::uint64_t bits = 0;
  bool known = false;
  SineCosine turn{};
};

namespace {

// Enough for the parameter lines and the middles of the facets of one carrier.
constexpr int kRememberedBits = 9;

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
  remembered_ = std::make_unique<Remembered[]>(std::size_t{1} << kRememberedBits);
}

Sampler::~Sampler() = default;

inline Sampler::SineCosine Sampler::Turn(double angle) const {
  SineCosine turn;
  if (!remembered_) {
    ::sincos(angle, &turn.sine, &turn.cosine);
    return turn;
  }
  const auto bits = std::bit_cast<std::uint64_t>(angle);
  Remembered& slot = remembered_[(bits * 0x9E3779B97F4A7C15ULL) >> (64 - kRememberedBits)];
  if (!slot.known || slot.bits != bits) {
    ::sincos(angle, &slot.turn.sine, &slot.turn.cosine);
    slot.bits = bits;
    slot.known = true;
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
