// Builds small models in code:
//
//   ZORModelBuilder model;
//   auto plate = model.AddSolid("Plate", shapes::Box({0, 0, 0}, {10, 20, 30}));
//   model.Root().AddInstance("Plate.2", plate.part, ZORMathTransformation({25, 0, 0}));
//   auto top = model.Face({5, 10, 30});
//   plate.feature.SetShape(shapes::Box({0, 0, 0}, {10, 20, 40}));
//   plate.instance->Translate({0, 0, 5});
#pragma once

#include <string>

#include "ZORAxisSystem.h"
#include "ZORBodyFeature.h"
#include "ZORDocument.h"
#include "ZORModelPart.h"
#include "ZORModelProduct.h"
#include "ZORModelSelection.h"
#include "ZORShapeMakers.h"
#include "ZORSketch.h"

// What one call added. The document owns it all.
struct ZORBuiltShape {
  ZORModelProduct* instance;  // null in a part document
  ZORModelPart& part;
  ZORBodyFeature& body;
  ZORGeometricFeature& feature;
};

class ZORModelBuilder {
 public:
  // A new product document whose root is called "Assembly".
  ZORModelBuilder();
  // Goes on with a document that has a root.
  explicit ZORModelBuilder(ZORDocument_var document) : document_(std::move(document)) {}
  static ZORModelBuilder NewProductDocument(const std::string& name);
  static ZORModelBuilder NewPartDocument(const std::string& name = "Part");

  const ZORDocument_var& Document() const { return document_; }
  // The root of a product document, and that of a part document. Each throws in the other kind.
  ZORModelProduct& Root() const;
  ZORModelPart& RootPart() const;

  // A part that no product instantiates yet.
  ZORModelPart& AddPart(const std::string& name) { return ZORModelPart::Create(*document_, name); }

  // In a product document: a new part `name` whose body "PartBody" holds the shape, and its
  // instance `name`.1 under `father` (the root when null). In a part document: a body `name`, with
  // the shape moved to the position.
  ZORBuiltShape AddSolid(const std::string& name, const shapes::Body& shape,
                         const ZORMathTransformation& position = {},
                         ZORModelProduct* father = nullptr);
  // The same for a surface, a wire or a point, which go into a geometrical set.
  ZORBuiltShape AddGeometry(const std::string& name, const shapes::Body& shape,
                            const ZORMathTransformation& position = {},
                            ZORModelProduct* father = nullptr);

  // The element nearest to a point in root coordinates. See `SelectNearest`.
  ZORPathElement_var Vertex(const ZORMathPoint& near) const {
    return Select(ZORSelectionKind::Vertex, near);
  }
  ZORPathElement_var Edge(const ZORMathPoint& near) const {
    return Select(ZORSelectionKind::Edge, near);
  }
  ZORPathElement_var Face(const ZORMathPoint& near) const {
    return Select(ZORSelectionKind::Face, near);
  }
  ZORPathElement_var Body(const ZORMathPoint& near) const {
    return Select(ZORSelectionKind::Body, near);
  }
  ZORPathElement_var Part(const ZORMathPoint& near) const {
    return Select(ZORSelectionKind::Part, near);
  }
  // By its path below the root, such as "Tower.1/Pin.2"; the root itself by "". Empty when there is
  // none. For any other object see `PathTo`.
  ZORPathElement_var Product(std::string_view path = {}) const;

 private:
  ZORPathElement_var Select(ZORSelectionKind kind, const ZORMathPoint& near) const;
  ZORBuiltShape Add(const std::string& name, const shapes::Body& shape,
                    const ZORMathTransformation& position, ZORModelProduct* father, bool asSolid);

  ZORDocument_var document_;
};
