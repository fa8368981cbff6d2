#pragma once

#include <memory>
#include <vector>

#include "ZORLightXmlElement.h"

// A handle on an element of an exchange file that is being written. All copies are the same node,
// so children may still be added after it has been attached.
class ZORMorvexNode {
 public:
  explicit ZORMorvexNode(ZORLightXmlElement element = {});

  void AddChild(const ZORMorvexNode& child) const;
  void AddAttribute(std::string_view name, std::string_view value) const;
  std::size_t GetChildCount() const { return content_->children.size(); }
  // The node as it is now.
  ZORLightXmlElement ToElement() const;

 private:
  struct Content {
    ZORLightXmlElement element;
    std::vector<ZORMorvexNode> children;
  };
  std::shared_ptr<Content> content_;
};
