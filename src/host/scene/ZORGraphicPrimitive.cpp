/*
 * Supplies drawing and screen extents for graphic primitives. By default a primitive draws its
 * mesh; others override Draw and call the render directly, the arrow at a size fixed in screen
 * millimetres. GetScreenExtent tells how far such drawing may lie from its anchor, so it must
 * cover everything Draw puts out.
 */
#include "ZORGraphicPrimitive.h"

#include <array>
#include <cmath>

#include "ZOR3DGeomRep.h"
#include "ZORRender.h"

namespace {

// Half the width of an arrow's head, as a share of its length.
constexpr double kHeadSpread = 0.25;
constexpr std::uint32_t kCylinderSides = 48;

ZORMeshRef Tessellate(const ZORCylinderShape& shape) {
  const ZORMathVector half = shape.axis * (shape.height / 2);
  const ZORArcCircle rim{shape.center, shape.axis, shape.radius, shape.axis.AnyPerpendicular()};
  std::vector<ZORMathPoint> points{shape.center - half, shape.center + half};
  std::vector<std::uint32_t> indices;
  for (std::uint32_t side = 0; side < kCylinderSides; ++side) {
    const ZORMathPoint middle = rim.PointAt(2 * ZORPI * side / kCylinderSides);
    points.insert(points.end(), {middle - half, middle + half});
    // Points 0 and 1 are the cap centres, then come bottom and top pairs from 2 on. For the last
    // side, 47, here is 96 and next wraps to 2.
    const std::uint32_t here = 2 + 2 * side;
    const std::uint32_t next = 2 + 2 * ((side + 1) % kCylinderSides);
    indices.insert(indices.end(), {here, next, next + 1, here, next + 1, here + 1});
    indices.insert(indices.end(), {0, next, here, 1, here + 1, next + 1});
  }
  return ZORMesh::MakeTriangles(std::move(points), std::move(indices));
}

}  // namespace

ZORScreenExtent ZORGraphicPrimitive::GetScreenExtent() const {
  // Without a mesh nothing bounds the drawing, so it may be anywhere.
  return GetMesh() ? ZORScreenExtent() : ZORScreenExtent::Anywhere();
}

void ZORGraphicPrimitive::Draw(ZORRender& render) { render.DrawMesh(GetMesh()); }

void ZORDynamicGP::Draw(ZORRender& render) {
  // The copy lives only for this call, so ImmediateDraw must not keep the pointer.
  const ZOR3DViewpoint viewpoint = render.GetViewpoint();
  ImmediateDraw(render, &viewpoint, render.GetViewport());
}

void ZOR3DLineGP::Draw(ZORRender& render) { render.DrawLines(points_, kind_); }

ZOR3DFixedArrowGP::ZOR3DFixedArrowGP(const ZORMathPoint& origin, const ZORMathVector& direction,
                                     double length, double headLength)
    : origin_(origin),
      direction_(direction.Normalized()),
      length_(length),
      headLength_(headLength) {}

ZORScreenExtent ZOR3DFixedArrowGP::GetScreenExtent() const {
  // An upper bound in screen millimetres: length 20 and head 4 give 20 + 1.25 * 4 = 25.
  return {{origin_, origin_}, std::abs(length_) + (1 + kHeadSpread) * std::abs(headLength_)};
}

void ZOR3DFixedArrowGP::Draw(ZORRender& render) {
  const double millimetre = render.GetMMFromModelRatio(origin_);
  const ZORMathPoint tip = origin_ + direction_ * (length_ * millimetre);
  if (length_ != 0) render.DrawLines(std::array{origin_, tip}, ZORLineKind::Strip);

  const ZORMathVector across = direction_.Cross(render.GetViewpoint().GetSightDirection());
  // Seen end-on, the arrow has no direction across the sight to spread its head in, so the head is
  // left out.
  if (across.Norm() == 0) return;
  const ZORMathPoint base = tip - direction_ * (headLength_ * millimetre);
  const ZORMathVector wing = across.Normalized() * (kHeadSpread * headLength_ * millimetre);
  render.DrawFace(std::array{tip, base + wing, base - wing});
}

ZOR3DCylinderGP::ZOR3DCylinderGP(const ZORCylinderShape& shape)
    : shape_(shape), mesh_(Tessellate(shape)) {}
