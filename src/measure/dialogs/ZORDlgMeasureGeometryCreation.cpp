/*
 * Creates points, a line or a centre of gravity in a part from the result of a measure. The
 * request says which buttons appear, and each button has the engine create its element at once,
 * associative or not as the radio buttons stand at that moment. OK keeps what was created and
 * tells the owner, while cancelling or closing deletes it again. Without a part there is no
 * engine, and the dialog destroys itself unseen.
 */
#include "ZORDlgMeasureGeometryCreation.h"

#include <algorithm>
#include <utility>

#include "PanelSupport.h"
#include "ZORApplicationFrame.h"
#include "ZORDlgFrame.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORPathElement.h"
#include "ZORSystem.h"

ZORDlgMeasureGeometryCreation::ZORDlgMeasureGeometryCreation(ZORDialog* parent,
                                                             ZORIGeometryCreationOwner* owner,
                                                             const ZORPathElement* partPath,
                                                             GeometryRequest request)
    : ZORDlgDialog(parent, "MeasGeometryCreation", ZORDlgButtonSet::OKCancel),
      owner_(owner),
      part_(partPath != nullptr ? partPath->Search<ZORIPrtPart>() : nullptr),
      request_(std::move(request)) {
  // Nothing is built and no callback is attached on this path, so the methods behind the buttons
  // can count on engine_.
  if (!part_) {
    RequestDelayedDestruction();
    return;
  }
  engine_ = std::make_unique<ZORKelMeasureGeomCreation>(request_.measure, part_);
  BuildChoice();
  BuildButtons();
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), [this](const ZOREvent&) { OKPressed(); });
  OnCancelOrClose([this](const ZOREvent&) { CloseRequested(); });
  SetVisibility(true);
}

HRESULT ZORDlgMeasureGeometryCreation::SetTransformation(
    const ZORMathTransformation& transformation) {
  // A caller may still hold the dialog that found no part, so the missing engine is reported as a
  // failure.
  return engine_ ? engine_->StoreTransformation(transformation) : E_FAIL;
}

void ZORDlgMeasureGeometryCreation::Notify(std::string_view key) {
  KEL_DlgNotify(ClassName(), "Information", key);
}

void ZORDlgMeasureGeometryCreation::BuildChoice() {
  auto* frame = Add<ZORDlgFrame>("AssociativeGeomFrame", ZORDlgOrientation::Horizontal);
  associativeRadio_ = frame->Add<ZORDlgRadioButton>("AssocGeomRadioButton");
  auto* plainRadio = frame->Add<ZORDlgRadioButton>("NoAssocGeomRadioButton");
  const bool allowed = AllowsAssociative();
  associativeRadio_->SetSensitivity(allowed);
  (allowed ? associativeRadio_ : plainRadio)->SetChecked(true);
}

// In a product an associative result needs VRQ_FIX_AXIS_SYSTEM to be set; elsewhere, and with no
// active element, it needs VRQ_PART_CONTEXT to be unset. The value of either variable doesn't
// matter.
bool ZORDlgMeasureGeometryCreation::AllowsAssociative() const {
  const ZORPathElement_var activePath = ZORKelPathUtilsIn::GetUIActivePathElement();
  const ZORBaseUnknown* active = activePath->Leaf();
  const bool contextAllows = active != nullptr && active->IsAKindOf("ASMPRODUCT")
                                 ? ZORGetEnv("VRQ_FIX_AXIS_SYSTEM") != nullptr
                                 : ZORGetEnv("VRQ_PART_CONTEXT") == nullptr;
  // The comparison relies on the order of the enumerators: states after ToRebuild rule out an
  // associative result.
  return contextAllows && ZORKelMeasFeatServices::CheckMeasureUpdateState(request_.measure) <=
                              ZORMeasUpdateState::ToRebuild;
}

void ZORDlgMeasureGeometryCreation::BuildButtons() {
  using Offer = GeometryRequest::Offer;
  auto* frame =
      Add<ZORDlgFrame>("CreateGeomFrame", ZORDlgOrientation::Vertical, ZORDlgFrameStyle::Titled);
  if (request_.offer == Offer::CentreOfGravity) {
    AddCreateButton(frame, "GeomCreationCOG",
                    [this] { engine_->CreateCOG(IsAssociative(), request_.point1); });
  }
  if (request_.offer == Offer::Points || request_.offer == Offer::PointsAndLine) {
    AddCreateButton(frame, "GeomCreationPt1", [this] {
      // Each of the point and line buttons asks for the geometrical set itself, since the user may
      // press them in any order or press just one.
      engine_->CreateGeometricalSet();
      engine_->CreatePoint1(IsAssociative(), request_.point1, request_.distanceType);
    });
    AddCreateButton(frame, "GeomCreationPt2", [this] {
      engine_->CreateGeometricalSet();
      engine_->CreatePoint2(IsAssociative(), request_.point2, request_.distanceType);
    });
  }
  if (request_.offer == Offer::PointsAndLine) {
    AddCreateButton(frame, "GeomCreationLine", [this] {
      engine_->CreateGeometricalSet();
      const HRESULT result = engine_->CreateLine(IsAssociative(), request_.point1, request_.point2,
                                                 request_.distanceType);
      if (FAILED(result)) Notify("GeomCreationLineFailed");
    });
  }
}

void ZORDlgMeasureGeometryCreation::AddCreateButton(ZORDialog* frame, const std::string& name,
                                                    std::function<void()> create) {
  auto* button = frame->Add<ZORDlgPushButton>(name);
  OnActivate(this, button, [this, button, create = std::move(create)] {
    // Associative geometry follows the measure. If the measure is of the part that would hold that
    // geometry, each would depend on the other, so nothing is created.
    if (IsAssociative() && MeasuresThePartItself()) {
      Notify("GeomCreationUpdateCycle");
    } else {
      create();
    }
    // The button works once, so a second press can't create the same element again.
    button->SetSensitivity(false);
  });
}

bool ZORDlgMeasureGeometryCreation::MeasuresThePartItself() const {
  return std::ranges::any_of(std::initializer_list<int>{1, 2}, [this](int side) {
    const auto features = ZORKelMeasFeatServices::GetSpecObjList_i(side, request_.measure);
    // The last feature in a side's list is the one compared with the part. An empty list has to be
    // ruled out before back() is called.
    return !features.empty() && features.back() == part_;
  });
}

void ZORDlgMeasureGeometryCreation::OKPressed() {
  // The owner learns the choice as it stands now, which may differ from the one in force when an
  // element was created.
  if (owner_) owner_->SetGeometryCreated(IsAssociative());
  RequestDelayedDestruction();
}

void ZORDlgMeasureGeometryCreation::CloseRequested() {
  // The elements were created as their buttons were pressed, so giving up means removing them.
  engine_->DeleteAllCreatedFeature();
  RequestDelayedDestruction();
}
