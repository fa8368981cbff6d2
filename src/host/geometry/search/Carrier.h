#pragma once

#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <array>
#include <cstdint>
#include <gp_XYZ.hxx>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace search {

// Parameters on a carrier. Those beyond its dimension are 0.
using Params = std::array<double, 2>;

struct ParamBox {
  Params low{};
  Params high{};
};

// A point of a carrier with its first and second derivatives.
struct Jet {
  gp_XYZ point;
  std::array<gp_XYZ, 2> first;
  std::array<std::array<gp_XYZ, 2>, 2> second;
};

// A point, a bounded curve or a bounded surface, behind one evaluator.
class Carrier {
 public:
  explicit Carrier(const gp_XYZ& point);
  Carrier(const Handle(Geom_Curve) & curve, double low, double high);
  Carrier(const Handle(Geom_Surface) & surface, const ParamBox& limits);

  // The geometry of a vertex, an edge or a face. That of a face is not trimmed: it fills the
  // rectangle of parameters around the face.
  static Carrier Of(const TopoDS_Shape& cell);
  // The same, for a cell of the same geometry as that of `elsewhere` at another place. A face
  // keeps its parameters wherever it is placed, and finding their range is costly.
  static Carrier Of(const TopoDS_Shape& cell, const Carrier& elsewhere);

  int Dimension() const { return dimension_; }
  const ParamBox& Limits() const { return limits_; }
  bool IsLineOrPlane() const;
  // Of a point, a curve and a surface: the geometry as the kernel sees it.
  const gp_XYZ& Point() const { return point_; }
  const GeomAdaptor_Curve& Curve() const { return curve_; }
  const GeomAdaptor_Surface& Surface() const { return surface_; }

  gp_XYZ Value(const Params& at) const;
  Jet Derive(const Params& at) const;
  // For a surface: its point, and the cross product of its two first derivatives.
  std::pair<gp_XYZ, gp_XYZ> ValueAndNormal(const Params& at) const;

  // The parameters in `direction`, limits included, between which the carrier has `continuity`.
  std::vector<double> Breaks(int direction, GeomAbs_Shape continuity) const;

 private:
  // The latest point and derivatives, which a search often asks for again at the same parameters.
  template <class Kept>
  struct Remembered {
    std::array<std::uint64_t, 2> at{};  // Bit for bit.
    const void* span = nullptr;         // As `SpanUsedLast` gave it.
    Kept value;
  };

  static Carrier OfFace(const TopoDS_Face& face, const ParamBox& limits);
  // A line, a conic or an elementary surface.
  bool IsAnalytic() const;
  class SurfaceSpans;
  class CurveSpans;
  SurfaceSpans& SurfaceSpansOf() const;
  CurveSpans& CurveSpansOf() const;
  // Where the kernel's adaptor evaluates a spline by its own local form rather than by its span's
  // polynomial: the derivatives of a surface, and the points and derivatives of a curve.
  bool OnBorder(const Params& at) const;
  // The span of a spline that the adaptor would hold now, the one last evaluated on; none before
  // the first.
  const void* SpanUsedLast() const;
  // The latest value at `at`, where the kernel would come to the same again.
  template <class Kept>
  const Kept* Recalled(const std::optional<Remembered<Kept>>& last, const Params& at) const;
  template <class Kept>
  Kept Remember(std::optional<Remembered<Kept>>& last, const Params& at, const void* span,
                Kept value) const;
  // Whether the kernel evaluates the carrier the same at the same parameters whatever it evaluated
  // before, or but for the span that a spline keeps.
  bool EvaluatesAlikeAgain() const;
  bool IsWorthRemembering() const;

  int dimension_;
  ParamBox limits_;
  gp_XYZ point_;
  GeomAdaptor_Curve curve_;
  GeomAdaptor_Surface surface_;
  bool spline_ = false;  // A spline curve or surface, whose spans one of these keeps.
  // Made at the first point, and shared by the copies made after it, as the adaptor's own span is.
  mutable std::shared_ptr<SurfaceSpans> surfaceSpans_;
  mutable std::shared_ptr<CurveSpans> curveSpans_;
  bool remembers_ = false;
  mutable std::optional<Remembered<gp_XYZ>> lastPoint_;
  mutable std::optional<Remembered<Jet>> lastJet_;
  // Of a curve or surface that is not analytic: the parameters of each direction between which
  // it is smooth throughout, once asked for.
  mutable std::array<std::optional<std::vector<double>>, 2> knots_;
};

// Whether a surface is a plane, a cylinder, a cone, a sphere or a torus, for which closed forms
// exist.
bool IsElementary(const Carrier& surface);

// The points of a carrier at many parameters, the same to the last bit as `Carrier::Value` gives
// them. On circles, cylinders, cones, spheres and tori it works out the sine and cosine of each
// parameter once: cutting a carrier into facets reads the same parameter lines again and again,
// and the sines and cosines are most of the cost of a point. Keeps `carrier`, which must outlive
// it; used on the thread that made it.
class Sampler {
 public:
  explicit Sampler(const Carrier& carrier);
  ~Sampler() = default;

  const Carrier& GetCarrier() const { return carrier_; }
  gp_XYZ Value(const Params& at) const;

  // How large the parameter line along `direction` of a surface through `across` is, where the
  // lines are all alike but for their size: a motion that keeps lengths and a scaling take each
  // onto any other, so that what is measured along one, scaled, holds for all of them but for
  // rounding. The lines of a cylinder and the meridians of a cone, a sphere and a torus are all of
  // size 1; their parallels are as large as their radii. None for other lines.
  std::optional<double> LineSize(int direction, double across) const;
  // No line of `direction` within the limits is larger, where `LineSize` knows them.
  double LargestLineSize(int direction) const;
  // The radius of the parameter line along `direction` through `across`, where it is a circle
  // whose angle is that parameter: those of circles, the parallels of cylinders, cones, spheres
  // and tori, and the meridians of spheres and tori. Infinite where it is a straight line along
  // which the parameter measures length, as those of cylinders and cones. None for other lines.
  std::optional<double> LineRadius(int direction, double across) const;
  // No point of the carrier within its limits lies farther than this from the origin; infinite
  // where that is not known.
  double Reach() const;

 private:
  enum class Form { Other, Circle, Cylinder, Cone, Sphere, Torus };
  struct SineCosine {
    double sine;
    double cosine;
  };
  struct Remembered;

  SineCosine Turn(double angle) const;
  gp_XYZ InFrame(double x, double y, double z) const;
  gp_XYZ OnTorus(const SineCosine& u, const SineCosine& v) const;

  const Carrier& carrier_;
  Form form_ = Form::Other;
  // The frame of the elementary carrier: its x, y and z directions and its origin.
  gp_XYZ x_, y_, z_, origin_;
  double radius_ = 0.0;
  double minorRadius_ = 0.0;          // Of a torus.
  SineCosine halfAngle_{0, 1};        // Of a cone.
  Remembered* remembered_ = nullptr;  // Slots shared with the other samplers of the thread.
  std::uint64_t number_ = 0;
};

}  // namespace search
