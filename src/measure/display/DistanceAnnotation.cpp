/*
 * Draws the distance between two selections and handles its dragging. `BuildDistanceRep` makes the
 * measure current, reads everything into a `Distance` and only then builds lines, label and
 * symbols from it, so the drawing steps rarely go back to the dimension. Three offsets of the
 * dimension steer the layout: the first is the normal of its plane, the third moves the dimension
 * line off the measured segment, and the second moves the label off the middle of that line. The
 * manipulator methods work in viewer space and convert back before they store an offset.
 */
#include <array>
#include <cmath>
#include <optional>

#include "AnnotationLabels.h"
#include "AnnotationPrimitives.h"
#include "AnnotationShapes.h"
#include "DimensionAccess.h"
#include "ZORDimensionBetweenRepBuilder.h"
#include "ZORDocumentInterfaces.h"
#include "ZORISiResults.h"
#include "ZORMathDegrees.h"
#include "ZORMeasureFlags.h"
#include "ZORMeasureLabelServices.h"
#include "ZORMeasureVisuUtils.h"
#include "ZORViewer.h"

namespace {

// Half the length of an axis line, in millimetres.
constexpr double kAxisReach = 200;
// The share of the dimension line at each end that cannot be picked, so that the geometry there
// can.
constexpr double kUnpickableEnd = 0.05;

// One end of a distance.
struct End {
  // Must stay the first member: the defaults of `marker` and `extensionStart` copy it when an
  // `End` is made from its first three values.
  ZORMathPoint point;
  bool showMarker = false;
  // The ends of the measured edge, or a point on each of two intersected elements.
  std::array<ZORMathPoint, 2> entity;
  ZORMathPoint marker = point;
  // Where the extension line starts, when there is one.
  std::optional<ZORMathPoint> extensionStart = point;
  // Empty unless the dimension asks for the axis to be shown.
  std::optional<ZORMathVector> axis = std::nullopt;
  // Two for the side's first element, two for its second.
  std::array<ZORMathVector, kInfiniteDisplayVectorsPerSide> displayVectors{};
};

struct Distance {
  std::array<End, 2> ends;
  // Shifts both ends of the dimension line by the same amount, so the line stays parallel to the
  // measured segment.
  ZORMathVector lineOffset;
  // Counted from the middle of the shifted dimension line, not from the measured segment.
  ZORMathVector labelOffset;
  double value = 0;
  double angle = kNoResult;
  // Filled only for two picked points, by `AdaptToSelections`.
  double curveLength = kNoResult;
  bool showValue = false;
  bool showAngle = false;
  bool showComponents = false;

  bool ShowsAnything() const { return showValue || showAngle || showComponents; }
  ZORMathPoint LineEnd(const End& end) const { return end.point + lineOffset; }
};

void ReadSymbols(ZORISiDimension& dimension, int side, End& end) {
  int showAxis = 0;
  ZORMathVector axis;
  dimension.GetShowAxisVector(side, showAxis);
  dimension.GetAxisVector(side, axis);
  end.axis = ShownIf(showAxis != 0, axis);
  // Vectors are numbered from 1 across both sides. With four per side, side 1 reads 1 to 4 and
  // side 2 reads 5 to 8; the increment comes before each call.
  int number = (side - 1) * kInfiniteDisplayVectorsPerSide;
  for (ZORMathVector& vector : end.displayVectors)
    dimension.GetInfiniteDisplayVector(++number, vector);
}

Distance ReadStoredDistance(ZORISiDimension& dimension) {
  Distance distance;
  distance.ends = {End{dimension.GetPoint1(),
                       dimension.GetShowPoint1(),
                       {dimension.GetEntityPoint1(), dimension.GetEntityPoint2()}},
                   End{dimension.GetPoint2(),
                       dimension.GetShowPoint2(),
                       {dimension.GetEntityPoint3(), dimension.GetEntityPoint4()}}};
  ReadSymbols(dimension, 1, distance.ends[0]);
  ReadSymbols(dimension, 2, distance.ends[1]);
  distance.lineOffset = dimension.GetOffset3();
  distance.labelOffset = dimension.GetOffset2();
  distance.value = dimension.GetValue();
  distance.angle = dimension.GetValue2();
  distance.showValue = dimension.GetShowValue();
  distance.showAngle = dimension.GetShowValue2();
  return distance;
}

// Replaces the dimension's own show flags. The flags come from the current measure of the label
// services, which must be set before.
void TakeCustomizedFlags(Distance& distance) {
  int showValue = 0;
  int showAngle = 0;
  int showComponents = 0;
  ZORMeasureLabelServices::GetDistanceAndAngleDisplayFlags(showValue, showAngle);
  ZORMeasureLabelServices::GetComponentsDisplayFlag(showComponents);
  distance.showValue = showValue != 0;
  distance.showAngle = showAngle != 0;
  distance.showComponents = showComponents != 0;
}

// An extension line that would run along a straight edge is drawn only beyond that edge.
void KeepOffEdge(End& end, const ZORMathVector& lineOffset) {
  const auto& [first, second] = end.entity;
  // Without an offset the dimension line lies on the measured segment and there is no extension to
  // adapt. An offset across the edge cannot run along it.
  if (lineOffset.IsZero() || !lineOffset.IsParallel(first - second)) return;
  const ZORMathPoint lineEnd = end.point + lineOffset;
  const double toFirst = lineEnd.DistanceTo(first);
  const double toSecond = lineEnd.DistanceTo(second);
  // A point lies on the edge when its distances to both ends add up to the edge's length. On an
  // edge from 0 to 100, a line end at 40 gives 40 + 60 = 100: the marker moves there and no
  // extension is drawn. One at 130 gives 160, so the extension starts at the nearer end, 100, and
  // runs to 130.
  if (std::abs(first.DistanceTo(second) - (toFirst + toSecond)) < kDrawingTolerance) {
    end.marker = lineEnd;
    end.extensionStart.reset();
  } else {
    end.marker = toSecond > toFirst ? first : second;
    end.extensionStart = end.marker;
  }
}

bool IsPickedPoint(ZORISiMeasure& measure, int side) {
  auto mode = ZORMeasSelectionMode::AnyGeometry;
  measure.GetSelectionMode(side, mode);
  return mode == ZORMeasSelectionMode::PickedPoint;
}

void AdaptToSelections(Distance& distance, ZORISiMeasure& measure) {
  // Between two picked points the second value holds a curve length in place of an angle. It is
  // moved to its own field, so that it is not formatted as an angle.
  if (IsPickedPoint(measure, 1) && IsPickedPoint(measure, 2) && distance.angle != 0) {
    distance.curveLength = distance.angle;
    distance.angle = kNoResult;
  }
  // The angle between two edges has a dimension of its own.
  if (ItemTypeOf(measure, 1) == ZORSiMeasureItemType::Edge &&
      ItemTypeOf(measure, 2) == ZORSiMeasureItemType::Edge)
    distance.showAngle = false;
  for (const int side : {1, 2}) {
    // Set anew for each side, so that the second side cannot inherit the edge type of the first.
    auto type = ZORSiMeasureEdgeType::Undetermined;
    measure.GetEdgeType(side, type);
    if (type == ZORSiMeasureEdgeType::Line)
      KeepOffEdge(distance.ends.at(side - 1), distance.lineOffset);
  }
}

bool ShowsMaximum(ZORISiMeasure* measure) {
  const ZORResultCustomization flags = CustomizationOf(measure);
  // The flags are looked up with the indices of a between measure, so they count only when the
  // measure is one.
  return IsBetweenMeasure(measure) &&
         (flags[BetweenFlag::MaximumDistance] != 0 || flags[BetweenFlag::MaximumDistance1To2] != 0);
}

// The maximum has its own pair of points. Markers and extension starts were worked out for the
// former pair, so the markers return to the new points and the extensions go.
void TakeMaximum(Distance& distance, ZORISiDimension& dimension) {
  distance.value = dimension.GetDistancesMax();
  distance.showValue = true;
  dimension.GetPointsDistMax(distance.ends[0].point, distance.ends[1].point);
  for (End& end : distance.ends) {
    end.marker = end.point;
    end.extensionStart.reset();
  }
}

Distance ReadDistance(ZORISiDimension& dimension, ZORISiMeasure* measure) {
  Distance distance = ReadStoredDistance(dimension);
  const bool customized = UsesNewDisplayOptions(measure);
  // Has to come before `AdaptToSelections`, which may switch the angle off again.
  if (customized) TakeCustomizedFlags(distance);
  if (measure) AdaptToSelections(distance, *measure);
  if (ShowsMaximum(measure)) {
    TakeMaximum(distance, dimension);
    // `TakeMaximum` switches the value on unconditionally, so the customised flags are applied
    // once more to decide whether it is shown.
    if (customized) TakeCustomizedFlags(distance);
  }
  // Last, so that no earlier step can bring back a number that is too large for an angle.
  if (distance.angle > kFullTurn) distance.showAngle = false;
  return distance;
}

void AddDimensionLine(const ZORMathPoint& start, const ZORMathPoint& end, ZOR3DBagRep& bag) {
  const ZORGraphicAttributeSet middle = CreateDefaultGraphicAttributeSet();
  const ZORGraphicAttributeSet ends = Unpickable(middle);
  // For a line of 100 the inset is 5: the pieces run from 0 to 5, 5 to 95 and 95 to 100. Only the
  // middle one keeps the default picking, while the arrows and end pieces never take a click meant
  // for the geometry.
  const ZORMathVector inset = (end - start) * kUnpickableEnd;
  bag.AddChild(BuildArrowRep(start, end, ends));
  bag.AddChild(BuildArrowRep(end, start, ends));
  bag.AddChild(MakeLine(start, start + inset, ends));
  bag.AddChild(MakeLine(end - inset, end, ends));
  bag.AddChild(MakeLine(start + inset, end - inset, middle));
}

// The bags exist from the start, so they can be added to the annotation even when nothing is drawn
// in them. A const `Lines` still lets helpers add children, as only the handles are const.
struct Lines {
  ZOR3DBagRep_var dimensionLine = MakeBag();
  ZOR3DBagRep_var extensions = MakeBag();
  ZOR3DBagRep_var axes = MakeBag();
};

void AddMarkerAndAxis(const End& end, const Lines& lines) {
  ZORGraphicAttributeSet attributes = Unpickable(CreateDefaultGraphicAttributeSet());
  if (end.showMarker) lines.extensions->AddChild(MakeMarker(end.marker, attributes));
  if (!end.axis) return;
  // Normalised, so an axis line is 400 mm long whatever the length of the stored vector.
  const ZORMathVector reach = end.axis->Normalized() * kAxisReach;
  lines.axes->AddChild(
      MakeLine(end.point - reach, end.point + reach, attributes.SetLineType(ZORLineType::Axis)));
}

Lines BuildLines(const Distance& distance) {
  const ZORGraphicAttributeSet attributes = CreateDefaultGraphicAttributeSet();
  const auto& [first, second] = distance.ends;
  Lines lines;
  // Points this close give no direction for a line or arrows. One star stands for the distance,
  // and markers, axes and extensions are all left out.
  if (first.point.DistanceTo(second.point) < kDrawingTolerance) {
    if (distance.showValue || distance.showComponents)
      lines.dimensionLine->AddChild(MakeMarker(second.point, attributes, ZORSymbolType::Star));
    return lines;
  }
  for (const End& end : distance.ends) AddMarkerAndAxis(end, lines);
  // Markers and axes are drawn by now; they do not depend on any value being shown.
  if (!distance.ShowsAnything()) return lines;

  AddDimensionLine(distance.LineEnd(first), distance.LineEnd(second), *lines.dimensionLine);
  for (const End& end : distance.ends)
    if (end.extensionStart)
      lines.extensions->AddChild(
          MakeLine(*end.extensionStart, distance.LineEnd(end), ExtensionStyle(attributes)));
  return lines;
}

// An element with one vector is a line along it, or alone a plane across it; one with two is a
// plane along them, or alone two half lines. The bag is made by the first symbol.
void BuildInfiniteElementSymbols(const End& end, ZOR3DBagRep_var& bag) {
  const auto& [a, b, c, d] = end.displayVectors;
  const auto has = [](const ZORMathVector& vector) { return vector.Norm() > kDrawingTolerance; };
  // The first vector is filled for every kind of symbol, so without it there is nothing to draw.
  if (!has(a)) return;

  ZORGraphicAttributeSet attributes = CreateDefaultGraphicAttributeSet();
  const auto segments = [&](std::initializer_list<ZORMathVector> directions) {
    for (const ZORMathVector& direction : directions)
      AddLineSegmentRep(end.point, direction, &attributes, bag);
  };
  const auto square = [&](const ZORMathVector& u, const ZORMathVector& v, const ZORMathPoint& on) {
    // Comes before the line to `on`, because it creates the bag if needed and also restyles
    // `attributes`, which that line then uses.
    AddSquareRep(end.point, u, v, &attributes, bag);
    bag->AddChild(MakeLine(end.point, on, attributes));
  };

  if (has(b) && !has(c)) {
    segments({a, b});
  } else if (has(b)) {
    // With all four vectors present both elements are planes, and no symbol is drawn.
    if (d.Norm() >= kDrawingTolerance) return;
    // The plane is the first element here, so it is linked to the first entity point. Further
    // down, where the plane comes second, the second point is used.
    square(a, b, end.entity[0]);
    // Both directions, so that the line extends to either side of the end point.
    segments({c, -c});
  } else if (!has(c)) {
    // The symbol function must return the plane's directions, but they are not needed here.
    ZORMathVector u;
    ZORMathVector v;
    AddPlaneSymbolRep(end.point, a, &attributes, bag, u, v);
    bag->AddChild(MakeLine(end.point, end.entity[0], attributes));
  } else if (has(d)) {
    segments({a, -a});
    square(c, d, end.entity[1]);
  } else {
    // One vector for each element and no plane: two full lines crossing at the end point.
    segments({a, -a, c, -c});
  }
}

struct Label {
  ZORRep_var leader;
  ZORRep_var text;
};

Label BuildLabel(const Distance& distance, ZORISiDimension& dimension) {
  // Both parts stay null here; `BuildDistanceRep` puts empty bags in their places.
  if (!distance.ShowsAnything()) return {};
  const ZORMathPoint middle =
      Midpoint(distance.LineEnd(distance.ends[0]), distance.LineEnd(distance.ends[1]));
  ZORGraphicAttributeSet attributes = CreateDefaultGraphicAttributeSet();
  const LabelStyle style{middle + distance.labelOffset, attributes, dimension.GetCalcType()};
  const BetweenLabelValues values{ShownIf(distance.showValue, distance.value), distance.curveLength,
                                  ShownIf(distance.showAngle, distance.angle)};
  // Built before the leader because it changes `attributes` through the reference in `style`, and
  // the leader is drawn with the result. Inside one return statement that order would be easy to
  // lose.
  const ZORRep_var text = BuildBetweenLabelRep(style, values, &dimension);
  return {BuildLeaderLineRep(middle, style.anchor, Unpickable(attributes)), text};
}

// A measure on a section faces the section's own viewer.
ZORMathVector LabelSight(ZORISiMeasure* measure) {
  const ZORISpecObject_var father = measure ? measure->GetFather() : ZORISpecObject_var();
  if (father && father->GetTypeName() == "SECTION_RESULT") {
    const ZORISiSectionResult_var section = father;
    // Without a section or a viewer of its own, the general sight direction below applies.
    if (ZORViewer* viewer = section ? section->GetViewer() : nullptr)
      return viewer->GetMain3DViewpoint().GetSightDirection();
  }
  return ZORMeasureVisuUtils::MEAS_GetSightDirection();
}

// Slides within the dimension's plane, across the measured segment; null when there is none.
ZOR3DManipulator_var CreateLineHandle(ZORCommand* father, const ZORMathPoint& first,
                                      const ZORMathPoint& second, const ZORMathPlane& plane,
                                      const ZORMathPoint& position) {
  ZORMathLine measured;
  // Coinciding points define no line, so there is no direction across it either.
  if (!measured.Set(first, second)) return {};
  // Any point of the plane beside the measured line will do: the way to its projection is
  // perpendicular to that line. If the plane's axes are x and y and the line is the x axis, (2,1)
  // projects to (2,0) and the handle slides along y.
  const ZORMathPoint aside = plane.EvalPoint(2, 1);
  return CreateTranslationManipulator(father, nullptr, position, aside, measured.Project(aside));
}

}  // namespace

void ZORDimensionBetweenRepBuilder::BuildDistanceRep(ZOR3DBagRep* bag) const {
  if (!bag || !dimension_) return;
  const ZORISiMeasure_var measure = FatherMeasure(*dimension_);
  // Must precede reading and labelling, since the label services take flags, names and components
  // from this measure.
  ZORMeasureLabelServices::SetCurrentMeasure(measure);
  const Distance distance = ReadDistance(*dimension_, measure);

  const Lines lines = BuildLines(distance);
  const Label label = BuildLabel(distance, *dimension_);
  // Shared by both ends and still null when neither has a symbol.
  ZOR3DBagRep_var symbols;
  for (const End& end : distance.ends) BuildInfiniteElementSymbols(end, symbols);

  // The order is a contract with the child positions in `DimensionAccess.h`: the dimension line is
  // child 0 and the label child 3. A missing leader or text is therefore replaced by an empty bag.
  // The symbols may be null because nothing follows them.
  bag->AddChild(lines.dimensionLine);
  bag->AddChild(lines.extensions);
  bag->AddChild(OrEmptyBag(label.leader));
  bag->AddChild(OrEmptyBag(label.text));
  bag->AddChild(lines.axes);
  bag->AddChild(symbols);
}

void ZORDimensionBetweenRepBuilder::CreateDistanceManipulators(ZORCommand* father,
                                                               ZOR3DManipulator_var* translation,
                                                               ZOR3DManipulator_var* plane) const {
  if (!father || !dimension_) return;
  // Points and vectors are brought into viewer space first, where the handles and the screen plane
  // live.
  const ZORMathPoint first = toViewer_ * dimension_->GetPoint1();
  const ZORMathPoint second = toViewer_ * dimension_->GetPoint2();
  const ZORMathVector normal = toViewer_ * dimension_->GetOffset1();
  const ZORMathPoint middle = Midpoint(first, second) + toViewer_ * dimension_->GetOffset3();

  ZORMathPlane dimensionPlane;
  // No stored normal means that the dimension has no plane yet, so it takes the one facing the
  // screen.
  if (normal.IsZero())
    ComputeScreenPlane(first, dimensionPlane);
  else
    dimensionPlane = ZORMathPlane(first, normal.Normalized());

  if (translation) *translation = CreateLineHandle(father, first, second, dimensionPlane, middle);
  if (!plane) return;
  // The label moves in a plane that faces the viewer, not in that of the dimension, so it can be
  // dragged freely even when the latter is seen edge-on.
  const ZORMathPlane facing(dimensionPlane.GetOrigin(), LabelSight(FatherMeasure(*dimension_)));
  *plane = CreatePlaneManipulator(father, nullptr, middle + toViewer_ * dimension_->GetOffset2(),
                                  facing);
}

void ZORDimensionBetweenRepBuilder::ApplyDistanceManipulation(ZOR3DManipulator* moved,
                                                              ZOR3DManipulator* translation,
                                                              ZOR3DManipulator* plane) const {
  if (!moved || !dimension_) return;
  // Offsets are stored in the dimension's space, so the handle's position is taken back from
  // viewer space.
  const ZORMathPoint dragged = toViewer_.Inverse() * moved->GetPosition().origin;
  const ZORMathPoint middle = Midpoint(dimension_->GetPoint1(), dimension_->GetPoint2());
  if (moved == translation) {
    const ZORMathVector labelOffset = dimension_->GetOffset2();
    // For points at 0 and 100 on the x axis, the middle is (50,0), and a drag to (50,30) stores
    // (0,30). With a label offset of (0,10) the label's handle follows to (50,40). This first
    // change is silent.
    dimension_->SetOffset3(dragged - middle, ZORNotify::No);
    if (plane) plane->SetPosition(toViewer_ * ZORMathAxis{dragged + labelOffset});
    // Writes back the same label offset, only to send one notification once both offsets and the
    // other handle agree.
    dimension_->SetOffset2(labelOffset, ZORNotify::Yes);
  } else if (moved == plane) {
    // The label's offset is relative to the line's middle, so the line's own offset is subtracted
    // too. With that middle at (50,30), a label dropped at (70,45) stores (20,15).
    dimension_->SetOffset2(dragged - (middle + dimension_->GetOffset3()), ZORNotify::Yes);
  }
}
