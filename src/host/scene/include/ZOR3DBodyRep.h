#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ZOR3DBagRep.h"

// The tessellation of a body: a bag with one rep for each face, edge and vertex. Boundary
// vertices can be picked, but are drawn only when they are highlighted themselves.
class ZOR3DBodyRep : public ZOR3DBagRep {
  ZOR_CLASS(ZOR3DBodyRep, ZOR3DBagRep)

  // `dimension` is 0 for a vertex, 1 for an edge, 2 for a face; `index` counts the cells of that
  // dimension from 0 in the order they were added.
  struct Cell {
    int dimension = 0;
    int index = 0;
  };

  static constexpr ZORColor kDefaultColor{196, 200, 214};

  // What the window draws of a body whose cells are not made yet: all its faces in one mesh of
  // triangles, and its edges in meshes of segments, coarser than the cells'.
  struct Sketch {
    ZORMeshRef faces;
    ZORMeshRef boundaryEdges;
    ZORMeshRef freeEdges;
    std::vector<ZORMathPoint> freeVertices;
  };
  // How the cells are made on first need, and what stands for them until then.
  struct Deferral {
    // Holds every mesh that the cells will have.
    std::function<ZORMathBox()> box;
    // Null where there is nothing coarser to draw, and the cells are drawn.
    std::function<std::shared_ptr<const Sketch>()> sketch;
    std::function<void(ZOR3DBodyRep&)> makeCells;
    // Does the slow part of that, the mesh, touching nothing that another body's does; `alone`
    // when it may take several threads itself.
    std::function<void(bool alone)> prepare;
    // How much work that is, against other bodies' weights: none when unknown.
    std::function<std::size_t()> weight;
    ZORColor color = kDefaultColor;
  };
  // The cells are made when something asks for the children, the tree over them or a cell, and
  // not to draw or to bound the body.
  void Defer(Deferral deferral);
  bool IsDeferred() const override { return deferral_ != nullptr; }

  void AddFace(ZORMeshRef triangles, const ZORColor& color = kDefaultColor);
  // `boundary`: the cell bounds another one, and does not stand alone.
  void AddEdge(std::vector<ZORMathPoint> polyline, bool boundary);
  void AddVertex(const ZORMathPoint& point, bool boundary);

  // Whether the faces bound matter, as those of a solid do and those of a closed shell do not.
  bool HoldsMatter() const { return holdsMatter_; }
  void SetHoldsMatter(bool holds) { holdsMatter_ = holds; }

  // Null when there is no such cell.
  ZORRep* GetCellRep(const Cell& cell) const;
  // Which cell a child shows.
  std::optional<Cell> FindCell(const ZORRep* child) const;

 protected:
  void DrawContent(ZORRender& render) override;
  ZORMathBox ComputeContentBox() const override;
  void MakeChildren() const override;
  void PrepareChildren(bool alone) const override;
  std::size_t PreparingWeight() const override;

 private:
  struct Deferred {
    Deferral deferral;
    std::optional<ZORMathBox> box;
    std::shared_ptr<const Sketch> sketch;
  };

  void AddCell(int dimension, const ZORRep_var& rep);
  void DrawSketch(ZORRender& render, const Sketch& sketch) const;

  std::array<std::vector<ZORRep_var>, 3> cells_;
  bool holdsMatter_ = false;
  mutable std::unique_ptr<Deferred> deferral_;
};
using ZOR3DBodyRep_var = ZORVar<ZOR3DBodyRep>;
