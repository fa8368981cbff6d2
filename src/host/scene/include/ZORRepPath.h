#pragma once

#include <vector>

#include "ZORRep.h"

// A chain of reps from the top of a scene down to a leaf, which it holds, with a cursor that
// lies between two reps. The matrices along it place the leaf.
class ZORRepPath {
 public:
  ZORRepPath() = default;
  explicit ZORRepPath(const ZORRep_var& rep) { AddRep(rep); }

  // Appends; null is ignored.
  void AddRep(const ZORRep_var& rep);
  // Takes out the first occurrence.
  void RemoveRep(const ZORRep* rep);
  // Takes out all reps and the sub-element list.
  void Clear() { *this = ZORRepPath(); }

  int Size() const { return static_cast<int>(reps_.size()); }
  bool IsEmpty() const { return reps_.empty(); }
  const std::vector<ZORRep_var>& GetReps() const { return reps_; }
  // Null for an empty path.
  ZORRep* GetLeaf() const { return reps_.empty() ? nullptr : reps_.back().Get(); }

  // The cursor goes before the top rep.
  void InitToTopRep() { cursor_ = 0; }
  // The cursor goes before the leaf, which the next `NextChildRep` gives.
  void InitToLeafRep() { cursor_ = reps_.empty() ? 0 : reps_.size() - 1; }
  // Steps over the next rep and gives it; null at the end.
  ZORRep* NextChildRep() { return cursor_ < reps_.size() ? reps_[cursor_++].Get() : nullptr; }

  // The sub-elements of the leaf that the path stands for; all of them when the list is empty.
  const std::vector<int>& GetSubElementList() const { return subElements_; }
  void SetSubElementList(std::vector<int> subElements) { subElements_ = std::move(subElements); }

  // The product of all matrices, the leaf's included: from the frame of the leaf's meshes or
  // children to that of the scene.
  ZORMathTransformation GetMatrix() const;
  // The same without the leaf's own matrix: from the frame of the leaf's box.
  ZORMathTransformation GetMatrixAboveLeaf() const;
  // True when any rep of the path is hidden.
  bool IsHidden() const;

 private:
  std::vector<ZORRep_var> reps_;
  std::vector<int> subElements_;
  std::size_t cursor_ = 0;
};

// What a pick met, and where, in the coordinates of the scene.
class ZORPickPath : public ZORRepPath {
 public:
  ZORPickPath() = default;
  ZORPickPath(ZORRepPath path, const ZORMathPoint& point, const ZORMathVector& normal)
      : ZORRepPath(std::move(path)), point_(point), normal_(normal) {}

  const ZORMathPoint& GetGlobalIntersection() const { return point_; }
  // The unit normal that points out of a face's material; towards the eye for anything else.
  const ZORMathVector& GetGlobalNormal() const { return normal_; }

 private:
  ZORMathPoint point_;
  ZORMathVector normal_;
};
