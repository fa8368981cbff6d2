#pragma once

#include <vector>

#include "ZORDocumentInterfaces.h"
#include "ZORISiMeasure.h"
#include "ZORMathPoint.h"

class ZORMeasureComputation;
struct MeasureBuild;

// Turns a computation into the dimensions and parameters of a between or item measure. As the
// extension of a MEASURE it recomputes the measure for the host's update; a command makes one on
// its stack and hands it the record that it has computed already.
class ZORKelMeasureExt : public ZORIBuild {
  ZOR_CLASS(ZORKelMeasureExt, ZORBaseUnknown)

  // Rebuilds the measure when it is due. A failure leaves the old values and the measure out of
  // date; an arc measure is never rebuilt.
  HRESULT Build() override;

  // Also stores the modes and the picked points. The record's selections must still be alive.
  HRESULT BuildFromBetweenCommand(
      const ZORISiMeasure_var& measure, int showAxisVector1, int showAxisVector2,
      const ZORMathVector& axisVector1, const ZORMathVector& axisVector2,
      const ZORMathPoint& selectionPoint1, const ZORMathPoint& selectionPoint2, ZORExtent extent1,
      ZORExtent extent2, ZORMeasSelectionMode selectionMode1, ZORMeasSelectionMode selectionMode2,
      const ZORMeasureComputation& record, const std::vector<ZORMathVector>& infiniteDisplayVectors,
      const ZORMathPoint& entityPoint1, const ZORMathPoint& entityPoint2,
      const ZORMathPoint& entityPoint3, const ZORMathPoint& entityPoint4);

  // Fails for an item type that has no results.
  HRESULT BuildFromItemCommand(const ZORISiMeasure_var& measure, ZORMeasureItemMode itemMode,
                               const ZORMeasureComputation& record);

 private:
  static HRESULT Run(MeasureBuild& build);
  static HRESULT Rebuild(MeasureBuild& build);
  // Computes unless the build holds a record, then writes dimensions, parameters and types.
  static HRESULT PerformBuild(MeasureBuild& build);
  static void PublishResults(ZORISiMeasure& measure, const ZORKelMeasureResultTable& table,
                             bool firstTime);
  // Removes the parameters whose result is gone, and publishes the results that have none yet.
  static void ReconcileResultParameters(ZORISiMeasure& measure, ZORKelMeasureResultTable table);
};
