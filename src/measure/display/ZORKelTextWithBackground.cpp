/*
 * Joins a plate and a text into one label bag and gives both the same lines and anchor, so that
 * the plate fits its text.
 */
#include "ZORKelTextWithBackground.h"

ZORKelTextWithBackground::ZORKelTextWithBackground(ZORGraphicAttributeSet& attributes) {
  const bool withoutPlate = ArePlatesHidden();
  // Hidden only for the call that hands the attributes to the plate, so that the text and the
  // caller's leader line stay visible.
  if (withoutPlate) attributes.SetHidden(true);
  plate_->SetGraphicAttributeSet(attributes);
  if (withoutPlate) attributes.SetHidden(false);

  text_->SetGraphicAttributeSet(attributes.SetColor(ZORColorIndex::Text).SetThickness(2));
  attributes.SetColor(ZORColorIndex::Annotation).SetThickness(1);

  bag_->AddChild(plate_);
  bag_->AddChild(text_);
}

void ZORKelTextWithBackground::AddLine(const ZORUnicodeString& text) {
  text_->AddLine(text);
  plate_->AddLine(text);
}

void ZORKelTextWithBackground::SetPosition(const ZORMathPoint& anchor) {
  text_->SetPosition(anchor);
  plate_->SetPosition(anchor);
}
