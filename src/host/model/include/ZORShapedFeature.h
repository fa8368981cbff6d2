#pragma once

#include <string>
#include <string_view>

#include "ZORModelFeature.h"

// A face, an edge or a vertex of a shape: the dimension, and the place from 0 among those cells.
struct ZORCellIndex {
  int dimension = 0;
  int index = 0;
};

// A feature with a shape of its own, whose cells can be picked and linked to.
class ZORShapedFeature : public ZORModelFeature {
  ZOR_CLASS(ZORShapedFeature, ZORModelFeature)
  // Never null.
  virtual ZORShapeRef GetShape() const;
  // Links to the cells hold when the new shape has as many faces, edges and vertices as the old
  // one, and they follow the old ones in order, by kind and by place. Otherwise they break, rather
  // than lead to other cells.
  void SetShape(ZORShapeRef shape);
  void SetShape(const ZORVar<ZORBody>& body);

  // The BRep reference to a cell; empty when there is no such cell.
  ZORBaseUnknown_var GetCellReference(const ZORCellIndex& cell);
  // The axis of a cylindrical face, as long as the face; empty for any other cell.
  ZORBaseUnknown_var GetFaceAxis(int faceIndex);
  virtual ZORRep* GetCellRep(const ZORCellIndex& cell);

  std::vector<ZORPlacedShape> GetPlacedShapes() override;
  ZORRep_var BuildRep() override;
  HRESULT DecodeGraphic(ZORRepPath& picked, ZORPathElement& path) override;

 protected:
  ZORILinkableObject_var MakeSubObject(std::string_view name) override;

 private:
  void BreakLinksToLostCells(const ZORBody& successor);
  std::string SubObjectName(std::string_view kind, int index) const;
};
