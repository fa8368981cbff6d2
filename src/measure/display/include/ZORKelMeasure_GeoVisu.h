#pragma once

#include "ZORExtIVisu.h"

// What the two visualisations of a MEASURE share.
class ZORKelMeasure_GeoVisu : public ZORExtIVisu {
 public:
  // A bag with the reps of the shown dimensions, built anew, in their order.
  ZORRep_var BuildRep() override;
  // A property of the whole measure is applied to the bag. Any other goes to every dimension,
  // hidden ones too, and the last one's answer is given.
  int ModifyRep(const ZORNotification& change) override;

 protected:
  // The dimension's visualisation for the same kind of viewer as this one.
  virtual ZORIVisu_var VisuOf(ZORBaseUnknown* dimension) const = 0;
};

// It also redraws the measure whenever the user's units change.
class ZORKelMeasure_3DGeoVisu : public ZORKelMeasure_GeoVisu, public ZORI3DGeoVisu {
  ZOR_CLASS(ZORKelMeasure_3DGeoVisu, ZORExtIVisu)

  // Null while the measure is shown in an assembly review.
  ZORRep_var BuildRep() override;
  // Highlights the measured elements too, unless a comparison window is open.
  HRESULT BuildHighlightLook(const ZORPathElement& path, ZORRepPath& reps) override;

 protected:
  void OnAttached() override;
  ZORIVisu_var VisuOf(ZORBaseUnknown* dimension) const override {
    return ZORI3DGeoVisu_var(dimension);
  }

 private:
  void OnMagnitudeChange();
};

class ZORKelMeasure_QEPGeoVisu : public ZORKelMeasure_GeoVisu, public ZORIQEPGeoVisu {
  ZOR_CLASS(ZORKelMeasure_QEPGeoVisu, ZORExtIVisu)

 protected:
  ZORIVisu_var VisuOf(ZORBaseUnknown* dimension) const override {
    return ZORIQEPGeoVisu_var(dimension);
  }
};
