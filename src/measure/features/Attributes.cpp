/*
 * Moves lists, features and triples of reals between a feature's attributes and C++ values.
 * Triples lie end to end in one flat list of reals, so triple n fills positions 3n-2 to 3n.
 * Changing one triple means reading the whole list, editing it in memory and storing it again.
 */
#include "Attributes.h"

#include <algorithm>

namespace {
constexpr int kTripleSize = 3;
}

HRESULT Attributes::WriteReals(Name name, const std::vector<double>& values) const {
  if (access_ == nullptr) return E_FAIL;
  access_->SetDoubles(name, values);
  return S_OK;
}

HRESULT Attributes::WriteIntegers(Name name, const std::vector<int>& values) const {
  if (access_ == nullptr) return E_FAIL;
  access_->SetIntegers(name, values);
  return S_OK;
}

ZORISpecObject_var Attributes::Feature(Name name, int position) const {
  return access_ != nullptr ? access_->GetSpecObject(name, position) : nullptr;
}

HRESULT Attributes::WriteFeature(Name name, const ZORISpecObject_var& feature) const {
  if (access_ == nullptr) return E_FAIL;
  access_->SetSpecObject(name, feature);
  return S_OK;
}

std::optional<ZORMathVector> Attributes::Triple(Name name, int number) const {
  const int last = kTripleSize * number;
  // The size is 0 without attribute access, so this test also guards the reads below. Triple 2
  // needs six reals and reads positions 4, 5 and 6.
  if (number < 1 || Size(name) < last) return std::nullopt;
  return ZORMathVector(access_->GetDouble(name, last - 2), access_->GetDouble(name, last - 1),
                       access_->GetDouble(name, last));
}

HRESULT Attributes::WriteTriple(Name name, int number, const ZORMathVector& triple,
                                int count) const {
  if (access_ == nullptr) return E_FAIL;
  std::vector<double> values = access_->GetDoubles(name);
  const std::size_t needed = kTripleSize * std::max(number, count);
  // The list never shrinks. With 3 reals stored, number 2 and count 3, it grows to 9 and the last
  // three stay zero.
  values.resize(std::max(values.size(), needed));
  for (int axis = 0; axis < kTripleSize; ++axis) {
    values[kTripleSize * (number - 1) + axis] = triple[axis];
  }
  return WriteReals(name, values);
}

HRESULT Attributes::WriteTriples(Name name, const std::vector<ZORMathVector>& triples) const {
  std::vector<double> values;
  for (const ZORMathVector& triple : triples) {
    values.insert(values.end(), {triple.x, triple.y, triple.z});
  }
  return WriteReals(name, values);
}
