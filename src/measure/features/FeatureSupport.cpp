/*
 * Small helpers that ask an object for the interface a step needs and do nothing, or give an empty
 * answer, when it is not offered. The measure helpers go through ZORISiMeasure, by dimension index
 * from 0 or by selection side.
 */
#include "FeatureSupport.h"

#include "LifeCycleObject.h"
#include "MeasureTrace.h"
#include "ZORDocument.h"
#include "ZORDocumentEvents.h"
#include "ZORIProduct.h"

TracedOperation::TracedOperation(const char* operation, std::optional<int> side)
    : operation_(operation), side_(side) {
  Write("   In  ");
}

TracedOperation::~TracedOperation() { Write("   Out "); }

void TracedOperation::Write(const char* prefix) const {
  if (side_) {
    kMeasureTrace.TraPutLN(prefix, operation_, " ", *side_);
  } else {
    kMeasureTrace.TraPutLN(prefix, operation_);
  }
}

void SendRedrawEvent(ZORBaseUnknown* object) {
  if (auto* node = Query<ZORIRedrawEvent>(object)) node->Redraw();
}

ZORIContainer_var ContainerOf(ZORBaseUnknown* object) {
  // The container interface is tried first, so an object that offers both interfaces answers with
  // itself and not with the container around it.
  if (auto* container = Query<ZORIContainer>(object)) return container;
  auto* feature = Query<ZORISpecObject>(object);
  return feature != nullptr ? feature->GetFeatContainer() : nullptr;
}

bool IsInPartDocument(ZORBaseUnknown* object) {
  const ZORDocument* document = GetDocumentOf(object);
  return document != nullptr && document->GetType() == kPartDocumentType;
}

std::vector<ZORBaseUnknown_var> ChildrenOrItself(ZORBaseUnknown* product) {
  auto* structure = Query<ZORIProduct>(product);
  if (structure == nullptr) return {};
  std::vector<ZORBaseUnknown_var> products;
  for (const ZORIProduct_var& child : structure->GetAllChildren()) {
    products.emplace_back(child->GetImpl());
  }
  // A leaf product answers with itself, so a caller can loop over the result without treating
  // leaves apart. An empty list therefore means that the object is no product.
  if (products.empty()) products.emplace_back(product->GetImpl());
  return products;
}

std::optional<ZORKelMeasureCmdType> CommandKindOf(ZORISiMeasure* measure) {
  const ZORISiDimension_var first = measure != nullptr ? measure->GetDimension(0) : nullptr;
  // Covers both a null measure and one whose dimension 0 is empty.
  if (!first) return std::nullopt;
  return first->GetCmdType();
}

ZORPathElement_var SelectionOf(ZORISiMeasure* measure, int side) {
  // GetSelection fills a path that the caller supplies, so one is made up front and dropped again
  // on failure.
  auto path = MakeRef<ZORPathElement>();
  if (measure == nullptr || FAILED(measure->GetSelection(side, path))) return nullptr;
  return path;
}

void RemoveDimension(const ZORISiDimension_var& dimension) {
  // The conversion asks the dimension for its life cycle interface; an empty handle stops here.
  if (const LifeCycleObject_var lifeCycle = dimension) lifeCycle->remove(0);
}

void RemoveAllDimensions(ZORISiMeasure& measure) {
  // The count is read once. Going 2, 1, 0 for three dimensions keeps the remaining indexes valid
  // when a removal shortens the list.
  for (int index = measure.GetNbDimensions() - 1; index >= 0; --index) {
    RemoveDimension(measure.GetDimension(index));
  }
}
