#pragma once

#include "ZORExtIVisu.h"

class ZORIDimensionOwner;
class ZORISiDimension;

// What the two visualisations of a DIMENSION share.
class ZORKelDimension_GeoVisu : public ZORExtIVisu {
 public:
  // Adds the dimension's brothers to a picked path.
  HRESULT DecodeGraphic(ZORRepPath& picked, ZORPathElement& path) override;

  // Each reaches the reps of its kind anywhere in the annotation.
  void SetMeshGraphicAttribute(ZORRep* rep, ZORVisPropertyType type,
                               const ZORVisPropertiesValues& values) override;
  void SetPointGraphicAttribute(ZORRep* rep, ZORVisPropertyType type,
                                const ZORVisPropertiesValues& values) override;
  void SetLineGraphicAttribute(ZORRep* rep, ZORVisPropertyType type,
                               const ZORVisPropertiesValues& values) override;

 protected:
  // Makes the annotation the current rep, and hands its draggable parts to the owning command.
  // Without `withArcs`, an angle or a radius is an empty bag.
  ZORRep_var BuildAnnotation(ZORISiDimension& dimension, bool withArcs);
  // Null unless a measure command edits the dimension.
  static ZORIDimensionOwner* OwnerOf(ZORISiDimension& dimension);
};

class ZORKelDimension_3DGeoVisu : public ZORKelDimension_GeoVisu, public ZORI3DGeoVisu {
  ZOR_CLASS(ZORKelDimension_3DGeoVisu, ZORExtIVisu)

  // Null while the dimension is shown in an assembly review.
  ZORRep_var BuildRep() override;
  // The lines of a failed measure are dark red, whatever the values say.
  void SetLineGraphicAttribute(ZORRep* rep, ZORVisPropertyType type,
                               const ZORVisPropertiesValues& values) override;
  // Only the measure as a whole is hidden or made unpickable.
  void SetShowGraphicAttribute(ZORRep*, ZORVisPropertyType,
                               const ZORVisPropertiesValues&) override {}
  void SetPickGraphicAttribute(ZORRep*, ZORVisPropertyType,
                               const ZORVisPropertiesValues&) override {}
};

class ZORKelDimension_QEPGeoVisu : public ZORKelDimension_GeoVisu, public ZORIQEPGeoVisu {
  ZOR_CLASS(ZORKelDimension_QEPGeoVisu, ZORExtIVisu)

  ZORRep_var BuildRep() override;
};
