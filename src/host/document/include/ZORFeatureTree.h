// The tree in which the user sees a document.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORLink.h"

class ZORDocument;
class ZORDocumentObject;

// What a node stands for.
class ZORNavigInstance {
 public:
  explicit ZORNavigInstance(ZORBaseUnknown_var reference) : reference_(std::move(reference)) {}
  const ZORBaseUnknown_var& GetReference() const { return reference_; }

 private:
  ZORBaseUnknown_var reference_;
};

// How far a node is opened when it is drawn.
class ZORNavigController {
 public:
  int GetDepth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }

 private:
  int depth_ = 1;
};

class ZORIGraphNode : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGraphNode)
  // 0 is the tree's own colour.
  virtual void SetColor(int color) = 0;
  virtual void SetIconName(const std::string& iconName) = 0;
};
using ZORIGraphNode_var = ZORVar<ZORIGraphNode>;

class ZORINavigModify : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORINavigModify)
  virtual void UpdateElem(ZORNavigInstance* instance) = 0;
  virtual std::string ModifyShortHelp() = 0;
  virtual void Select(bool selected) = 0;
  virtual bool IsSelected() = 0;
};
using ZORINavigModify_var = ZORVar<ZORINavigModify>;

// Base of a node's extension.
class ZORNodeExtension : public ZORINavigModify {
  ZOR_CLASS(ZORNodeExtension, ZORBaseUnknown)
  void UpdateElem(ZORNavigInstance* /*instance*/) override {}
  std::string ModifyShortHelp() override;
  void Select(bool selected) override { selected_ = selected; }
  bool IsSelected() override { return selected_; }

 protected:
  // The extended node's; null when the object is no node.
  ZORNavigController* GetController();

 private:
  bool selected_ = false;
};

// The record-and-replay facility. The host has none of its own; a test may install one.
class ZORRecord {
 public:
  virtual ~ZORRecord() = default;
  virtual bool IsReplaying() const = 0;
  virtual bool IsCapturing() const = 0;
  virtual HRESULT GetSoftwareRecordLevel(std::string_view name, int& level) const = 0;
  virtual void SetSoftwareRecordLevel(std::string_view name, int level) = 0;

  static ZORRecord* GetMain();
  // Not owned; null for none.
  static void SetMain(ZORRecord* record);
};

// One line of the tree. Its late type is its object's followed by "_node".
class ZORNavigNode : public ZORIGraphNode {
  ZOR_CLASS(ZORNavigNode, ZORBaseUnknown)
  explicit ZORNavigNode(ZORDocumentObject& object);

  // Null once the object is removed.
  ZORDocumentObject* GetObject() const;
  // The object's name; for a parameter also its value.
  std::string GetText() const;
  // Empty when no extension gave one.
  const std::string& GetIconName() const { return iconName_; }
  int GetColor() const { return color_; }
  ZORNavigController& GetController() { return controller_; }

  void SetColor(int color) override { color_ = color; }
  void SetIconName(const std::string& iconName) override { iconName_ = iconName; }

 private:
  ZORLink link_;
  std::string iconName_;
  int color_ = 0;
  ZORNavigController controller_;
};
using ZORNavigNode_var = ZORVar<ZORNavigNode>;

// Makes one node for each object, on first need, and draws a node (UpdateElem) each time that it
// hands it out. A view asks again when the document raises ZORDocument::kTreeChangedEvent.
class ZORFeatureTree {
 public:
  // The document must outlive the tree.
  explicit ZORFeatureTree(ZORDocument& document);

  // The model's root, then each container that holds annotations.
  std::vector<ZORNavigNode_var> GetRoots();
  // A feature's children and what it instantiates; a container's annotations.
  std::vector<ZORNavigNode_var> GetChildren(const ZORNavigNode& node);
  ZORNavigNode_var GetNode(ZORDocumentObject& object);

 private:
  ZORDocument& document_;
  std::map<std::uint32_t, ZORNavigNode_var> nodes_;
};

// Has the document's tree drawn again. Accepts null.
void KEL_RedrawPartTree(ZORDocument* document);
