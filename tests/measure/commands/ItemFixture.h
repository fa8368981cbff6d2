#pragma once

#include <string>

#include "SwitchingFixture.h"
#include "ZORDlgFrame.h"
#include "ZORMeasureEnums.h"

// A box from the origin to (10, 20, 30).
class ItemTest : public SwitchingCommandTest {
 protected:
  using Type = ZORMeasItemInputType;

  void ChooseType(Type type) {
    Play("choose _RefMeasInputCombo " + std::to_string(static_cast<int>(type)));
  }
  // Of radius 10 about (100, 0, 0), from the X to the Y direction.
  void AddQuarterCircle() { Add(shapes::Arc({110, 0, 0}, {106, 8, 0}, {100, 10, 0})); }
  static std::string Label(const std::string& name) {
    const ZORDialog* label = Panel().Find(name);
    if (!label) throw ZORError("the panel has no label " + name);
    return label->GetTitle();
  }
  int HighlightCount() const { return Editor().GetHSO()->GetSize(); }

  ZORBuiltShape box = model.AddSolid("Box", shapes::Box({0, 0, 0}, {10, 20, 30}));
};
