/*
 * Keeps one process-wide table of what late types declare about their saved attributes. The
 * Declare functions fill it and answer true, so a declaration can initialise a constant.
 */
#include "ZORSavedRules.h"

// Built on the first call, so a declaration made during load finds the table whatever the order of
// initialisation.
ZORSavedRules& ZORSavedRules::Get() {
  static ZORSavedRules rules;
  return rules;
}

bool ZORDocumentObject::DeclareReference(std::string_view lateType, std::string_view attribute,
                                         std::string_view kind, bool isTree) {
  ZORSavedRules::Get().references[std::string(lateType)][std::string(attribute)] = {
      std::string(kind), isTree};
  return true;
}

bool ZORDocumentObject::DeclarePlacement(std::string_view lateType, std::string_view attribute,
                                         Presence presence) {
  // Appends, so repeated declarations add up in order; the other two tables keep the last one.
  ZORSavedRules::Get().placements[std::string(lateType)].push_back(
      {std::string(attribute), presence});
  return true;
}

bool ZORDocumentObject::DeclareUniqueNames(std::string_view lateType, NameScope scope) {
  ZORSavedRules::Get().uniqueNames[std::string(lateType)] = scope;
  return true;
}
