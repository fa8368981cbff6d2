#pragma once

#include <vector>

#include "ZORBaseUnknown.h"

class ZORExtIVisu;
class ZORPathElement;
class ZORRep;
class ZORRepPath;

// Tells a visualisation that its object has changed.
class ZORNotification {
 public:
  virtual ~ZORNotification() = default;
};

// How an object is shown in one kind of viewer. Objects derive from `ZORExtIVisu` and from the
// interface of that kind.
class ZORIVisu : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIVisu)

  // The current rep, which the visualisation holds, or null. Never builds.
  virtual ZORRep* GiveRep() = 0;
  // The current rep, built first when there is none.
  virtual ZORRep* GetRep() = 0;

  // Brings the current rep in line with a change of the object. Answers 0 when it did.
  virtual int ModifyRep(const ZORNotification& /*change*/) { return 1; }
  // Continues turning a rep path into a path element, after the object has been appended to
  // `path`; the cursor of `picked` lies just below the object's rep.
  virtual HRESULT DecodeGraphic(ZORRepPath& picked, ZORPathElement& path);
  // Called when a path that ends at the object joins the highlighted set.
  virtual HRESULT BuildHighlightLook(const ZORPathElement& /*path*/, ZORRepPath& /*reps*/) {
    return S_OK;
  }
  // The visualisation base of the object that answers for this interface; null where it derives
  // from none. Decoding a pick asks it of every object of the path, and a cast across the virtual
  // bases costs far more.
  virtual ZORExtIVisu* GetExtVisu() { return nullptr; }
};
using ZORIVisu_var = ZORVar<ZORIVisu>;

class ZORI3DGeoVisu : public virtual ZORIVisu {
  ZOR_INTERFACE(ZORI3DGeoVisu)
};
using ZORI3DGeoVisu_var = ZORVar<ZORI3DGeoVisu>;

// For assembly-review viewers.
class ZORIQEPGeoVisu : public virtual ZORIVisu {
  ZOR_INTERFACE(ZORIQEPGeoVisu)
};
using ZORIQEPGeoVisu_var = ZORVar<ZORIQEPGeoVisu>;

class ZORI2DGeoVisu : public virtual ZORIVisu {
  ZOR_INTERFACE(ZORI2DGeoVisu)
};
using ZORI2DGeoVisu_var = ZORVar<ZORI2DGeoVisu>;

// Objects that are selected together with this one.
class ZORIBrothers : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIBrothers)

  virtual std::vector<ZORBaseUnknown_var> GetBrothers() = 0;
};
using ZORIBrothers_var = ZORVar<ZORIBrothers>;
