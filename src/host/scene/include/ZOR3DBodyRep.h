#pragma once

#include <array>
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

 private:
  void AddCell(int dimension, const ZORRep_var& rep);

  std::array<std::vector<ZORRep_var>, 3> cells_;
  bool holdsMatter_ = false;
};
using ZOR3DBodyRep_var = ZORVar<ZOR3DBodyRep>;
