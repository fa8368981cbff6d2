/*
 * Creates dimension features by instantiating a start-up and filling in its attributes. The bare
 * form writes the common layout with default points and connects the feature to its father. The
 * full form also writes the values, places the points through the dimension interface and sends
 * the creation event last. The remaining overloads end in the full form, passing defaults for
 * whatever they are not given. Both forms rely on WriteLayout running first, since it creates the
 * lists that later steps write into.
 */
#include "ZORKel_DimensionFactory.h"

#include <array>
#include <vector>

#include "Attributes.h"
#include "DimensionAttributes.h"
#include "FeatureSupport.h"
#include "ZORDocument.h"
#include "ZORDocumentEvents.h"
#include "ZORFeatureCatalog.h"

using namespace dimension_attribute;

namespace {

constexpr std::string_view kStartUp = "DIMENSION";
constexpr std::string_view kStartUpPath = "`DIMENSION`#17@`ZORSiMuStUpDocument.feat`";
constexpr char kInstantiationName[] = "DimensionStartUp";
constexpr std::size_t kPointCount = 3;
constexpr std::size_t kEntityPointCount = 4;

// What both forms store in a new dimension; the defaults are those of the bare form.
struct Layout {
  ZORKelDimensionType type;
  ZORKelMeasureCmdType cmdType;
  ZORSiCalculationType calcType;
  // One flag for each of the three points; WriteLayout shortens the list for a point dimension.
  std::vector<int> showPoints = {1, 1, 1};
  // Reaches the feature only for an angle, as does initialDirection.
  std::vector<int> overlays = {0, 0};
  ZORMathVector initialDirection = {};
};

// The rest of what the full form is given.
struct Values {
  // Which members are stored depends on the type: value and its flag for all but a Point, value2
  // and its flag where HasValue2 holds, point1 for a Point and inertia for a Volume.
  double value;
  bool showValue;
  double value2;
  bool showValue2;
  ZORMathPoint point1;
  ZORMath3x3Matrix inertia;
};

// Place unpacks these members by position, so a change of their order here must be repeated in its
// structured binding and in the designated initialisers of the full form.
struct Placement {
  std::array<ZORMathPoint, kPointCount> points;
  std::array<ZORMathVector, 3> offsets;
  double arcOffset;
  std::array<ZORMathPoint, kEntityPointCount> entityPoints;
};

// The new feature goes into the container of the factory. Both callers test the result for null
// before they write to it.
ZORISpecObject_var Instantiate(const ZOROsmSUHandler& startUp, ZORBaseUnknown* factory,
                               const ZORUnicodeString& name) {
  ZORISpecObject_var feature;
  startUp.Instanciate(feature, ContainerOf(factory), name);
  return feature;
}

// Gives every list the length that the readers expect of this type.
void WriteLayout(const Attributes& attributes, Layout layout, const ZORISpecObject_var& father) {
  attributes.Write(kType, layout.type);
  attributes.Write(kCmdType, layout.cmdType);
  attributes.Write(kCalcType, layout.calcType);
  // The layout is the function's own copy, so it can be changed here: flags {1, 0, 1} become {1}
  // for a point dimension.
  if (layout.type == ZORKelDimensionType::Point) layout.showPoints.resize(1);
  attributes.WriteIntegers(kShowPoints, layout.showPoints);
  // Default entries set the lengths, three points and four entity points. The full form overwrites
  // coordinates later, through Place or, for a point dimension, through WriteValues.
  attributes.WriteTriples(kPoints, std::vector<ZORMathVector>(kPointCount));
  attributes.WriteTriples(kEntityPoints, std::vector<ZORMathVector>(kEntityPointCount));
  attributes.WriteReals(kOffset, std::vector<double>(OffsetListSize(layout.type)));
  if (layout.type == ZORKelDimensionType::Angle) {
    attributes.WriteIntegers(kLeaderLineOverlays, layout.overlays);
    attributes.WriteTriples(kInitialDirection, {layout.initialDirection});
  }
  attributes.WriteFeature(kFather, father);
}

// Must follow WriteLayout, because the Point branch sets a single entry of the kPoints list that
// is written there.
void WriteValues(const Attributes& attributes, ZORKelDimensionType type, const Values& values) {
  attributes.Write(kActiveEditor, 0);
  if (type == ZORKelDimensionType::Point) {
    // A point dimension has a position in place of a value. Place skips SetPoints for this type,
    // so the position is stored here.
    attributes.WriteTriple(kPoints, 1, values.point1.AsVector());
  } else {
    attributes.Write(kValue, values.value);
    attributes.Write(kShowValue, values.showValue);
  }
  if (HasValue2(type)) {
    attributes.Write(kValue2, values.value2);
    attributes.Write(kShowValue2, values.showValue2);
  }
  if (type == ZORKelDimensionType::Volume) {
    const ZORMath3x3Matrix& inertia = values.inertia;
    // The matrix is kept as three triples, one for each column, so a reader has to put it together
    // again by columns.
    attributes.WriteTriples(kInertia, {inertia.Column(0), inertia.Column(1), inertia.Column(2)});
  }
}

// The writers that suit only some types do nothing for the others.
void Place(ZORISiDimension& dimension, const Placement& placement) {
  // The type is asked of the dimension, not passed in; the full form calls Place only after
  // WriteLayout has written kType.
  const ZORKelDimensionType type = dimension.GetType();
  const auto& [points, offsets, arcOffset, entityPoints] = placement;
  if (type != ZORKelDimensionType::Point) dimension.SetPoints(points[0], points[1], points[2]);
  dimension.SetOffset1(offsets[0], ZORNotify::Yes);
  dimension.SetOffset2(offsets[1], ZORNotify::Yes);
  dimension.SetOffset3(offsets[2], ZORNotify::Yes);
  dimension.SetOffset10(arcOffset, ZORNotify::Yes);
  dimension.SetEntityPoint1(entityPoints[0], ZORNotify::Yes);
  // An angle needs two entity points for each leg, so the first one is passed again together with
  // the other three. Other types receive the first one only.
  if (type == ZORKelDimensionType::Angle) {
    dimension.SetEntityPoints(entityPoints[0], entityPoints[1], entityPoints[2], entityPoints[3]);
  }
}

}  // namespace

// The event carries the new dimension together with the factory's own implementation object.
void ZORKel_DimensionFactory::SendCreateEvent(const ZORBaseUnknown_var& dimension) {
  ZORSiMuCreateModelEvent(dimension, GetImpl());
}

ZORISpecObject_var ZORKel_DimensionFactory::CreateDimension(const ZORUnicodeString& name,
                                                            ZORKelDimensionType type,
                                                            ZORKelMeasureCmdType cmdType,
                                                            ZORSiCalculationType calcType) {
  // Without a document the call ends here, before anything has been instantiated that would have
  // to be removed again.
  if (GetDocumentOf(GetImpl()) == nullptr) return nullptr;
  // The bare form names the start-up and its catalog, whereas the full form gives kStartUpPath
  // alone.
  ZORISpecObject_var feature = Instantiate({kStartUp, {}, kMeasureCatalog}, this, name);
  if (!feature) return nullptr;

  const ZORISpecObject_var father = this;
  const Attributes attributes(feature);
  // The members not listed keep the defaults of Layout: points shown, both overlays 0 and a
  // default initial direction.
  WriteLayout(attributes, {type, cmdType, calcType}, father);
  // Both flags are written whatever the type, unlike in WriteValues, which goes by the type.
  attributes.Write(kShowValue, true);
  attributes.Write(kShowValue2, true);
  // A factory that yields no father skips the connection, but the feature is still returned.
  if (father) VisuConnection(feature, father);
  return feature;
}

// The other long overloads end here. The steps build on each other: instantiate, write the layout,
// write the values, place, then tell the document. If no feature comes back, the result is null
// and no event is sent.
ZORISpecObject_var ZORKel_DimensionFactory::CreateDimension(
    const ZORUnicodeString& name, ZORKelDimensionType type, ZORKelMeasureCmdType cmdType,
    ZORSiCalculationType calcType, double value, bool showValue, double value2, bool showValue2,
    const ZORMathPoint& point1, bool showPoint1, const ZORMathPoint& point2, bool showPoint2,
    const ZORMathPoint& point3, bool showPoint3, const ZORMathVector& offset1,
    const ZORMathVector& offset2, const ZORMathVector& offset3, double arcOffset,
    const ZORMathPoint& entityPoint1, const ZORMathPoint& entityPoint2,
    const ZORMathPoint& entityPoint3, const ZORMathPoint& entityPoint4, int overlay1, int overlay2,
    const ZORMath3x3Matrix& inertia, bool showInertia, int showAxisVector1,
    const ZORMathVector& axisVector1, int showAxisVector2, const ZORMathVector& axisVector2) {
  ZORISpecObject_var feature = Instantiate({kStartUpPath, {}}, this, name);
  if (!feature) return nullptr;
  ZOROsmSetInstantiationName(feature, kInstantiationName);

  const Attributes attributes(feature);
  // The initial direction runs from the third point to the third offset taken as a position:
  // offset3 (5, 2, 0) and point3 (1, 2, 0) give (4, 0, 0). The show flags turn into 0 or 1 in the
  // integer list.
  const Layout layout{.type = type,
                      .cmdType = cmdType,
                      .calcType = calcType,
                      .showPoints = {showPoint1, showPoint2, showPoint3},
                      .overlays = {overlay1, overlay2},
                      .initialDirection = offset3 - point3.AsVector()};
  WriteLayout(attributes, layout, this);
  WriteValues(attributes, type, {value, showValue, value2, showValue2, point1, inertia});

  // A feature without the dimension interface skips the placement, but it keeps its attributes and
  // the event is still sent.
  if (const ZORISiDimension_var dimension = feature) {
    Place(*dimension, {.points = {point1, point2, point3},
                       .offsets = {offset1, offset2, offset3},
                       .arcOffset = arcOffset,
                       .entityPoints = {entityPoint1, entityPoint2, entityPoint3, entityPoint4}});
    // For types other than Volume, showInertia has no effect.
    if (type == ZORKelDimensionType::Volume) dimension->SetShowInertia(showInertia, ZORNotify::Yes);
    // The axis vectors are numbered from 1 and set whatever the type.
    dimension->SetShowAxisVector(1, showAxisVector1);
    dimension->SetShowAxisVector(2, showAxisVector2);
    dimension->SetAxisVector(1, axisVector1);
    dimension->SetAxisVector(2, axisVector2);
  }
  // Comes last so that whoever receives the event finds the dimension filled in.
  SendCreateEvent(feature);
  return feature;
}

ZORISpecObject_var ZORKel_DimensionFactory::CreateDimension(
    const ZORUnicodeString& name, ZORKelDimensionType type, ZORKelMeasureCmdType cmdType,
    ZORSiCalculationType calcType, double value, bool showValue, double value2, bool showValue2,
    const ZORMathPoint& point1, bool showPoint1, const ZORMathPoint& point2, bool showPoint2,
    const ZORMathPoint& point3, bool showPoint3, const ZORMathVector& offset1,
    const ZORMathVector& offset2, const ZORMathVector& offset3, double arcOffset,
    const ZORMathPoint& entityPoint1, const ZORMathPoint& entityPoint2,
    const ZORMathPoint& entityPoint3, const ZORMathPoint& entityPoint4, int overlay1, int overlay2,
    const ZORMath3x3Matrix& inertia, bool showInertia) {
  // The axis vectors are not skipped: the full form still writes a show flag of 0 and a default
  // vector for both.
  return CreateDimension(name, type, cmdType, calcType, value, showValue, value2, showValue2,
                         point1, showPoint1, point2, showPoint2, point3, showPoint3, offset1,
                         offset2, offset3, arcOffset, entityPoint1, entityPoint2, entityPoint3,
                         entityPoint4, overlay1, overlay2, inertia, showInertia, 0, ZORMathVector(),
                         0, ZORMathVector());
}

ZORISpecObject_var ZORKel_DimensionFactory::CreateDimension(
    const ZORUnicodeString& name, ZORKelDimensionType type, ZORKelMeasureCmdType cmdType,
    ZORSiCalculationType calcType, double value, bool showValue, double value2, bool showValue2,
    const ZORMathPoint& point1, bool showPoint1, const ZORMathPoint& point2, bool showPoint2,
    const ZORMathPoint& point3, bool showPoint3, const ZORMathVector& offset1,
    const ZORMathVector& offset2, const ZORMathVector& offset3, double arcOffset,
    const ZORMathPoint& entityPoint1, const ZORMathPoint& entityPoint2,
    const ZORMathPoint& entityPoint3, const ZORMathPoint& entityPoint4, int overlay1, int overlay2,
    int showAxisVector1, const ZORMathVector& axisVector1, int showAxisVector2,
    const ZORMathVector& axisVector2) {
  // The default matrix stands for the inertia that is not given; for a Volume it is still written
  // to kInertia, but with its display turned off.
  return CreateDimension(name, type, cmdType, calcType, value, showValue, value2, showValue2,
                         point1, showPoint1, point2, showPoint2, point3, showPoint3, offset1,
                         offset2, offset3, arcOffset, entityPoint1, entityPoint2, entityPoint3,
                         entityPoint4, overlay1, overlay2, ZORMath3x3Matrix(), false,
                         showAxisVector1, axisVector1, showAxisVector2, axisVector2);
}

ZORISpecObject_var ZORKel_DimensionFactory::CreateDimension(
    const ZORUnicodeString& name, ZORKelDimensionType type, ZORKelMeasureCmdType cmdType,
    ZORSiCalculationType calcType, double value, bool showValue, double value2, bool showValue2,
    const ZORMathPoint& point1, bool showPoint1, const ZORMathPoint& point2, bool showPoint2,
    const ZORMathPoint& point3, bool showPoint3, const ZORMathVector& offset1,
    const ZORMathVector& offset2, const ZORMathVector& offset3, double arcOffset,
    const ZORMathPoint& entityPoint1, const ZORMathPoint& entityPoint2,
    const ZORMathPoint& entityPoint3, const ZORMathPoint& entityPoint4, int overlay1,
    int overlay2) {
  // Goes through the overload that ends with the inertia, which in turn supplies the default axis
  // vectors.
  return CreateDimension(name, type, cmdType, calcType, value, showValue, value2, showValue2,
                         point1, showPoint1, point2, showPoint2, point3, showPoint3, offset1,
                         offset2, offset3, arcOffset, entityPoint1, entityPoint2, entityPoint3,
                         entityPoint4, overlay1, overlay2, ZORMath3x3Matrix(), false);
}

// For callers that have two points and two offsets. The second point is stored but hidden, and the
// third point, the third offset and the entity points are defaults. The inertia comes before the
// offsets in this parameter list and after them in the call, so take care when changing either.
ZORISpecObject_var ZORKel_DimensionFactory::CreateDimension(
    const ZORUnicodeString& name, ZORKelDimensionType type, ZORKelMeasureCmdType cmdType,
    ZORSiCalculationType calcType, double value, bool showValue, double value2, bool showValue2,
    const ZORMathPoint& point1, bool showPoint1, const ZORMathPoint& point2,
    const ZORMath3x3Matrix& inertia, bool showInertia, const ZORMathVector& offset1,
    const ZORMathVector& offset2) {
  const ZORMathPoint zero;
  return CreateDimension(name, type, cmdType, calcType, value, showValue, value2, showValue2,
                         point1, showPoint1, point2, false, zero, false, offset1, offset2,
                         ZORMathVector(), 0.0, zero, zero, zero, zero, 0, 0, inertia, showInertia);
}
