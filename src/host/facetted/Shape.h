#pragma once

#include <functional>
#include <vector>

#include "Simplex.h"
#include "ZORRepPath.h"
#include "ZORSiInMeasure.h"

namespace facetted {

Simplex ElementOf(const ZORMesh& mesh, std::size_t element, const ZORMathTransformation& toScene);

// The meshes of the leaves in one bag, or of one leaf: together they may enclose a volume.
struct MeshGroup {
  const ZORRep* holder = nullptr;
  std::vector<ZORMeshRef> meshes;
  ZORMathTransformation toScene;

  bool Holds(ZORMeshKind kind) const;
  // Whether it has triangles, and each of their sides is met by one that runs the other way.
  bool IsClosed() const;
  void ForEach(ZORMeshKind kind, const std::function<void(const Simplex&)>& visit) const;
};

// What a rep path shows.
class Shape {
 public:
  Shape(const ZORRepPath& path, bool includeHidden);
  // A mesh that belongs to no scene.
  Shape(const ZORMeshRef& mesh, const ZORMathTransformation& toScene);

  // Null when the path is empty or hidden.
  ZORRep* Top() const { return top_; }
  const ZORMathTransformation& ToScene() const { return toScene_; }
  ZORMathBox Box() const;
  // The bag that the top lies in; null when the path does not show one.
  const ZORRep* Holder() const { return holder_; }

  // Whether a rep below the top adds anything to measure.
  bool Counts(const ZORRep& rep) const;
  // The sub-elements of a leaf that are measured.
  std::vector<int> SubElementsOf(const ZORRep& leaf) const;

  void ForEachGroup(const std::function<void(const MeshGroup&)>& visit) const;
  // Every element of that kind, in the coordinates of the scene.
  std::vector<Simplex> Elements(ZORMeshKind kind) const;
  ZORMeasureCategory Category(int* pointCount = nullptr) const;

 private:
  void AddMeshes(const ZORRep& leaf, MeshGroup& group) const;
  void ForEachGroupAt(const ZORRep& rep, const ZORMathTransformation& toScene,
                      const std::function<void(const MeshGroup&)>& visit) const;

  ZORRep_var top_;
  ZORRep_var holder_;
  ZORMathTransformation toScene_;  // from the frame of the top's meshes or children
  std::vector<int> subElements_;
  bool includeHidden_ = true;
};

// `father` followed by the rep's own matrix.
ZORMathTransformation Below(const ZORMathTransformation& father, const ZORRep& rep);

}  // namespace facetted
