// The events of a document's objects. All are synchronous.
#pragma once

#include <string_view>

#include "ZORBaseUnknown.h"

class ZORModifyVisProperties;

// Announces a change of visual properties to the scene.
class ZORIModelEvents : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIModelEvents)
  virtual void DispatchModify(const ZORModifyVisProperties& change) = 0;
};
using ZORIModelEvents_var = ZORVar<ZORIModelEvents>;

// Has the object's node in the tree drawn again.
class ZORIRedrawEvent : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIRedrawEvent)
  static constexpr std::string_view kEvent = "ZORRedrawNotification";
  virtual void Redraw() = 0;
};
using ZORIRedrawEvent_var = ZORVar<ZORIRedrawEvent>;

class ZORISpecEvents : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISpecEvents)
  // "ZORDeleteNotification", raised once the feature is out of its document.
  virtual std::string_view GetDeleteEvent() const = 0;
};
using ZORISpecEvents_var = ZORVar<ZORISpecEvents>;

class ZORIDocEvents : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIDocEvents)
  // Raised on the document after an undo or a redo.
  virtual std::string_view GetRedrawEvent() const = 0;
};
using ZORIDocEvents_var = ZORVar<ZORIDocEvents>;

class ZORSpecNewEvents {
 public:
  // Raised on a feature whose geometry or position changed.
  static constexpr std::string_view UpdateStampEvent() { return "ZORUpdateStampNotification"; }
};

// What happens to annotations. Each function accepts empty handles. The first five also raise the
// event of their own name on the object's document, with the object as its subject.

// Draws `object` inside `father`, or inside its container when that is empty.
void ZORSiMuCreateModelEvent(const ZORBaseUnknown_var& object, const ZORBaseUnknown_var& father);
// Draws `object` again.
void ZORSiMuModifyModelEvent(const ZORBaseUnknown_var& object, const ZORBaseUnknown_var& father);
void ZORSiMuModify3DRepEvent(const ZORBaseUnknown_var& object);
// Takes `object` out of the scene.
void ZORSiMuDeleteModelEvent(const ZORBaseUnknown_var& object, const ZORBaseUnknown_var& father);
// Says that the children of `object` changed.
void ZORSiMuModifSpecEvent(const ZORBaseUnknown_var& object);

// Draws `object` inside `father` from now on, or with `connect` off no longer. Doing it again
// changes nothing. A container is always drawn at the top of its document, and an annotation whose
// father is a feature of the model is drawn in its container.
void VisuConnection(const ZORBaseUnknown_var& object, const ZORBaseUnknown_var& father,
                    bool connect = true);
