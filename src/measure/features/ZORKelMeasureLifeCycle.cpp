#include "ZORKelMeasureLifeCycle.h"

#include "FeatureSupport.h"
#include "MeasureAttributes.h"
#include "ZORContainer.h"
#include "ZORDocument.h"
#include "ZORDocumentEvents.h"
#include "ZORFeatureTree.h"
#include "ZORMeasureProviders.h"

namespace {

// A copy made for cut and paste is not on display.
bool IsClipboardCopy(ZORBaseUnknown* feature) {
  const ZORIContainer_var container = ContainerOf(feature);
  return container && ZORSpecIsClipSource(container);
}

void AnnounceRemoval(ZORISiMeasure& measure) {
  const ZORISpecObject_var father = measure.GetFather();
  ZORBaseUnknown_var target = father;
  if (!target) target = ContainerOf(&measure);
  ZORSiMuDeleteModelEvent(measure.GetImpl(), target);
  SendRedrawEvent(target);

  ZORDocument* document = GetDocumentOf(&measure);
  if (document == nullptr) return;
  if (document->GetType() == kProductDocumentType && !father) {
    SendRedrawEvent(document->GetCompoundContainer());
  } else if (document->GetType() == kPartDocumentType) {
    KEL_RedrawPartTree(document);
  }
}

// The host drops the dimension from the measure's list, but knows nothing of the flags beside it.
void RemoveDisplayFlag(const ZORISiMeasure_var& measure, const ZORISiDimension_var& dimension) {
  for (int index = 0; measure && index < measure->GetNbDimensions(); ++index) {
    if (measure->GetDimension(index) == dimension) {
      Attributes(measure)->RemoveValue(measure_attribute::kShowDim, index + 1);
      return;
    }
  }
}

}  // namespace

void ZORKelMeasure_LifeCycleObject::remove(int closing) {
  const ZORISiMeasure_var measure = this;
  if (closing == 0 && measure) {
    ZORKelMeasureControllerServices::RemoveMeasureFromQEPController(GetImpl());
    RemoveAllDimensions(*measure);
    if (!IsClipboardCopy(this)) AnnounceRemoval(*measure);
  }
  ZORSpecLifeCycleObjectExt::remove(closing);
}

void ZORKelDimension_LifeCycleObject::remove(int closing) {
  const ZORISiDimension_var dimension = this;
  const ZORISpecObject_var father = closing == 0 && dimension ? dimension->GetFather() : nullptr;
  if (father) {
    if (!IsClipboardCopy(this)) ZORSiMuDeleteModelEvent(GetImpl(), father);
    RemoveDisplayFlag(father, dimension);
  }
  ZORSpecLifeCycleObjectExt::remove(closing);
}
