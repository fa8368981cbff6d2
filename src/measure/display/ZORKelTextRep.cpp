/*
 * Draws the lines of a label one below the other from the anchor, each cut to a byte limit. The
 * rep keeps its own lines beside those of the primitive, so that a move can build a new primitive
 * with the same text.
 */
#include "ZORKelTextRep.h"

#include <algorithm>

#include "LabelLayout.h"
#include "ZORRender.h"

namespace {

constexpr std::size_t kMaxLineBytes = 80;
// Text with a longer line than this is set closer.
constexpr std::size_t kShortLine = 7;
constexpr double kLongLineScale = 0.8;

}  // namespace

void ZORKelTextGP::AddLine(const ZORUnicodeString& text) {
  lines_.emplace_back(FirstBytes(text, kMaxLineBytes));
  longestLine_ = std::max(longestLine_, CountCharacters(text));
}

void ZORKelTextGP::ImmediateDraw(ZORRender& render, const ZOR3DViewpoint* viewpoint,
                                 const ZORViewport& /*viewport*/) {
  // The longest line decides for the whole block: seven characters keep the full spacing, eight
  // bring it down to 0.8.
  const double scale = longestLine_ > kShortLine ? kLongLineScale : 1;
  const std::optional<CharacterCell> cell = ComputeCharacterCell(render, viewpoint, anchor_, scale);
  if (!cell) return;
  ZORMathPoint pen = anchor_;
  for (const ZORUnicodeString& line : lines_) {
    render.DrawText(pen, line);
    pen = pen - cell->up;
  }
}

// AddLine writes straight into the primitive, so one must exist before the first line comes.
ZORKelTextRep::ZORKelTextRep() { Rebuild(); }

void ZORKelTextRep::AddLine(const ZORUnicodeString& text) {
  lines_.emplace_back(FirstBytes(text, kMaxLineBytes));
  primitive_->AddLine(text);
}

void ZORKelTextRep::SetPosition(const ZORMathPoint& anchor) {
  anchor_ = anchor;
  Rebuild();
}

void ZORKelTextRep::Rebuild() {
  primitive_ = MakeRef<ZORKelTextGP>(anchor_);
  for (const ZORUnicodeString& line : lines_) primitive_->AddLine(line);
}

void ZORKelTextRep::DrawContent(ZORRender& render) { primitive_->Draw(render); }
