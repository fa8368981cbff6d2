#include "ZORKelMeasure_MoveProduct_Impl.h"

#include "FeatureSupport.h"
#include "ZORError.h"
#include "ZORIProduct.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMeasureSettings.h"

namespace {

bool UpdatesOnEveryMove() { return ReadMeasureSetting("CheckUpdateProd", 0) != 0; }

void InvalidateStamps(const ZORBaseUnknown_var& measure) {
  std::vector<ZORStamp> stamps = ZORKelMeasFeatServices::GetUpdateStampList_i(1, measure);
  if (!stamps.empty()) {
    stamps.front() = kInvalidStamp;
    ZORKelMeasFeatServices::SetUpdateStampList_i(1, measure, stamps);
  }
  ZORKelMeasFeatServices::SetUpdateStampAxisSystem(measure, kInvalidStamp);
}

}  // namespace

HRESULT ZORKelMeasure_MoveProduct_Impl::GetProducts(std::vector<ZORBaseUnknown_var>& products) {
  products.clear();
  for (const int side : {1, 2}) {
    const ZORPathElement_var selection = SelectionOf(As<ZORISiMeasure>(), side);
    if (!selection) continue;
    const auto found = ChildrenOrItself(selection->Search<ZORIProduct>());
    products.insert(products.end(), found.begin(), found.end());
  }
  return ResultOf(!products.empty());
}

HRESULT ZORKelMeasure_MoveProduct_Impl::SetNotUpToDate() {
  const ZORISpecObject_var measure = this;
  if (!measure) return S_OK;
  measure->SetUpToDate(false);
  InvalidateStamps(measure);
  SendRedrawEvent(measure);
  // A measure that cannot be rebuilt stays out of date; it must not break off the move.
  if (UpdatesOnEveryMove()) Attempt([&] { measure->Update(); });
  return S_OK;
}
