// Whether what a stored measure keeps fits together, where no rebuild made it.

#include <cmath>
#include <set>
#include <vector>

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
// The measure lets go of any other, so that neither its rebuild nor its removal reaches a
// dimension of another measure, and a rebuild makes what is missing anew.
bool KeepsOnlyItsOwnDimensions(ZORKelMeasure& measure) {
  const Attributes attributes(&measure);
  const std::string_view list = measure_attribute::DimensionListOf(attributes);
  const int count = measure.GetNbDimensions();
  bool isWhole = attributes.Size(measure_attribute::kShowDim) == count;
  std::vector<ZORISpecObject_var> own;
  std::vector<int> shown;
  std::set<const ZORBaseUnknown*> listed;
  for (int index = 0; index < count; ++index) {
    const ZORISiDimension_var dimension = measure.GetDimension(index);
    const ZORISpecObject_var father = dimension ? dimension->GetFather() : nullptr;
    if (!father || father->GetImpl() != measure.GetImpl() ||
        !listed.insert(dimension->GetImpl()).second) {
      isWhole = false;
      continue;
    }
    own.emplace_back(dimension);
    shown.push_back(measure.GetShowDim(index) ? 1 : 0);
  }
  if (!isWhole) {
    attributes->SetSpecObjects(list, own);
    attributes->SetIntegers(measure_attribute::kShowDim, shown);
  }
  return isWhole;
}

bool HasFiniteDimensions(ZORKelMeasure& measure) {
  for (int index = 0; index < measure.GetNbDimensions(); ++index) {
    if (!HasFiniteValues(*measure.GetDimension(index))) return false;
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
  const bool isWhole = KeepsOnlyItsOwnDimensions(*this);
  if (isWhole && HasFiniteDimensions(*this) && HasFiniteResults(*this)) return S_OK;
  ZORKelMeasFeatServices::SetMeasureNotUptodate(this);
  ZORKelMeasFeatServices::SetMeasureBuildFailed(this);
  return S_FALSE;
}
