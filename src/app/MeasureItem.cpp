/*
 * Measures one selected element and turns what the engine finds into report rows. The engine first
 * classifies the resolved path, and that class picks the one helper that fills an Item; values the
 * helper leaves empty become empty row values. RequireResult stands between measuring and
 * reporting, so a failed Item throws before a row is built. MeasureItem does not check the
 * selection's HOW itself: RequireItemAsItIs does that, and has to be called separately.
 */
#include "MeasureRows.h"
#include "Measures.h"
#include "ZORMeasureCalculations.h"

namespace {

// The module gives areas and volumes in metres.
constexpr double kSquareMillimetres = 1e6;
constexpr double kCubicMillimetres = 1e9;

// The defaults describe a failure, so an Item that no helper has filled is refused by
// RequireResult.
struct Item {
  const char* type = "";
  HRESULT result = E_FAIL;
  ZORSiCalculationType calculation = ZORSiCalculationType::NotComputed;
  std::optional<double> length;
  std::optional<double> radius;
  std::optional<double> angle;
  std::optional<double> area;
  std::optional<double> perimeter;
  std::optional<double> volume;
  std::optional<ZORMathPoint> centre;
};

// The module leaves at 0 what it has not measured.
std::optional<double> IfMeasured(double value) {
  // Zero, negative and NaN values all fail this comparison and give an empty optional.
  return value > 0 ? std::optional(value) : std::nullopt;
}

Item PointItem(ZORMeasureCalculations& engine, ZORPathElement* path, ZORMeasModeOfCalc mode) {
  Item item{"point"};
  // emplace() makes the optional hold a point for the engine to write into, so centre is set even
  // when the call fails; only the result tells whether it counts.
  item.result = engine.MeasurePoint(path, mode, item.centre.emplace(), item.calculation);
  return item;
}

Item EdgeItem(ZORMeasureCalculations& engine, ZORPathElement* path, ZORMeasModeOfCalc mode) {
  Item item{"edge"};
  ZORMathPoint start;
  ZORMathPoint end;
  ZORMathPoint middle;
  ZORMathVectorf axis;
  ZORSiMeasureEdgeType type = ZORSiMeasureEdgeType::Undetermined;
  item.result = engine.MeasureEdge(path, mode, start, end, middle, item.length.emplace(), type,
                                   item.centre.emplace(), item.angle.emplace(),
                                   item.radius.emplace(), axis, item.calculation);
  // The emplace() calls above leave centre, angle and radius set for every edge. Without this
  // reset, a straight edge would report them as if they had been measured.
  if (type != ZORSiMeasureEdgeType::Arc) {
    item.centre.reset();
    item.angle.reset();
    item.radius.reset();
  }
  return item;
}

Item SurfaceItem(ZORMeasureCalculations& engine, ZORPathElement* path, ZORMeasModeOfCalc mode) {
  Item item{"surface"};
  double area = 0;
  double radius = 0;
  double perimeter = 0;
  ZORSiMeasureSurfaceType type = ZORSiMeasureSurfaceType::Other;
  item.result = engine.MeasureSurface(path, mode, area, &item.centre.emplace(), item.calculation,
                                      nullptr, type, radius, &perimeter);
  // An area of 0.0025 m² becomes 2500 mm². The radius and perimeter are not scaled, as they are
  // reported in mm as they come.
  item.area = area * kSquareMillimetres;
  item.radius = IfMeasured(radius);
  item.perimeter = IfMeasured(perimeter);
  return item;
}

Item VolumeItem(ZORMeasureCalculations& engine, ZORPathElement* path, ZORMeasModeOfCalc mode) {
  Item item{"volume"};
  double volume = 0;
  double wetArea = 0;
  item.result = engine.MeasureVolume(path, mode, volume, &wetArea, &item.centre.emplace(), nullptr,
                                     item.calculation);
  // A volume of 0.000002 m³ becomes 2000 mm³. The wet area fills the same "area" row that a
  // surface uses.
  item.volume = volume * kCubicMillimetres;
  item.area = wetArea * kSquareMillimetres;
  return item;
}

Item ItemOf(ZORPathElement* path, ZORMeasModeOfCalc mode) {
  ZORMeasureCalculations engine;
  // Classifying allows approximation even when the mode is exact-only; the caller's mode goes to
  // the measuring call, and RequireResult then judges its outcome.
  switch (
      engine.IsAnAcceptableType(path, nullptr, nullptr, ZORMeasModeOfCalc::ExactElseApproximate)) {
    case ZORSiMeasureItemType::Point:
      return PointItem(engine, path, mode);
    case ZORSiMeasureItemType::Edge:
      return EdgeItem(engine, path, mode);
    case ZORSiMeasureItemType::Surface:
      return SurfaceItem(engine, path, mode);
    case ZORSiMeasureItemType::Volume:
    case ZORSiMeasureItemType::Complex:
      return VolumeItem(engine, path, mode);
    default:
      // The empty Item carries E_FAIL, so an unsupported type ends as a refusal and not as an
      // empty report.
      return {};
  }
}

}  // namespace

void RequireItemAsItIs(const Selection& selection) {
  const SelectionHow how = selection.how.value_or(SelectionHow());
  const bool isItself = how.extent == ZORExtent::Finite &&
                        how.mode != ZORMeasSelectionMode::ArcCenter &&
                        how.mode != ZORMeasSelectionMode::EdgeLimits;
  if (isItself) return;
  throw Refusal(ExitStatus::BadInput,
                "selection '" + selection.text +
                    "': `item` measures the element itself, so HOW may only be edge-only, "
                    "surface-only or whole");
}

Report MeasureItem(ZORDocument& document, const Selection& selection,
                   ZORMeasModeOfCalc calculationMode) {
  // The path may end with this statement: an Item keeps only numbers, points and a pointer to a
  // string literal.
  const Item item = ItemOf(ResolveSelection(document, selection), calculationMode);
  RequireResult(item.result, item.calculation, calculationMode, "'" + selection.text + "'");

  Report report;
  report.Add({"type", item.type});
  report.Add(MeasuredRow("length", item.length, kLengthUnit, item.calculation));
  report.Add(MeasuredRow("radius", item.radius, kLengthUnit, item.calculation));
  report.Add(MeasuredRow("angle", item.angle, kAngleUnit, item.calculation));
  report.Add(MeasuredRow("area", item.area, " mm²", item.calculation));
  report.Add(MeasuredRow("perimeter", item.perimeter, kLengthUnit, item.calculation));
  report.Add(MeasuredRow("volume", item.volume, " mm³", item.calculation));
  report.Add(MeasuredRow("centre", item.centre, kLengthUnit, item.calculation));
  report.Add(CalculationRow(item.calculation));
  return report;
}
