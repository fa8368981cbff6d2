#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "ZORBody.h"
#include "ZORMathTransformation.h"

// While one lives, the copies that measures on its thread make of the same cells at the same
// place are one body: a measure of whole parts copies each face again for each rival pair that
// holds it, and a body that is kept keeps what the searches worked out about its cells. The copies
// live as long as the scope. They nest; the innermost keeps.
class KeptCopies {
 public:
  KeptCopies();
  ~KeptCopies();
  KeptCopies(const KeptCopies&) = delete;
  KeptCopies& operator=(const KeptCopies&) = delete;

  // The body that `make` gives for `cells` placed by `position`, made once while a scope lives and
  // each time where none does; `variant` tells apart copies of other kinds. Nothing is kept of a
  // null body.
  static ZORBody_var Of(const ZORListPtrZORCell& cells, const ZORMathTransformation& position,
                        std::uint64_t variant, const std::function<ZORBody_var()>& make);

 private:
  struct Copy {
    ZORListPtrZORCell cells;  // Keeps them, so that no other cell takes their addresses.
    std::array<std::uint64_t, 12> place{};  // The bits of the matrix and the vector.
    std::uint64_t variant = 0;
    ZORBody_var body;
  };

  KeptCopies* outer_;
  std::vector<Copy> copies_;
};
