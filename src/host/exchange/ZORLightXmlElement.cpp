/*
 * Looks up the attributes and children of an element by name from the front, so the first one wins
 * where a name occurs twice.
 */
#include "ZORLightXmlElement.h"

// Adds without looking for the name, so a repeated one stays hidden behind the first.
void ZORLightXmlElement::AddAttribute(std::string_view name, std::string_view value) {
  attributes_.emplace_back(name, value);
}

const std::string* ZORLightXmlElement::FindAttribute(std::string_view name) const {
  for (const auto& [key, value] : attributes_) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::string ZORLightXmlElement::GetAttributeValue(std::string_view name,
                                                  std::string_view standard) const {
  const std::string* value = FindAttribute(name);
  return value != nullptr ? *value : std::string(standard);
}

const ZORLightXmlElement* ZORLightXmlElement::FindChild(std::string_view name) const {
  for (const ZORLightXmlElement& child : children_) {
    if (child.name_ == name) return &child;
  }
  return nullptr;
}
