/*
 * Models an axis system whose stored axis is the source for two separate displays. BuildRep draws
 * three arrows of fixed screen size, and DecodeGraphic turns a picked arrow back into a reference
 * to its axis. GetShape and GetCellRep build a body of model size and its cell reps on first need
 * and cache them until OnStateChanged drops both.
 */
#include "ZORAxisSystem.h"

#include <algorithm>
#include <array>

#include "ShapeRep.h"
#include "ZORAxisSystemGeometry.h"
#include "ZORCustomRep.h"
#include "ZORRepPath.h"

namespace {

constexpr std::string_view kAxisAttribute = "Axis";
constexpr double kCellSize = 10.0;  // millimetres of the model
// Millimetres on the screen.
constexpr double kArrowLength = 8.0;
constexpr double kArrowHead = 2.0;
constexpr std::array<ZORColor, 3> kArrowColors{{{200, 70, 60}, {60, 160, 80}, {60, 100, 200}}};

const bool kRegistered =
    ZORDocumentObject::RegisterType<ZORAxisSystem>(ZORAxisSystem::kLateType) &&
    ZORDocumentObject::DeclarePlacement(ZORAxisSystem::kLateType, kAxisAttribute,
                                        ZORDocumentObject::Presence::Always);

}  // namespace

ZORMathAxis ZORAxisSystem::GetDefinition() const { return ReadAxis(kAxisAttribute); }

void ZORAxisSystem::SetDefinition(const ZORMathAxis& axis) {
  WriteAxis(kAxisAttribute, axis);
  Redisplay();
}

ZORShapeRef ZORAxisSystem::GetShape() const {
  // Built from the definition as it stands at the first call; later calls share the same shape.
  if (!shape_)
    shape_ = std::make_shared<ZORShape>(ZORCreateAxisSystemBody(GetDefinition(), kCellSize));
  return shape_;
}

ZORRep* ZORAxisSystem::GetCellRep(const ZORCellIndex& cell) {
  if (!cellReps_) cellReps_ = MakeShapeRep(*GetShape());
  return ZORVar<ZOR3DBodyRep>(cellReps_)->GetCellRep({cell.dimension, cell.index});
}

std::optional<ZORMathAxis> ZORAxisSystem::GetMeasuredAxisSystem() {
  return GetContext() * GetDefinition();
}

ZORShapeForm ZORAxisSystem::FormInContext() {
  return {.name = ZORMeasurableName::AxisSystem, .point = GetContext() * GetDefinition().origin};
}

ZORRep_var ZORAxisSystem::BuildRep() {
  const ZORMathAxis axis = GetDefinition();
  const std::array directions{axis.first, axis.second, axis.third};
  const auto bag = MakeRef<ZOR3DBagRep>();
  bag->SetDetail(true);
  // Arrows are added in the order first, second, third, and DecodeGraphic relies on a child's rank
  // being the axis number.
  for (std::size_t i = 0; i < directions.size(); ++i) {
    const auto arrow =
        MakeRef<ZOR3DFixedArrowGP>(axis.origin, directions[i], kArrowLength, kArrowHead);
    bag->AddChild(
        MakeRef<ZOR3DCustomRep>(arrow, ZORGraphicAttributeSet().SetColorRGBA(kArrowColors[i])));
  }
  return bag;
}

HRESULT ZORAxisSystem::DecodeGraphic(ZORRepPath& picked, ZORPathElement& path) {
  if (GiveRep() == nullptr) return S_OK;
  const std::vector<ZORRep_var>& arrows = GiveRep()->GetChildren();
  const auto arrow = std::ranges::find(arrows, picked.NextChildRep(), &ZORRep_var::Get);
  // The offset in the child list is the axis number, so the second arrow gives 1. A pick that
  // matches no arrow leaves the path as it is and still returns S_OK.
  if (arrow != arrows.end())
    path.AddChildElement(GetAxisReference(static_cast<int>(arrow - arrows.begin())));
  return S_OK;
}

void ZORAxisSystem::OnStateChanged() {
  // The cell reps are made from the shape, so both go together; keeping either would show the old
  // definition.
  shape_.reset();
  cellReps_ = nullptr;
}
