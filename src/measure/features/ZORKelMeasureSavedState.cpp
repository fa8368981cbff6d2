// Whether what a stored measure keeps fits together, where no rebuild made it.

#include <cmath>
#include <set>

#include "Attributes.h"
#include "MeasureAttributes.h"
#include "ZORISiDimension.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelMeasure.h"
#include "ZORParameters.h"

namespace {

bool IsFinite(const ZORMathPoint& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

bool HasFiniteValues(ZORISiDimension& dimension) {
  return std::isfinite(dimension.GetValue()) && std::isfinite(dimension.GetValue2()) &&
         IsFinite(dimension.GetPoint1()) && IsFinite(dimension.GetPoint2()) &&
         IsFinite(dimension.GetPoint3());
}

// Each dimension belongs to one measure, which lists it once; its display flag stands beside it.
bool HasItsOwnDimensions(ZORKelMeasure& measure) {
  const int count = measure.GetNbDimensions();
  if (Attributes(&measure).Size(measure_attribute::kShowDim) != count) return false;
  std::set<const ZORBaseUnknown*> listed;
  for (int index = 0; index < count; ++index) {
    const ZORISiDimension_var dimension = measure.GetDimension(index);
    const ZORISpecObject_var father = dimension ? dimension->GetFather() : nullptr;
    if (!father || father->GetImpl() != measure.GetImpl() ||
        !listed.insert(dimension->GetImpl()).second || !HasFiniteValues(*dimension)) {
      return false;
    }
  }
  return true;
}

bool HasFiniteResults(ZORKelMeasure& measure) {
  auto* publisher = measure.As<ZORIParmPublisher>();
  if (publisher == nullptr) return true;
  ZORListValZORISpecObject_var children;
  publisher->GetDirectChildren(ZORIRhuParm::ClassName(), children);
  for (const ZORISpecObject_var& child : children) {
    const ZORIRhuParm_var parameter = child;
    if (parameter && !std::isfinite(parameter->Value())) return false;
  }
  return true;
}

}  // namespace

HRESULT ZORKelMeasure::FailIfDamaged() {
  if (HasItsOwnDimensions(*this) && HasFiniteResults(*this)) return S_OK;
  ZORKelMeasFeatServices::SetMeasureNotUptodate(this);
  ZORKelMeasFeatServices::SetMeasureBuildFailed(this);
  return S_FALSE;
}
