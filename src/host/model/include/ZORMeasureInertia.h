// The inertia engine: exact mass properties of whatever holds bodies.
//
// An `object` is a geometric feature, a body feature, a part, a product, or any linkable object
// that answers `ZORIGeometricalElement`. Results are in its own coordinates; for a product, those
// in which its children are placed. Hidden elements count.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ZORIProduct.h"
#include "ZORMeasureEnums.h"

class ZORBody;
class ZORIBodyRequest;
class ZORIPrtPart;

// Of a surface or of a volume, for a density of 1.
struct ZORMeasureInertia {
  double area = 0;  // a volume's wet area
  double volume = 0;
  ZORMathPoint centre;
  ZORMath3x3Matrix matrix = ZORMath3x3Matrix::Zero();  // about the centre

  // The centre is moved, and the matrix turned.
  ZORMeasureInertia Placed(const ZORMathTransformation& position) const;
};

// One entry of an object's inertia by component.
struct ZORComponentInertia {
  ZORMeasureInertia inertia;  // in metres
  double density = 0;         // kg/m³ or kg/m²; it enters no value
  std::string name;
};

// Sums entries that stand in one frame, by the parallel-axis rule. An empty sum is zero.
class ZORMeasureInertiaAssembly {
 public:
  void Append(const ZORMeasureInertia& entry) { entries_.push_back(entry); }
  // Weighted by area.
  ZORMeasureInertia ComputeSumInertia2D() const { return Sum(&ZORMeasureInertia::area); }
  // Weighted by volume.
  ZORMeasureInertia ComputeSumInertia3D() const { return Sum(&ZORMeasureInertia::volume); }

 private:
  ZORMeasureInertia Sum(double ZORMeasureInertia::*weight) const;

  std::vector<ZORMeasureInertia> entries_;
};

// In millimetres. `Surface` takes every face, `Volume` the solids alone. Nothing when the object
// has none, or when the kernel fails on one.
std::optional<ZORMeasureInertia> GetExactInertia(ZORBaseUnknown& object, ZORSiMeasureItemType type);

// The same for each component: with granularity 0 each leaf of a product, or the object as a whole;
// with any other each body.
std::optional<std::vector<ZORComponentInertia>> GetExactInertiaByComponent(
    ZORBaseUnknown& object, ZORSiMeasureItemType type, int granularity);

// The highest dimension, 0 to 3, among the object's bodies; nothing without any.
std::optional<int> GetHighDimTopo(ZORBaseUnknown& object);

// In the order of the features. A part's sketches and axis systems give no body.
std::vector<ZORVar<ZORBody>> GetAllBodiesTopoInBody(ZORIBodyRequest& feature);
std::vector<ZORVar<ZORBody>> GetAllBodiesTopoInPart(ZORIPrtPart& part);

// The components over which a product's inertia is summed: each leaf that has a part, once, or the
// product itself when it is such a leaf.
std::vector<ZORIProduct_var> ZORMeasureListEquivalentInertia(ZORIProduct& product);
