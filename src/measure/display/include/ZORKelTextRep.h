#pragma once

#include <vector>

#include "ZORGraphicPrimitive.h"
#include "ZORRep.h"
#include "ZORUnicodeString.h"

// Draws lines of text one under the other, at a constant size on the screen.
class ZORKelTextGP : public ZORDynamicGP {
  ZOR_CLASS(ZORKelTextGP, ZORDynamicGP)

  // The first line starts at the anchor.
  explicit ZORKelTextGP(const ZORMathPoint& anchor) : anchor_(anchor) {}

  // Keeps the whole characters among the first 80 bytes.
  void AddLine(const ZORUnicodeString& text);
  void ImmediateDraw(ZORRender& render, const ZOR3DViewpoint* viewpoint,
                     const ZORViewport& viewport) override;

 private:
  ZORMathPoint anchor_;
  std::vector<ZORUnicodeString> lines_;
  // In characters.
  std::size_t longestLine_ = 0;
};

// The text of a label.
class ZORKelTextRep : public ZOR3DRep {
  ZOR_CLASS(ZORKelTextRep, ZOR3DRep)

  ZORKelTextRep();

  void AddLine(const ZORUnicodeString& text);
  void SetPosition(const ZORMathPoint& anchor);
  void Rebuild();

 protected:
  ZORScreenExtent ComputeScreenExtent() const override { return ZORScreenExtent::Anywhere(); }
  void DrawContent(ZORRender& render) override;

 private:
  ZORMathPoint anchor_;
  ZORVar<ZORKelTextGP> primitive_;
  std::vector<ZORUnicodeString> lines_;
};
