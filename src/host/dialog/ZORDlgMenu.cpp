/*
 * Empties a menu by requesting the delayed destruction of each child.
 */
#include "ZORDlgMenu.h"

#include <utility>

ZORDlgContextualMenu::ZORDlgContextualMenu(std::string name)
    : ZORDialog(nullptr, std::move(name)) {}

void ZORDlgContextualMenu::Clear() {
  for (ZORDialog* child : GetChildren()) child->RequestDelayedDestruction();
}
