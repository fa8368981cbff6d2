// The results of an item measure, and those of an arc through three points, which has the same
// nodes as an arc edge.

#include "MeasureFields.h"
#include "NodeReading.h"
#include "ZORISiDimensionFactory.h"

using namespace measure_node;

namespace {

using Host = ZORKelMORVEXServicesUnstream;
using Type = ZORKelDimensionType;

// Fills the point arguments for which a dimension has no point.
constexpr ZORMathPoint kOrigin;
// How far apart, for each millimetre of the centre's distance from the origin and of the radius,
// two points may lie and still be one point computed in two ways.
constexpr double kSamePointShare = 1e-9;
constexpr DimensionKind kArcsRadius{"Radius", Type::Radius, ZORKelMeasureCmdType::Arcs,
                                    ZORNotify::Yes};
constexpr DimensionKind kArcsAngle{"Angle", Type::Angle, ZORKelMeasureCmdType::Arcs,
                                   ZORNotify::Yes};

// A value that a later node lacks stays as an earlier node gave it.
class ResultReader {
 public:
  // Result 1 holds the main value, and results 2 and 3 the radius and the angle of an arc.
  explicit ResultReader(const NodeReading& reading)
      : reading_(reading),
        measure_(*reading.measure),
        first_(reading.node.Result(1)),
        radiusNode_(reading.node.Result(2)),
        angleNode_(reading.node.Result(3)) {}

  // The three types come from the measure, not from the nodes, and have to be set before
  // `AddItemDimensions` switches on them. An item type without a case there is still announced,
  // but nothing is published and the call fails.
  HRESULT ReadItem() {
    ReadOutline();
    values_.itemType = StoredItemType(measure_);
    values_.edgeType = StoredEdgeType(measure_);
    values_.surfaceType = StoredSurfaceType(measure_);
    const bool isKnown = AddItemDimensions();
    reading_.Announce();
    if (isKnown) PublishItemResults(measure_, values_);
    return ResultOf(isKnown);
  }

  void ReadArcs() {
    // Three picked points never give an exact arc.
    constexpr auto kApproximate = ZORSiCalculationType::Approximate;
    // A missing angle must reach the dimensions as no result; the default of `ItemValues` would
    // show it as 0.
    values_.angle = kNoResult;
    if (const auto radius = AppendDimension(measure_, kArcsRadius, kApproximate)) {
      FillRadius(*radius);
      Host::Ph2_Unstream_SetArc3PointsCustomisation(radiusNode_.Get(), *radius);
    }
    // The radius goes first because `FillRadius` is what reads the angle, and `FillAngle` just
    // uses it.
    if (const auto angle = AppendDimension(measure_, kArcsAngle, kApproximate)) {
      FillAngleOfArcs(*angle);
      Host::Ph2_Unstream_SetArc3PointsCustomisation(angleNode_.Get(), *angle);
    }
    reading_.Announce();
  }

 private:
  void ReadOutline() {
    // Kept in `values_` as well, since `PublishItemResults` publishes it for a surface.
    if (first_.Read(kPerimeter, values_.perimeter)) measure_.SetPerimeter(values_.perimeter);
    const auto equation = first_.Text(kPlaneEquation, kRealType);
    ZORMathPlane plane;
    // An equation that cannot be parsed is skipped, and the rest of the item is still read.
    if (equation && SUCCEEDED(Host::Ph2_Unstream_GetEquationPlane(*equation, plane))) {
      measure_.SetPlaneEquation(plane);
    }
  }

  // The order of the calls carries data as well as display order: the angle dimension shows the
  // length read by `FillLength` and the angle read by `FillRadius`.
  bool AddItemDimensions() {
    switch (values_.itemType) {
      case ZORSiMeasureItemType::Point:
        Add("Point", Type::Point, first_, &ResultReader::FillPoint);
        return true;
      case ZORSiMeasureItemType::Edge:
        Add("Length", Type::Length, first_, &ResultReader::FillLength);
        // Only an arc goes on to the radius and angle; a straight or other edge ends with its
        // length.
        if (values_.edgeType != ZORSiMeasureEdgeType::Arc) return true;
        Add("Radius", Type::Radius, radiusNode_, &ResultReader::FillRadius);
        Add("Angle", Type::Angle, angleNode_, &ResultReader::FillAngleOfEdge);
        return true;
      case ZORSiMeasureItemType::Surface:
        Add(SurfaceName(values_.surfaceType), Type::Surface, first_, &ResultReader::FillSurface);
        return true;
      case ZORSiMeasureItemType::Volume:
        Add("Volume", Type::Volume, first_, &ResultReader::FillVolume);
        return true;
      default:
        return false;
    }
  }

  // `fill` both reads the node into `values_` and sets up the dimension. If no dimension could be
  // appended it does not run, and those values keep what they had.
  void Add(const char* name, Type type, const NodeValues& node,
           void (ResultReader::*fill)(ZORISiDimension&)) {
    const ZORISiDimension_var dimension = reading_.Append(ItemDimension(name, type));
    if (!dimension) return;
    (this->*fill)(*dimension);
    reading_.SetCustomisation(node, *dimension);
  }

  // `textOffset_` is shared by all the labels of the item, so a node without an offset of its own
  // reuses the one before it: the radius label of an arc may take that of the length.
  void PlaceLabel(const NodeValues& node, ZORISiDimension& dimension) {
    node.ReadTextOffset(textOffset_);
    dimension.SetOffset2(textOffset_, ZORNotify::Yes);
  }

  void FillPoint(ZORISiDimension& point) {
    first_.Read(kPoint, values_.point);
    point.SetPoints(values_.point, kOrigin, kOrigin);
    PlaceLabel(first_, point);
  }

  void FillLength(ZORISiDimension& length) {
    if (first_.Read(kLength, values_.length)) length.SetValue(values_.length);
    first_.Read(kStartPoint, values_.start);
    first_.Read(kEndPoint, values_.end);
    // Computed first as a fallback: ends at (0, 0, 0) and (10, 0, 0) give (5, 0, 0), unless the
    // node has a middle point of its own.
    values_.middle = Midpoint(values_.start, values_.end);
    first_.Read(kMiddlePoint, values_.middle);
    length.SetPoints(values_.middle, values_.start, values_.end);
    PlaceLabel(first_, length);
  }

  void FillSurface(ZORISiDimension& surface) {
    if (first_.Read(kArea, values_.area)) surface.SetValue(values_.area);
    // An absent radius stays 0, which later keeps it out of the published results.
    if (first_.Read(kSurfaceRadius, values_.radius)) surface.SetValue2(values_.radius);
    first_.Read(kSurfaceGravity, values_.point);
    surface.SetPoints(values_.point, first_.Point(kSurfaceClosestPoint), kOrigin);
    PlaceLabel(first_, surface);
  }

  void FillVolume(ZORISiDimension& volume) {
    if (first_.Read(kVolume, values_.volume)) volume.SetValue(values_.volume);
    if (first_.Read(kWetArea, values_.area)) volume.SetValue2(values_.area);
    first_.Read(kVolumeGravity, values_.point);
    volume.SetPoints(values_.point, first_.Point(kVolumeClosestPoint), kOrigin);
    PlaceLabel(first_, volume);
  }

  // Overwrites the shared centre and ends, so an arc edge publishes the points of its last node
  // that has them. Note the order of `SetPoints` here, with the centre last, whereas `FillLength`
  // puts the middle first.
  void SetArcPoints(const NodeValues& node, std::string_view centre, std::string_view ends,
                    ZORISiDimension& dimension) {
    node.Read(centre, values_.centre);
    node.Read(ends, values_.start, 1);
    node.Read(ends, values_.end, 2);
    dimension.SetPoints(values_.start, values_.end, values_.centre);
  }

  void FillRadius(ZORISiDimension& radius) {
    if (radiusNode_.Read(kRadius, values_.radius)) radius.SetValue(values_.radius);
    SetArcPoints(radiusNode_, kRadiusCenter, kRadiusPoints, radius);
    radius.SetEntityPoints(radiusNode_.Point(kArrowHead), kOrigin, kOrigin, kOrigin);
    PlaceLabel(radiusNode_, radius);
    // Read here although it belongs to the angle node, because the radius dimension carries the
    // angle as its second value. `FillAngle` relies on it.
    if (angleNode_.Read(kAngleValue, values_.angle)) radius.SetValue2(values_.angle);
  }

  void FillAngle(ZORISiDimension& angle) {
    angle.SetValue(values_.angle);
    SetArcPoints(angleNode_, kAngleCenter, kAnglePoints, angle);
    // Two pairs, each from the centre to one end of the arc.
    angle.SetEntityPoints(values_.centre, values_.start, values_.centre, values_.end);
    angle.SetLeaderLineOverlays(1, 1);
    angle.SetOffset1(angleNode_.Vector(kAngleAxis), ZORNotify::Yes);
  }

  // The node holds the arc's point itself.
  void FillAngleOfEdge(ZORISiDimension& angle) {
    // Has to come first, as it sets the centre that is subtracted below.
    FillAngle(angle);
    angle.SetValue2(values_.length);
    // The dimension wants a vector from the centre: for a centre at (10, 0, 0) and a held point
    // (10, 5, 0) it is (0, 5, 0).
    const ZORMathVector toArc = angleNode_.Point(kOffset, 1) - values_.centre;
    ZORMathVector direction = toArc;
    // Without a stored direction, the one towards the held point is used.
    angleNode_.Read(kInitialDirection, direction);
    angle.SetInitialDirection(direction);
    angle.SetOffset3(toArc, ZORNotify::Yes);
    angleNode_.Read(kOffset, textOffset_, 2);
    angle.SetOffset2(textOffset_, ZORNotify::Yes);
  }

  // The angle is drawn on the measured arc, along its initial direction. The node holds that point
  // too, as it was computed when the arc was measured: that one is kept, so that the measure is
  // written again as it was read, unless it lies elsewhere.
  void FillAngleOfArcs(ZORISiDimension& angle) {
    FillAngle(angle);
    if (first_.Read(kLength, values_.length)) angle.SetValue2(values_.length);
    const ZORMathVector direction = angleNode_.Vector(kInitialDirection);
    angle.SetInitialDirection(direction);
    const double radius = values_.centre.DistanceTo(values_.start);
    // For a centre at (100, 0, 0), a radius of 50 and a direction of (0, 2, 0), this is (100, 50,
    // 0); normalising makes the length of the stored direction irrelevant.
    const ZORMathPoint onArc = values_.centre + direction.Normalized() * radius;
    // Starting from the computed point makes a node without one pass the test below at distance 0.
    ZORMathPoint held = onArc;
    angleNode_.Read(kOffset, held, 1);
    // The tolerance grows with the size of the coordinates, as rounding does. A centre 100 from
    // the origin and a radius of 50 allow 150 * 1e-9 = 1.5e-7, so a held point 10 off the arc
    // gives way to the computed one.
    const double rounding = kSamePointShare * (values_.centre.AsVector().Norm() + radius);
    const bool isOnArc = held.DistanceTo(onArc) <= rounding;
    angle.SetOffset3((isOnArc ? held : onArc) - values_.centre, ZORNotify::Yes);
    angle.SetOffset2(angleNode_.Vector(kOffset, 2), ZORNotify::Yes);
  }

  const NodeReading& reading_;
  ZORISiMeasure& measure_;
  NodeValues first_;
  NodeValues radiusNode_;
  NodeValues angleNode_;
  // Shared by all the fillers and, for an item, published at the end.
  ItemValues values_;
  ZORMathVector textOffset_;
};

}  // namespace

HRESULT ReadItemResults(const NodeReading& reading) { return ResultReader(reading).ReadItem(); }

HRESULT ReadArcsResults(const NodeReading& reading) {
  // Without a dimension factory there is nothing to fill, and the reading still succeeds.
  if (ZORISiDimensionFactory_var(reading.measure)) ResultReader(reading).ReadArcs();
  return S_OK;
}
