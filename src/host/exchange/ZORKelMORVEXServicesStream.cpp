/*
 * Writes the results of a measure as feature nodes below a component node. A result function
 * fetches the dimension at the given index and checks its type before it makes a ResultNode, so a
 * call that fails for lack of a dimension leaves no node behind. The ResultNode hangs itself into
 * the component and then takes values, points and display flags as named text attributes.
 * Attributes that hold numbers go through the one AddAttribute function. Coordinates are written
 * as absolute, so the plane of a measure with its own axis system is converted first.
 */
#include "ZORKelMORVEXServicesStream.h"

#include "NodeForm.h"
#include "ZORIMeasurableInContext.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureNodeNames.h"
#include "ZORMfAlgoConfigServices.h"
#include "ZORPathElement.h"
#include "ZORQEPMorvexServices.h"

using namespace measure_node;

namespace {

using Services = ZORKelMORVEXServicesStream;
using Type = ZORKelDimensionType;

constexpr int kArcsAngleIndex = 1;

using node_form::DistanceMode;

// The flags start at zero and stay so if the measure does not fill them in.
ZORResultCustomization FlagsOf(ZORISiMeasure& measure) {
  ZORResultCustomization flags{};
  measure.GetResultCustomization(flags);
  return flags;
}

// The mode is not asked of the measure directly but worked out from its customization flags.
DistanceMode DistanceModeOf(ZORISiMeasure& measure) {
  return node_form::DistanceModeOf(FlagsOf(measure));
}

void AddAttribute(const ZORMorvexNode& node, std::string_view name, std::string_view type,
                  std::string_view value) {
  node.AddChild(ZORQEPMorvexServices::Ph2_Stream_CreateFeatureAttributeNode(name, type, value));
}

// Gives null both for a missing dimension and for one of another type, so callers need a single
// test. A request for Distance also accepts DistanceWithAngle, but a request for Angle does not.
ZORISiDimension_var DimensionOf(const Services::Results& results, int index, Type type) {
  const ZORISiDimension_var dimension = results.measure.GetDimension(index);
  if (!dimension) return nullptr;
  const Type found = dimension->GetType();
  const bool fits = found == type || (type == Type::Distance && found == Type::DistanceWithAngle);
  return fits ? dimension : nullptr;
}

// A new node of the component.
class ResultNode {
 public:
  ResultNode(const Services::Results& results, std::string_view type)
      : measure_(results.measure), node_(ZORLightXmlElement(node_form::kFeature)) {
    // Counted before the node is added, so positions start at 1: with two nodes present and the
    // identifier "F" the new one gets "F.3".
    const std::size_t position = results.component.GetChildCount() + 1;
    node_.AddAttribute(node_form::kId, results.featureIdentifier + '.' + std::to_string(position));
    node_.AddAttribute(node_form::kType, type);
    // Hung in while it has only its id and type. What is added later through node_ has to reach
    // the component too, so both must refer to the same element.
    results.component.AddChild(node_);
  }

  void Add(std::string_view name, int value) const {
    Services::Ph2_Stream_CreateIntegerNode(node_, value, name);
  }
  void Add(std::string_view name, double value) const {
    AddAttribute(node_, name, kRealType, FormatExact(value));
  }
  // Takes one or more points or vectors and writes them into a single attribute, three numbers
  // each. The order of the arguments matters, since a reader picks a triple by its position.
  template <class Triple, class... More>
  void Add(std::string_view name, const Triple& first, const More&... more) const {
    Services::Ph2_Stream_CreatePointsNode(node_, {ZORMathPoint(first), ZORMathPoint(more)...},
                                          name);
  }
  void AddPlane(const ZORMathPlane& plane) const {
    const ZORMathVector normal = plane.GetNormal();
    // The equation is normal · p + constant = 0. A normal (0, 0, 1) with the origin (0, 0, 5)
    // gives the constant -5, and the four numbers 0, 0, 1, -5.
    const double constant = -normal.Dot(plane.GetOrigin().AsVector());
    AddAttribute(node_, kPlaneEquation, kRealType,
                 node_form::ListText(std::vector{normal.x, normal.y, normal.z, constant}));
  }

  // What is shown of the dimension, and whether as exact.
  void AddLook(ZORISiDimension& dimension, bool shown = true) const {
    // The flags belong to the measure and the show values to the dimension, so the nodes of one
    // measure repeat the same customization.
    const ZORResultCustomization flags = FlagsOf(measure_);
    int scheme = 0;
    measure_.GetCustomizationType(scheme);
    AddList(kCustomization, std::vector<int>(flags.begin(), flags.end()));
    AddList(node_form::kCustomizationScheme,
            {scheme, ZORKelMeasFeatServices::GetLevelOfCustomization(&measure_)});
    // The reader assigns these by position, so the order has to match its table of setters. The
    // argument can only hide the first value; the other five come from the dimension as they are.
    AddList(node_form::kShowFlags, {shown && dimension.GetShowValue(), dimension.GetShowValue2(),
                                    dimension.GetShowPoint1(), dimension.GetShowPoint2(),
                                    dimension.GetShowPoint3(), dimension.GetShowInertia()});
    Add(node_form::kDimensionCalculationType, static_cast<int>(dimension.GetCalcType()));
  }
  // For results whose offset is a single triple. Distance and angle nodes write two triples under
  // the same name and therefore call AddLook alone.
  void AddLabelAndLook(ZORISiDimension& dimension) const {
    Add(kOffset, dimension.GetOffset2());
    AddLook(dimension);
  }

 private:
  void AddList(std::string_view name, const std::vector<int>& values) const {
    Services::Ph2_Stream_CreateIntegerListNode(node_, values, name);
  }

  ZORISiMeasure& measure_;
  ZORMorvexNode node_;
};

// A measure holds its components and its plane in its own axis system, but a reader takes
// everything as absolute. None for a measure without such a system.
std::optional<ZORMathTransformation> OwnAxesToAbsolute(ZORISiMeasure& measure) {
  // Starts as absolute, so a measure that does not tell its mode is treated as having no axes of
  // its own.
  int axisMode = kAbsoluteAxisMode;
  measure.GetGlobalAxisMode(axisMode);
  ZORPathElement path;
  if (axisMode != kOwnAxisMode || FAILED(measure.GetAxisSystemPathElem(&path))) return std::nullopt;
  auto* axisSystem = Query<ZORIMeasurableInContext>(path.Leaf());
  if (axisSystem == nullptr) return std::nullopt;
  // Has to come before the measured system is asked for: it places the leaf by the whole path
  // above it, and without that the axes would be relative to the leaf's own surroundings.
  axisSystem->SetAxisSystem(ZORKelPathUtilsIn::GetTransformationToLeaf(&path) * ZORMathOIJK);
  // If no system can be measured, the absolute one takes its place and the transformation runs
  // from it to itself, which changes nothing.
  return ZORMathTransformation(ZORMathOIJK,
                               axisSystem->GetMeasuredAxisSystem().value_or(ZORMathOIJK));
}

// Along the initial direction the stored vector is an offset from the vertex; else it is the point.
ZORMathVector ArcPointOf(ZORISiDimension& angle) {
  const ZORMathVector stored = angle.GetOffset3();
  const bool isOffset = stored.IsParallel(angle.GetInitialDirection());
  // With the vertex at (10, 0, 0) and the initial direction (1, 0, 0), a stored (5, 0, 0) is
  // parallel and gives (15, 0, 0). A stored (3, 4, 0) is not parallel and is returned unchanged.
  return isOffset ? angle.GetAnglePoint().AsVector() + stored : stored;
}

// The degrees are passed in because their source differs: an angle has them as its value, a radius
// as its second value. The centre and the two end points are held in the same places by both.
void AddAngle(const ResultNode& node, double degrees, ZORISiDimension& dimension) {
  node.Add(kAngleValue, degrees);
  node.Add(kAngleCenter, dimension.GetPoint3());
  node.Add(kAnglePoints, dimension.GetPoint1(), dimension.GetPoint2());
}

// Describes the angle of an arc that has only a radius dimension. Directions are taken from the
// centre, once to the middle of the arc and once to its start.
HRESULT CreateAngleNodeFromRadius(const Services::Results& results, int radiusIndex) {
  const ZORISiDimension_var radius = DimensionOf(results, radiusIndex, Type::Radius);
  if (!radius) return E_FAIL;
  const ZORMathPoint middle = radius->GetEntityPoint1();
  const ZORMathVector toMiddle = middle - radius->GetPoint3();
  const ZORMathVector toStart = radius->GetPoint1() - radius->GetPoint3();
  const ResultNode node(results, kAngleResult);
  AddAngle(node, radius->GetValue2(), *radius);
  node.Add(kInitialDirection, toMiddle.Normalized());
  node.Add(kOffset, middle, ZORMathVector());
  // The middle is used and not the end, because start and end of a half circle lie opposite each
  // other and their product would vanish. For a start direction (1, 0, 0) and a middle (0, 1, 0)
  // the axis is (0, 0, 1). Its length is not brought to 1.
  node.Add(kAngleAxis, toStart.Cross(toMiddle));
  // The flags are those of the radius, but its value is marked as not shown, as it is no value of
  // the angle.
  node.AddLook(*radius, false);
  return S_OK;
}

// Lines and curves hold the same data and differ only in the type of the node. The points are not
// in running order: the second is the start, the third the end and the first the middle.
HRESULT CreateEdgeNode(const Services::Results& results, int index, std::string_view type) {
  const ZORISiDimension_var length = DimensionOf(results, index, Type::Length);
  if (!length) return E_FAIL;
  const ResultNode node(results, type);
  node.Add(kLength, length->GetValue());
  node.Add(kStartPoint, length->GetPoint2());
  node.Add(kEndPoint, length->GetPoint3());
  node.Add(kMiddlePoint, length->GetPoint1());
  node.AddLabelAndLook(*length);
  return S_OK;
}

}  // namespace

void Services::Ph2_Stream_CreateIntegerNode(Node node, int value, std::string_view name) {
  AddAttribute(node, name, kIntegerType, std::to_string(value));
}

void Services::Ph2_Stream_CreateIntegerListNode(Node node, const std::vector<int>& values,
                                                std::string_view name) {
  AddAttribute(node, name, kIntegerType, node_form::ListText(values));
}

// Lays the points out one after another, so (1, 2, 3) and (4, 5, 6) become six numbers in that
// order.
void Services::Ph2_Stream_CreatePointsNode(Node node, const std::vector<ZORMathPoint>& points,
                                           std::string_view name) {
  std::vector<double> coordinates;
  for (const ZORMathPoint& point : points) {
    coordinates.insert(coordinates.end(), {point.x, point.y, point.z});
  }
  AddAttribute(node, name, kRealType, node_form::ListText(coordinates));
}

HRESULT Services::Ph2_Stream_CreatePathElemNode(Node node,
                                                const std::vector<const ZORPathElement*>& paths,
                                                std::string_view name) {
  // Built apart and added to the node only after the loop, so one bad path fails the call and
  // leaves the node as it was.
  const ZORMorvexNode attribute =
      ZORQEPMorvexServices::Ph2_Stream_CreateFeatureAttributeNode(name, "path", {});
  for (const ZORPathElement* path : paths) {
    if (path == nullptr || path->IsEmpty()) return E_FAIL;
    std::string names;
    for (const ZORBaseUnknown_var& element : path->Elements()) {
      const auto* alias = element->As<ZORIAlias>();
      // Elements without an alias are passed over. The separator depends on the text so far, so a
      // nameless first element leaves no leading slash: aliases "A" and "B" give "A/B".
      if (alias != nullptr) names += (names.empty() ? "" : "/") + alias->GetAlias();
    }
    attribute.AddChild(ZORMorvexNode(ZORLightXmlElement("path", names)));
  }
  node.AddChild(attribute);
  return S_OK;
}

void Services::Ph2_Stream_CreateDistanceModeNode(Node node, ZORISiMeasure& measure,
                                                 std::string_view name) {
  Ph2_Stream_CreateIntegerNode(node, static_cast<int>(DistanceModeOf(measure)), name);
}

void Services::Ph2_Stream_CreateAlgorithmConfigurationNode(Node node, ZORISiMeasure& measure) {
  const auto configuration = ZORMfAlgoConfigServices::GetConfiguration(&measure);
  // A measure without a configuration gets no element at all, not an empty one.
  if (!configuration) return;
  ZORLightXmlElement algorithms(node_form::kAlgorithms);
  for (const auto& [family, level] : configuration->GetLevels()) {
    ZORLightXmlElement algorithm("algorithm");
    algorithm.AddAttribute(node_form::kName, family);
    algorithm.AddAttribute(node_form::kLevel, std::to_string(level));
    algorithms.AddChild(std::move(algorithm));
  }
  node.AddChild(ZORMorvexNode(std::move(algorithms)));
}

HRESULT Services::Ph2_Stream_CreateDistanceResultNode(const Results& results, int index) {
  const ZORISiDimension_var distance = DimensionOf(results, index, Type::Distance);
  if (!distance) return E_FAIL;
  const DistanceMode mode = DistanceModeOf(results.measure);
  // Any mode other than the minimum is written with the points and the value of the maximum, so
  // the three always belong together.
  const bool isMinimum = mode == DistanceMode::Minimum;
  ZORMathPoint first = distance->GetPoint1();
  ZORMathPoint second = distance->GetPoint2();
  // Replaces both points at once; the pair fetched above is that of the minimum.
  if (!isMinimum) distance->GetPointsDistMax(first, second);

  const ResultNode node(results, kDistanceResult);
  node.Add(kResultDistanceMode, static_cast<int>(mode));
  node.Add(kDistanceValue, isMinimum ? distance->GetValue() : distance->GetDistancesMax());
  node.Add(kDistancePoint1, first);
  node.Add(kDistancePoint2, second);
  // The components are those of the two ends, which a reader takes as absolute: a measure holds
  // them in its own axis system, and one read from an "msr:" file does not hold them at all.
  node.Add(kDistanceComponent, second - first);
  node.Add(kOffset, distance->GetOffset3(), distance->GetOffset2());
  node.AddLook(*distance);
  return S_OK;
}

HRESULT Services::Ph2_Stream_CreateAngleResultNode(const Results& results, int index) {
  const ZORISiDimension_var angle = DimensionOf(results, index, Type::Angle);
  // Where there is no angle at the index, the radius one place before it is tried: for index 2
  // that is the dimension at 1. If that is no radius either, the call fails.
  if (!angle) return CreateAngleNodeFromRadius(results, index - 1);
  // The reader of an item takes the centre off again; that of a between measure stores it as it is.
  const bool isBetween = angle->GetCmdType() == ZORKelMeasureCmdType::Between;
  const ResultNode node(results, kAngleResult);
  AddAngle(node, angle->GetValue(), *angle);
  node.Add(kInitialDirection, angle->GetInitialDirection());
  node.Add(kOffset, isBetween ? angle->GetOffset3() : ArcPointOf(*angle), angle->GetOffset2());
  node.Add(kAngleAxis, angle->GetOffset1());
  node.AddLook(*angle);
  return S_OK;
}

// The third point is the centre. The entity point written as the arrow head is the one that serves
// as the middle of the arc when an angle is made from a radius.
HRESULT Services::Ph2_Stream_CreateRadiusResultNode(const Results& results, int index) {
  const ZORISiDimension_var radius = DimensionOf(results, index, Type::Radius);
  if (!radius) return E_FAIL;
  const ResultNode node(results, kRadiusResult);
  node.Add(kRadius, radius->GetValue());
  node.Add(kRadiusCenter, radius->GetPoint3());
  node.Add(kRadiusPoints, radius->GetPoint1(), radius->GetPoint2());
  node.Add(kArrowHead, radius->GetEntityPoint1());
  node.AddLabelAndLook(*radius);
  return S_OK;
}

HRESULT Services::Ph2_Stream_CreateLineResultNode(const Results& results, int index) {
  return CreateEdgeNode(results, index, kLineResult);
}

HRESULT Services::Ph2_Stream_CreateCurveResultNode(const Results& results, int index) {
  return CreateEdgeNode(results, index, kCurveResult);
}

HRESULT Services::Ph2_Stream_CreatePointResultNode(const Results& results, int index) {
  const ZORISiDimension_var point = DimensionOf(results, index, Type::Point);
  if (!point) return E_FAIL;
  const ResultNode node(results, kPointResult);
  node.Add(kPoint, point->GetPoint1());
  node.AddLabelAndLook(*point);
  return S_OK;
}

HRESULT Services::Ph2_Stream_CreateSurfaceResultNode(const Results& results, int index) {
  const ZORISiDimension_var surface = DimensionOf(results, index, Type::Surface);
  if (!surface) return E_FAIL;
  const ResultNode node(results, kSurfaceResult);
  node.Add(kArea, surface->GetValue());
  // One read from a file that gave it no radius has none.
  if (const double radius = surface->GetValue2(); radius >= 0) node.Add(kSurfaceRadius, radius);
  // Perimeter and plane are optional: if the measure cannot give one, its attribute is left out
  // and the node is still valid.
  double perimeter = 0.0;
  if (SUCCEEDED(results.measure.GetPerimeter(perimeter))) node.Add(kPerimeter, perimeter);
  ZORMathPlane plane;
  if (SUCCEEDED(results.measure.GetPlaneEquation(plane))) {
    // The plane is held in the measure's own axes, so it is moved before its normal and constant
    // are worked out. Without such axes the default transformation is applied.
    node.AddPlane(OwnAxesToAbsolute(results.measure).value_or(ZORMathTransformation()) * plane);
  }
  node.Add(kSurfaceGravity, surface->GetPoint1());
  node.Add(kSurfaceClosestPoint, surface->GetPoint2());
  node.AddLabelAndLook(*surface);
  return S_OK;
}

HRESULT Services::Ph2_Stream_CreateVolumeResultNode(const Results& results, int index) {
  const ZORISiDimension_var volume = DimensionOf(results, index, Type::Volume);
  if (!volume) return E_FAIL;
  const ResultNode node(results, kVolumeResult);
  node.Add(kVolume, volume->GetValue());
  node.Add(kWetArea, volume->GetValue2());
  node.Add(kVolumeGravity, volume->GetPoint1());
  node.Add(kVolumeClosestPoint, volume->GetPoint2());
  node.AddLabelAndLook(*volume);
  return S_OK;
}

// Writes the length alone, without label or look. It is the second value of the angle, which is
// sought at a fixed index and not at one given by the caller.
HRESULT Services::Ph2_Stream_CreateArc3PointsCurveResultNode(const Results& results) {
  const ZORISiDimension_var angle = DimensionOf(results, kArcsAngleIndex, Type::Angle);
  if (!angle) return E_FAIL;
  // The temporary is enough, since its constructor has already hung the node into the component.
  ResultNode(results, kCurveResult).Add(kLength, angle->GetValue2());
  return S_OK;
}
