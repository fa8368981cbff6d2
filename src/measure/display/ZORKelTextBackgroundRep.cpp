/*
 * Draws the plate behind a label as a rectangle or an octagon, sized from the character cell that
 * is computed at each draw. Two modes shared by all plates choose outline and cut corners; a
 * primitive copies them when it is constructed, so they must be set before that. The rep counts
 * the lines and the widest of them, and Rebuild turns the counts into a new primitive.
 */
#include "ZORKelTextBackgroundRep.h"

#include <algorithm>
#include <vector>

#include "LabelLayout.h"
#include "ZORRender.h"
#include "ZORSystem.h"

namespace {

bool outlineMode = false;
bool cutCornerMode = false;

HRESULT SetMode(bool& target, unsigned int mode) {
  // A refused mode leaves the target as it was.
  if (mode > 1) return E_FAIL;
  target = mode == 1;
  return S_OK;
}

// The plate's cells are larger than the text's, the less so the longer the lines are.
double PlateScale(int columns) {
  constexpr double kMargin = 1.2;
  constexpr int kLongLine = 16;
  constexpr int kMediumLine = 11;
  // Up to 11 columns the scale is 1.2, from 12 to 16 it is 1.02, and from 17 on 0.96. Text that
  // long has its own cell scaled by 0.8, so 0.96 still leaves the plate larger.
  if (columns > kLongLine) return 0.8 * kMargin;
  return columns > kMediumLine ? 0.85 * kMargin : kMargin;
}

// Both outlines run counter-clockwise from the top left.

std::vector<ZORMathPoint> Rectangle(const ZORMathPoint& anchor, const CharacterCell& cell, int rows,
                                    int columns) {
  // The anchor is one cell below the top edge and half a cell in from the left. Two rows of ten
  // columns give a plate 2.25 cells high and 10.5 wide.
  const ZORMathPoint topLeft = anchor + cell.up - cell.right * 0.5;
  const ZORMathVector down = cell.up * -(rows + 0.25);
  const ZORMathVector across = cell.right * (columns + 0.5);
  return {topLeft, topLeft + down, topLeft + down + across, topLeft + across};
}

std::vector<ZORMathPoint> Octagon(const ZORMathPoint& anchor, const CharacterCell& cell, int rows,
                                  int columns) {
  constexpr double kCutsPerHeight = 6;
  const ZORMathVector height = cell.up * (rows + 0.5);
  const ZORMathVector across = cell.right * (columns + 1);
  const ZORMathPoint topLeft = anchor + cell.up - cell.right;
  const ZORMathPoint bottomLeft = topLeft - height;
  const ZORMathPoint bottomRight = bottomLeft + across;
  const ZORMathPoint topRight = topLeft + across;
  const ZORMathVector up = height / kCutsPerHeight;
  // As long as the upward cut, whatever the cell's proportions, so the cuts take equal lengths off
  // both sides of a corner. One row gives a height of 1.5 cells and cuts of 0.25.
  const ZORMathVector right = across.Normalized() * up.Norm();
  return {topLeft + right,     topLeft - up,     bottomLeft + up, bottomLeft + right,
          bottomRight - right, bottomRight + up, topRight - up,   topRight - right};
}

}  // namespace

// The variable's presence is what counts, not its value.
bool ArePlatesHidden() { return ZORGetEnv("QEP_KEL_MEAS_VISU_BACKGROUND_NOSHOW") != nullptr; }

ZORKelTextBackgroundGP::ZORKelTextBackgroundGP(const ZORMathPoint& anchor, int rows, int columns)
    : anchor_(anchor),
      rows_(rows),
      columns_(columns),
      outlined_(outlineMode),
      cutCorners_(cutCornerMode) {}

HRESULT ZORKelTextBackgroundGP::SetOutlineMode(unsigned int mode) {
  return SetMode(outlineMode, mode);
}

HRESULT ZORKelTextBackgroundGP::SetCutCornerMode(unsigned int mode) {
  return SetMode(cutCornerMode, mode);
}

void ZORKelTextBackgroundGP::ImmediateDraw(ZORRender& render, const ZOR3DViewpoint* viewpoint,
                                           const ZORViewport& /*viewport*/) {
  const auto cell = ComputeCharacterCell(render, viewpoint, anchor_, PlateScale(columns_));
  if (!cell) return;
  const auto outline = (cutCorners_ ? Octagon : Rectangle)(anchor_, *cell, rows_, columns_);
  // Prints get the outline even when the plate is set to be filled.
  if (outlined_ || render.IsPrintRender())
    render.DrawLines(outline, ZORLineKind::Loop);
  else
    render.DrawFace(outline);
}

// Gives the rep a primitive from the start, because DrawContent uses it without a test.
ZORKelTextBackgroundRep::ZORKelTextBackgroundRep() { Rebuild(); }

void ZORKelTextBackgroundRep::AddLine(const ZORUnicodeString& text) {
  ++rows_;
  columns_ = std::max(columns_, static_cast<int>(CountCharacters(text)));
}

void ZORKelTextBackgroundRep::SetPosition(const ZORMathPoint& anchor) {
  anchor_ = anchor;
  Rebuild();
}

void ZORKelTextBackgroundRep::Rebuild() {
  primitive_ = MakeRef<ZORKelTextBackgroundGP>(anchor_, rows_, columns_);
}

void ZORKelTextBackgroundRep::DrawShading(ZORRender& render) {
  if (ArePlatesHidden()) SetHidden(true);
  ZOR3DRep::DrawShading(render);
}

void ZORKelTextBackgroundRep::DrawContent(ZORRender& render) {
  ZORRender::Scope scope(render, *this);
  scope.RaiseTo(ZORDrawLayer::Labels);
  primitive_->Draw(render);
}
