#include "ZORRep.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "ZORRender.h"

// What is worked out from the geometry below a rep. A bag has one only while all its children do.
struct ZORRep::Extent {
  ZORMathBox box;
  std::vector<std::uint32_t> childrenWithScreenParts;
  std::optional<ZORBoxTree> childTree;
  bool hasScreenParts = false;
};

ZORRep::ZORRep() = default;

ZORRep::~ZORRep() {
  for (const ZORRep_var& child : children_) child->ForgetBag(this);
}

ZORRep::Extent& ZORRep::GetExtent() const {
  if (extent_) return *extent_;
  auto extent = std::make_unique<Extent>();
  for (int i = 0; i < GetSubElementCount(); ++i)
    if (const ZORMeshRef mesh = GetMesh(i)) extent->box.Add(mesh->GetBox());
  for (std::uint32_t i = 0; i < children_.size(); ++i) {
    extent->box.Add(children_[i]->GetBox());
    if (children_[i]->HasScreenParts()) extent->childrenWithScreenParts.push_back(i);
  }
  if (matrix_) extent->box = extent->box.Transformed(*matrix_);
  extent->hasScreenParts = IsScreenSized() || !extent->childrenWithScreenParts.empty();
  extent_ = std::move(extent);
  return *extent_;
}

const ZORMathBox& ZORRep::GetBox() const { return GetExtent().box; }

bool ZORRep::HasScreenParts() const { return GetExtent().hasScreenParts; }

std::span<const std::uint32_t> ZORRep::GetChildrenWithScreenParts() const {
  return GetExtent().childrenWithScreenParts;
}

const ZORBoxTree& ZORRep::GetChildTree() const {
  std::optional<ZORBoxTree>& tree = GetExtent().childTree;
  if (tree) return *tree;
  std::vector<ZORMathBox> boxes;
  boxes.reserve(children_.size());
  for (const ZORRep_var& child : children_) boxes.push_back(child->GetBox());
  return tree.emplace(boxes);
}

void ZORRep::GeometryChanged() {
  if (!extent_) return;
  extent_.reset();
  for (ZORRep* bag : bags_) bag->GeometryChanged();
}

ZORBaseUnknown_var ZORRep::GetModel() const { return model_.Get(); }

void ZORRep::SetModel(ZORBaseUnknown* model) { model_ = model; }

void ZORRep::AddChild(const ZORRep_var& child) {
  if (!child) return;
  children_.push_back(child);
  child->bags_.push_back(this);
  GeometryChanged();
}

void ZORRep::RemoveChild(const ZORRep* child) {
  const auto place = std::ranges::find(children_, child, &ZORRep_var::Get);
  if (place == children_.end()) return;
  (*place)->ForgetBag(this);
  children_.erase(place);
  GeometryChanged();
}

void ZORRep::ForgetBag(const ZORRep* bag) {
  *std::ranges::find(bags_, bag) = bags_.back();
  bags_.pop_back();
}

void ZORRep::ReplaceInBags(const ZORRep_var& replacement) {
  if (replacement.Get() == this) return;
  const ZORRep_var self = this;
  for (ZORRep* bag : std::exchange(bags_, {})) {
    const auto place = std::ranges::find(bag->children_, this, &ZORRep_var::Get);
    if (replacement) {
      *place = replacement;
      replacement->bags_.push_back(bag);
    } else {
      bag->children_.erase(place);
    }
    bag->GeometryChanged();
  }
}

bool ZORRep::IsChildOf(const ZORRep& bag) const {
  return std::ranges::find(bags_, &bag) != bags_.end();
}

void ZORRep::SetMatrix(const ZORMathTransformation& matrix) {
  matrix_ = std::make_unique<ZORMathTransformation>(matrix);
  GeometryChanged();
}

void ZORRep::DrawShading(ZORRender& render) {
  if (IsHidden()) return;
  const ZORRender::Scope scope(render, *this);
  DrawContent(render);
}

void ZORRep::DrawContent(ZORRender& render) {
  for (int i = 0; i < GetSubElementCount(); ++i) render.DrawMesh(GetMesh(i));
  for (const ZORRep_var& child : children_) {
    if (render.IsHighlighting())
      child->DrawPath(render);
    else
      child->DrawShading(render);
  }
}
