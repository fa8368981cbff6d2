#include "ZORKelMeasureExternalLinks.h"

#include "FeatureSupport.h"
#include "MeasureAttributes.h"
#include "ZORDocument.h"
#include "ZORLink.h"

namespace {

constexpr std::string_view kLinkAttribute = measure_attribute::kSelection.first;
constexpr std::string_view kPartLateType = "MechanicalPart";

// Hands the elements of the link to `visit`, from the top, which tells whether each is of use.
// Fails when none was, and at the first that no longer resolves.
template <class Visit>
HRESULT VisitLinkedElements(ZORBaseUnknown* measure, Visit visit) {
  if (IsInPartDocument(measure)) return E_FAIL;
  const Attributes attributes(measure);
  bool found = false;
  for (int position = 1; position <= attributes.Size(kLinkAttribute); ++position) {
    const auto element = attributes->GetExternalObject(kLinkAttribute, position);
    if (!element) return E_FAIL;
    found |= visit(*element);
  }
  return ResultOf(found);
}

bool HasContent(ZORIExternalLink& link) {
  int hasLinks = 0;
  link.HasLinks(hasLinks);
  return hasLinks != 0;
}

}  // namespace

HRESULT ZORKelContMeasure_ExtLinks::ListExternalLinks(std::vector<ZORBaseUnknown_var>& links) {
  const auto* container = As<ZORIContainer>();
  if (container == nullptr || IsInPartDocument(this)) return E_FAIL;
  const std::size_t earlier = links.size();
  for (const ZORBaseUnknown_var& measure : container->ListMembers(ZORISiMeasure::ClassName())) {
    if (const ZORIExternalLink_var link = measure) links.emplace_back(link);
  }
  return ResultOf(links.size() > earlier);
}

HRESULT ZORKelMeasure_ExtLink::HasLinks(int& hasLinks) {
  if (IsInPartDocument(this)) return E_FAIL;
  hasLinks = 0;
  return VisitLinkedElements(this, [&](ZORILinkableObject& element) {
    if (!element.GetLink().GetBytes().empty()) hasLinks = 1;
    return hasLinks == 1;
  });
}

HRESULT ZORKelMeasure_ExtLink::GetLinkKind(std::string& kind) {
  if (HasContent(*this)) kind = "Instance";
  return E_FAIL;
}

HRESULT ZORKelMeasure_ExtLink::GetLinkedObject(ZORBaseUnknown_var& object) {
  return VisitLinkedElements(this, [&](ZORILinkableObject& element) {
    ZORBaseUnknown* linked = element.GetImpl();
    const bool matches = linked->IsA() == kPartLateType || linked->IsA() == kProductDocumentType;
    if (matches) object = linked;
    return matches;
  });
}

HRESULT ZORKelMeasure_ExtLink::GetLinkOwner(ZORBaseUnknown_var& owner) {
  if (!HasContent(*this)) return E_FAIL;
  owner = GetImpl();
  return S_OK;
}

HRESULT ZORKelMeasure_ExtLink::GetLinkAttributeName(std::string& name) {
  name = kLinkAttribute;
  return S_OK;
}

HRESULT ZORKelMeasure_ExtLink::GetLinkBytes(std::string& bytes) {
  return VisitLinkedElements(this, [&](ZORILinkableObject& element) {
    bytes = element.GetLink().GetBytes();
    return true;
  });
}

HRESULT ZORKelMeasure_ExtLink::ValuateLink(const ZORBaseUnknown_var& target) {
  if (!target || As<ZORISiMeasure>() == nullptr) return E_FAIL;
  SendRedrawEvent(this);
  return S_OK;
}
