#include "SelectionMotions.h"

#include "MeasureAttributes.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMeasurePathUtils.h"

using measure_attribute::kSelectionPositions;

namespace {

// The three columns of the matrix, then the translation.
constexpr int kTriplesPerPosition = 4;
constexpr int kRealsPerPosition = 3 * kTriplesPerPosition;

ZORMathTransformation RecordedPosition(const Attributes& attributes, int index) {
  const auto triple = [&](int number) {
    return *attributes.Triple(kSelectionPositions, index * kTriplesPerPosition + number);
  };
  return {ZORMath3x3Matrix::FromColumns(triple(1), triple(2), triple(3)), triple(4)};
}

}  // namespace

SelectionMotions::SelectionMotions(ZORBaseUnknown* measure,
                                   const std::vector<ZORPathElement_var>& selections) {
  const Attributes attributes(measure);
  const int count = static_cast<int>(selections.size());
  if (attributes.Size(kSelectionPositions) != count * kRealsPerPosition) return;
  for (int index = 0; index < count; ++index) {
    const ZORMathTransformation then = RecordedPosition(attributes, index);
    const ZORMathTransformation now = GetPathPosition(selections[index]);
    motions_.push_back(now == then ? ZORMathTransformation() : now * then.Inverse());
  }
}

void SelectionMotions::RecordPositions(ZORBaseUnknown* measure) {
  std::vector<ZORMathVector> triples;
  for (const ZORPathElement_var& path : ZORKelMeasFeatServices::GetSelections(measure)) {
    const ZORMathTransformation position = GetPathPosition(path);
    const ZORMath3x3Matrix& matrix = position.GetMatrix();
    triples.insert(triples.end(),
                   {matrix.Column(0), matrix.Column(1), matrix.Column(2), position.GetVector()});
  }
  Attributes(measure).WriteTriples(kSelectionPositions, triples);
}

ZORMathPoint SelectionMotions::Carry(std::size_t index, const ZORMathPoint& point) const {
  return index < motions_.size() ? motions_[index] * point : point;
}

ZORMathVector SelectionMotions::Turn(const ZORMathVector& direction) const {
  if (motions_.empty()) return direction;
  ZORMathVector sum;
  for (const ZORMathTransformation& motion : motions_) sum += motion * direction;
  return sum / static_cast<double>(motions_.size());
}
