/*
 * Turns the results of a measure into points and lines in a geometrical set of a part, as side
 * work on the part's document. The creating methods share one set, which is made when the first of
 * them needs it, so callers need not ask for it beforehand. An associative feature also refers to
 * its measure, which GetSourceMeasure reads back. DeleteAllCreatedFeature deletes the set, after
 * which creation starts again with a new one.
 */
#include "ZORKelMeasureGeomCreation.h"

#include <string>
#include <utility>

#include "ZORBodyFeature.h"
#include "ZORDocument.h"
#include "ZORGeometry.h"
#include "ZORModelPart.h"
#include "ZORMsgCatalog.h"
#include "ZORShapeMakers.h"
#include "ZORUndoHistory.h"

namespace {

// Create writes under this name and GetSourceMeasure reads under it, so a feature made under
// another name would no longer lead to its measure.
constexpr std::string_view kSourceAttribute = "SourceMeasure";

std::string Text(std::string_view key) {
  return ZORMsgCatalog::BuildMessage("ZORKelMeasureGeomCreation", key);
}

// Maximum turns "Point1" into "MaximumPoint1"; any other type leaves "Point1" as it is.
std::string NameKey(ZORMeasDistType type, const char* piece) {
  return std::string(type == ZORMeasDistType::Maximum ? "Maximum" : "") + piece;
}

}  // namespace

ZORKelMeasureGeomCreation::ZORKelMeasureGeomCreation(ZORISpecObject_var measure,
                                                     const ZORIPrtPart_var& part)
    : measure_(std::move(measure)), part_(part) {
  // Without a document work_ stays null, and then CreateGeometricalSet and every creation that
  // relies on it fail.
  if (ZORDocument* document = GetDocumentOf(part_)) {
    work_ = std::make_unique<ZORSideWork>(*document, Text("UndoTitle"));
  }
}

ZORKelMeasureGeomCreation::~ZORKelMeasureGeomCreation() = default;

HRESULT ZORKelMeasureGeomCreation::StoreTransformation(
    const ZORMathTransformation& transformation) {
  transformation_ = transformation;
  return S_OK;
}

HRESULT ZORKelMeasureGeomCreation::CreateGeometricalSet() {
  // A set that has been removed in the meantime does not count, and a new one takes its place.
  if (set_ && !set_->IsRemoved()) return S_OK;
  return ResultOf(work_ && work_->Do([this] {
    set_ = &part_->AddGeometricalSet(part_->NextChildName(Text("GeometricalSet")));
  }));
}

HRESULT ZORKelMeasureGeomCreation::CreatePoint1(bool associative, const ZORMathPoint& point,
                                                ZORMeasDistType type) {
  return Create(associative, NameKey(type, "Point1"), [&] { return shapes::Point(point); });
}

HRESULT ZORKelMeasureGeomCreation::CreatePoint2(bool associative, const ZORMathPoint& point,
                                                ZORMeasDistType type) {
  return Create(associative, NameKey(type, "Point2"), [&] { return shapes::Point(point); });
}

HRESULT ZORKelMeasureGeomCreation::CreateLine(bool associative, const ZORMathPoint& start,
                                              const ZORMathPoint& end, ZORMeasDistType type) {
  // Ends closer than the model resolution give no line. The test comes before Create, so that a
  // refusal makes no empty set.
  if (start.DistanceTo(end) < kModelResolution) return E_FAIL;
  return Create(associative, NameKey(type, "Line"), [&] { return shapes::Segment(start, end); });
}

HRESULT ZORKelMeasureGeomCreation::CreateCOG(bool associative, const ZORMathPoint& point) {
  return Create(associative, "CentreOfGravity", [&] { return shapes::Point(point); });
}

HRESULT ZORKelMeasureGeomCreation::Create(bool associative, std::string_view nameKey,
                                          const std::function<ZORVar<ZORBody>()>& makeShape) {
  if (FAILED(CreateGeometricalSet())) return E_FAIL;
  // work_ needs no test here, because only work_ can have made the set.
  return ResultOf(work_->Do([&] {
    ZORGeometricFeature& feature = set_->AddFeature(makeShape(), Text(nameKey));
    if (associative) feature.SetSpecObject(kSourceAttribute, measure_);
  }));
}

void ZORKelMeasureGeomCreation::DeleteAllCreatedFeature() {
  // set_ is emptied first, so a second call does nothing. A set exists only if work_ does, and
  // Forget is called only once the deletion has succeeded.
  const ZORVar<ZORBodyFeature> set = std::exchange(set_, nullptr);
  if (!set || set->IsRemoved()) return;
  if (work_->Do([&set] { set->Delete(); })) work_->Forget();
}

ZORISpecObject_var ZORKelMeasureGeomCreation::GetSourceMeasure(const ZORBaseUnknown_var& geometry) {
  const ZORISpecAttrAccess_var attributes = geometry;
  return attributes ? attributes->GetSpecObject(kSourceAttribute) : nullptr;
}
