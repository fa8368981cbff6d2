#include "ZORKelMeasureServices.h"

#include <cmath>

#include "FeatureSupport.h"
#include "ZORError.h"
#include "ZORIProduct.h"
#include "ZORIVisProperties.h"
#include "ZORKelMeasFeatServices.h"

namespace {

// In millimetres.
constexpr double kNegligibleLength = 0.001;

ZORMathAxis AxisAlong(const ZORMathPoint& start, const ZORMathPoint& end) {
  const ZORMathPoint origin = Midpoint(start, end);
  const ZORMathVector along = end - start;
  if (along.Norm() <= kNegligibleLength) {
    return {origin, ZORMathVector(1.0, along.y, along.z).Normalized(), ZORMathJ, ZORMathK};
  }
  if (std::abs(along.x) + std::abs(along.y) <= kNegligibleLength) {
    return {origin, along.Normalized(), ZORMathI, along.Cross(ZORMathI).Normalized()};
  }
  const ZORMathVector third = along.Cross(ZORMathK);
  return {origin, along.Normalized(), third.Cross(along).Normalized(), third.Normalized()};
}

}  // namespace

void ZORKelMeasure_SiAnalysis_Impl::Run() {
  SetShowAttribute(GetImpl(), ZORShowAttribute::Shown);
  if (const ZORISpecObject_var measure = this) {
    ZORKelMeasFeatServices::SetMeasureNotUptodate(measure);
    Attempt([&] { measure->Update(); });
  }
}

void ZORKelMeasure_SiAnalysis_Impl::ShowHide(int show) {
  SetShowAttribute(GetImpl(), show == 1 ? ZORShowAttribute::Shown : ZORShowAttribute::Hidden);
}

ZORUnicodeString ZORKelMeasure_SiAxis_Impl::GetAliasName() {
  const auto* alias = As<ZORIAlias>();
  return alias != nullptr ? alias->GetAlias() : " ";
}

void ZORKelMeasure_SiAxis_Impl::SetAliasName(const ZORUnicodeString& name) {
  if (auto* alias = As<ZORIAlias>()) alias->SetAlias(name);
}

ZORMathAxis ZORKelMeasure_SiAxis_Impl::GetAxis() {
  auto* measure = As<ZORISiMeasure>();
  if (CommandKindOf(measure) != ZORKelMeasureCmdType::Between) return ZORMathOIJK;
  const ZORISiDimension_var distance = measure->GetDimension(0);
  return AxisAlong(distance->GetPoint1(), distance->GetPoint2());
}

void ZORKelMeasure_SiList_Impl::GetListOfObjects(std::vector<ZORBaseUnknown_var>& objects) {
  auto* measure = As<ZORISiMeasure>();
  if (CommandKindOf(measure) != ZORKelMeasureCmdType::Between) return;
  for (const int side : {1, 2}) {
    const ZORPathElement_var selection = SelectionOf(measure, side);
    const ZORIProduct_var product = selection ? selection->Search<ZORIProduct>() : nullptr;
    if (product) objects.emplace_back(product->GetImpl());
  }
}
