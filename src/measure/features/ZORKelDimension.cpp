// Reading a DIMENSION. ZORKelDimensionUpdates.cpp holds the writers.

#include "ZORKelDimension.h"

#include <cmath>
#include <limits>

#include "Attributes.h"
#include "DimensionAttributes.h"
#include "ZORI3DGeoVisu.h"

using namespace dimension_attribute;

namespace {

// Marks a value that is not set, so that it can be told from a stored 0.
constexpr double kAbsentValue = -1.0;
constexpr int kProjectedAngleCount = 3;
// How far from 1 the square of a length may stand and still be that of a unit vector, to the
// rounding of its coordinates. A normalised vector always lies within it.
constexpr double kUnitSquareTolerance = 16 * std::numeric_limits<double>::epsilon();

// A list that is too short reads as the zero vector, which looks like a stored zero. Getters that
// must report the difference use ReadVector or test the list themselves.
ZORMathVector VectorAt(ZORBaseUnknown* dimension, std::string_view list, int number) {
  return Attributes(dimension).Triple(list, number).value_or(ZORMathVector());
}

ZORMathPoint PointAt(ZORBaseUnknown* dimension, std::string_view list, int number) {
  return ZORMathPoint(VectorAt(dimension, list, number));
}

// Dividing a unit vector by its length moves it in the last place, and again the next time: a
// direction read from a file and written again would change on every round.
ZORMathVector MadeUnit(const ZORMathVector& vector) {
  // The square is compared, which needs no root. A length of 1 + d has a square near 1 + 2d, so
  // the length itself may be off by about half the tolerance. A vector such as (0, 0, 2) has the
  // square 4 and is normalised.
  if (std::abs(vector.SquareNorm() - 1) <= kUnitSquareTolerance) return vector;
  return vector.Normalized();
}

// On failure `vector` keeps what the caller put there.
HRESULT ReadVector(ZORBaseUnknown* dimension, std::string_view list, int number,
                   ZORMathVector& vector) {
  const auto stored = Attributes(dimension).Triple(list, number);
  if (stored) vector = *stored;
  return ResultOf(stored.has_value());
}

}  // namespace

// Value gives its fallback only when the object has no attribute access at all. With access, an
// unset attribute reads as the catalog's default, so None is not the answer to every missing type.
ZORKelDimensionType ZORKelDimension::GetType() {
  return Attributes(this).Value(kType, ZORKelDimensionType::None);
}

ZORKelMeasureCmdType ZORKelDimension::GetCmdType() {
  return Attributes(this).Value(kCmdType, ZORKelMeasureCmdType::Item);
}

ZORSiCalculationType ZORKelDimension::GetCalcType() {
  return Attributes(this).Value(kCalcType, ZORSiCalculationType::Approximate);
}

// Unlike the getters above, this one tests for presence, so an unset attribute gives -1 and not
// the catalog's default.
double ZORKelDimension::GetValue() { return Attributes(this).ValueIfPresent(kValue, kAbsentValue); }

double ZORKelDimension::GetValue2() {
  return Attributes(this).ValueIfPresent(kValue2, kAbsentValue);
}

// Each point takes three reals of the one list. With six stored, points 1 and 2 are read and point
// 3 is the origin.
ZORMathPoint ZORKelDimension::GetPoint1() { return PointAt(this, kPoints, 1); }
ZORMathPoint ZORKelDimension::GetPoint2() { return PointAt(this, kPoints, 2); }
ZORMathPoint ZORKelDimension::GetPoint3() { return PointAt(this, kPoints, 3); }

ZORMathVector ZORKelDimension::GetOffset1() { return VectorAt(this, kOffset, 1); }
ZORMathVector ZORKelDimension::GetOffset2() { return VectorAt(this, kOffset, 2); }
ZORMathVector ZORKelDimension::GetOffset3() { return VectorAt(this, kOffset, 3); }

double ZORKelDimension::GetOffset10() {
  const Attributes attributes(this);
  // The length must match exactly: lists of 6 or 9 reals have no extra real and give 0. The size
  // is also 0 without attribute access, so the direct call below is not reached then.
  if (attributes.Size(kOffset) != kArcOffsetPosition) return 0.0;
  return attributes->GetDouble(kOffset, kArcOffsetPosition);
}

ZORMathPoint ZORKelDimension::GetEntityPoint1() { return PointAt(this, kEntityPoints, 1); }
ZORMathPoint ZORKelDimension::GetEntityPoint2() { return PointAt(this, kEntityPoints, 2); }
ZORMathPoint ZORKelDimension::GetEntityPoint3() { return PointAt(this, kEntityPoints, 3); }
ZORMathPoint ZORKelDimension::GetEntityPoint4() { return PointAt(this, kEntityPoints, 4); }

// Positions in the list count from 1. Both overlays read as 0 when the list is too short to hold
// them.
int ZORKelDimension::GetLeaderLineOverlay1() {
  return Attributes(this).ValueIfPresent(kLeaderLineOverlays, 0, 1);
}

int ZORKelDimension::GetLeaderLineOverlay2() {
  return Attributes(this).ValueIfPresent(kLeaderLineOverlays, 0, 2);
}

ZORMathVector ZORKelDimension::GetInitialDirection() {
  return MadeUnit(VectorAt(this, kInitialDirection, 1));
}

// The getters from here to GetVolumeCOfG are other names for shared storage. "Value" is the area
// of a surface but the volume of a volume, and the first point serves both as centre, so changing
// one slot changes each getter that reads it.
ZORMathPoint ZORKelDimension::GetAnglePoint() { return GetPoint3(); }
double ZORKelDimension::GetArcOffset() { return GetOffset10(); }
ZORMathPoint ZORKelDimension::GetArcEntityPoint() { return GetEntityPoint1(); }
double ZORKelDimension::GetSurfaceArea() { return GetValue(); }
ZORMathPoint ZORKelDimension::GetSurfaceCOfG() { return GetPoint1(); }
double ZORKelDimension::GetVolume() { return GetValue(); }
double ZORKelDimension::GetVolumeWetArea() { return GetValue2(); }
ZORMathPoint ZORKelDimension::GetVolumeCOfG() { return GetPoint1(); }

ZORMath3x3Matrix ZORKelDimension::GetInertia() {
  // The third column is read first because it exists only when all nine reals do. The other two
  // are then sure to be there, and a partly filled list gives a default matrix instead of a mixed
  // one.
  const auto lastColumn = Attributes(this).Triple(kInertia, 3);
  if (!lastColumn) return {};
  return ZORMath3x3Matrix::FromColumns(VectorAt(this, kInertia, 1), VectorAt(this, kInertia, 2),
                                       *lastColumn);
}

double ZORKelDimension::GetDistancesMax() {
  return Attributes(this).ValueIfPresent(kDistancesMax, 0.0, 1);
}

HRESULT ZORKelDimension::GetPointsDistMax(ZORMathPoint& first, ZORMathPoint& second) {
  // The second triple needs six reals, so its presence covers the first. Either both points are
  // set or neither is touched.
  if (!Attributes(this).Triple(kPointsDistMax, 2)) return E_FAIL;
  first = PointAt(this, kPointsDistMax, 1);
  second = PointAt(this, kPointsDistMax, 2);
  return S_OK;
}

HRESULT ZORKelDimension::GetAxisVector(int side, ZORMathVector& vector) {
  // Both vectors must be stored even when one is asked for: a list of three reals fails for side 1
  // too.
  const bool holdsBoth = Attributes(this).Triple(kAxisVectors, 2).has_value();
  return IsSide(side) && holdsBoth ? ReadVector(this, kAxisVectors, side, vector) : E_FAIL;
}

HRESULT ZORKelDimension::GetShowAxisVector(int side, int& show) {
  // The side must be checked here, because position 0 would pass the size test of ReadIfPresent
  // and be read as a single value.
  return IsSide(side) ? Attributes(this).ReadIfPresent(kShowAxisVectors, show, side) : E_FAIL;
}

HRESULT ZORKelDimension::GetInfiniteDisplayVector(int number, ZORMathVector& vector) {
  // Only the upper bound is tested here. A number below 1 fails in Attributes::Triple.
  if (number > kInfiniteDisplayVectorCount) return E_FAIL;
  return ReadVector(this, kInfiniteDisplayVectors, number, vector);
}

HRESULT ZORKelDimension::GetProjectedAngle(double& xy, double& yz, double& zx) {
  // The three angles are stored as one triple in the order xy, yz, zx. Any other length fails and
  // leaves the arguments as they were.
  if (Attributes(this).Size(kProjectedAngle) != kProjectedAngleCount) return E_FAIL;
  const ZORMathVector angles = VectorAt(this, kProjectedAngle, 1);
  xy = angles.x;
  yz = angles.y;
  zx = angles.z;
  return S_OK;
}

ZORISpecObject_var ZORKelDimension::GetFather() { return Attributes(this).Feature(kFather); }
// This comes from a member of the object and not from an attribute, unlike the father and the
// active editor.
void* ZORKelDimension::GetOwnerCommand() { return ownerCommand_; }
int ZORKelDimension::GetActiveEditor() { return Attributes(this).Value<int>(kActiveEditor); }

bool ZORKelDimension::GetShowValue() { return Attributes(this).Value<bool>(kShowValue); }
bool ZORKelDimension::GetShowValue2() { return Attributes(this).Value<bool>(kShowValue2); }
bool ZORKelDimension::GetShowInertia() { return Attributes(this).Value<bool>(kShowInertia); }

// The three points share one list of flags, one position each. A list of two flags answers for
// points 1 and 2 and gives false for point 3.
bool ZORKelDimension::GetShowPoint1() {
  return Attributes(this).ValueIfPresent(kShowPoints, false, 1);
}

bool ZORKelDimension::GetShowPoint2() {
  return Attributes(this).ValueIfPresent(kShowPoints, false, 2);
}

bool ZORKelDimension::GetShowPoint3() {
  return Attributes(this).ValueIfPresent(kShowPoints, false, 3);
}

ZORRep* ZORKelDimension::GetRep() {
  if (auto* review = As<ZORIQEPGeoVisu>()) {
    // A review interface that has no representation does not end the search; the general
    // visualisation is asked next. The answer is null when neither gives one.
    if (ZORRep* rep = review->GiveRep()) return rep;
  }
  auto* visualisation = As<ZORI3DGeoVisu>();
  return visualisation != nullptr ? visualisation->GiveRep() : nullptr;
}
