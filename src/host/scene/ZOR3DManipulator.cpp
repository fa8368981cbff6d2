/*
 * Turns pointer rays into moves of a position held to a line, a plane or a turn about an axis.
 * BeginDrag records the grab, Drag meets each ray with the constraint through Meet and moves the
 * position through Follow, and EndDrag drops the grab; DragTo runs the whole course for a known
 * target. Begin, move and end are each announced by a notification. The setters fill axis_ and
 * pivot_, which must be in place before a drag starts.
 */
#include "ZOR3DManipulator.h"

#include <algorithm>
#include <cmath>

namespace {

// The sine of the angle below which a constraint is seen edge-on.
constexpr double kEdgeOn = 1e-3;

// Never destroyed: a manipulator may outlive every other static.
std::vector<ZOR3DManipulator*>& LiveManipulators() {
  static auto* const manipulators = new std::vector<ZOR3DManipulator*>();
  return *manipulators;
}

}  // namespace

void ZORManipulator::AddRepToManipulate(ZORRep* rep) {
  std::erase_if(reps_, [](const ZORWeak<ZORRep>& held) { return !held.Get(); });
  if (rep && !Manipulates(rep)) reps_.emplace_back(rep);
}

void ZORManipulator::RemoveRepToManipulate(const ZORRep* rep) {
  // Null also matches references whose rep is gone, so passing it clears those.
  std::erase_if(reps_, [&](const ZORWeak<ZORRep>& held) { return held.Get() == rep; });
}

bool ZORManipulator::Manipulates(const ZORRep* rep) const {
  const auto isIt = [&](const ZORWeak<ZORRep>& held) { return held.Get() == rep; };
  return rep && std::ranges::any_of(reps_, isIt);
}

ZOR3DManipulator::ZOR3DManipulator(ZORCommand* father, const std::string& name,
                                   ZORManipulationStyle style)
    : ZORManipulator(father, name), style_(style) {
  LiveManipulators().push_back(this);
}

ZOR3DManipulator::~ZOR3DManipulator() { std::erase(LiveManipulators(), this); }

const std::vector<ZOR3DManipulator*>& ZOR3DManipulator::GetAll() { return LiveManipulators(); }

void ZOR3DManipulator::SetTranslationDirection(const ZORMathVector& direction) {
  axis_ = direction.Normalized();
}

void ZOR3DManipulator::SetTranslationPlane(const ZORMathPlane& plane) { axis_ = plane.GetNormal(); }

void ZOR3DManipulator::SetRotationLine(const ZORMathLine& line) {
  axis_ = line.GetDirection();
  pivot_ = line.GetOrigin();
}

void ZOR3DManipulator::Begin() {
  // Listeners are told first, so a position they set now is the one the grab starts from.
  Notify(GetZORBeginManipulate());
  grab_ = Grab{position_.origin, std::nullopt};
}

void ZOR3DManipulator::BeginDrag(const ZORRay& pointer) {
  // Holds the object through Begin, whose listeners may release it, as grab_ is still used
  // afterwards.
  const ZOR3DManipulator_var self = this;
  Begin();
  grab_->pointer = Meet(pointer);
}

void ZOR3DManipulator::Drag(const ZORRay& pointer) {
  if (!grab_) return;
  const std::optional<ZORMathPoint> met = Meet(pointer);
  if (!met) return;
  // If the first ray missed, the drag starts at the first meeting, where the shift is zero, so
  // nothing jumps.
  if (!grab_->pointer) grab_->pointer = met;
  Follow(*met);
}

void ZOR3DManipulator::EndDrag() {
  if (!grab_) return;
  // Cleared before the notice, so that an EndDrag called by a listener does nothing.
  grab_.reset();
  Notify(GetZOREndManipulate());
}

void ZOR3DManipulator::DragTo(const ZORMathPoint& target) {
  const ZOR3DManipulator_var self = this;
  Begin();
  grab_->pointer = grab_->position;
  Follow(target);
  EndDrag();
}

std::optional<ZORMathPoint> ZOR3DManipulator::Meet(const ZORRay& pointer) const {
  // A translation is followed in the plane through its line that faces the pointer.
  const ZORMathVector normal = style_ == ZORManipulationStyle::Translation
                                   ? pointer.direction - axis_ * pointer.direction.Dot(axis_)
                                   : axis_;
  const double slant = pointer.direction.Dot(normal);
  if (normal.Norm() < kEdgeOn || std::abs(slant) < kEdgeOn * normal.Norm()) return std::nullopt;
  return pointer.At((grab_->position - pointer.origin).Dot(normal) / slant);
}

void ZOR3DManipulator::Follow(const ZORMathPoint& pointer) {
  const auto along = [&](const ZORMathVector& vector) { return axis_ * vector.Dot(axis_); };
  const auto across = [&](const ZORMathVector& vector) { return vector - along(vector); };
  // Shifts count from the grab, not from the last move, so rounding does not add up.
  ZORMathVector shift = pointer - *grab_->pointer;
  if (style_ == ZORManipulationStyle::LineRotation) {
    const ZORMathVector from = across(*grab_->pointer - pivot_);
    const ZORMathVector to = across(pointer - pivot_);
    const double angle = std::atan2(from.Cross(to).Dot(axis_), from.Dot(to));
    const ZORMathVector arm = across(grab_->position - pivot_);
    // With arm (2, 0, 0), axis (0, 0, 1) and 90 degrees the shift is (-2, 2, 0), which brings the
    // arm to (0, 2, 0).
    shift = arm * (std::cos(angle) - 1) + axis_.Cross(arm) * std::sin(angle);
  } else {
    // A drag of (3, 4, 5) becomes (3, 0, 0) along x, or (3, 4, 0) in the plane across z.
    shift = style_ == ZORManipulationStyle::Translation ? along(shift) : across(shift);
  }
  position_.origin = grab_->position + shift;
  Notify(GetZORManipulate());
}

// The father may let go of the manipulator while it is notified.
void ZOR3DManipulator::Notify(const char* notification) {
  const ZOR3DManipulator_var self = this;
  SendNotification(notification);
}
