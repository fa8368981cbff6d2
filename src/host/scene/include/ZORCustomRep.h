/*
 * Lets a rep be made of graphic primitives, with primitive i serving as sub-element i.
 * `ZORPrimitiveList` stores and draws them, while the template `ZORCustomRep` joins that list to a
 * 2D or 3D base and answers the base's questions about meshes, screen extent and drawing from it.
 */
#pragma once

#include <vector>

#include "ZOR3DGeomRep.h"
#include "ZORGraphicPrimitive.h"

// Primitives, each with attributes of its own.
class ZORPrimitiveList {
 public:
  int GetGPSize() const { return static_cast<int>(entries_.size()); }
  // Counted from 0; null beyond the list.
  ZORGraphicPrimitive* GetGP(int index) const;
  // Returns a reference, so there is no null for an index beyond the list as there is with
  // `GetGP`: the index must be valid.
  ZORGraphicAttributeSet& GetAttribut(int index);

 protected:
  // Does not tell the rep that its geometry has changed; `AddGP` does that after calling it.
  void Append(const ZORGraphicPrimitive_var& primitive, const ZORGraphicAttributeSet& attributes);
  ZORScreenExtent GetPrimitivesScreenExtent() const;
  void DrawPrimitives(ZORRender& render);

 private:
  struct Entry {
    ZORGraphicPrimitive_var primitive;
    ZORGraphicAttributeSet attributes;
  };
  std::vector<Entry> entries_;
};

// A leaf whose sub-elements are primitives.
template <class Base>
class ZORCustomRep : public Base, public ZORPrimitiveList {
 public:
  ZORCustomRep() = default;
  ZORCustomRep(const ZORGraphicPrimitive_var& primitive, const ZORGraphicAttributeSet& attributes) {
    // The attributes go to the rep as a whole and, as a separate copy, to its primitive. Later
    // changes to one do not reach the other through this class.
    this->SetGraphicAttributeSet(attributes);
    Append(primitive, attributes);
  }

  void AddGP(const ZORGraphicPrimitive_var& primitive, const ZORGraphicAttributeSet& attributes) {
    Append(primitive, attributes);
    this->GeometryChanged();
  }

  int GetSubElementCount() const override { return GetGPSize(); }
  // Null both for an index beyond the list and for a primitive that has no mesh, so callers must
  // test the result.
  ZORMeshRef GetMesh(int subElement) const override {
    const ZORGraphicPrimitive* primitive = GetGP(subElement);
    return primitive ? primitive->GetMesh() : nullptr;
  }

 protected:
  ZORScreenExtent ComputeScreenExtent() const override { return GetPrimitivesScreenExtent(); }
  void DrawContent(ZORRender& render) override { DrawPrimitives(render); }
};

// The mesh list of `ZOR3DGeomRep` stays empty here: the template overrides the count and `GetMesh`
// to read the primitives instead.
class ZOR3DCustomRep : public ZORCustomRep<ZOR3DGeomRep> {
  ZOR_CLASS(ZOR3DCustomRep, ZOR3DGeomRep)

  using ZORCustomRep::ZORCustomRep;
};
using ZOR3DCustomRep_var = ZORVar<ZOR3DCustomRep>;

class ZOR2DCustomRep : public ZORCustomRep<ZOR2DRep> {
  ZOR_CLASS(ZOR2DCustomRep, ZOR2DRep)

  using ZORCustomRep::ZORCustomRep;
};
using ZOR2DCustomRep_var = ZORVar<ZOR2DCustomRep>;

// A custom rep whose one primitive is a `ZOR3DCylinderGP`.
class ZOR3DCylinderRep : public ZOR3DCustomRep {
  ZOR_CLASS(ZOR3DCylinderRep, ZOR3DCustomRep)

  explicit ZOR3DCylinderRep(const ZORCylinderShape& shape)
      : ZOR3DCustomRep(MakeRef<ZOR3DCylinderGP>(shape), {}) {}
};
