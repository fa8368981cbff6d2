/*
 * Projects points onto curves and surfaces and tells whether a surface parameter lies outside a
 * face. The two distance classes each build a search index once, in the constructor, and query it
 * again on each call, so many points against one geometry share that cost. Kernel work goes
 * through kernel::Call with a short name of the task.
 */
#include <BRepTopAdaptor_FClass2d.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>
#include <cmath>
#include <gp_Pnt2d.hxx>

#include "Carriers.h"
#include "ZORDistanceOperators.h"
#include "search/Descent.h"
#include "search/NearestGap.h"

namespace {

constexpr std::string_view kTask = "project a point";

template <class Geometry>
std::unique_ptr<search::ShapeIndex> IndexOf(const Geometry& geometry) {
  return kernel::Call(
      kTask, [&] { return std::make_unique<search::ShapeIndex>(kernel::CarrierOf(geometry)); });
}

const search::Carrier& CarrierIn(search::ShapeIndex& index) {
  return index.GetCell(0).GetFacetting().GetCarrier();
}

// Turns a search without result into an error, so the callers can use the foot unchecked. The
// first foot belongs to the indexed geometry.
search::Params NearestParams(search::ShapeIndex& index, const ZORMathPoint& point) {
  const std::optional<search::Gap> gap =
      kernel::Call(kTask, [&] { return search::NearestGap(index, kernel::ToKernel(point).XYZ()); });
  if (!gap) throw ZORError("cannot project a point that is not finite");
  return gap->feet[0].params;
}

}  // namespace

ZORDistanceMinPtCrv::ZORDistanceMinPtCrv(const ZORCurve& curve) : index_(IndexOf(curve)) {}

ZORDistanceMinPtCrv::~ZORDistanceMinPtCrv() = default;

double ZORDistanceMinPtCrv::Run(const ZORMathPoint& point) {
  return NearestParams(*index_, point)[0];
}

ZORDistanceMinPtSur::ZORDistanceMinPtSur(const ZORSurface& surface) : index_(IndexOf(surface)) {}

ZORDistanceMinPtSur::~ZORDistanceMinPtSur() = default;

ZORSurParam ZORDistanceMinPtSur::Nearest(const ZORMathPoint& point) {
  const search::Params foot = NearestParams(*index_, point);
  return {foot[0], foot[1]};
}

// Unlike Nearest, accepts the foot only where the gap stands square to both tangents. On a flat
// patch from 0 to 10 with unit tangents, the point (12, 5, 3) has its foot at (10, 5); the gap (2,
// 0, 3) has a dot product of 2 with the first tangent, so there is no result.
std::optional<ZORSurParam> ZORDistanceMinPtSur::Run(const ZORMathPoint& point) {
  const search::Params foot = NearestParams(*index_, point);
  const search::Jet jet = kernel::Call(kTask, [&] { return CarrierIn(*index_).Derive(foot); });
  const gp_XYZ gap = kernel::ToKernel(point).XYZ() - jet.point;
  for (const gp_XYZ& tangent : jet.first) {
    // The dot product grows with the tangent's length, so the allowance does too. The constant
    // part leaves room for rounding where a tangent vanishes.
    const double allowed = kModelResolution * tangent.Modulus() + Precision::Confusion();
    if (std::abs(gap.Dot(tangent)) > allowed) return std::nullopt;
  }
  return ZORSurParam{foot[0], foot[1]};
}

// Descends from `start` without asking the index, so the result depends on where it begins.
// Descend moves the sliders in place.
ZORSurParam ZORDistanceMinPtSur::RunFrom(const ZORMathPoint& point, const ZORSurParam& start) {
  const search::Carrier& surface = CarrierIn(*index_);
  const search::Carrier probe(kernel::ToKernel(point).XYZ());
  std::array sliders{search::Slider{&surface, surface.Limits(), {start.u, start.v}},
                     search::Slider{&probe, {}, {}}};
  kernel::Call(kTask, [&] { search::Descend(sliders); });
  return {sliders[0].at[0], sliders[0].at[1]};
}

struct ZORPositionPtFaceOperator::Classifier : BRepTopAdaptor_FClass2d {
  using BRepTopAdaptor_FClass2d::BRepTopAdaptor_FClass2d;
};

ZORPositionPtFaceOperator::ZORPositionPtFaceOperator(const ZORFace& face)
    : classifier_(kernel::Call("read the border of a face", [&] {
        return std::make_unique<Classifier>(TopoDS::Face(kernel::ShapeOf(face)),
                                            Precision::Confusion());
      })) {}

ZORPositionPtFaceOperator::~ZORPositionPtFaceOperator() = default;

// A point on the border counts as not outside, as only TopAbs_OUT does.
bool ZORPositionPtFaceOperator::IsOutside(const ZORSurParam& at) const {
  return kernel::Call("place a point in a face", [&] {
    return classifier_->Perform({at.u, at.v}) == TopAbs_OUT;
  });
}
