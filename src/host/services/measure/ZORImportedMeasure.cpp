/*
 * An imported measure is told by the presence of an attribute, not its value, so the mark is
 * cleared by unsetting it: a stored 0 would still read as imported.
 */
#include "ZORImportedMeasure.h"

#include "ZORDocumentInterfaces.h"

namespace {

constexpr std::string_view kImported = "Imported";

}  // namespace

void SetMeasureImported(const ZORBaseUnknown_var& measure, bool imported) {
  auto* attributes = Query<ZORISpecAttrAccess>(measure);
  if (attributes == nullptr) return;
  if (imported) {
    attributes->SetInteger(kImported, 1);
  } else {
    attributes->Unset(kImported);
  }
}

bool IsMeasureImported(const ZORBaseUnknown_var& measure) {
  const auto* attributes = Query<ZORISpecAttrAccess>(measure);
  return attributes != nullptr && attributes->IsPresent(kImported);
}
