// The plain data of a MEASURE. Its selections and its parameters have files of their own.

#include "ZORKelMeasure.h"

#include <algorithm>
#include <vector>

#include "FeatureSupport.h"
#include "MeasureAttributes.h"
#include "ZORDocumentEvents.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureCreation.h"

using namespace measure_attribute;

// Chooses which of two lists holds the dimensions: kDimensions only if measures live in parts and
// that attribute is present, otherwise kDims. Counting, reading and adding all go through this
// choice. Code that named one list directly could look in the wrong one.
std::string_view measure_attribute::DimensionListOf(const Attributes& attributes) {
  return MeasuresLiveInParts() && attributes.Has(kDimensions) ? kDimensions : kDims;
}

namespace {

// The equation is stored as four reals: the normal at positions 1 to 3, which is triple 1, and the
// constant after it.
constexpr int kPlaneConstantPosition = 4;

// Each side has an attribute of its own, which attribute.Of(side) names. An invalid side gives
// E_FAIL before any attribute is named or written.
template <class T>
HRESULT WriteSide(ZORBaseUnknown* measure, const SidedAttribute& attribute, int side,
                  const T& value) {
  return IsSide(side) ? Attributes(measure).Write(attribute.Of(side), value) : E_FAIL;
}

// With an invalid side, value is left as the caller passed it.
template <class T>
HRESULT ReadSide(ZORBaseUnknown* measure, const SidedAttribute& attribute, int side, T& value) {
  return IsSide(side) ? Attributes(measure).Read(attribute.Of(side), value) : E_FAIL;
}

// The plane of the points p with normal · p + constant = 0; XY for a zero normal. The choice of
// origin and directions is arbitrary but fixed, since exported files show it.
ZORMathPlane PlaneFromEquation(const ZORMathVector& normal, double constant) {
  const auto [a, b, c] = normal;
  // The cross product below needs a helper vector that is not parallel to the normal. (1, 1, 1)
  // fails exactly when a, b and c are equal, so (0, 1, 1) replaces it there, and also when the sum
  // is zero. No nonzero normal that reaches (0, 1, 1) is parallel to it.
  const bool avoidDiagonal = a + b + c == 0.0 || (a == b && b == c);
  const ZORMathVector second = normal.Cross({avoidDiagonal ? 0.0 : 1.0, 1.0, 1.0});

  ZORMathPlane plane;
  // Both directions are perpendicular to the normal and to each other, and first cross second
  // points along the normal. Swapping them would turn the plane over. For the normal (0, 0, 1),
  // second is (-1, 1, 0) and the first direction is (1, 1, 0).
  plane.SetVectors(second.Cross(normal), second);
  // Two coordinates are set to 1 and the equation is solved for the third, dividing by the first
  // component that is not zero. The plane z = 5 has the normal (0, 0, 1) and the constant -5, so
  // the last branch gives the origin (1, 1, 5).
  if (a != 0.0) {
    plane.SetOrigin({(-constant - b - c) / a, 1.0, 1.0});
  } else if (b != 0.0) {
    plane.SetOrigin({1.0, (-constant - c) / b, 1.0});
  } else if (c != 0.0) {
    plane.SetOrigin({1.0, 1.0, -constant / c});
  }
  return plane;
}

// The angle between the two elements of a between measure is found on a road of its own, often on
// the tessellation where the distance is exact, so it keeps a type of its own.
bool IsAngleBetweenElements(ZORISiDimension& dimension) {
  return dimension.GetType() == ZORKelDimensionType::Angle &&
         dimension.GetCmdType() == ZORKelMeasureCmdType::Between;
}

}  // namespace

int ZORKelMeasure::GetNbDimensions() {
  const Attributes attributes(this);
  return attributes.Size(DimensionListOf(attributes));
}

ZORISiDimension_var ZORKelMeasure::GetDimension(int index) {
  const Attributes attributes(this);
  const std::string_view list = DimensionListOf(attributes);
  // The index counts from 0 while positions in the attribute count from 1. In a list of three,
  // index 2 reads position 3, and index 3 or -1 gives null.
  if (index < 0 || index >= attributes.Size(list)) return nullptr;
  return attributes.Feature(list, index + 1);
}

HRESULT ZORKelMeasure::AddDimension(const ZORISiDimension_var& dimension, bool show,
                                    ZORNotify notify) {
  // A null dimension counts as nothing to do: S_OK, with no write and no event.
  if (!dimension) return S_OK;
  const Attributes attributes(this);
  attributes.WriteFeature(DimensionListOf(attributes), dimension);
  attributes.Write(kShowDim, show);
  // Sent last, so that a listener finds both the dimension and its show flag.
  if (notify != ZORNotify::No) SendModifyEvent();
  return S_OK;
}

bool ZORKelMeasure::GetShowDim(int index) {
  const Attributes attributes(this);
  // The limit is the size of the flag list, not the number of dimensions. An index without a flag
  // reads as not shown.
  if (index < 0 || index >= attributes.Size(kShowDim)) return false;
  return attributes->GetInteger(kShowDim, index + 1) != 0;
}

HRESULT ZORKelMeasure::SetShowDim(int index, bool show, ZORNotify notify) {
  const Attributes attributes(this);
  if (!attributes) return S_OK;
  // This test has to come before the comparison below. GetShowDim answers false for an index out
  // of range, so hiding a dimension that does not exist would otherwise return S_OK.
  if (index < 0 || index >= attributes.Size(kShowDim)) return E_FAIL;
  // An unchanged flag is neither written nor announced, which spares listeners an event without a
  // change.
  if (GetShowDim(index) == show) return S_OK;
  attributes.Write(kShowDim, show, index + 1);
  if (notify != ZORNotify::No) SendModifyEvent();
  return S_OK;
}

ZORISpecObject_var ZORKelMeasure::GetFather() { return Attributes(this).Feature(kFather); }

HRESULT ZORKelMeasure::SetFather(const ZORISpecObject_var& father) {
  Attributes(this).WriteFeature(kFather, father);
  return S_OK;
}

// The father is read from its attribute at the time of the call, so SetFather has to come before
// the first event that should reach it.
void ZORKelMeasure::SendModifyEvent() { ZORSiMuModifyModelEvent(GetImpl(), GetFather()); }

HRESULT ZORKelMeasure::SetProduct(int side, const ZORUnicodeString& name) {
  return WriteSide(this, kProduct, side, name);
}

HRESULT ZORKelMeasure::GetProduct(int side, ZORUnicodeString& name) {
  return ReadSide(this, kProduct, side, name);
}

// One name for the whole measure, unlike the product names, which are kept per side.
HRESULT ZORKelMeasure::SetLeafName(const ZORUnicodeString& name) {
  Attributes(this).Write(kLeafName, name);
  return S_OK;
}

ZORUnicodeString ZORKelMeasure::GetLeafName() {
  return Attributes(this).Value<ZORUnicodeString>(kLeafName);
}

HRESULT ZORKelMeasure::SetItemType(int side, ZORSiMeasureItemType type) {
  return WriteSide(this, kItemType, side, type);
}

HRESULT ZORKelMeasure::GetItemType(int side, ZORSiMeasureItemType& type) {
  return ReadSide(this, kItemType, side, type);
}

HRESULT ZORKelMeasure::SetEdgeType(int side, ZORSiMeasureEdgeType type) {
  return WriteSide(this, kEdgeType, side, type);
}

HRESULT ZORKelMeasure::GetEdgeType(int side, ZORSiMeasureEdgeType& type) {
  return ReadSide(this, kEdgeType, side, type);
}

HRESULT ZORKelMeasure::SetGlobalAxisMode(int mode) {
  // Only the two known modes are stored; any other value fails and leaves the stored mode alone.
  if (mode != kOwnAxisMode && mode != kAbsoluteAxisMode) return E_FAIL;
  return Attributes(this).Write(Keys::GetKeyMEASUREGlobalAxisMode(), mode);
}

HRESULT ZORKelMeasure::GetGlobalAxisMode(int& mode) {
  return Attributes(this).Read(Keys::GetKeyMEASUREGlobalAxisMode(), mode);
}

// Held in a member of this object rather than in an attribute, so neither the setter nor the
// getter can fail.
HRESULT ZORKelMeasure::SetTransientFlag(unsigned char flag) {
  transientFlag_ = flag;
  return S_OK;
}

HRESULT ZORKelMeasure::GetTransientFlag(unsigned char& flag) {
  flag = transientFlag_;
  return S_OK;
}

HRESULT ZORKelMeasure::SetSelectionMode(int side, ZORMeasSelectionMode mode) {
  // The named object lives until the method returns, so its scope covers the write below. An
  // unnamed temporary would be destroyed at the end of its own statement.
  const TracedOperation traced("ZORKelMeasure::SetSelectionMode", side);
  return WriteSide(this, kSelectionMode, side, mode);
}

HRESULT ZORKelMeasure::GetSelectionMode(int side, ZORMeasSelectionMode& mode) {
  const TracedOperation traced("ZORKelMeasure::GetSelectionMode", side);
  return ReadSide(this, kSelectionMode, side, mode);
}

HRESULT ZORKelMeasure::SetMeasureType(ZORKelMeasureType type) {
  const TracedOperation traced("ZORKelMeasure::SetMeasureType");
  return Attributes(this).Write(Keys::GetKeyMEASUREMeasureType(), type);
}

HRESULT ZORKelMeasure::GetMeasureType(ZORKelMeasureType& type) {
  const TracedOperation traced("ZORKelMeasure::GetMeasureType");
  // A stored type wins. Only when it can't be read is the type derived from the command that made
  // the measure.
  if (SUCCEEDED(Attributes(this).ReadIfPresent(Keys::GetKeyMEASUREMeasureType(), type)))
    return S_OK;

  const auto kind = CommandKindOf(this);
  if (kind == ZORKelMeasureCmdType::Item) type = ZORKelMeasureType::Item;
  if (kind == ZORKelMeasureCmdType::Between) type = ZORKelMeasureType::Between;
  if (kind == ZORKelMeasureCmdType::Arcs) type = ZORKelMeasureType::ArcThreePoints;
  // The derived answer counts as a success only if the measure has at least one dimension, though
  // type may already be set by then. For any other command type keeps the caller's value, so
  // callers should initialise it.
  return ResultOf(GetNbDimensions() > 0);
}

HRESULT ZORKelMeasure::SetCalculationType(ZORSiCalculationType type) {
  // Other calculation types are refused before either the measure or its dimensions change.
  if (type != ZORSiCalculationType::Exact && type != ZORSiCalculationType::Approximate) {
    return E_FAIL;
  }
  const HRESULT written = Attributes(this).Write(Keys::GetKeyMEASURECalculationType(), type);
  // The measure's own type is written first, then passed on to its dimensions, each of which
  // announces its own change. The returned result is that of the measure's write alone.
  for (int index = 0; index < GetNbDimensions(); ++index) {
    const auto dimension = GetDimension(index);
    // GetDimension may give null for an entry, and angles between two elements keep the type they
    // have.
    if (dimension && !IsAngleBetweenElements(*dimension))
      dimension->SetCalcType(type, ZORNotify::Yes);
  }
  return written;
}

HRESULT ZORKelMeasure::GetCalculationType(ZORSiCalculationType& type) {
  return Attributes(this).Read(Keys::GetKeyMEASURECalculationType(), type);
}

HRESULT ZORKelMeasure::SetCalculationMode(ZORMeasModeOfCalc mode) {
  // The range test relies on the order of the enumerators, with ExactElseApproximate lowest and
  // ApproximateOnly highest. A new mode has to lie between them to be accepted.
  if (mode < ZORMeasModeOfCalc::ExactElseApproximate || mode > ZORMeasModeOfCalc::ApproximateOnly) {
    return E_FAIL;
  }
  return Attributes(this).Write(Keys::GetKeyMEASURECalculationMode(), mode);
}

HRESULT ZORKelMeasure::GetCalculationMode(ZORMeasModeOfCalc& mode) {
  return Attributes(this).ReadIfPresent(Keys::GetKeyMEASURECalculationMode(), mode);
}

HRESULT ZORKelMeasure::SetPerimeter(double perimeter) {
  return Attributes(this).Write(Keys::GetKeyMEASUREPerimeter(), perimeter);
}

HRESULT ZORKelMeasure::GetPerimeter(double& perimeter) {
  // Gives the caller a defined value even when no perimeter can be read.
  perimeter = 0.0;
  return Attributes(this).Read(Keys::GetKeyMEASUREPerimeter(), perimeter);
}

HRESULT ZORKelMeasure::SetExtentMode(int side, ZORExtent extent) {
  return WriteSide(this, kExtentMode, side, extent);
}

HRESULT ZORKelMeasure::GetExtentMode(int side, ZORExtent& extent) {
  // The default is set only for a valid side. A wrong side returns E_FAIL and leaves extent
  // untouched.
  if (IsSide(side)) extent = ZORExtent::Finite;
  return ReadSide(this, kExtentMode, side, extent);
}

HRESULT ZORKelMeasure::SetSurfaceType(int side, ZORSiMeasureSurfaceType type) {
  return WriteSide(this, kSurfaceType, side, type);
}

HRESULT ZORKelMeasure::GetSurfaceType(int side, ZORSiMeasureSurfaceType& type) {
  // Other stands in when nothing is stored, again only for a valid side.
  if (IsSide(side)) type = ZORSiMeasureSurfaceType::Other;
  return ReadSide(this, kSurfaceType, side, type);
}

HRESULT ZORKelMeasure::SetPlaneEquation(const ZORMathPlane& plane) {
  const ZORMathVector normal = plane.GetNormal();
  // Follows from normal · origin + constant = 0. The origin (1, 1, 5) with the normal (0, 0, 1)
  // gives -5, stored as {0, 0, 1, -5}. The origin itself is not kept, so GetPlaneEquation returns
  // the same plane but possibly another origin and other directions.
  const double constant = -normal.Dot(plane.GetOrigin().AsVector());
  return Attributes(this).WriteReals(Keys::GetKeyMEASUREPlaneEquation(),
                                     {normal.x, normal.y, normal.z, constant});
}

HRESULT ZORKelMeasure::GetPlaneEquation(ZORMathPlane& plane) {
  // Clears what the caller passed in, so a failure does not leave an older plane behind.
  plane = {};
  const Attributes attributes(this);
  const auto normal = attributes.Triple(Keys::GetKeyMEASUREPlaneEquation(), 1);
  if (!normal) return E_FAIL;
  plane = PlaneFromEquation(
      *normal, attributes->GetDouble(Keys::GetKeyMEASUREPlaneEquation(), kPlaneConstantPosition));
  return S_OK;
}

// The flags are stored as integers by position alone, so their order in ZORResultCustomization is
// part of the stored form and must not change.
HRESULT ZORKelMeasure::SetResultCustomization(const ZORResultCustomization& flags) {
  const TracedOperation traced("ZORKelMeasure::SetResultCustomization");
  return Attributes(this).WriteIntegers(Keys::GetKeyMEASURECustomization(),
                                        std::vector<int>(flags.begin(), flags.end()));
}

HRESULT ZORKelMeasure::GetResultCustomization(ZORResultCustomization& flags) {
  const TracedOperation traced("ZORKelMeasure::GetResultCustomization");
  const Attributes attributes(this);
  if (!attributes.Has(Keys::GetKeyMEASURECustomization())) return E_FAIL;
  std::vector<int> stored = attributes->GetIntegers(Keys::GetKeyMEASURECustomization());
  // Fits a stored list of any length to the present number of flags: missing ones become 0,
  // surplus ones are dropped. Without this, copying a longer list would write past the end of
  // flags.
  stored.resize(flags.size());
  std::copy(stored.begin(), stored.end(), flags.begin());
  return S_OK;
}

HRESULT ZORKelMeasure::SetSelectionPoints(int side, const ZORMathPoint& point) {
  // The side doubles as the number of the triple, so it must be valid before it is used.
  if (!IsSide(side)) return E_FAIL;
  return Attributes(this).WriteTriple(Keys::GetKeyMEASURESelectionPoints(), side, point.AsVector(),
                                      kSideCount);
}

HRESULT ZORKelMeasure::GetSelectionPoints(int side, ZORMathPoint& point) {
  if (!IsSide(side)) return E_FAIL;
  const auto stored = Attributes(this).Triple(Keys::GetKeyMEASURESelectionPoints(), side);
  // The caller's point is replaced only if one is stored; otherwise it stays as it was and the
  // result reports the absence.
  if (stored) point = ZORMathPoint(*stored);
  return ResultOf(stored.has_value());
}

HRESULT ZORKelMeasure::SetCustomizationType(int type) {
  const TracedOperation traced("ZORKelMeasure::SetCustomizationType");
  return Attributes(this).Write(Keys::GetKeyMEASURENewCustomization(), type);
}

HRESULT ZORKelMeasure::GetCustomizationType(int& type) {
  const TracedOperation traced("ZORKelMeasure::GetCustomizationType");
  return Attributes(this).ReadIfPresent(Keys::GetKeyMEASURENewCustomization(), type);
}

HRESULT ZORKelMeasure::SetMeasureWithGeometryType(int status) {
  // Without the option the setter refuses, while the getter below reports 0 with S_OK, even if a
  // status was stored earlier.
  if (!ZORKelPathUtilsIn::MeasureWithGeomtryTypeOptionAvailable()) return E_FAIL;
  return Attributes(this).Write(Keys::GetKeyMEASUREMeasureWithGeometryType(), status);
}

HRESULT ZORKelMeasure::GetMeasureWithGeometryType(int& status) {
  status = 0;
  if (!ZORKelPathUtilsIn::MeasureWithGeomtryTypeOptionAvailable()) return S_OK;
  return Attributes(this).ReadIfPresent(Keys::GetKeyMEASUREMeasureWithGeometryType(), status);
}
