/*
 * Lets code that needs the same cells at the same position more than once reuse the body made the
 * first time. Scopes nest per thread through `outer_`, and `Of` searches the innermost one only,
 * so a copy kept by an outer scope is made again.
 */
#include "KeptCopies.h"

#include <algorithm>
#include <bit>

namespace {

thread_local KeptCopies* innermost = nullptr;

// A sign of zero or a last digit places a copy elsewhere.
std::array<std::uint64_t, 12> BitsOf(const ZORMathTransformation& position) {
  // Entries 0 to 8 hold the matrix row by row, 9 to 11 the shift; row 1, column 2 lands at 5.
  std::array<std::uint64_t, 12> bits{};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column)
      bits[3 * row + column] = std::bit_cast<std::uint64_t>(position.GetMatrix()(row, column));
  }
  const ZORMathVector& shift = position.GetVector();
  bits[9] = std::bit_cast<std::uint64_t>(shift.x);
  bits[10] = std::bit_cast<std::uint64_t>(shift.y);
  bits[11] = std::bit_cast<std::uint64_t>(shift.z);
  return bits;
}

// Compares by identity and in order: the same cells listed in another order do not match.
bool AreSameCells(const ZORListPtrZORCell& one, const ZORListPtrZORCell& other) {
  return std::ranges::equal(
      one, other, [](const ZORCell_var& a, const ZORCell_var& b) { return a.Get() == b.Get(); });
}

}  // namespace

KeptCopies::KeptCopies() : outer_(innermost) { innermost = this; }

KeptCopies::~KeptCopies() { innermost = outer_; }

ZORBody_var KeptCopies::Of(const ZORListPtrZORCell& cells, const ZORMathTransformation& position,
                           std::uint64_t variant, const std::function<ZORBody_var()>& make) {
  if (innermost == nullptr) return make();
  const std::array<std::uint64_t, 12> place = BitsOf(position);
  std::vector<Copy>& copies = innermost->copies_;
  const auto known = std::ranges::find_if(copies, [&](const Copy& copy) {
    return copy.variant == variant && copy.place == place && AreSameCells(copy.cells, cells);
  });
  if (known != copies.end()) return known->body;
  ZORBody_var body = make();
  // A null body is not kept, so the next call tries again.
  if (body) copies.push_back({cells, place, variant, body});
  return body;
}
