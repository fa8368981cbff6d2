#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORI3DGeoVisu.h"
#include "ZORVisPropertiesValues.h"

// Success, with a value that is the default and nobody's own choice.
inline constexpr HRESULT ZOR_S_STANDARD_VALUE = 0x00040203;

class ZORIVisProperties;
using ZORIVisProperties_var = ZORVar<ZORIVisProperties>;

// The colour, width, visibility and so on of an object. Writing redraws nothing: follow it with
// `ZORVisManager::ModifyProperties`.
class ZORIVisProperties : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIVisProperties)

  // E_FAIL for a property that the geometry does not have.
  virtual HRESULT SetPropertiesAtt(const ZORVisPropertiesValues& values, ZORVisPropertyType type,
                                   ZORVisGeomType geometry = ZORVisGeomType::Global) = 0;
  virtual HRESULT ResetPropertiesAtt(ZORVisPropertyType type,
                                     ZORVisGeomType geometry = ZORVisGeomType::Global) = 0;
  // The object's own value, else its owner's, else the standard one. Properties that are not
  // asked for stay as they are in `values`.
  virtual HRESULT GetPropertiesAtt(ZORVisPropertiesValues& values, ZORVisPropertyType type,
                                   ZORVisGeomType geometry = ZORVisGeomType::Global) = 0;
  virtual HRESULT GetStandardProperties(ZORVisPropertiesValues& values, ZORVisPropertyType type,
                                        ZORVisGeomType geometry) = 0;
  // The page of the property editor that shows the geometry.
  virtual HRESULT GetTypeMapping(ZORVisGeomType geometry, int& page) = 0;
  virtual HRESULT IsTypeSupported(ZORVisGeomType geometry) = 0;
  // The object whose properties this one inherits, or null.
  virtual ZORIVisProperties_var GetPropertyOwner() = 0;
};

// Where an object keeps its own visual properties, so that they are saved and undone with it.
class ZORIVisPropertiesStore : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIVisPropertiesStore)

  virtual std::vector<int> ReadVisProperties() = 0;
  virtual void WriteVisProperties(const std::vector<int>& numbers) = 0;
};

// The usual behaviour. Values go to the object's `ZORIVisPropertiesStore`, or stay in this
// object when there is none.
class ZORExtIVisProperties : public ZORIVisProperties {
  ZOR_CLASS(ZORExtIVisProperties, ZORBaseUnknown)

  HRESULT SetPropertiesAtt(const ZORVisPropertiesValues& values, ZORVisPropertyType type,
                           ZORVisGeomType geometry = ZORVisGeomType::Global) override;
  HRESULT ResetPropertiesAtt(ZORVisPropertyType type,
                             ZORVisGeomType geometry = ZORVisGeomType::Global) override;
  HRESULT GetPropertiesAtt(ZORVisPropertiesValues& values, ZORVisPropertyType type,
                           ZORVisGeomType geometry = ZORVisGeomType::Global) override;
  // Shown, pickable, opaque, on layer 0. The other properties have no standard here, so that
  // the rep keeps what it was built with.
  HRESULT GetStandardProperties(ZORVisPropertiesValues& values, ZORVisPropertyType type,
                                ZORVisGeomType geometry) override;
  HRESULT GetTypeMapping(ZORVisGeomType geometry, int& page) override;
  HRESULT IsTypeSupported(ZORVisGeomType geometry) override;
  ZORIVisProperties_var GetPropertyOwner() override { return {}; }

  virtual HRESULT GetPropertyName(ZORVisGeomType geometry, std::string& name);
  virtual HRESULT IsPropertyAllowed(ZORVisGeomType geometry, ZORVisPropertyType type);

 private:
  using OwnValues = std::map<std::pair<ZORVisGeomType, ZORVisPropertyType>, int>;

  OwnValues Load();
  void Store(const OwnValues& values);
  std::vector<ZORVisPropertyType> Expand(ZORVisPropertyType type, ZORVisGeomType geometry);
  HRESULT GetInherited(ZORVisPropertiesValues& values, ZORVisPropertyType type,
                       ZORVisGeomType geometry);

  OwnValues unstored_;
};

// Tells an object's visualisation that one of its visual properties has changed.
class ZORModifyVisProperties : public ZORNotification {
 public:
  ZORModifyVisProperties(ZORVisGeomType geometry, ZORVisPropertyType type);

  ZORVisGeomType GetGeomType() const { return geometry_; }
  ZORVisPropertyType GetPropertyType() const { return type_; }

 private:
  ZORVisGeomType geometry_;
  ZORVisPropertyType type_;
};

// Hides or shows an object that has visual properties, and its reps with it.
HRESULT SetShowAttribute(ZORBaseUnknown* object, ZORShowAttribute show);
// Shown for an object without visual properties.
ZORShowAttribute GetShowAttribute(ZORBaseUnknown* object);
