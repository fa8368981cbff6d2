#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZORExtIVisu.h"
#include "ZORFeature.h"
#include "ZORIPrtPart.h"
#include "ZORShapeMeasurable.h"

// What products, parts and their features share: each is drawn, measured and named in paths. All
// lasting data lies in attributes, so every change can be undone and is saved.
class ZORModelFeature : public ZORFeature,
                        public ZORExtIVisu,
                        public ZORI3DGeoVisu,
                        public ZORShapeMeasurable,
                        public ZORIBuildPath {
  ZOR_CLASS(ZORModelFeature, ZORFeature)
  // The children without the annotations.
  std::vector<ZORModelFeature*> GetModelChildren() const {
    return GetChildrenOfClass<ZORModelFeature>();
  }
  // What lies one step further down a selection path: the children, or a leaf product's part.
  virtual std::vector<ZORModelFeature*> GetPathChildren() const { return GetModelChildren(); }
  // From this feature's coordinates to those of the one above it in a path.
  virtual ZORMathTransformation GetPlacement() const { return {}; }

  // `kind`, a dot and a number above that of every child so named.
  std::string NextChildName(const std::string& kind) const;

  // Its own state, whatever its fathers'.
  bool IsHidden();
  void SetHidden(bool hidden);
  // Removes it with its children, and tells those who watch its fathers.
  void Delete();

  std::vector<ZORPlacedShape> GetPlacedShapes() override;
  ZORPathElement_var ExtractPathElement() override;
  // A bag with the reps of the path children.
  ZORRep_var BuildRep() override;

 protected:
  template <class T>
  std::vector<T*> GetChildrenOfClass() const {
    std::vector<T*> children;
    for (ZORFeature* child : GetChildren()) {
      if (auto* fitting = dynamic_cast<T*>(child)) children.push_back(fitting);
    }
    return children;
  }
  // A new last child. `fill` writes its attributes before it is drawn and announced.
  template <class T, class Fill>
  T& AddChild(std::string_view lateType, const std::string& name, Fill fill) {
    T& child = dynamic_cast<T&>(CreateChild(lateType, name));
    fill(child);
    Redisplay();
    return child;
  }
  // After a change: rebuilds the rep, if there is one, and raises the update-stamp event on this
  // feature and on those above it in its part.
  void Redisplay();

  ZORMathAxis ReadAxis(std::string_view attribute) const;
  void WriteAxis(std::string_view attribute, const ZORMathAxis& axis);

 private:
  ZORFeature& CreateChild(std::string_view lateType, const std::string& name);
};
