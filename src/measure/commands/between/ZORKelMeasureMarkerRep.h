#pragma once

#include <optional>
#include <string_view>

#include "ZOR3DBagRep.h"
#include "ZORGraphicPrimitive.h"
#include "ZORRender.h"
#include "ZORUnicodeString.h"

// The part of a marker that keeps its size on the screen: its text above the point, its icon to the
// right, and the length and the angle beside the icon.
class ZORKelMeasureMarkerGP : public ZORDynamicGP {
  ZOR_CLASS(ZORKelMeasureMarkerGP, ZORDynamicGP)
  // Hides the line of a value.
  static constexpr double kNoValue = -1.0;

  // The icon's file name may be empty.
  ZORKelMeasureMarkerGP(const ZORMathPoint& position, std::string_view iconFile,
                        ZORUnicodeString text);

  void SetLength(double value, ZORUnicodeString text);
  void SetAngle(double value, ZORUnicodeString text);
  void ImmediateDraw(ZORRender& render, const ZOR3DViewpoint* viewpoint,
                     const ZORViewport& viewport) override;

 private:
  ZORMathPoint position_;
  ZORUnicodeString text_;
  std::optional<ZORPixelImage> icon_;
  std::optional<ZORUnicodeString> lengthText_;
  std::optional<ZORUnicodeString> angleText_;
};

// A red cone whose tip marks a point, above a ruler whose steps have a true length in the model.
// The point is its origin, and it hangs along -Z. Without a length unit it has neither texts nor
// icon.
class ZORKelMeasureMarkerRep : public ZOR3DBagRep {
  ZOR_CLASS(ZORKelMeasureMarkerRep, ZOR3DBagRep)
  ZORKelMeasureMarkerRep(std::string_view iconFile, const ZORUnicodeString& text);

  void SetLength(double value, const ZORUnicodeString& text);
  void SetAngle(double value, const ZORUnicodeString& text);
  // The model length of one step of the ruler, in millimetres.
  double GetGraduationStep() const { return graduationStep_; }

  void DrawShading(ZORRender& render) override;

 private:
  // In the marker's own units.
  void Graduate(double step);
  void AddUnitLabel(const ZORUnicodeString& label);

  // They draw the steps in turn, each in its colour.
  ZORVar<ZOR3DLineGP> evenSteps_;
  ZORVar<ZOR3DLineGP> oddSteps_;
  ZORVar<ZORKelMeasureMarkerGP> markerGP_;
  double graduationStep_;
};
