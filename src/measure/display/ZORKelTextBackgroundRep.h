#pragma once

#include "ZORGraphicPrimitive.h"
#include "ZORRep.h"
#include "ZORUnicodeString.h"

// Whether the user's environment asks for labels without plates.
bool ArePlatesHidden();

// Draws the plate behind a block of text, at a constant size on the screen.
class ZORKelTextBackgroundGP : public ZORDynamicGP {
  ZOR_CLASS(ZORKelTextBackgroundGP, ZORDynamicGP)

  // The anchor is the text's. The plate keeps the two modes of this moment.
  ZORKelTextBackgroundGP(const ZORMathPoint& anchor, int rows, int columns);

  // For the plates built from now on: 1 outlines them, 0 fills them. Anything else fails.
  static HRESULT SetOutlineMode(unsigned int mode);
  // For the plates built from now on: 1 cuts their corners, 0 leaves them. Anything else fails.
  static HRESULT SetCutCornerMode(unsigned int mode);

  void ImmediateDraw(ZORRender& render, const ZOR3DViewpoint* viewpoint,
                     const ZORViewport& viewport) override;

 private:
  ZORMathPoint anchor_;
  int rows_;
  int columns_;
  bool outlined_;
  bool cutCorners_;
};

// The plate of a label.
class ZORKelTextBackgroundRep : public ZOR3DRep {
  ZOR_CLASS(ZORKelTextBackgroundRep, ZOR3DRep)

  ZORKelTextBackgroundRep();

  // Makes room for the line from the next `Rebuild` on.
  void AddLine(const ZORUnicodeString& text);
  void SetPosition(const ZORMathPoint& anchor);
  void Rebuild();

  void DrawShading(ZORRender& render) override;
  // A highlighted plate would cover its text.
  void DrawPath(ZORRender& /*render*/) override {}

 protected:
  ZORScreenExtent ComputeScreenExtent() const override { return ZORScreenExtent::Anywhere(); }
  void DrawContent(ZORRender& render) override;

 private:
  ZORMathPoint anchor_;
  ZORVar<ZORKelTextBackgroundGP> primitive_;
  int rows_ = 0;
  int columns_ = 0;
};
