/*
 * A node is a handle to shared content, so its copies see the same element and children, and const
 * methods can add to them.
 */
#include "ZORMorvexNode.h"

ZORMorvexNode::ZORMorvexNode(ZORLightXmlElement element) : content_(std::make_shared<Content>()) {
  content_->element = std::move(element);
}

void ZORMorvexNode::AddChild(const ZORMorvexNode& child) const {
  content_->children.push_back(child);
}

void ZORMorvexNode::AddAttribute(std::string_view name, std::string_view value) const {
  content_->element.AddAttribute(name, value);
}

// Gives a deep copy, which later changes to the node do not reach. The recursion needs a tree: a
// node must not be among its own descendants.
ZORLightXmlElement ZORMorvexNode::ToElement() const {
  ZORLightXmlElement element = content_->element;
  for (const ZORMorvexNode& child : content_->children) element.AddChild(child.ToElement());
  return element;
}
