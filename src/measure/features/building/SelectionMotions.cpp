/*
 * Works out how far each selected element has moved since the last build, by comparing its present
 * placement with the one recorded on the measure. The constructor reads that record and
 * RecordPositions replaces it, so the motions have to be built first. Carry and Turn then bring
 * stored points and directions up to date.
 */
#include "SelectionMotions.h"

#include <algorithm>
#include <optional>

#include "MeasureAttributes.h"
#include "ZORIProduct.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMeasurePathUtils.h"

using measure_attribute::kSelectionInstances;
using measure_attribute::kSelectionPositions;

namespace {

// The three columns of the matrix, then the translation.
constexpr int kTriplesPerPosition = 4;
constexpr int kRealsPerPosition = 3 * kTriplesPerPosition;

// The index counts from 0 and triples from 1: index 1 reads triples 5 to 8. The dereference relies
// on the caller to keep the index within complete records.
ZORMathTransformation RecordedPosition(const Attributes& attributes, int index) {
  const auto triple = [&](int number) {
    return *attributes.Triple(kSelectionPositions, index * kTriplesPerPosition + number);
  };
  return {ZORMath3x3Matrix::FromColumns(triple(1), triple(2), triple(3)), triple(4)};
}

// Where the path's instance stood at the last build; none when that build did not use it.
std::optional<ZORMathTransformation> EarlierPosition(const Attributes& attributes,
                                                     const ZORPathElement& path) {
  const ZORIProduct_var instance = path.Search<ZORIProduct>();
  // Only instances with a complete position count: 2 instances with 23 reals give 1.
  const int count = std::min(attributes.Size(kSelectionInstances),
                             attributes.Size(kSelectionPositions) / kRealsPerPosition);
  for (int index = 0; instance && index < count; ++index) {
    if (IsSameObject(attributes->GetExternalObject(kSelectionInstances, index + 1), instance)) {
      return RecordedPosition(attributes, index);
    }
  }
  return std::nullopt;
}

}  // namespace

SelectionMotions::SelectionMotions(ZORBaseUnknown* measure,
                                   const std::vector<ZORPathElement_var>& selections) {
  const Attributes attributes(measure);
  for (const ZORPathElement_var& path : selections) {
    const ZORMathTransformation now = GetPathPosition(path);
    const ZORMathTransformation then = EarlierPosition(attributes, *path).value_or(now);
    // Goes back to the instance's own coordinates, then out to its present place: moved from x =
    // 10 to x = 25, a point at 12 passes through 2 and lands at 27. Equal placements skip the
    // product and its rounding.
    motions_.push_back(now == then ? ZORMathTransformation() : now * then.Inverse());
  }
}

void SelectionMotions::RecordPositions(ZORBaseUnknown* measure) {
  const Attributes attributes(measure);
  if (!attributes) return;
  std::vector<ZORLink> instances;
  std::vector<ZORMathVector> triples;
  for (const ZORPathElement_var& path : ZORKelMeasFeatServices::GetSelections(measure)) {
    const ZORILinkableObject_var instance = path->Search<ZORIProduct>();
    // Skipped in both lists, which must stay aligned index by index.
    if (!instance) continue;
    instances.push_back(instance->GetLink());
    const ZORMathTransformation position = GetPathPosition(path);
    const ZORMath3x3Matrix& matrix = position.GetMatrix();
    // RecordedPosition reads the triples back in this order.
    triples.insert(triples.end(),
                   {matrix.Column(0), matrix.Column(1), matrix.Column(2), position.GetVector()});
  }
  attributes->SetLinks(kSelectionInstances, instances);
  attributes.WriteTriples(kSelectionPositions, triples);
}

ZORMathPoint SelectionMotions::Carry(std::size_t index, const ZORMathPoint& point) const {
  return index < motions_.size() ? motions_[index] * point : point;
}

ZORMathVector SelectionMotions::Turn(const ZORMathVector& direction) const {
  if (motions_.empty()) return direction;
  ZORMathVector sum;
  for (const ZORMathTransformation& motion : motions_) sum += motion * direction;
  // The mean is not normalised: (1,0,0) and (0,1,0) give (0.5,0.5,0), and opposite directions
  // cancel to zero.
  return sum / static_cast<double>(motions_.size());
}
