/*
 * Makes the objects that stand for one cell of a shaped feature, or for the axis of a cylindrical
 * face. MakeBRepReference wraps the cell in a shape of its own, and the form of that shape decides
 * which measurable interface the new object has. Such an object answers questions about geometry
 * from what it took at its creation. For its rep and its brothers it turns to the owner, and only
 * while the owner still has the same shape.
 */
#include "ZORSubElements.h"

#include <array>
#include <utility>

#include "ZOR3DGeomRep.h"
#include "ZORIBRepAccess.h"
#include "ZORICharacteristicAxis.h"
#include "ZORIGeometricalElement.h"
#include "ZORShapeMakers.h"
#include "ZORSubObject.h"

namespace {

// Indexed by the cell's dimension, so the order must stay vertex, edge, face.
constexpr std::array kLateTypeByDimension{"ZORFVertexImpl", "ZORREdgeImpl", "ZORRSurImpl"};
constexpr std::string_view kAxisLateType = "ZORAxisImpl";

// It keeps the geometry that it was made for, even when its owner has changed or gone.
class SubElement : public ZORSubObject,
                   public ZORShapeMeasurable,
                   public ZORIGeometricalElement,
                   public ZORIBuildPath,
                   public ZORI3DGeoVisu {
 public:
  SubElement(ZORShapedFeature& owner, std::string name, ZORShapeRef shape)
      : ZORSubObject(owner, std::move(name)), shape_(std::move(shape)) {}

  ZORBody_var GetBodyResult() override { return shape_->GetBody(); }
  std::vector<ZORPlacedShape> GetPlacedShapes() override { return {{shape_, {}}}; }
  ZORRep* GetRep() override { return GiveRep(); }

  ZORPathElement_var ExtractPathElement() override {
    // Without an owner there is no path to extend, and the result is empty.
    if (Owner() == nullptr) return nullptr;
    ZORPathElement_var path = Owner()->ExtractPathElement();
    path->AddChildElement(this);
    return path;
  }

 protected:
  // The cast passes a null owner through, so callers have one test for an owner that is gone.
  ZORShapedFeature* Owner() const { return dynamic_cast<ZORShapedFeature*>(GetOwner()); }

 private:
  ZORShapeRef shape_;
};

class BRepReference : public SubElement, public ZORIBRepAccess, public ZORIBrothers {
 public:
  BRepReference(ZORShapedFeature& owner, std::string name, ZORShapeRef shape,
                const ZORCellIndex& index)
      : SubElement(owner, std::move(name), std::move(shape)),
        whole_(owner.GetShape()),
        index_(index) {
    SetLateType(kLateTypeByDimension.at(static_cast<std::size_t>(index.dimension)));
  }

  std::vector<ZORCell_var> GetCells() override {
    // The index belongs to the shape held in `whole_`. Looking it up in the owner's present shape
    // could give another cell after a change.
    return {whole_->GetBody()->GetCell(index_.dimension, index_.index)};
  }

  ZORRep* GiveRep() override { return IsCurrent() ? Owner()->GetCellRep(index_) : nullptr; }

  std::vector<ZORBaseUnknown_var> GetBrothers() override {
    // Only a face can have an axis for a brother, and a face that is not a cylinder still ends
    // with an empty list, since GetFaceAxis then finds none.
    if (index_.dimension != ZORCell::kFace || !IsCurrent()) return {};
    const ZORBaseUnknown_var axis = Owner()->GetFaceAxis(index_.index);
    if (!axis) return {};
    return {axis};
  }

 private:
  // Compares the shared pointers, not the geometry: an equal shape in another object counts as a
  // change.
  bool IsCurrent() const { return Owner() != nullptr && Owner()->GetShape() == whole_; }

  ZORShapeRef whole_;
  ZORCellIndex index_;
};

// Adds interfaces to the reference without any code of their own. An empty list gives a plain
// reference.
template <class... Interfaces>
class SpecialisedReference : public BRepReference, public Interfaces... {
 public:
  using BRepReference::BRepReference;
};

// Its rep lies in no bag: it is seen only when it is highlighted.
class FaceAxis : public SubElement, public ZORICharacteristicAxis, public ZORIMeasurableLine {
 public:
  FaceAxis(ZORShapedFeature& owner, std::string name, const ZORMathPoint& start,
           const ZORMathPoint& end)
      : SubElement(owner, std::move(name), std::make_shared<ZORShape>(shapes::Segment(start, end))),
        rep_(MakeRef<ZOR3DLineRep>(start, end)) {
    SetLateType(kAxisLateType);
    rep_->GetGraphicAttributeSet().SetLineType(ZORLineType::Axis);
    rep_->SetModel(this);
  }

  ZORRep* GiveRep() override { return rep_; }

 private:
  ZORRep_var rep_;
};

// The signature does not depend on the interfaces, so every instance has the same function type
// and MakerFor can return any of them. The name is moved from, so a caller must not use it
// afterwards.
template <class... Interfaces>
ZORILinkableObject_var Make(ZORShapedFeature& owner, std::string& name, const ZORShapeRef& shape,
                            const ZORCellIndex& cell) {
  return MakeRef<SpecialisedReference<Interfaces...>>(owner, std::move(name), shape, cell);
}

auto MakerFor(ZORMeasurableName form) -> decltype(&Make<>) {
  switch (form) {
    case ZORMeasurableName::Line:
      return Make<ZORIMeasurableLine>;
    case ZORMeasurableName::Circle:
      return Make<ZORIMeasurableCircle>;
    case ZORMeasurableName::Plane:
      return Make<ZORIMeasurablePlane>;
    case ZORMeasurableName::Cylinder:
      return Make<ZORIMeasurableCylinder>;
    case ZORMeasurableName::Cone:
      return Make<ZORIMeasurableCone>;
    case ZORMeasurableName::Sphere:
      return Make<ZORIMeasurableSphere>;
    case ZORMeasurableName::Surface:
      return Make<ZORIMeasurableSurface>;
    // A form without a case of its own still gets a reference, just with no measurable interface
    // added.
    default:
      return Make<>;
  }
}

}  // namespace

ZORILinkableObject_var MakeBRepReference(ZORShapedFeature& owner, std::string name,
                                         const ZORCellIndex& cell) {
  const ZORCell_var picked = owner.GetShape()->GetBody()->GetCell(cell.dimension, cell.index);
  if (!picked) return nullptr;
  // Holds the one cell only, so that the form asked for below is that of the cell and not of the
  // whole body.
  const ZORShapeRef shape = std::make_shared<ZORShape>(picked);
  // An edge of an axis system also stands for a direction. This is settled before the form is
  // looked at, because MakerFor never adds ZORIOrientation.
  if (cell.dimension == ZORCell::kEdge && ZORIMeasurableAxisSystem_var(&owner)) {
    return Make<ZORIMeasurableLine, ZORIOrientation>(owner, name, shape, cell);
  }
  return MakerFor(shape->GetFormName())(owner, name, shape, cell);
}

ZORILinkableObject_var MakeFaceAxis(ZORShapedFeature& owner, std::string name, int faceIndex) {
  const ZORVar<ZORShapeMeasurable> face = owner.GetCellReference({ZORCell::kFace, faceIndex});
  if (!face) return nullptr;
  // A reference made here places exactly one shape, its own cell.
  const ZORShapeForm form = face->GetPlacedShapes().front().shape->GetForm();
  // The length is read only once the form is known to be a cylinder. One shorter than the model's
  // resolution gets no axis, as its two ends would practically coincide.
  if (form.name != ZORMeasurableName::Cylinder || *form.axialLength < kModelResolution)
    return nullptr;
  // The form's point is taken as the middle of the axis. With point (0, 0, 5), direction (0, 0, 1)
  // and length 10, `half` is (0, 0, 5) and the axis runs from (0, 0, 0) to (0, 0, 10).
  const ZORMathVector half = *form.axis * (*form.axialLength / 2);
  return MakeRef<FaceAxis>(owner, std::move(name), *form.point - half, *form.point + half);
}
