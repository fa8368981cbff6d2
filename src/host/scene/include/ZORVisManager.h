#pragma once

#include <vector>

#include "ZORGraphicPathElement.h"
#include "ZORRepPath.h"

class ZORExtIVisu;
class ZORModifyVisProperties;

// Builds the reps of objects, keeps them up to date, and translates between rep paths and path
// elements. Every operation accepts null and objects without a visualisation.
class ZORVisManager {
 public:
  static ZORVisManager& GetVisManager();

  // Builds the object's rep anew and makes it the current one; an earlier rep is replaced
  // wherever it lies. Inside another build the kind of viewer is that build's, else 3D.
  ZORRep_var BuildRep(ZORBaseUnknown* object);
  // The current rep, built when there is none; the kind of viewer is chosen as above.
  ZORRep_var GetRep(ZORBaseUnknown* object);

  // After a change of the object: builds those of its reps anew that exist. A request made
  // during a build waits until that has ended.
  void Rebuild(ZORBaseUnknown* object);
  // After `child` has joined `father`: when the father is shown without it, rebuilds the father.
  void Connect(ZORBaseUnknown* child, ZORBaseUnknown* father);
  // After the object has been deleted: takes its reps out of the scene.
  void Remove(ZORBaseUnknown* object);
  // Hands a change of visual properties to the object's visualisations.
  void ModifyProperties(ZORBaseUnknown* object, const ZORModifyVisProperties& change);

  // Appends the rep of each element that has one, building the missing ones. An element that
  // occurs twice counts once, at its last place.
  void GenerateRepPathFromPathElement(const ZORPathElement& path, ZORRepPath& reps);
  // Appends the object of the next rep that shows one, and lets its visualisation go on.
  HRESULT DecodeNextGraphicElement(ZORRepPath& picked, ZORPathElement& path);
  // The objects that a pick met, with its point and normal; null when it met none.
  ZORGraphicPathElement_var DecodePick(const ZORPickPath& pick);

 private:
  friend class ZORExtIVisu;

  ZORRep_var Build(ZORExtIVisu& visu);
  void Rebuild(ZORExtIVisu& visu);
  void RunWaitingBuilds();
  ZORVar<ZORExtIVisu> VisuOfCurrentKind(ZORBaseUnknown* object) const;

  // The visualisations being built, the outermost first.
  std::vector<ZORExtIVisu*> building_;
  std::vector<ZORWeak<ZORExtIVisu>> waiting_;
};

// The path of the objects that the reps show; when they show none, the leaf rep stands in the
// path itself. Null for an empty rep path.
ZORPathElement_var GetPathElemFromPathRep(const ZORRepPath& reps);
