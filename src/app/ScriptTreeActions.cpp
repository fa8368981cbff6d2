// What the tree's menu does to an instance or a stored measure, for scripts.

#include "ScriptActions.h"
#include "Workspace.h"
#include "ZORIVisProperties.h"
#include "ZORModelProduct.h"

namespace {

// An instance by its path below the root, else a stored measure by its name or number.
ZORBaseUnknown_var FindTreeObject(const ZORDocument& document, std::string_view name) {
  if (auto* root = dynamic_cast<ZORModelProduct*>(document.GetRoot())) {
    if (ZORModelProduct* instance = root->FindProduct(name)) return instance;
  }
  return FindMeasure(document, name,
                     "the document has no instance or measure '" + std::string(name) +
                         "'; `torrimex tree` lists the instances, 'print' the measures");
}

// As the menu's choice, which hides what is shown and shows what is hidden.
void SetHidden(Workspace& workspace, std::string_view name, bool hidden) {
  const ZORBaseUnknown_var object = FindTreeObject(workspace.GetDocument(), name);
  if ((GetShowAttribute(object) != ZORShowAttribute::Shown) == hidden)
    RefuseLine("'" + std::string(name) + "' is " + (hidden ? "hidden" : "shown") + " already");
  workspace.SetHidden(object, hidden);
}

}  // namespace

void AddTreeActions(ScriptPlayer& player, Workspace& workspace) {
  using Text = std::string_view;
  player.AddAction("hide NAME", [&](Text name) { SetHidden(workspace, name, true); });
  player.AddAction("show NAME", [&](Text name) { SetHidden(workspace, name, false); });
  player.AddAction("delete NAME", [&](Text name) {
    workspace.Delete({FindTreeObject(workspace.GetDocument(), name)});
  });
}
