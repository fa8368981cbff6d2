#pragma once

#include <BRepClass_FaceExplorer.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <functional>
#include <memory>
#include <optional>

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

// The facetting of `cell` where one is kept; null else, and none is made.
std::shared_ptr<Facetting> KnownFacetting(const TopoDS_Shape& cell);

// The geometry of `cell`, made once, for what needs no facets.
std::shared_ptr<const Carrier> RememberedCarrier(const TopoDS_Shape& cell);

// Tells where a point of a face's parameters lies. The kernel finds the bounds of a face's
// parameters, and the curves of parameters of a plane's edges, anew for each point; here they are
// found once.
class FaceClassifier {
 public:
  explicit FaceClassifier(const TopoDS_Face& face);
  ~FaceClassifier();

  TopAbs_State Classify(const Params& at, double tolerance);

  // How far a point of the parameters lies from the curves of parameters of the face's edges,
  // where they are all segments and arcs; none else.
  std::optional<double> DistanceToBorder(const Params& at) const;
  // How far from a point of the parameters the farthest point of those curves lies, in the same
  // way.
  std::optional<double> FarthestOnBorder(const Params& at) const;

 private:
  class Borders;
  struct Explorer;

  // Made for the first point that the borders cannot tell: it copies the face.
  Explorer& KernelExplorer();

  TopoDS_Face face_;
  std::unique_ptr<Explorer> explorer_;
  // Where the curves of parameters of the face's edges are all segments and arcs: they tell
  // most points in a few operations, where the kernel intersects each curve with a ray.
  std::unique_ptr<const Borders> borders_;
};

std::shared_ptr<FaceClassifier> RememberedClassifier(const TopoDS_Face& face);

}  // namespace search
