#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ZORCommand.h"
#include "ZORMathLine.h"
#include "ZORMathPlane.h"
#include "ZORMathTransformation.h"
#include "ZORViewpoint.h"

// A handle by which reps are dragged. It moves no rep: it notifies its father command, which
// changes the model.
class ZORManipulator : public ZORCommand {
  ZOR_CLASS(ZORManipulator, ZORCommand)

  static const char* GetZORBeginManipulate() { return "ZORBeginManipulate"; }
  static const char* GetZORManipulate() { return "ZORManipulate"; }
  static const char* GetZOREndManipulate() { return "ZOREndManipulate"; }

  // The reps are not held: one that dies drops out. Null, adding a rep twice and removing an
  // unknown one are harmless.
  void AddRepToManipulate(ZORRep* rep);
  void RemoveRepToManipulate(const ZORRep* rep);
  bool Manipulates(const ZORRep* rep) const;

 protected:
  using ZORCommand::ZORCommand;

 private:
  std::vector<ZORWeak<ZORRep>> reps_;
};

enum class ZORManipulationStyle { Translation = 1, Plane = 2, LineRotation = 4 };

// A manipulator with a position in the scene, which follows the pointer's displacement along a
// direction, within a plane or about a line.
class ZOR3DManipulator : public ZORManipulator {
  ZOR_CLASS(ZOR3DManipulator, ZORManipulator)

  ZOR3DManipulator(ZORCommand* father, const std::string& name, ZORManipulationStyle style);
  ~ZOR3DManipulator() override;

  // All manipulators that exist, the oldest first.
  static const std::vector<ZOR3DManipulator*>& GetAll();

  ZORManipulationStyle GetStyle() const { return style_; }
  const ZORMathAxis& GetPosition() const { return position_; }
  // Sends no notification.
  void SetPosition(const ZORMathAxis& position) { position_ = position; }

  void SetTranslationDirection(const ZORMathVector& direction);
  // Only its orientation counts: the position moves parallel to it.
  void SetTranslationPlane(const ZORMathPlane& plane);
  void SetRotationLine(const ZORMathLine& line);

  // A drag by the pointer's lines of sight; each step sends its notification. A line of sight
  // from which the constraint is seen edge-on leaves the position where it is.
  void BeginDrag(const ZORRay& pointer);
  void Drag(const ZORRay& pointer);
  void EndDrag();
  // A whole drag, to the position nearest to `target` that the constraint allows.
  void DragTo(const ZORMathPoint& target);

 private:
  struct Grab {
    ZORMathPoint position;
    // Where the pointer took hold, within the constraint.
    std::optional<ZORMathPoint> pointer;
  };

  void Begin();
  std::optional<ZORMathPoint> Meet(const ZORRay& pointer) const;
  void Follow(const ZORMathPoint& pointer);
  void Notify(const char* notification);

  ZORManipulationStyle style_;
  ZORMathAxis position_;
  // The direction of the translation, the normal of the plane or the direction of the line.
  ZORMathVector axis_{0, 0, 1};
  ZORMathPoint pivot_;
  std::optional<Grab> grab_;
};
using ZOR3DManipulator_var = ZORVar<ZOR3DManipulator>;
