/*
 * Finds the measure factory that suits the current window and the active part, then creates or
 * reinitialises a measure through it. The entry points test the picked paths against the part, let
 * ChooseFactory decide, and answer null or E_FAIL when it finds no factory. The choice rests on
 * the current layout, the editor, the active part and an environment variable, so equal arguments
 * can lead to different factories at different times.
 */
#include "ZORMeasureCreation.h"

#include "FeatureSupport.h"
#include "ZORContainer.h"
#include "ZORDocument.h"
#include "ZORFrmEditor.h"
#include "ZORFrmLayout.h"
#include "ZORFrmWindow.h"
#include "ZORISiMeasureFactory.h"
#include "ZORIVisProperties.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORSystem.h"

namespace {

// Labels of this level follow the newer display options.
constexpr int kCustomizationLevel = 1;

// Show makes a hidden measure container visible, Leave keeps its attribute as it is. Only
// CreateMeasureFeature asks for Show.
enum class HiddenContainer { Show, Leave };

// Null when the current window is of another kind or its model is no factory; ChooseFactory then
// goes on to the editor.
ZORISiMeasureFactory_var FactoryOfReviewWindow() {
  auto* window = Query<ZORQEPWindow>(ZORFrmLayout::GetCurrentLayout()->GetCurrentWindow());
  return window != nullptr ? window->GetModel() : nullptr;
}

ZORISiMeasureFactory_var FactoryOfDocument(ZORDocument* document, HiddenContainer hidden) {
  const ZORIContainer_var container =
      ZORSiMuFindMeasureContainers(document, kMeasureContainerType, true);
  if (hidden == HiddenContainer::Show && GetShowAttribute(container) != ZORShowAttribute::Shown) {
    SetShowAttribute(container, ZORShowAttribute::Shown);
  }
  return container;
}

// The review window comes first, whatever was picked. Next, elements outside the active part use
// the editor's document; those inside it use the part's own container where measures live in
// parts, and otherwise the part's document.
ZORISiMeasureFactory_var ChooseFactory(bool inActivePart, HiddenContainer hidden) {
  if (auto factory = FactoryOfReviewWindow()) return factory;
  const ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (editor == nullptr) return nullptr;
  if (!inActivePart) return FactoryOfDocument(editor->GetDocument(), hidden);

  const ZORBaseUnknown_var part = IsPartUIActivated();
  if (MeasuresLiveInParts()) {
    // A part container that is no factory is not a failure: the part's document is tried next.
    if (ZORISiMeasureFactory_var factory = ContainerOf(part)) return factory;
  }
  return FactoryOfDocument(GetDocumentOf(part), hidden);
}

}  // namespace

// The presence of the variable counts, not its value, so setting it to 0 also turns this on.
bool MeasuresLiveInParts() { return ZORGetEnv("KEL_MEASURE_IN_PART_RXX") != nullptr; }

ZORISiMeasure_var CreateMeasureFeature(const ZORUnicodeString& keyword, ZORPathElement* path1,
                                       ZORPathElement* axisPath, ZORPathElement* path2,
                                       ZORPathElement* path3, int /*reserved*/,
                                       bool skipPartCheck) {
  // With skipPartCheck the paths are not examined, and the editor's document is used unless a
  // review window provides the factory.
  const bool inActivePart =
      !skipPartCheck && ZORKelPathUtilsIn::CheckPathElementInPart(path1, axisPath, path2, path3);
  const auto factory = ChooseFactory(inActivePart, HiddenContainer::Show);
  if (!factory) return nullptr;
  ZORISiMeasure_var measure = factory->CreateMeasure(keyword, false);
  if (measure) ZORKelMeasFeatServices::SetLevelOfCustomization(measure, kCustomizationLevel);
  return measure;
}

HRESULT ReinitMeasureFeature(const ZORISiMeasure_var& measure, const ZORUnicodeString& keyword,
                             const ZORUnicodeString& productName1, ZORPathElement* path1,
                             const ZORUnicodeString& productName2, ZORPathElement* path2,
                             ZORPathElement* path3, ZORPathElement* axisPath, int globalAxisMode,
                             ZORSiCalculationType calculationType,
                             ZORSoftwareConfiguration* configuration, int reserved,
                             bool skipPartCheck) {
  const bool inActivePart =
      !skipPartCheck && ZORKelPathUtilsIn::CheckPathElementInPart(path1, axisPath, path2, path3);
  const auto factory = ChooseFactory(inActivePart, HiddenContainer::Leave);
  if (!factory) return E_FAIL;
  return factory->ReinitMeasure(measure, keyword, productName1, path1, productName2, path2, path3,
                                axisPath, globalAxisMode, calculationType, configuration, reserved);
}

ZORISiMeasure_var CreateMeasureFeatureFromSelections(
    const ZORUnicodeString& keyword, const ZORUnicodeString& productName1, ZORPathElement* path1,
    const ZORUnicodeString& productName2, ZORPathElement* path2, ZORPathElement* path3,
    ZORPathElement* axisPath, int globalAxisMode, ZORSiCalculationType calculationType) {
  // This comes before the part check because the axis path is among the paths tested there. Where
  // a review window provides the factory, the axis path is kept.
  if (globalAxisMode == kAbsoluteAxisMode && !FactoryOfReviewWindow()) axisPath = nullptr;
  const bool inActivePart =
      ZORKelPathUtilsIn::CheckPathElementInPart(path1, axisPath, path2, path3);
  const auto factory = ChooseFactory(inActivePart, HiddenContainer::Leave);
  if (!factory) return nullptr;
  return factory->CreateMeasure(keyword, productName1, path1, productName2, path2, path3, axisPath,
                                globalAxisMode, calculationType, false);
}
