/*
 * Builds the nodes of the feature tree on demand from the objects of a document. GetRoots and
 * GetChildren choose what to list, with the rules for children in ListedBelow, and GetNode gives
 * each object one node, kept by its id, wherever it is listed. Nodes hold a link to their object,
 * so one whose object was removed has neither text nor children.
 */
#include "ZORFeatureTree.h"

#include "ZORContainer.h"
#include "ZORDocument.h"
#include "ZOREvents.h"
#include "ZORFeature.h"
#include "ZORMsgCatalog.h"

namespace {

// Gives the texts of container nodes, under their late type followed by ".Title".
constexpr std::string_view kTitleCatalog = "ZORFeatureTree";

// Not owned: SetMain just stores the pointer and does not free the former record.
ZORRecord* mainRecord = nullptr;

// Measures stand under the model's root, but the tree lists them in their container.
bool IsListedUnderItsFather(ZORFeature& child) {
  // Null unless the child is a parameter. Parameters are annotations too, so without this first
  // test the shown ones would be left out with the rest.
  const ZORIRhuParm_var parameter = &child;
  return parameter ? parameter->IsShown() : !child.IsAnnotation();
}

std::vector<ZORVar<ZORFeature>> ListedBelow(ZORDocumentObject* object) {
  // A container lists its displayed members and nothing else; the rules for children and inputs
  // below are for features.
  if (const auto* container = dynamic_cast<ZORContainer*>(object)) {
    return container->GetDisplayedMembers();
  }
  std::vector<ZORVar<ZORFeature>> listed;
  const auto* feature = dynamic_cast<ZORFeature*>(object);
  if (!feature) return listed;
  for (ZORFeature* child : feature->GetChildren()) {
    if (IsListedUnderItsFather(*child)) listed.emplace_back(child);
  }
  // Annotations list their children but not their inputs, so the parts they refer to do not appear
  // again under them.
  if (feature->IsAnnotation()) return listed;
  // A shared part has no father: it is listed under each of its instances.
  for (ZORFeature* input : feature->GetInputs()) {
    const bool isShared = !input->GetFatherFeature() && !input->IsAnnotation();
    // An input that stands above the feature is left out, or the tree would list it inside itself
    // without end.
    if (isShared && !feature->IsAtOrBelow(*input)) listed.emplace_back(input);
  }
  return listed;
}

}  // namespace

ZORRecord* ZORRecord::GetMain() { return mainRecord; }

void ZORRecord::SetMain(ZORRecord* record) { mainRecord = record; }

std::string ZORNodeExtension::ModifyShortHelp() {
  const ZORNavigNode* node = As<ZORNavigNode>();
  return node ? node->GetText() : std::string();
}

ZORNavigController* ZORNodeExtension::GetController() {
  ZORNavigNode* node = As<ZORNavigNode>();
  return node ? &node->GetController() : nullptr;
}

ZORNavigNode::ZORNavigNode(ZORDocumentObject& object) : link_(&object) {
  SetLateType(object.IsA() + "_node");
}

ZORDocumentObject* ZORNavigNode::GetObject() const { return link_.GetOwner(); }

std::string ZORNavigNode::GetText() const {
  ZORDocumentObject* object = GetObject();
  // The link gives null once its object is removed, so a node that is still held shows an empty
  // text.
  if (!object) return {};
  if (const ZORIRhuParm_var parameter = object) {
    return object->GetAlias() + " = " + parameter->Show();
  }
  if (!object->As<ZORContainer>()) return object->GetAlias();
  return ZORMsgCatalog::BuildMessage(kTitleCatalog, object->IsA() + ".Title", {},
                                     object->GetAlias());
}

ZORFeatureTree::ZORFeatureTree(ZORDocument& document) : document_(document) {}

std::vector<ZORNavigNode_var> ZORFeatureTree::GetRoots() {
  std::vector<ZORNavigNode_var> roots;
  if (ZORFeature* root = document_.GetRoot()) roots.push_back(GetNode(*root));
  for (ZORContainer* container : document_.GetContainers()) {
    // Containers with nothing to display get no node at the top.
    if (!container->GetDisplayedMembers().empty()) roots.push_back(GetNode(*container));
  }
  return roots;
}

std::vector<ZORNavigNode_var> ZORFeatureTree::GetChildren(const ZORNavigNode& node) {
  std::vector<ZORNavigNode_var> children;
  for (const ZORVar<ZORFeature>& child : ListedBelow(node.GetObject())) {
    children.push_back(GetNode(*child));
  }
  return children;
}

ZORNavigNode_var ZORFeatureTree::GetNode(ZORDocumentObject& object) {
  // Creates an empty entry for an unknown id, which the next line fills.
  ZORNavigNode_var& node = nodes_[object.GetId()];
  if (!node) node = MakeRef<ZORNavigNode>(object);
  // Runs for kept nodes as well as new ones, so the extension can bring a node up to date each
  // time it is listed.
  if (const ZORINavigModify_var drawer = node) {
    ZORNavigInstance instance(&object);
    drawer->UpdateElem(&instance);
  }
  return node;
}

void KEL_RedrawPartTree(ZORDocument* document) {
  Dispatch(document, ZORDocument::kTreeChangedEvent);
}
