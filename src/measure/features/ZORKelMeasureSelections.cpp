// The selections and the axis system of a MEASURE as links, and its subscriptions to what they
// lead to.

#include <algorithm>
#include <span>

#include "FeatureSupport.h"
#include "MeasureAttributes.h"
#include "MeasureTrace.h"
#include "ZORDocumentEvents.h"
#include "ZORIMeasurableInContext.h"
#include "ZORIProduct.h"
#include "ZORIPrtPart.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelMeasure.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasurePathUtils.h"
#include "ZORMeasureVisuUtils.h"
#include "ZORSiInMeasure.h"
#include "ZORSpecLifeCycleObjectExt.h"

using namespace measure_attribute;

namespace {

using Services = ZORKelMeasFeatServices;

constexpr std::string_view kDeleteEvent = "ZORDeleteNotification";
constexpr std::string_view kAxisPath = Keys::GetKeyMEASUREAxisSystemPathElem();

bool IsProduct(const ZORBaseUnknown_var& element) {
  return element && element->IsAKindOf(kProductLateType);
}

ZORMeasureCategory CategoryOf(ZORPathElement* path) {
  return ZORSiInMeasure().DetermineCategory(GetLeafRepPath(path));
}

// Turns the picked cells of the caller's path into lasting references. A measure that was taken on
// the picture keeps the path as picked when the reference shows another kind of element.
ZORPathElement_var ChoosePathToStore(ZORISiMeasure& measure, ZORPathElement& path) {
  ZORPathElement_var picked = path.Clone();
  Services::TransformPathIfBRep(&path);

  auto calculationType = ZORSiCalculationType::NotComputed;
  measure.GetCalculationType(calculationType);
  // Categories come last, since they need the elements tessellated.
  const bool keepPicked = calculationType != ZORSiCalculationType::Exact &&
                          !picked->HasSameElements(path) && CategoryOf(picked) != CategoryOf(&path);
  return keepPicked ? picked : ZORPathElement_var(&path);
}

// What lies above the first product belongs to the view, not to the model.
std::span<const ZORBaseUnknown_var> ElementsToStore(const ZORPathElement& path) {
  const auto& elements = path.Elements();
  if (!ZORKelPathUtilsIn::IsProductInPathElement(&path)) return elements;
  return {std::ranges::find_if(elements, IsProduct), elements.end()};
}

HRESULT StoreLinks(const Attributes& attributes, std::string_view list,
                   std::span<const ZORBaseUnknown_var> elements) {
  for (const ZORBaseUnknown_var& element : elements) {
    const ZORILinkableObject_var link = element;
    if (!link) return E_FAIL;
    if (!IsProduct(element) && ZOROmbAutoSaveManager::ZORAutoSaveRunning()) {
      ZORSpecWstSetExternalObjectName(attributes.Access(), list, link);
    } else {
      attributes->SetExternalObject(list, link);
    }
  }
  return ResultOf(!elements.empty());
}

void TraceLinkCreation(int number) {
  kMeasureTrace.TraPutLN("   --> ZORKelMeasure::CreateExternalLink ", number);
}

}  // namespace

HRESULT ZORKelMeasure::SetSelection(int side, ZORPathElement* path) {
  const TracedOperation traced("ZORKelMeasure::SetSelection", side);
  if (!IsSide(side)) return E_FAIL;

  const Attributes attributes(this);
  ZORPathElement_var stored = path;
  HRESULT status = ResultOf(static_cast<bool>(attributes));
  if (attributes) {
    Services::AddSelectionInMultiSel_i(side, this, nullptr);
    attributes->Unset(kSelection.Of(side));
  }
  if (attributes && path != nullptr) {
    stored = ChoosePathToStore(*this, *path);
    status = StoreLinks(attributes, kSelection.Of(side), ElementsToStore(*stored));
  }
  Services::SetSpecObjList_i(side, this, stored);
  Services::SetUpdateStampList_i(side, this, stored);
  return status;
}

HRESULT ZORKelMeasure::GetSelection(int side, ZORPathElement* path) {
  const TracedOperation traced("ZORKelMeasure::GetSelection", side);
  if (path == nullptr || !IsSide(side)) return E_FAIL;

  const Attributes attributes(this);
  const int size = attributes.Size(kSelection.Of(side));
  for (int position = 1; position <= size; ++position) {
    const auto element = attributes->GetExternalObject(kSelection.Of(side), position);
    if (!element) return E_FAIL;
    path->AddChildElement(element);
  }
  return ResultOf(size > 0);
}

HRESULT ZORKelMeasure::SetAxisSystemPathElem(ZORPathElement* path) {
  const TracedOperation traced("ZORKelMeasure::SetAxisSystemPathElem");
  if (path == nullptr) return E_FAIL;

  const Attributes attributes(this);
  if (attributes) {
    attributes->Unset(kAxisPath);
    for (const ZORBaseUnknown_var& element : path->Elements()) {
      if (const ZORILinkableObject_var link = element)
        attributes->SetExternalObject(kAxisPath, link);
    }
  }
  Services::SetSpecObjAxisSystem(this, path);
  Services::SetUpdateStampAxisSystem(this, path);
  return ResultOf(attributes.Size(kAxisPath) > 0);
}

HRESULT ZORKelMeasure::GetAxisSystemPathElem(ZORPathElement* path) {
  const TracedOperation traced("ZORKelMeasure::GetAxisSystemPathElem");
  const Attributes attributes(this);
  ZORILinkableObject_var element;
  for (int position = 1; position <= attributes.Size(kAxisPath); ++position) {
    element = attributes->GetExternalObject(kAxisPath, position);
    if (path != nullptr) path->AddChildElement(element);
  }
  return element ? S_OK : E_FAIL;
}

HRESULT ZORKelMeasure::SetAxisSystem(const ZORILinkableObject_var& axisSystem) {
  const TracedOperation traced("ZORKelMeasure::SetAxisSystem");
  const Attributes attributes(this);
  if (!attributes || Query<ZORIMeasurableAxisSystem>(axisSystem) == nullptr) return E_FAIL;
  attributes->SetExternalObject(Keys::GetKeyMEASUREAxisSystemExternal(), axisSystem);
  return S_OK;
}

HRESULT ZORKelMeasure::SetAxisSystem(const ZORISpecObject_var& axisSystem) {
  const TracedOperation traced("ZORKelMeasure::SetAxisSystem");
  if (Query<ZORIMeasurableAxisSystem>(axisSystem) == nullptr) return E_FAIL;
  return Attributes(this).WriteFeature(Keys::GetKeyMEASUREAxisSystem(), axisSystem);
}

HRESULT ZORKelMeasure::GetAxisSystem(ZORILinkableObject_var& axisSystem) {
  const TracedOperation traced("ZORKelMeasure::GetAxisSystem");
  const Attributes attributes(this);
  if (!attributes.Has(Keys::GetKeyMEASUREAxisSystemExternal())) return E_FAIL;
  axisSystem = attributes->GetExternalObject(Keys::GetKeyMEASUREAxisSystemExternal());
  return S_OK;
}

HRESULT ZORKelMeasure::GetAxisSystem(ZORISpecObject_var& axisSystem) {
  const TracedOperation traced("ZORKelMeasure::GetAxisSystem");
  const Attributes attributes(this);
  if (!attributes.Has(Keys::GetKeyMEASUREAxisSystem())) return E_FAIL;
  axisSystem = attributes.Feature(Keys::GetKeyMEASUREAxisSystem());
  return S_OK;
}

HRESULT ZORKelMeasure::CreateExternalLink(int side) {
  TraceLinkCreation(side);
  return E_FAIL;
}

HRESULT ZORKelMeasure::CreateExternalLink(const ZORBaseUnknown_var& object) {
  TraceLinkCreation(1);
  if (!object) return E_FAIL;
  Subscribe(object, ZORSpecNewEvents::UpdateStampEvent());
  if (const ZORISpecEvents_var events = object) Subscribe(object, events->GetDeleteEvent());
  return S_OK;
}

HRESULT ZORKelMeasure::CreateExternalLinks() {
  bool found = false;
  for (const int side : {1, 2}) {
    found |= SubscribeToSelection(side);
    found |= SubscribeToPartsOfProduct(side);
  }
  found |= SubscribeToAxisSystem();
  return ResultOf(found);
}

HRESULT ZORKelMeasure::RemoveExternalLinks() {
  for (const int side : {1, 2}) {
    for (const ZORISpecObject_var& feature : Services::GetSpecObjList_i(side, this)) {
      RemoveSubscriberCallbacks(this, feature);
    }
  }
  RemoveSubscriberCallbacks(this, Services::GetSpecObjAxisSystem(this));
  return E_FAIL;
}

void ZORKelMeasure::Subscribe(ZORBaseUnknown* publisher, std::string_view event) {
  AddCallback(this, publisher, event, [this](const ZOREvent& sent) { OnLinkedObjectEvent(sent); });
}

bool ZORKelMeasure::SubscribeToSelection(int side) {
  const auto features = Services::GetSpecObjList_i(side, this);
  for (const ZORISpecObject_var& feature : features) CreateExternalLink(feature);
  return !features.empty();
}

// A measure of a whole product depends on every part below it.
bool ZORKelMeasure::SubscribeToPartsOfProduct(int side) {
  const ZORPathElement_var selection = SelectionOf(this, side);
  if (!selection || !IsProduct(selection->Leaf())) return false;

  bool found = false;
  for (const ZORBaseUnknown_var& product : ChildrenOrItself(selection->Leaf())) {
    const ZORIProductInSession_var session = product;
    const ZORIPrtPart_var part = session ? session->GetShapeRep() : nullptr;
    if (Query<ZORISpecEvents>(part) == nullptr) continue;
    Subscribe(part, ZORSpecNewEvents::UpdateStampEvent());
    found = true;
  }
  return found;
}

bool ZORKelMeasure::SubscribeToAxisSystem() {
  const ZORISpecObject_var axisSystem = Services::GetSpecObjAxisSystem(this);
  if (axisSystem) CreateExternalLink(axisSystem);

  ZORPathElement path;
  if (FAILED(GetAxisSystemPathElem(&path))) return axisSystem != nullptr;
  const ZORISpecEvents_var events = path.Search<ZORISpecObject>();
  if (events) Subscribe(events, events->GetDeleteEvent());
  return axisSystem || events;
}

void ZORKelMeasure::OnLinkedObjectEvent(const ZOREvent& event) {
  if (event.name == kDeleteEvent) {
    ZORMeasureVisuUtils::ChangeMeasureColorAccordingToState(this, ZORMeasUpdateState::Failed);
  }
  if (ZORKelPathUtilsIn::IsProductInLeafPathElement(SelectionOf(this, 1)) ||
      ZORKelPathUtilsIn::IsProductInLeafPathElement(SelectionOf(this, 2))) {
    Services::SetMeasureNotUptodate(this);
  }
  SendRedrawEvent(this);
}
