/*
 * Holds the cells of a domain and, for a wire, finds points along its edges. The flags in
 * `backwards_` match the edges by index and let the ends and lengths follow the wire's direction.
 */
#include <algorithm>
#include <utility>

#include "ZORBody.h"
#include "ZORError.h"

ZORDomain::ZORDomain(int dimension, ZORListPtrZORCell cells)
    : dimension_(dimension), cells_(std::move(cells)) {}

ZORWire::ZORWire(ZORListPtrZORCell edges, std::vector<bool> backwards)
    : ZORDomain(ZORCell::kEdge, std::move(edges)), backwards_(std::move(backwards)) {
  if (GetCells().empty()) throw ZORError("a wire has no edge");
}

ZORMathPoint ZORWire::GetStartPoint() const {
  const ZOREdge_var edge = GetCells().front();
  return backwards_.front() ? edge->GetEndPoint() : edge->GetStartPoint();
}

ZORMathPoint ZORWire::GetEndPoint() const {
  const ZOREdge_var edge = GetCells().back();
  return backwards_.back() ? edge->GetStartPoint() : edge->GetEndPoint();
}

ZORMathPoint ZORWire::GetPointAtLength(double length) const {
  for (std::size_t i = 0; i < GetCells().size(); ++i) {
    const ZOREdgeCurve_var curve = ZOREdge_var(GetCells()[i])->GetCurve();
    if (!curve) continue;
    const double own = curve->GetLength();
    // With edges of length 3 and 5, a length of 4 leaves 1 for the second; if that one runs
    // backwards, the point lies at 5 - 1 = 4 on its curve.
    if (length <= own) return curve->GetPointAtLength(backwards_[i] ? own - length : length);
    length -= own;
  }
  if (length > kModelResolution) throw ZORError("the wire is shorter than the length asked for");
  return GetEndPoint();
}
