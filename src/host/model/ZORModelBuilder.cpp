/*
 * Builds model documents in code and finds things in them again. The two factory functions make a
 * document and set its root, which must happen before Root, RootPart or an add is used. AddSolid
 * and AddGeometry both go through Add, which places the shape differently in a part document and
 * in an assembly.
 */
#include "ZORModelBuilder.h"

#include "ZORError.h"

namespace {

template <class Root>
Root& RootAs(const ZORDocument& document, const char* kind) {
  // The cast gives null for a root of another class and for no root at all, so both end in the
  // same error.
  auto* root = dynamic_cast<Root*>(document.GetRoot());
  if (root == nullptr) throw ZORError(std::string("the document is no ") + kind);
  return *root;
}

}  // namespace

ZORModelBuilder::ZORModelBuilder() : ZORModelBuilder(NewProductDocument("Assembly")) {}

ZORModelBuilder ZORModelBuilder::NewProductDocument(const std::string& name) {
  const ZORDocument_var document = ZORDocument::New(kProductDocumentType);
  document->SetRoot(document->CreateFeature(ZORModelProduct::kLateType, name));
  return ZORModelBuilder(document);
}

ZORModelBuilder ZORModelBuilder::NewPartDocument(const std::string& name) {
  const ZORDocument_var document = ZORDocument::New(kPartDocumentType);
  document->SetRoot(ZORModelPart::Create(*document, name));
  return ZORModelBuilder(document);
}

ZORModelProduct& ZORModelBuilder::Root() const {
  return RootAs<ZORModelProduct>(*document_, "assembly");
}

ZORModelPart& ZORModelBuilder::RootPart() const { return RootAs<ZORModelPart>(*document_, "part"); }

ZORBuiltShape ZORModelBuilder::AddSolid(const std::string& name, const shapes::Body& shape,
                                        const ZORMathTransformation& position,
                                        ZORModelProduct* father) {
  return Add(name, shape, position, father, /*asSolid=*/true);
}

ZORBuiltShape ZORModelBuilder::AddGeometry(const std::string& name, const shapes::Body& shape,
                                           const ZORMathTransformation& position,
                                           ZORModelProduct* father) {
  return Add(name, shape, position, father, /*asSolid=*/false);
}

ZORBuiltShape ZORModelBuilder::Add(const std::string& name, const shapes::Body& shape,
                                   const ZORMathTransformation& position, ZORModelProduct* father,
                                   bool asSolid) {
  // A part document has no instance to carry the position, so the shape itself is placed. The
  // father is not used here, and the product in the result is null.
  if (document_->GetType() == kPartDocumentType) {
    ZORBodyFeature& body = asSolid ? RootPart().AddBody(name) : RootPart().AddGeometricalSet(name);
    return {nullptr, RootPart(), body, body.AddFeature(shapes::Placed(shape, position))};
  }
  ZORModelPart& part = AddPart(name);
  ZORBodyFeature& body =
      asSolid ? part.AddBody(kMainBodyName) : part.AddGeometricalSet(kMainSetName);
  // The shape goes into its new part unplaced, because the instance below carries the position;
  // applying it here as well would move the shape twice.
  ZORGeometricFeature& feature = body.AddFeature(shape);
  // Without a father the instance goes under the root. Its name is the part's with ".1" added, so
  // "Bolt" is reached by the path "Bolt.1".
  return {&(father ? *father : Root()).AddInstance(name + ".1", part, position), part, body,
          feature};
}

ZORPathElement_var ZORModelBuilder::Product(std::string_view path) const {
  ZORModelProduct* product = Root().FindProduct(path);
  // An unknown path gives null and no error.
  return product ? PathTo(*product) : nullptr;
}

ZORPathElement_var ZORModelBuilder::Select(ZORSelectionKind kind, const ZORMathPoint& near) const {
  return SelectNearest(*document_, kind, near);
}
