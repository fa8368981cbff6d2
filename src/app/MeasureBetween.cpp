#include <chrono>
#include <optional>
#include <string>

#include "MeasureRows.h"
#include "Measures.h"
#include "ZORFrmEditor.h"
#include "ZORICharacteristicAxis.h"
#include "ZORIMeasurableInContext.h"
#include "ZORMeasureCalculations.h"

namespace {

// The time spent in the module's calls, which alone count in `measure_seconds`: an index that the
// first call builds belongs to the measure, and reading the model and picking do not.
class ModuleClock {
 public:
  template <class Call>
  auto Time(const Call& call) {
    const auto start = std::chrono::steady_clock::now();
    auto result = call();
    spent_ += std::chrono::steady_clock::now() - start;
    return result;
  }

  std::chrono::duration<double> Spent() const { return spent_; }

 private:
  std::chrono::duration<double> spent_{};
};

struct Side {
  ZORPathElement_var path;
  ZORMeasSelectionMode mode;
  ZORExtent extent;
  ZORMathPoint pick;
  // The cylinder's axis line stands in `path` for the element selected.
  bool isAxisLine = false;
};

struct Gap {
  HRESULT result = E_FAIL;
  ZORSiCalculationType calculation = ZORSiCalculationType::NotComputed;
  double distance = 0;
  ZORMathVector components;
  ZORMathPoint point1;
  ZORMathPoint point2;
  // What the module measured of each side; a maximum distance does not say.
  std::optional<ZORRealisedItemType> measuredAs1;
  std::optional<ZORRealisedItemType> measuredAs2;
};

struct Angle {
  std::optional<double> degrees;
  ZORSiCalculationType calculation = ZORSiCalculationType::NotComputed;
};

struct Classification {
  ZORMeasurableName name = ZORMeasurableName::Unknown;
  ZORSiMeasureItemType type = ZORSiMeasureItemType::NotAcceptable;
};

Classification Classify(ZORMeasureCalculations& engine, ModuleClock& clock, const Side& side) {
  Classification found;
  found.type = clock.Time([&] {
    return engine.IsAnAcceptableType(side.path, &found.name, nullptr,
                                     ZORMeasModeOfCalc::ExactElseApproximate);
  });
  return found;
}

// The element has an unbounded form: a line, a plane, or a cylinder's axis.
bool HasUnboundedForm(ZORMeasurableName name) {
  return name == ZORMeasurableName::Line || name == ZORMeasurableName::Plane ||
         name == ZORMeasurableName::Cylinder;
}

// What to select instead, when the element has no centre, end or unbounded form for the HOW to
// take: the module would silently measure the element itself in its place.
std::optional<std::string> MissingStandIn(const Side& side, const Classification& found) {
  if (side.mode == ZORMeasSelectionMode::ArcCenter && found.name != ZORMeasurableName::Circle)
    return "select a circle or an arc to measure from its centre";
  if (side.mode == ZORMeasSelectionMode::EdgeLimits && found.type != ZORSiMeasureItemType::Edge)
    return "select an edge to measure from its end";
  if (side.extent == ZORExtent::Infinite && !HasUnboundedForm(found.name))
    return "select a line, a plane or a cylinder to measure its unbounded line or plane";
  return std::nullopt;
}

[[noreturn]] void RefuseHow(const Selection& selection, const std::string& reason) {
  throw Refusal(ExitStatus::NoResult, "selection '" + selection.text + "': " + reason);
}

void RequireStandIn(ZORMeasureCalculations& engine, ModuleClock& clock, const Side& side,
                    const Selection& selection) {
  const bool takesStandIn = side.mode == ZORMeasSelectionMode::ArcCenter ||
                            side.mode == ZORMeasSelectionMode::EdgeLimits ||
                            side.extent == ZORExtent::Infinite;
  if (!takesStandIn) return;
  if (const auto reason = MissingStandIn(side, Classify(engine, clock, side)))
    RefuseHow(selection, *reason);
}

// The tessellation knows no axis and no end of an edge, and a maximum distance takes the end nearer
// to its own estimate, not to the pick: such a measure would give the element's own distance in
// the place of the one asked for.
void RequireStandInTaken(ZORMeasureCalculations& engine, ModuleClock& clock, const Side& side,
                         const Selection& selection, DistanceKind kind,
                         ZORSiCalculationType calculation) {
  if (kind == DistanceKind::Minimum && calculation == ZORSiCalculationType::Exact) return;
  if (side.mode == ZORMeasSelectionMode::EdgeLimits) {
    RefuseHow(selection,
              "only an exact minimum distance starts at an edge's end; select the vertex there");
  }
  if (side.extent == ZORExtent::Infinite && kind == DistanceKind::Maximum) {
    RefuseHow(selection,
              "a maximum distance from an unbounded line or plane has no end; leave "
              "out :infinite");
  }
  // Only a face or a body can be a cylinder, and classifying a product takes its whole
  // tessellation. Against a part or a product, the axis line stands in its place already.
  const bool mayBeCylinder =
      side.mode == ZORMeasSelectionMode::AnyGeometry && !side.isAxisLine &&
      (selection.kind == ZORSelectionKind::Face || selection.kind == ZORSelectionKind::Body);
  if (mayBeCylinder && Classify(engine, clock, side).name == ZORMeasurableName::Cylinder) {
    RefuseHow(selection,
              "a cylinder counts as its axis, which only an exact minimum distance measures; add "
              ":surface-only to measure its surface");
  }
}

// What stood in for the element, in the words of the panel's selection rows; nothing when the
// element itself was measured.
std::optional<std::string> StandInWords(ZORMeasureCalculations& engine, ModuleClock& clock,
                                        const Side& side, const Selection& selection,
                                        std::optional<ZORRealisedItemType> measuredAs) {
  if (!selection.kind || !measuredAs) return std::nullopt;
  if (side.isAxisLine) return "the axis of the cylinder";
  const bool isPointInstead =
      measuredAs == ZORRealisedItemType::Point && selection.kind != ZORSelectionKind::Vertex;
  const bool isLineInstead =
      measuredAs == ZORRealisedItemType::Curve &&
      (selection.kind == ZORSelectionKind::Face || selection.kind == ZORSelectionKind::Body);
  if (side.extent != ZORExtent::Infinite && !isPointInstead && !isLineInstead) return std::nullopt;

  const ZORMeasurableName name = Classify(engine, clock, side).name;
  if (side.extent == ZORExtent::Infinite) {
    if (name == ZORMeasurableName::Plane) return "the plane of the face, unbounded";
    if (name == ZORMeasurableName::Cylinder) return "the axis of the cylinder, unbounded";
    return "the line of the edge, unbounded";
  }
  if (isLineInstead) {
    // The module takes the whole line of the axis, past the ends of the cylinder.
    return name == ZORMeasurableName::Cylinder ? "the axis of the cylinder, unbounded"
                                               : "a line of the face";
  }
  if (side.mode == ZORMeasSelectionMode::EdgeLimits) return "the end of the edge nearer the point";
  return name == ZORMeasurableName::Circle ? "the centre of the arc" : "a point of the element";
}

// A brother of a picked surface that is its axis line, told as the between command tells it.
bool IsAxisLine(ZORBaseUnknown* object) {
  if (!Query<ZORIOrientation>(object) && !Query<ZORICharacteristicAxis>(object)) return false;
  return Query<ZORIMeasurableLine>(object) || object->IsA() == "ZORSolLine" ||
         object->IsA() == "ZORAxisImpl";
}

// A part or a product meets the element that it is given as it stands, and puts no axis in a
// cylinder's place. So, as a click in the between command takes a cylinder, its axis line is given
// in the place of the face or the body: a cylinder is its axis against whatever it is measured.
bool TakeAxisLineAgainstWhole(Side& side, const Selection& selection, const Selection& other) {
  const bool againstWhole = !other.kind || other.kind == ZORSelectionKind::Part;
  const bool mayBeCylinder =
      selection.kind == ZORSelectionKind::Face || selection.kind == ZORSelectionKind::Body;
  const ZORBaseUnknown* leaf = side.path->Leaf();
  if (!againstWhole || !mayBeCylinder || selection.how || !leaf) return false;
  for (const ZORBaseUnknown_var& brother : side.path->BrotherList()) {
    if (!IsAxisLine(brother)) continue;
    side.path->RemoveElement(leaf);
    side.path->AddChildElement(brother);
    return true;
  }
  return false;
}

Side SideOf(ZORMeasureCalculations& engine, ModuleClock& clock, ZORDocument& document,
            const Selection& selection, const Selection& other) {
  const ZORPathElement_var path = ResolveSelection(document, selection);
  const SelectionHow how = selection.how.value_or(SelectionHow());
  Side side{path, how.mode, how.extent, PickPointOf(*path)};
  side.isAxisLine = TakeAxisLineAgainstWhole(side, selection, other);
  RequireStandIn(engine, clock, side, selection);
  return side;
}

// The module writes into the modes and the picks, so each measure takes copies of the sides.

Gap MinimumGap(ZORMeasureCalculations& engine, Side first, Side second,
               ZORMeasModeOfCalc calculationMode) {
  Gap gap;
  double alongSection = 0;
  ZORRealisedItemType type1 = ZORRealisedItemType::VolumeOrNone;
  ZORRealisedItemType type2 = ZORRealisedItemType::VolumeOrNone;
  gap.result = engine.DistanceBetween(first.path, first.mode, first.extent, first.pick, second.path,
                                      second.mode, second.extent, second.pick, calculationMode,
                                      gap.distance, gap.components.x, gap.components.y,
                                      gap.components.z, alongSection, gap.point1, gap.point2, type1,
                                      nullptr, nullptr, type2, nullptr, nullptr, gap.calculation);
  gap.measuredAs1 = type1;
  gap.measuredAs2 = type2;
  return gap;
}

Gap MaximumGap(ZORMeasureCalculations& engine, const Side& first, const Side& second,
               ZORMeasModeOfCalc calculationMode) {
  Gap gap{.point1 = first.pick, .point2 = second.pick};
  gap.result = engine.DistanceMaximum(first.path, second.path, first.extent, second.extent,
                                      first.mode, second.mode, calculationMode, kMaximumBothWays,
                                      gap.distance, gap.point1, gap.point2, gap.calculation);
  gap.components = gap.point2 - gap.point1;
  return gap;
}

Angle AngleOf(ZORMeasureCalculations& engine, Side first, Side second,
              ZORMeasModeOfCalc calculationMode) {
  Angle angle;
  double degrees = kNoResult;
  engine.AngleBetween(first.path, first.mode, first.extent, first.pick, second.path, second.mode,
                      second.extent, second.pick, degrees, angle.calculation);
  const bool isAllowed = calculationMode != ZORMeasModeOfCalc::ExactOnly ||
                         angle.calculation == ZORSiCalculationType::Exact;
  if (degrees != kNoResult && isAllowed) angle.degrees = degrees;
  return angle;
}

struct StandIns {
  std::optional<std::string> first;
  std::optional<std::string> second;
};

Report ReportOf(const Gap& gap, const Angle& angle, const StandIns& standIns,
                std::chrono::duration<double> spent) {
  Report report;
  // For people only: the JSON object's keys are fixed.
  report.Add({.key = "selection 1", .value = ValueOf(standIns.first), .isInJson = false});
  report.Add({.key = "selection 2", .value = ValueOf(standIns.second), .isInJson = false});
  report.Add(MeasuredRow("distance", gap.distance, kLengthUnit, gap.calculation));
  report.Add(MeasuredRow("components", gap.components, kLengthUnit, gap.calculation));
  report.Add(MeasuredRow("point1", gap.point1, kLengthUnit, gap.calculation));
  report.Add(MeasuredRow("point2", gap.point2, kLengthUnit, gap.calculation));
  report.Add(MeasuredRow("angle", angle.degrees, kAngleUnit, angle.calculation));
  report.Add(CalculationRow(gap.calculation));
  report.Add({.key = "measure_seconds", .value = spent.count(), .isForPeople = false});
  return report;
}

}  // namespace

Report MeasureBetween(ZORDocument& document, const Selection& first, const Selection& second,
                      DistanceKind kind, ZORMeasModeOfCalc calculationMode) {
  // The equivalent of a sketch element lies in no document, so its measure needs the editor's.
  const ZORFrmEditor_var editor = ZORFrmEditor::Open(&document);
  ZORMeasureCalculations engine;
  ModuleClock clock;
  const Side side1 = SideOf(engine, clock, document, first, second);
  const Side side2 = SideOf(engine, clock, document, second, first);
  const bool isMinimum = kind == DistanceKind::Minimum;
  const auto requireStandInsTaken = [&](ZORSiCalculationType calculation) {
    RequireStandInTaken(engine, clock, side1, first, kind, calculation);
    RequireStandInTaken(engine, clock, side2, second, kind, calculation);
  };
  // Refused before the wait, when the measure cannot be an exact minimum distance.
  const bool isSurelyApproximate =
      !isMinimum || calculationMode == ZORMeasModeOfCalc::ApproximateOnly;
  if (isSurelyApproximate) requireStandInsTaken(ZORSiCalculationType::Approximate);

  const Gap gap = clock.Time([&] {
    return isMinimum ? MinimumGap(engine, side1, side2, calculationMode)
                     : MaximumGap(engine, side1, side2, calculationMode);
  });
  const Angle angle =
      isMinimum ? clock.Time([&] { return AngleOf(engine, side1, side2, calculationMode); })
                : Angle();

  const std::string both = "'" + first.text + "' and '" + second.text + "'";
  if (SUCCEEDED(gap.result) && gap.calculation == ZORSiCalculationType::NotComputed) {
    throw Refusal(
        ExitStatus::NoResult,
        both + " are the same element, or one holds the other; select two different ones");
  }
  RequireResult(gap.result, gap.calculation, calculationMode,
                (isMinimum ? "the distance between " : "the maximum distance between ") + both);
  if (!isSurelyApproximate) requireStandInsTaken(gap.calculation);
  const StandIns standIns{StandInWords(engine, clock, side1, first, gap.measuredAs1),
                          StandInWords(engine, clock, side2, second, gap.measuredAs2)};
  return ReportOf(gap, angle, standIns, clock.Spent());
}
