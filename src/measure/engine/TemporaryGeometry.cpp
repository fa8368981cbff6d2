/*
 * Gives temporary geometry a container and a factory working on it; the destructor removes the
 * container, so nothing in it should be used after that.
 */
#include "TemporaryGeometry.h"

#include <utility>

#include "LifeCycleObject.h"
#include "ZORContainer.h"
#include "ZORDocument.h"
#include "ZORFrmEditor.h"

namespace {

ZORDocument* DocumentFor(ZORBaseUnknown& element) {
  // The editor's document wins over the element's own, which serves only when there is no current
  // editor.
  if (const ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor()) return editor->GetDocument();
  const auto* linkable = element.As<ZORILinkableObject>();
  return linkable != nullptr ? linkable->GetDocument() : nullptr;
}

}  // namespace

TemporaryGeometry::TemporaryGeometry() : factory_(BRYCreateRootContainer()) {}

// The factory reads the member because the parameter has been moved from, so `container_` must be
// declared before `factory_`.
TemporaryGeometry::TemporaryGeometry(ZORIContainer_var container)
    : container_(std::move(container)), factory_(container_) {}

TemporaryGeometry::~TemporaryGeometry() {
  if (const LifeCycleObject_var lifeCycle = container_) lifeCycle->remove();
}

TemporaryGeometry GetMeasureGeoFactory(ZORBaseUnknown& element) {
  const ZORDocument* document = DocumentFor(element);
  const ZORIFactoryOfContainers_var containers = document ? &document->GetRootContainer() : nullptr;
  return TemporaryGeometry(containers ? containers->CreateContainer("BRYGeom") : nullptr);
}
