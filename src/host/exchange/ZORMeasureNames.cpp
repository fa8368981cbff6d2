/*
 * Keeps the set of measure names in use in a document and numbers a name that is already taken.
 */
#include "ZORMeasureNames.h"

#include "ZORDocumentInterfaces.h"
#include "ZORMeasureDocumentUtils.h"

ZORMeasureNames::ZORMeasureNames(const ZORDocument* document) {
  for (const auto& measure : ZORMeasureDocumentUtils::GetMeasures(document)) {
    taken_.insert(ZORIAlias_var(measure)->GetAlias());
  }
}

void ZORMeasureNames::MakeUnique(std::string& name) {
  if (taken_.contains(name)) {
    const std::string stem = name;
    // The count starts at 1 for the name itself, so a second "Edge" becomes "Edge (2)". It is kept
    // for each stem, so the next clash need not try the old numbers again.
    int& copy = lastCopy_.try_emplace(stem, 1).first->second;
    do {
      name = stem + " (" + std::to_string(++copy) + ')';
    } while (taken_.contains(name));
  }
  taken_.insert(name);
}
