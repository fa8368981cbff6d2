/*
 * Lets tests choose the between command's two input types in its panel, the reference's first and
 * then the target's.
 */
#pragma once

#include <string>

#include "SwitchingFixture.h"
#include "ZORMeasureEnums.h"

class BetweenTest : public SwitchingCommandTest {
 protected:
  using Type = ZORMeasInputType;

  /* The enum's value serves as the combo's entry number, so the two must keep the same order. */
  void ChooseTypes(Type reference, Type target) {
    Play("choose _RefMeasInputCombo " + std::to_string(static_cast<int>(reference)));
    Play("choose _TargetMeasInputCombo " + std::to_string(static_cast<int>(target)));
  }
};
