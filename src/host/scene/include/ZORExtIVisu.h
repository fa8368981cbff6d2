#pragma once

#include "ZORI3DGeoVisu.h"
#include "ZORRep.h"
#include "ZORVisPropertiesValues.h"

// The base of visualisations: it keeps the object's rep and gives it the object's visual
// properties. Derive from it and from one of `ZORI3DGeoVisu`, `ZORIQEPGeoVisu` and
// `ZORI2DGeoVisu`, and override `BuildRep`.
class ZORExtIVisu : public virtual ZORIVisu {
  ZOR_CLASS(ZORExtIVisu, ZORBaseUnknown)

  ZORRep* GiveRep() override { return rep_.Get(); }
  ZORRep* GetRep() override;
  ZORExtIVisu* GetExtVisu() final { return this; }
  // A `ZORModifyVisProperties` has the properties applied again; any other change rebuilds.
  int ModifyRep(const ZORNotification& change) override;

  // A new rep, or null. Only the visualisation manager calls it, and keeps the result.
  virtual ZORRep_var BuildRep() = 0;

  // The base changes the attributes of the given rep alone; null is ignored.
  virtual void SetMeshGraphicAttribute(ZORRep* rep, ZORVisPropertyType type,
                                       const ZORVisPropertiesValues& values);
  virtual void SetPointGraphicAttribute(ZORRep* rep, ZORVisPropertyType type,
                                        const ZORVisPropertiesValues& values);
  virtual void SetLineGraphicAttribute(ZORRep* rep, ZORVisPropertyType type,
                                       const ZORVisPropertiesValues& values);
  virtual void SetShowGraphicAttribute(ZORRep* rep, ZORVisPropertyType type,
                                       const ZORVisPropertiesValues& values);
  virtual void SetPickGraphicAttribute(ZORRep* rep, ZORVisPropertyType type,
                                       const ZORVisPropertiesValues& values);

 protected:
  // Makes the rep the current one, and puts it at the places of the one before. The manager does
  // this after `BuildRep`, which may do it earlier so that whoever it calls finds the new rep.
  void SetCurrentRep(const ZORRep_var& rep);
  // Copies the property of that type (or all of them), where the values give it.
  static void SetGraphicAttributeSet(ZORGraphicAttributeSet& set, ZORVisPropertyType type,
                                     const ZORVisPropertiesValues& values);

 private:
  friend class ZORVisManager;
  void ApplyProperties();

  ZORRep_var rep_;
};

// An object that is nothing but a rep, to be put into a path element.
class ZORModelForRep3D : public ZORExtIVisu, public ZORI3DGeoVisu {
  ZOR_CLASS(ZORModelForRep3D, ZORBaseUnknown)

  explicit ZORModelForRep3D(ZORRep_var rep) : given_(std::move(rep)) {}

  ZORRep* GiveRep() override { return given_.Get(); }
  ZORRep_var BuildRep() override { return given_; }

 private:
  ZORRep_var given_;
};
