#pragma once

#include <string>
#include <string_view>

#include "ZORDocument.h"
#include "ZORExtIVisu.h"
#include "ZORFeature.h"

inline constexpr std::string_view kPlotterDocumentType = "hpgl";

// The root of a plotter document: the strokes of the pen, in the plane z = 0. They are saved with
// the document.
class ZORPlot : public ZORFeature, public ZORExtIVisu, public ZORI2DGeoVisu {
  ZOR_CLASS(ZORPlot, ZORFeature)
  static constexpr std::string_view kLateType = "ZORPlot";

  // A new document of the plotter type. Throws a `ZORError` as `ReadPlotterFile` does.
  static ZORDocument_var Import(const std::string& path);

  // The plotter file. It is not the document's own path, since saving must not replace it.
  std::string GetSourcePath() const;

  // A 2D bag with a polyline or a dot for each stroke.
  ZORRep_var BuildRep() override;
};
