#pragma once

#include <Bnd_Box.hxx>
#include <TopoDS_Shape.hxx>
#include <functional>
#include <memory>

#include "Facetting.h"

namespace search {

// What a search works out about a vertex, an edge or a face, kept for the searches that follow:
// one measure searches the same cells again for each pair of elements that might hold its answer.
// A cell counts as the same when it shares its geometry and its place. A copy of a shape moved
// elsewhere takes its facets from the original, moved along, where the move keeps lengths; the
// rest it works out afresh. The shapes of the host do not change once made. Each thread keeps its
// own, and a bounded number of the latest.

// The box that `make` gives for `cell`, made once.
Bnd_Box RememberedBox(const TopoDS_Shape& cell, const std::function<Bnd_Box()>& make);

std::shared_ptr<Facetting> RememberedFacetting(const TopoDS_Shape& cell);

}  // namespace search
