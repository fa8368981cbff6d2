#pragma once

// A MEASURE as an analysis, an axis, a list of products and something to hide and show.

#include <string_view>
#include <vector>

#include "ZORExtISiList.h"
#include "ZORI3DGeoVisu.h"
#include "ZORISelectShow.h"
#include "ZORISiAnalysis.h"
#include "ZORISiAxis.h"

class ZORKelMeasure_SiAnalysis_Impl : public ZORISiAnalysis {
  ZOR_CLASS(ZORKelMeasure_SiAnalysis_Impl, ZORBaseUnknown)

  void Run() override;
  // A measure has no window of results.
  void GetBrowseState(int& state) override { state = 0; }
  void Browse() override {}
  void EndBrowse() override {}
  ZORUnicodeString GetTypeName() override { return "Measure"; }
  void ShowHide(int show) override;
};

// Only its name is used, as that of the axis's event.
class ZORKelMeasure_SiAxis_ImplGetModifyNotificationEvt : public ZORNotification {
 public:
  static constexpr std::string_view ClassName() {
    return "ZORKelMeasure_SiAxis_ImplGetModifyNotificationEvt";
  }
};

class ZORKelMeasure_SiAxis_Impl : public ZORISiAxis {
  ZOR_CLASS(ZORKelMeasure_SiAxis_Impl, ZORBaseUnknown)

  ZORUnicodeString GetAliasName() override;
  void SetAliasName(const ZORUnicodeString& name) override;
  // For a between measure: in the middle of its distance, X along it. Else the absolute axis.
  ZORMathAxis GetAxis() override;
  void SetAxis(const ZORMathAxis& /*axis*/) override {}
  // Only sliding along the distance.
  Freedoms GetFreedoms() override { return {0, 0, 0, 1, 0, 0}; }
  void SetFreedoms(const Freedoms& /*freedoms*/) override {}
  std::string_view GetModifyNotification() override {
    return ZORKelMeasure_SiAxis_ImplGetModifyNotificationEvt::ClassName();
  }
};

class ZORKelMeasure_SiList_Impl : public ZORExtISiList {
  ZOR_CLASS(ZORKelMeasure_SiList_Impl, ZORExtISiList)

  // The product of each side of a between measure.
  void GetListOfObjects(std::vector<ZORBaseUnknown_var>& objects) override;
};

class ZORKelMeasure_SelectShow_Impl : public ZORExtISelectShow {
  ZOR_CLASS(ZORKelMeasure_SelectShow_Impl, ZORExtISelectShow)
};
