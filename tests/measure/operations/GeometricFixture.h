#pragma once

#include <gtest/gtest.h>

#include "MathChecks.h"
#include "ZORFrmEditor.h"
#include "ZORGeoFactory.h"
#include "ZORIBRepAccess.h"
#include "ZORISiMeasureOperations.h"
#include "ZORModelBuilder.h"
#include "ZORSiMeasureError.h"

// Elements in each of the forms that a geometric object takes.
class GeometricTest : public testing::Test {
 protected:
  using Element = ZORBaseUnknown_var;
  using Move = ZORMathTransformation;
  using Mode = ZORMeasSelectionMode;

  // No measure may leave a container behind, not even one that fails.
  ~GeometricTest() override { EXPECT_EQ(ZORGeoFactory::GetLiveCount(), 1U); }

  Element Feature(const shapes::Body& shape) { return &model_.AddGeometry("Shape", shape).feature; }

  // The BRep reference to a cell; by default to the first one of the highest dimension.
  Element Reference(const shapes::Body& shape) {
    return Reference(shape, {shape->GetDimension(), 0});
  }
  Element Reference(const shapes::Body& shape, const ZORCellIndex& cell) {
    return model_.AddGeometry("Shape", shape).feature.GetCellReference(cell);
  }

  static ZORCell_var Cell(const shapes::Body& shape) {
    return shape->GetCell(shape->GetDimension(), 0);
  }

  // The host's own references stand for one cell each.
  static Element ReferenceToAll(const std::vector<shapes::Body>& shapes) {
    struct Several : ZORIBRepAccess {
      std::vector<ZORCell_var> GetCells() override { return cells; }
      std::vector<ZORCell_var> cells;
    };
    const auto reference = MakeRef<Several>();
    reference->SetLateType("ZORBrpObject");
    for (const shapes::Body& shape : shapes) reference->cells.push_back(Cell(shape));
    return reference;
  }

  static shapes::Body Square(double x, double y, double z, double side) {
    return shapes::Polygon(
        {{x, y, z}, {x + side, y, z}, {x + side, y + side, z}, {x, y + side, z}});
  }

  static ZORISiMeasureOperations_var At(const Element& element, const Move& position = {}) {
    const ZORISiMeasureOperations_var operations = element;
    operations->SetPosition(position);
    return operations;
  }

  ZORModelBuilder model_;
  ZORFrmEditor_var editor_ = ZORFrmEditor::Open(model_.Document());
  ZORGeoFactory factory_;
};
