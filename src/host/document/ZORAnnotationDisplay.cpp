// How annotations get into the scene: a container's bag, a measure's in it, a dimension's in that.
#include "ZORAnnotationDisplay.h"

#include "ZOR3DBagRep.h"
#include "ZORContainer.h"
#include "ZORDictionary.h"
#include "ZORDocument.h"
#include "ZOREvents.h"
#include "ZORExtIVisu.h"
#include "ZORFeature.h"
#include "ZORVisManager.h"

namespace {

// A container's rep is a bag that holds the reps of the members displayed directly in it. A
// dimension displayed in its measure is not among them; it comes in with the measure's rep.
class ZORContainerVisu : public ZORExtIVisu, public ZORI3DGeoVisu {
  ZOR_CLASS(ZORContainerVisu, ZORExtIVisu)
  ZORRep_var BuildRep() override {
    const ZOR3DBagRep_var bag = MakeRef<ZOR3DBagRep>();
    for (const ZORVar<ZORFeature>& member : As<ZORContainer>()->GetDisplayedMembers()) {
      bag->AddChild(ZORVisManager::GetVisManager().GetRep(member));
    }
    return bag;
  }
};

const auto kVisuEntry = Extend<ZORContainerVisu, ZORI3DGeoVisu>(ZORContainer::ClassName());

// Adding to the bag, rather than rebuilding it, costs the same however many measures there are.
void ShowInContainer(ZORDocumentObject& object, ZORContainer& container) {
  const ZOR3DBagRep_var bag = container.As<ZORI3DGeoVisu>()->GiveRep();
  if (!bag) return;
  const ZORRep_var rep = ZORVisManager::GetVisManager().GetRep(&object);
  // The same object may be shown again, for instance after every modify event, so a rep that is
  // already in the bag is not added twice.
  if (rep && !rep->IsChildOf(*bag)) bag->AddChild(rep);
}

// Filters what the event functions are given: null comes back for an object that is no feature,
// for a feature that is no annotation and for one that is removed.
ZORFeature* LiveAnnotation(const ZORBaseUnknown_var& object) {
  ZORFeature* feature = Query<ZORFeature>(object);
  return feature && feature->IsAnnotation() && !feature->IsRemoved() ? feature : nullptr;
}

void MoveDisplay(ZORFeature& feature, ZORDocumentObject* father) {
  const ZORDocumentObject* former = feature.GetDisplayFather();
  // Remove comes before SetDisplayFather, while the feature still names its former father. With
  // the same father nothing is removed, and the feature is just shown again. With a null father
  // the last call finds no place to show it, so it stays out of the display.
  if (former && former != father) ZORVisManager::GetVisManager().Remove(&feature);
  feature.SetDisplayFather(father);
  ShowInDisplayFather(feature);
}

void Announce(std::string_view event, const ZORBaseUnknown_var& object) {
  if (object) Dispatch(GetDocumentOf(object), event, object->GetImpl());
}

}  // namespace

void ShowInDisplayFather(ZORDocumentObject& object) {
  ZORDocumentObject* father = object.GetDisplayFather();
  if (auto* container = dynamic_cast<ZORContainer*>(father)) {
    // A container takes the rep straight into its bag; any other father, such as a measure, is
    // left to Connect.
    ShowInContainer(object, *container);
  } else if (father) {
    ZORVisManager::GetVisManager().Connect(&object, father);
  }
}

void VisuConnection(const ZORBaseUnknown_var& object, const ZORBaseUnknown_var& father,
                    bool connect) {
  ZORFeature* feature = LiveAnnotation(object);
  if (!feature) return;
  ZORDocumentObject* holder = LiveAnnotation(father);
  if (!holder || holder->GetDocument() != feature->GetDocument()) {
    // A father that is null, removed, no annotation or of another document cannot hold the
    // feature, so it goes to the container that owns it. A measure announced without a father thus
    // lands in its container's bag.
    holder = feature->GetOwningContainer();
  }
  MoveDisplay(*feature, connect ? holder : nullptr);
}

void ZORSiMuCreateModelEvent(const ZORBaseUnknown_var& object, const ZORBaseUnknown_var& father) {
  VisuConnection(object, father);
  Announce("ZORSiMuCreateModelEvent", object);
}

void ZORSiMuModifyModelEvent(const ZORBaseUnknown_var& object, const ZORBaseUnknown_var& father) {
  if (LiveAnnotation(object)) {
    // The rep is rebuilt first, so that the connection that follows shows the new one.
    ZORVisManager::GetVisManager().Rebuild(object);
    // A dimension is connected before its measure lists it, so it may have no rep yet.
    if (LiveAnnotation(father)) VisuConnection(object, father);
  }
  Announce("ZORSiMuModifyModelEvent", object);
}

void ZORSiMuModify3DRepEvent(const ZORBaseUnknown_var& object) {
  if (LiveAnnotation(object)) ZORVisManager::GetVisManager().Rebuild(object);
  Announce("ZORSiMuModify3DRepEvent", object);
}

void ZORSiMuDeleteModelEvent(const ZORBaseUnknown_var& object,
                             const ZORBaseUnknown_var& /*father*/) {
  // LiveAnnotation is not asked here, since it would turn away a feature that is already marked as
  // removed and leave its rep in the scene.
  ZORVisManager::GetVisManager().Remove(object);
  Announce("ZORSiMuDeleteModelEvent", object);
}

void ZORSiMuModifSpecEvent(const ZORBaseUnknown_var& object) {
  Announce("ZORSiMuModifSpecEvent", object);
  Dispatch(GetDocumentOf(object), ZORDocument::kTreeChangedEvent, object);
}
