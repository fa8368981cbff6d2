#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ZORDlgMeasurePanel.h"
#include "ZORIPrtPart.h"
#include "ZORKelMeasureGeomCreation.h"
#include "ZORMathTransformation.h"

// The part of a result that can become geometry.
struct GeometryRequest {
  enum class Offer { Nothing, PointsAndLine, Points, CentreOfGravity };

  Offer offer = Offer::Nothing;
  ZORISiMeasure_var measure;
  // A centre of gravity is the first.
  ZORMathPoint point1;
  ZORMathPoint point2;
  ZORMeasDistType distanceType = ZORMeasDistType::Minimum;

  void Transform(const ZORMathTransformation& transformation) {
    point1 = transformation * point1;
    point2 = transformation * point2;
  }
};

// Turns a result into geometry of a part, one piece for each press. OK keeps what was made; Cancel
// deletes it.
class ZORDlgMeasureGeometryCreation : public ZORDlgDialog {
  ZOR_CLASS(ZORDlgMeasureGeometryCreation, ZORDlgDialog)
  // The points are in the part's coordinates. With a path that holds no part, the dialog is never
  // shown and requests its own destruction. It may outlive its owner.
  ZORDlgMeasureGeometryCreation(ZORDialog* parent, ZORIGeometryCreationOwner* owner,
                                const ZORPathElement* partPath, GeometryRequest request);

  // Tells the engine what has been applied to the points; fails without a part.
  HRESULT SetTransformation(const ZORMathTransformation& transformation);

  // Shows a message of this dialog's catalog.
  static void Notify(std::string_view key);

 private:
  void BuildChoice();
  void BuildButtons();
  void AddCreateButton(ZORDialog* frame, const std::string& name, std::function<void()> create);
  bool IsAssociative() const { return associativeRadio_->IsChecked(); }
  bool AllowsAssociative() const;
  bool MeasuresThePartItself() const;

  void OKPressed();
  void CloseRequested();

  ZORWeak<ZORIGeometryCreationOwner> owner_;
  ZORIPrtPart_var part_;
  GeometryRequest request_;
  std::unique_ptr<ZORKelMeasureGeomCreation> engine_;
  ZORDlgRadioButton* associativeRadio_ = nullptr;
};
