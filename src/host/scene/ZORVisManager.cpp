/*
 * Builds, replaces and removes the reps of objects through their visualisations, and turns picked
 * rep paths back into paths of objects. A stack of the builds under way, `building_`, decides
 * which kind of visualisation a nested request gets and stops cycles. Rebuilds asked for during a
 * build wait in `waiting_` until the outermost one ends. Picks are decoded by walking the rep path
 * with a cursor that the manager and the visualisations share.
 */
#include "ZORVisManager.h"

#include <algorithm>
#include <utility>

#include "ZORExtIVisu.h"
#include "ZORIVisProperties.h"
#include "ZORScope.h"
#include "ZORViewer.h"

namespace {

using Visu = ZORVar<ZORExtIVisu>;

template <class Interface>
Visu VisuOf(ZORBaseUnknown* object) {
  const ZORVar<Interface> visu = object;
  return visu ? visu->GetExtVisu() : nullptr;
}

std::vector<Visu> AllVisus(ZORBaseUnknown* object) {
  std::vector visus{VisuOf<ZORI3DGeoVisu>(object), VisuOf<ZORIQEPGeoVisu>(object),
                    VisuOf<ZORI2DGeoVisu>(object)};
  std::erase_if(visus, [](const Visu& visu) { return !visu; });
  return visus;
}

// Asks with `GiveRep`, so that finding out what is shown builds nothing.
std::vector<Visu> ShownVisus(ZORBaseUnknown* object) {
  std::vector<Visu> visus = AllVisus(object);
  std::erase_if(visus, [](const Visu& visu) { return !visu->GiveRep(); });
  return visus;
}

// The first visualisation of the object, in the order of `AllVisus`, whose rep is `rep`. Each
// interface is asked for only until one answers: decoding a pick walks every rep of its path, and
// asking an object for an interface that it lacks costs far more than one that it has.
Visu VisuShowing(ZORBaseUnknown* object, const ZORRep* rep) {
  for (const auto visuOf :
       {&VisuOf<ZORI3DGeoVisu>, &VisuOf<ZORIQEPGeoVisu>, &VisuOf<ZORI2DGeoVisu>}) {
    if (Visu visu = visuOf(object); visu && visu->GiveRep() == rep) return visu;
  }
  return {};
}

void RedrawCurrentViewer() {
  if (ZORViewer* viewer = ZORViewer::GetCurrentViewer()) viewer->Draw();
}

}  // namespace

ZORVisManager& ZORVisManager::GetVisManager() {
  static ZORVisManager manager;
  return manager;
}

// A nested request follows the kind of the innermost build, so that a 2D rep gets 2D children.
// With no build under way, `current` is null, both casts fail and the 3D kind is taken.
Visu ZORVisManager::VisuOfCurrentKind(ZORBaseUnknown* object) const {
  ZORExtIVisu* current = building_.empty() ? nullptr : building_.back();
  if (dynamic_cast<ZORIQEPGeoVisu*>(current)) return VisuOf<ZORIQEPGeoVisu>(object);
  if (dynamic_cast<ZORI2DGeoVisu*>(current)) return VisuOf<ZORI2DGeoVisu>(object);
  return VisuOf<ZORI3DGeoVisu>(object);
}

ZORRep_var ZORVisManager::BuildRep(ZORBaseUnknown* object) {
  const Visu visu = VisuOfCurrentKind(object);
  return visu ? Build(*visu) : ZORRep_var();
}

ZORRep_var ZORVisManager::GetRep(ZORBaseUnknown* object) {
  const Visu visu = VisuOfCurrentKind(object);
  return visu ? visu->GetRep() : nullptr;
}

ZORRep_var ZORVisManager::Build(ZORExtIVisu& visu) {
  // An object that is reached again from within its own build gets the rep held at that moment,
  // which may be the former one, null, or one that `BuildRep` has already made current. Without
  // this, two objects that show each other would recurse without end.
  if (std::ranges::find(building_, &visu) != building_.end()) return visu.rep_;
  // Keeps the visualisation alive should the build drop the last other reference to it.
  const Visu held = &visu;
  {
    building_.push_back(&visu);
    // Pops the stack even when `BuildRep` throws. The inner block ends before the test for an
    // empty stack, which would otherwise still find this build there.
    const ScopeExit built([this] { building_.pop_back(); });
    visu.SetCurrentRep(visu.BuildRep());
    visu.ApplyProperties();
  }
  if (building_.empty()) RunWaitingBuilds();
  return visu.rep_;
}

void ZORVisManager::RunWaitingBuilds() {
  // The list is taken out first, because each `Build` here is an outermost one and runs the
  // waiting list itself; requests made meanwhile go into a fresh list. Visualisations that have
  // died or lost their rep since are passed over.
  for (const ZORWeak<ZORExtIVisu>& waiting : std::exchange(waiting_, {}))
    if (const Visu visu = waiting.Get(); visu && visu->GiveRep()) Build(*visu);
}

void ZORVisManager::Rebuild(ZORExtIVisu& visu) {
  // A first build has no rep yet, but a change during it still counts: what it has already read
  // may be out of date. Otherwise, a visualisation without a rep is left unbuilt.
  const bool underWay = std::ranges::find(building_, &visu) != building_.end();
  if (!underWay && !visu.GiveRep()) return;
  if (building_.empty()) {
    Build(visu);
    RedrawCurrentViewer();
    return;
  }
  const auto isThis = [&](const ZORWeak<ZORExtIVisu>& other) { return other.Get() == &visu; };
  // Several requests during one build lead to a single rebuild.
  if (std::ranges::none_of(waiting_, isThis)) waiting_.emplace_back(&visu);
}

void ZORVisManager::Rebuild(ZORBaseUnknown* object) {
  for (const Visu& visu : AllVisus(object)) Rebuild(*visu);
}

// Rebuilds a shown visualisation of the father only if none of the child's reps is already below
// its rep. A child that shows nothing therefore always causes the rebuild.
void ZORVisManager::Connect(ZORBaseUnknown* child, ZORBaseUnknown* father) {
  const std::vector<Visu> shownChild = ShownVisus(child);
  for (const Visu& visu : ShownVisus(father)) {
    const auto isInside = [&](const Visu& other) {
      return other->GiveRep()->IsChildOf(*visu->GiveRep());
    };
    if (std::ranges::none_of(shownChild, isInside)) Rebuild(*visu);
  }
}

void ZORVisManager::Remove(ZORBaseUnknown* object) {
  for (const Visu& visu : ShownVisus(object)) visu->SetCurrentRep({});
  RedrawCurrentViewer();
}

void ZORVisManager::ModifyProperties(ZORBaseUnknown* object, const ZORModifyVisProperties& change) {
  for (const Visu& visu : ShownVisus(object)) visu->ModifyRep(change);
  RedrawCurrentViewer();
}

void ZORVisManager::GenerateRepPathFromPathElement(const ZORPathElement& path, ZORRepPath& reps) {
  for (const ZORBaseUnknown_var& element : path.Elements()) {
    const ZORI3DGeoVisu_var visu = element;
    ZORRep* rep = visu ? visu->GetRep() : nullptr;
    // Removing before adding leaves a rep that the path already has at the end, once.
    reps.RemoveRep(rep);
    reps.AddRep(rep);
  }
}

// Reps without a model are skipped. A model enters the path even if none of its visualisations
// shows this rep; when one does, it takes over the decoding with the cursor where it stands.
HRESULT ZORVisManager::DecodeNextGraphicElement(ZORRepPath& picked, ZORPathElement& path) {
  while (const ZORRep* rep = picked.NextChildRep()) {
    const ZORBaseUnknown_var model = rep->GetModel();
    if (!model) continue;
    path.AddChildElement(model);
    if (const Visu visu = VisuShowing(model.Get(), rep)) return visu->DecodeGraphic(picked, path);
  }
  return S_OK;
}

namespace {

// Takes the rep path by value, since decoding moves its cursor and the caller's must stay put.
ZORPathElement_var Decode(ZORRepPath reps) {
  auto path = MakeRef<ZORPathElement>();
  reps.InitToTopRep();
  ZORVisManager::GetVisManager().DecodeNextGraphicElement(reps, *path);
  return path;
}

}  // namespace

ZORGraphicPathElement_var ZORVisManager::DecodePick(const ZORPickPath& pick) {
  const ZORPathElement_var path = Decode(pick);
  if (path->IsEmpty()) return {};
  return MakeRef<ZORGraphicPathElement>(*path, pick.GetGlobalIntersection(),
                                        pick.GetGlobalNormal());
}

ZORPathElement_var GetPathElemFromPathRep(const ZORRepPath& reps) {
  if (reps.IsEmpty()) return {};
  ZORPathElement_var path = Decode(reps);
  // With no model found along the path, the leaf rep itself stands as the only element.
  if (path->IsEmpty()) path->AddChildElement(reps.GetLeaf());
  return path;
}
