#pragma once

#include <optional>
#include <vector>

#include "ZORMeasureComputation.h"

// Measures selections by their item type and adds them up in the results.
class ItemSurvey {
 public:
  ItemSurvey(ZORMeasureCalculations& engine, ZORMeasModeOfCalc calculationMode, bool onlyShown,
             ZORItemResults& results)
      : engine_(engine),
        calculationMode_(calculationMode),
        onlyShown_(onlyShown),
        results_(results) {}

  // A selection that cannot be measured is left out, and E_FAIL tells when that leaves none. One
  // that is not acceptable at all ends the survey with E_FAIL; those before it stay counted.
  HRESULT Run(const std::vector<ZORPathElement*>& selections);

 private:
  struct Item;
  class Totals;

  std::optional<Item> MeasureSelection(ZORPathElement* selection);
  std::optional<Item> MeasureChildren(const std::vector<ZORVar<ZORPathElement>>& children);
  std::optional<Item> Measure(ZORPathElement* element);
  bool MeasureEdge(ZORPathElement* element, Item& item);
  bool MeasureSurface(ZORPathElement* element, Item& item);
  bool MeasureVolume(ZORPathElement* element, Item& item);
  void ListPointOf(const Item& item);
  void Publish(const Totals& totals);

  ZORMeasureCalculations& engine_;
  ZORMeasModeOfCalc calculationMode_;
  bool onlyShown_;
  ZORItemResults& results_;
  bool countedApproximate_ = false;
};
