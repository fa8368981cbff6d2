/*
 * Builds a graph of parts, assemblies and uses from the shapes that the reader has transferred,
 * then names its nodes from the file's entities. ShapesOfProducts first collects the shapes by
 * which assemblies are told from plain compounds; StructureBuilder::Add then walks each result and
 * maps every shape it meets to a node. Only after that can NameNodes run, since it finds an
 * entity's node through the shape that the entity became. Structure comes last, because it moves
 * the nodes out of the builder.
 */
#include "StepStructure.h"

#include <Interface_EntityIterator.hxx>
#include <Interface_Graph.hxx>
#include <Interface_InterfaceModel.hxx>
#include <NCollection_DataMap.hxx>
#include <Resource_Unicode.hxx>
#include <StepBasic_Product.hxx>
#include <StepBasic_ProductDefinition.hxx>
#include <StepBasic_ProductDefinitionFormation.hxx>
#include <StepBasic_ProductDefinitionWithAssociatedDocuments.hxx>
#include <StepRepr_NextAssemblyUsageOccurrence.hxx>
#include <StepRepr_ProductDefinitionShape.hxx>
#include <StepShape_ShapeRepresentation.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Iterator.hxx>
#include <TransferBRep.hxx>
#include <Transfer_Binder.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>
#include <algorithm>
#include <set>

#include "StepStrings.h"

namespace {

using NodeOfShape = NCollection_DataMap<TopoDS_Shape, std::size_t, TopTools_ShapeMapHasher>;

// Shapes that differ only in place become one key this way, which is how repeated uses come to
// share a definition.
TopoDS_Shape Unplaced(const TopoDS_Shape& shape) { return shape.Located(TopLoc_Location()); }

// Every shape of the transfer's results and of the compounds in them, without its place.
void AddWithMembers(const TopoDS_Shape& shape, TopTools_MapOfShape& shapes) {
  shapes.Add(Unplaced(shape));
  if (shape.ShapeType() != TopAbs_COMPOUND) return;
  for (TopoDS_Iterator member(shape); member.More(); member.Next())
    AddWithMembers(member.Value(), shapes);
}

TopoDS_Shape ShapeMadeOf(const Handle(Transfer_TransientProcess) & transfer,
                         const Handle(Standard_Transient) & entity) {
  const Handle(Transfer_Binder) binder = transfer->Find(entity);
  // An entity that was not transferred, or that gave nothing, yields a null shape, which callers
  // must test for.
  if (binder.IsNull() || !binder->HasResult()) return {};
  return TransferBRep::ShapeResult(transfer, binder);
}

// The results that the file's products and shape representations became: a compound with one of
// them among its members stands for an assembly.
TopTools_MapOfShape ShapesOfProducts(const STEPControl_Reader& reader) {
  TopTools_MapOfShape results;
  for (int i = 1; i <= reader.NbShapes(); ++i) AddWithMembers(reader.Shape(i), results);
  const Handle(Interface_InterfaceModel) model = reader.Model();
  const Handle(Transfer_TransientProcess) transfer =
      reader.WS()->TransferReader()->TransientProcess();
  TopTools_MapOfShape products;
  for (int i = 1; i <= model->NbEntities(); ++i) {
    const Handle(Standard_Transient) entity = model->Value(i);
    // IsKind also accepts derived entity types, unlike the exact comparison of types in NameNodes.
    if (!entity->IsKind(STANDARD_TYPE(StepBasic_ProductDefinition)) &&
        !entity->IsKind(STANDARD_TYPE(StepShape_ShapeRepresentation))) {
      continue;
    }
    const TopoDS_Shape shape = ShapeMadeOf(transfer, entity);
    // The results are stored without their places, so an entity's shape matches only when it has
    // no place of its own.
    if (!shape.IsNull() && results.Contains(shape)) products.Add(shape);
  }
  return products;
}

// Gives each distinct shape one node and remembers which. Nodes refer to each other by index into
// one growing vector, since references into it do not outlast the next NewNode.
class StructureBuilder {
 public:
  explicit StructureBuilder(const TopTools_MapOfShape& products) : products_(products) {}

  std::size_t Add(const TopoDS_Shape& shape) {
    if (const std::size_t* known = nodeOfShape_.Seek(shape)) return *known;
    // A shape with a place becomes two nodes, the unplaced definition and a use of it. Taking the
    // place off first matters for assemblies too: the iterator adds the parent's place to its
    // members', so below this point those are relative to the assembly.
    if (!shape.Location().IsIdentity()) {
      const std::size_t placed = Add(Unplaced(shape));
      return Bind(shape, NewNode({.placed = placed, .location = shape.Location()}));
    }
    if (!IsAssembly(shape)) return Bind(shape, NewNode({.shape = shape}));
    // The node is made before its members are visited, so an assembly has a lower index than the
    // uses in it.
    const std::size_t assembly = NewNode({});
    for (TopoDS_Iterator member(shape); member.More(); member.Next()) {
      // Two members with the same geometry at different places get the same definition here and a
      // use each: three nodes besides the assembly when the geometry is new and a plain part.
      const std::size_t placed = Add(Unplaced(member.Value()));
      const std::size_t use = NewNode({.placed = placed, .location = member.Value().Location()});
      // The assembly is looked up anew each time because Add and NewNode may have moved the
      // vector's storage.
      structure_.nodes[assembly].uses.push_back(use);
      // The first use of a shape keeps the key. A member without a place has the same key as its
      // definition, which Add has already bound, so a lookup leads to the definition and not to
      // the use.
      if (!nodeOfShape_.IsBound(member.Value())) nodeOfShape_.Bind(member.Value(), use);
    }
    return Bind(shape, assembly);
  }

  // The node of a use, or of a part or an assembly, that the shape stands for.
  std::optional<std::size_t> NodeOf(const TopoDS_Shape& shape) const {
    if (shape.IsNull()) return std::nullopt;
    const std::size_t* node = nodeOfShape_.Seek(shape);
    return node != nullptr ? std::optional(*node) : std::nullopt;
  }

  // What nothing uses, in the order in which it was first met.
  StepStructure Structure(const std::vector<std::size_t>& added) && {
    std::set<std::size_t> used;
    for (const StepNode& node : structure_.nodes) {
      if (node.placed) used.insert(*node.placed);
    }
    // The set drops the repeats that arise when several results are one shape, and sorts by index,
    // which is the order in which nodes were made.
    std::set<std::size_t> roots(added.begin(), added.end());
    for (const std::size_t root : roots) {
      if (!used.contains(root)) structure_.roots.push_back(root);
    }
    return std::move(structure_);
  }

  StepNode& Node(std::size_t node) { return structure_.nodes[node]; }

 private:
  bool IsAssembly(const TopoDS_Shape& shape) const {
    if (shape.ShapeType() != TopAbs_COMPOUND) return false;
    for (TopoDS_Iterator member(shape); member.More(); member.Next()) {
      // Members are compared without their places because the product shapes are held that way.
      if (products_.Contains(Unplaced(member.Value()))) return true;
    }
    return false;
  }

  std::size_t NewNode(StepNode node) {
    structure_.nodes.push_back(std::move(node));
    return structure_.nodes.size() - 1;
  }

  std::size_t Bind(const TopoDS_Shape& shape, std::size_t node) {
    nodeOfShape_.Bind(shape, node);
    return node;
  }

  TopTools_MapOfShape products_;
  // The hasher treats shapes as equal when they share geometry and place, whatever their
  // orientation.
  NodeOfShape nodeOfShape_;
  StepStructure structure_;
};

bool HasText(const Handle(TCollection_HAsciiString) & text) {
  // The useful length leaves out trailing blanks, so a name made of blanks counts as none.
  return !text.IsNull() && text->UsefullLength() > 0;
}

// A use is named by the relationship that makes it, and a product by its name, else by its id.
Handle(TCollection_HAsciiString)
    NameOfUse(const Interface_Graph& graph, const Handle(Standard_Transient) & use,
              Handle(TCollection_HAsciiString) earlier) {
  // Goes backwards through the references: from the use to the product shapes that refer to it,
  // and from each to the relationship it defines. Where several match, the last one decides.
  for (Interface_EntityIterator sharing = graph.Sharings(use); sharing.More(); sharing.Next()) {
    const auto shape = Handle(StepRepr_ProductDefinitionShape)::DownCast(sharing.Value());
    if (shape.IsNull()) continue;
    const Handle(StepBasic_ProductDefinitionRelationship) relation =
        shape->Definition().ProductDefinitionRelationship();
    if (relation.IsNull()) continue;
    // The description is preferred, then the name, then the id, even a blank one; failing all, the
    // name is empty but not null.
    earlier = relation->HasDescription() && HasText(relation->Description())
                  ? relation->Description()
              : HasText(relation->Name()) ? relation->Name()
              : !relation->Id().IsNull()  ? relation->Id()
                                          : new TCollection_HAsciiString;
  }
  // With no relationship found, the name handed in comes back unchanged.
  return earlier;
}

Handle(TCollection_HAsciiString) NameOfProduct(const StepBasic_ProductDefinition& definition) {
  // The product is reached through the definition's formation, and either link may be null. The
  // result never is: a missing product or id gives an empty string.
  const Handle(StepBasic_Product) product = definition.Formation().IsNull()
                                                ? Handle(StepBasic_Product)()
                                                : definition.Formation()->OfProduct();
  if (product.IsNull()) return new TCollection_HAsciiString;
  if (HasText(product->Name())) return product->Name();
  return product->Id().IsNull() ? new TCollection_HAsciiString : product->Id();
}

// The file's strings, read as UTF-8, back in UTF-8 and with the decoding of `DecodedString`.
std::string Utf8(const TCollection_HAsciiString& text) {
  // The marks are ASCII and pass through both conversions untouched, so "~~ue9;" reaches
  // DecodedString whole and becomes U+00E9 there.
  TCollection_ExtendedString wide;
  Resource_Unicode::ConvertFormatToUnicode(Resource_FormatType_UTF8, text.ToCString(), wide);
  return DecodedString(TCollection_AsciiString(wide).ToCString());
}

// The part or assembly that a product became. A product whose shape is one mapped item becomes
// that item's shape at the mapping's place, which only its uses hold: the product is what they
// place.
std::optional<std::size_t> DefinitionOf(const StructureBuilder& builder,
                                        const TopoDS_Shape& shape) {
  // The shape is tried with its place first, and without it only when that finds nothing.
  if (const std::optional<std::size_t> node = builder.NodeOf(shape)) return node;
  return shape.IsNull() ? std::nullopt : builder.NodeOf(Unplaced(shape));
}

// The entities are named in the order of the file: a later name of the same node replaces an
// earlier one.
void NameNodes(const STEPControl_Reader& reader, StructureBuilder& builder) {
  const Handle(XSControl_WorkSession) session = reader.WS();
  const Handle(Transfer_TransientProcess) transfer = session->TransferReader()->TransientProcess();
  const Interface_Graph& graph = session->Graph();
  const Handle(Interface_InterfaceModel) model = reader.Model();
  // Kept across the loop because NameOfUse may hand back the name of the entity named before. It
  // is null until the first name is found, and a null name leaves its node unnamed.
  Handle(TCollection_HAsciiString) name;
  for (int i = 1; i <= model->NbEntities(); ++i) {
    const Handle(Standard_Transient) entity = model->Value(i);
    const Handle(Standard_Type) type = entity->DynamicType();
    const TopoDS_Shape shape = ShapeMadeOf(transfer, entity);
    std::optional<std::size_t> node;
    if (type == STANDARD_TYPE(StepRepr_NextAssemblyUsageOccurrence)) {
      name = NameOfUse(graph, entity, name);
      // A use is looked up with its place only, since the unplaced shape would lead to the thing
      // it places.
      node = builder.NodeOf(shape);
    } else if (type == STANDARD_TYPE(StepBasic_ProductDefinition) ||
               type == STANDARD_TYPE(StepBasic_ProductDefinitionWithAssociatedDocuments)) {
      name = NameOfProduct(*Handle(StepBasic_ProductDefinition)::DownCast(entity));
      node = DefinitionOf(builder, shape);
    } else {
      continue;
    }
    // An entity without a node names nothing, yet its name is still carried on to the next use.
    if (node && !name.IsNull()) builder.Node(*node).name = Utf8(*name);
  }
}

}  // namespace

StepStructure StructureOf(const STEPControl_Reader& reader) {
  StructureBuilder builder(ShapesOfProducts(reader));
  std::vector<std::size_t> added;
  // All results are added before any naming. An index may occur here more than once, which
  // Structure sorts out.
  for (int i = 1; i <= reader.NbShapes(); ++i) added.push_back(builder.Add(reader.Shape(i)));
  NameNodes(reader, builder);
  return std::move(builder).Structure(added);
}
