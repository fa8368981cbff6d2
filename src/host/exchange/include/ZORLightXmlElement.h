#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An XML element as a value: a copy is a deep one. Names are plain texts, prefix included.
class ZORLightXmlElement {
 public:
  using Attribute = std::pair<std::string, std::string>;

  ZORLightXmlElement() = default;
  explicit ZORLightXmlElement(std::string_view name, std::string_view value = {})
      : name_(name), value_(value) {}

  const std::string& GetName() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  // The text content.
  const std::string& GetValue() const { return value_; }

  const std::vector<Attribute>& GetAttributes() const { return attributes_; }
  void AddAttribute(std::string_view name, std::string_view value);
  // Null when the attribute is absent.
  const std::string* FindAttribute(std::string_view name) const;
  // `standard` stands for an absent attribute only, not for an empty one.
  std::string GetAttributeValue(std::string_view name, std::string_view standard = {}) const;

  const std::vector<ZORLightXmlElement>& GetChildren() const { return children_; }
  void AddChild(ZORLightXmlElement child) { children_.push_back(std::move(child)); }
  // The first child of that name, or null.
  const ZORLightXmlElement* FindChild(std::string_view name) const;

 private:
  std::string name_;
  std::string value_;
  std::vector<Attribute> attributes_;
  std::vector<ZORLightXmlElement> children_;
};

// An element as readers get it.
using ZORLightXmlElementItf = const ZORLightXmlElement;

class ZORLightXmlElementFactory {
 public:
  static std::unique_ptr<ZORLightXmlElement> CreateElement() {
    return std::make_unique<ZORLightXmlElement>();
  }
};
