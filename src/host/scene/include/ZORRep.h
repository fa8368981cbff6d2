#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORGraphicAttributeSet.h"
#include "ZORI3DGeoVisu.h"
#include "ZORMathBox.h"
#include "ZORMathTransformation.h"
#include "ZORMesh.h"
#include "ZORScreenExtent.h"

class ZORRender;
class ZORRep;
class ZORRepPath;
using ZORRep_var = ZORVar<ZORRep>;

// Which attributes of a bag override those of the reps below it.
enum class ZORInheritanceMode { None = 0, Color = 0x1004 };

// A node of the scene: a bag of children under a matrix, or a leaf with geometry. A rep may lie
// in any number of bags, and lives as long as a bag, a path or a handle holds it.
//
// A rep can stand in a path element, where it is its own visualisation.
class ZORRep : public ZORI3DGeoVisu {
  ZOR_CLASS(ZORRep, ZORBaseUnknown)

  ~ZORRep() override;

  ZORRep* GiveRep() override { return this; }
  ZORRep* GetRep() override { return this; }

  // Empty for a leaf. The order is that in which they were added. A rep whose children are made on
  // first need makes them here, which changes its box.
  const std::vector<ZORRep_var>& GetChildren() const {
    MakeChildren();
    return children_;
  }
  // Whether its children are still to be made. Until then it has a box that holds theirs.
  virtual bool IsDeferred() const { return false; }
  // Whether it, or any rep below it, is deferred.
  bool HasDeferredBelow() const;
  virtual bool IsBag() const { return false; }
  // From the children's frame to that of the bags holding this rep; null for the identity.
  const ZORMathTransformation* GetMatrix() const { return matrix_.get(); }

  // The pieces of a leaf's geometry; a bag has none.
  virtual int GetSubElementCount() const { return 0; }
  // Null for a piece whose shape depends on the view, such as an arrow or a text.
  virtual ZORMeshRef GetMesh(int /*subElement*/) const { return nullptr; }

  // The box of all meshes at and below this rep, hidden ones included, after its own matrix.
  const ZORMathBox& GetBox() const;
  // The tree over the children's boxes, before this rep's matrix; item i is child i. Built on
  // first use and kept until something below changes.
  const ZORBoxTree& GetChildTree() const;
  // The same two for what is sized on the screen, and so lies in no box.
  const ZORScreenExtent& GetScreenExtent() const;
  const ZORBoxTree& GetChildAnchorTree() const;

  // A detail, such as a part's axis system, is neither drawn nor picked while the meshes of the bag
  // that holds it span less than this on the screen, in millimetres.
  static constexpr double kSmallestDetailedSize = 20;
  bool IsDetail() const { return detail_; }
  void SetDetail(bool detail);
  // The size that decides for this bag's details; infinite when it has no meshes.
  double GetDetailedSize() const;
  // The greatest such size that decides for anything screen-sized at or below this rep; infinite
  // when some of it is no detail.
  double GetLargestDetailedSize() const;

  const ZORGraphicAttributeSet& GetGraphicAttributeSet() const { return attributes_; }
  ZORGraphicAttributeSet& GetGraphicAttributeSet() { return attributes_; }
  void SetGraphicAttributeSet(const ZORGraphicAttributeSet& set) { attributes_ = set; }
  void SetColor(ZORColorIndex color) { attributes_.SetColor(color); }
  bool IsHidden() const { return attributes_.IsHidden(); }
  void SetHidden(bool hidden) { attributes_.SetHidden(hidden); }
  ZORInheritanceMode GetInheritanceMode() const { return inheritance_; }
  void SetInheritanceMode(ZORInheritanceMode mode) { inheritance_ = mode; }

  // True for an edge or a vertex that only bounds a face or an edge of its body.
  bool IsBoundary() const { return boundary_; }
  void SetBoundary(bool boundary) { boundary_ = boundary; }

  // The object that this rep shows, while it lives. A pick puts it into the path.
  ZORBaseUnknown_var GetModel() const;
  void SetModel(ZORBaseUnknown* model);

  // Puts `replacement` at this rep's place in every bag that holds it; null takes it out.
  void ReplaceInBags(const ZORRep_var& replacement);
  bool IsChildOf(const ZORRep& bag) const;

  // Draws this rep and what lies below it, unless it is hidden.
  virtual void DrawShading(ZORRender& render);
  // Draws this rep as part of a highlighted path.
  virtual void DrawPath(ZORRender& render) { DrawShading(render); }

 protected:
  ZORRep();

  // Null is ignored.
  void AddChild(const ZORRep_var& child);
  // A rep that is no child is ignored.
  void RemoveChild(const ZORRep* child);
  void SetMatrix(const ZORMathTransformation& matrix);
  // Drops the cached boxes and trees of this rep and of the bags above it.
  void GeometryChanged();
  // That of a leaf's own content.
  virtual ZORScreenExtent ComputeScreenExtent() const { return {}; }
  // The box of its own meshes, before its matrix.
  virtual ZORMathBox ComputeContentBox() const;
  // Makes the children of a deferred rep.
  virtual void MakeChildren() const {}
  // Of that, what reads nothing but the rep's own sources, and may run beside another's; `alone`
  // when fewer run than there are threads, and it may take several.
  virtual void PrepareChildren(bool /*alone*/) const {}
  // How much work preparing them is, against other reps' weights; 0 when unknown.
  virtual std::size_t PreparingWeight() const { return 0; }
  friend void MakeDeferred(const std::vector<const ZORRep*>& reps);
  // Draws a leaf's geometry or a bag's children; the render already has attributes and matrix.
  virtual void DrawContent(ZORRender& render);

 private:
  struct Extent;
  Extent& GetExtent() const;
  Extent ComputeExtent() const;
  void ForgetBag(const ZORRep* bag);

  std::vector<ZORRep_var> children_;
  // One entry for each place in a bag; a bag removes its entries before it dies. A part's rep lies
  // in the bag of each of its instances, so that a list would make closing a document quadratic.
  struct BagHash {
    using is_transparent = void;
    std::size_t operator()(const ZORRep* bag) const { return std::hash<const ZORRep*>{}(bag); }
  };
  std::unordered_multiset<ZORRep*, BagHash, std::equal_to<>> bags_;
  std::unique_ptr<ZORMathTransformation> matrix_;
  mutable std::unique_ptr<Extent> extent_;
  ZORWeak<ZORBaseUnknown> model_;
  ZORGraphicAttributeSet attributes_;
  ZORInheritanceMode inheritance_ = ZORInheritanceMode::None;
  bool boundary_ = false;
  bool detail_ = false;
};

class ZOR3DRep : public ZORRep {
  ZOR_CLASS(ZOR3DRep, ZORRep)
};
using ZOR3DRep_var = ZORVar<ZOR3DRep>;

// Makes the children of each of these deferred reps, preparing them on several threads.
void MakeDeferred(const std::vector<const ZORRep*>& reps);
// Makes the children of every deferred rep at or below `rep`, so that a search that walks the
// boxes below it finds them as they stay.
void MakeDeferredBelow(const ZORRep& rep);

// A rep in the plane z = 0.
class ZOR2DRep : public ZORRep {
  ZOR_CLASS(ZOR2DRep, ZORRep)
};
using ZOR2DRep_var = ZORVar<ZOR2DRep>;
