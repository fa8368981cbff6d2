#pragma once

#include "ZORDocumentInterfaces.h"
#include "ZORGeoFactory.h"

// The geometry container of one measure. It is removed, with all it holds, on every way out.
class TemporaryGeometry {
 public:
  // A root container, which needs no document.
  TemporaryGeometry();
  // A container of a document; without one the object is empty.
  explicit TemporaryGeometry(ZORIContainer_var container);
  TemporaryGeometry(const TemporaryGeometry&) = delete;
  TemporaryGeometry& operator=(const TemporaryGeometry&) = delete;
  ~TemporaryGeometry();

  // Empty for a root container.
  ZORIContainer_var& Container() { return container_; }
  // Null when no container could be made.
  ZORGeoFactory* Factory() const { return factory_; }

 private:
  ZORIContainer_var container_;
  ZORGeoFactory_var factory_;
};

// A new "BRYGeom" container in the document of the current editor, or else in that of `element`.
TemporaryGeometry GetMeasureGeoFactory(ZORBaseUnknown& element);
