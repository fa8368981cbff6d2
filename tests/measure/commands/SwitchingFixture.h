#pragma once

#include <string>

#include "ScriptedCommandTest.h"
#include "ZORUserInput.h"

// For the between and the item command.
class SwitchingCommandTest : public ScriptedCommandTest {
 protected:
  // The instances are "P0.1", "P1.1" and so on.
  void AddPoints(const std::vector<ZORMathPoint>& points) {
    for (const ZORMathPoint& point : points) Add(shapes::Point(point));
  }
  ZORBuiltShape Add(const shapes::Body& shape) {
    return model.AddGeometry("P" + std::to_string(count_++), shape);
  }
  // With the directions of the absolute axes, unless it is given others.
  ZORPathElement_var AddAxisSystem(const ZORMathAxis& axis) {
    return PathTo(Add(shapes::Point({-500, -500, 0})).part.AddAxisSystem("Datum", axis));
  }

  void Customise(const std::string& lines) { Play("press Customise;" + lines + ";ok"); }
  void ChooseAxisSystem(const ZORPathElement& axis) {
    Play("check OtherAxisCheckBut");
    ZORUserInput::Click(axis);
  }

 private:
  int count_ = 0;
};
