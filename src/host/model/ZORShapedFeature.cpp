/*
 * Stores a feature's shape as one attribute and gives its cells names that other objects can link
 * to. SetShape compares the outgoing body with the incoming one and raises the counters of the
 * dimensions whose cells no longer match. SubObjectName writes the present counter into a name,
 * and MakeSubObject refuses a name that it could not have written itself. Drawing and picking use
 * the same cell numbers, so a picked rep leads back to a reference of that name.
 */
#include "ZORShapedFeature.h"

#include <algorithm>
#include <array>

#include "CellSuccession.h"
#include "ShapeRep.h"
#include "ZORRepPath.h"
#include "ZORShapeMakers.h"
#include "ZORSubElements.h"
#include "ZORUnicodeString.h"

namespace {

constexpr std::string_view kShapeAttribute = "Shape";
// Counts how often the vertices, the edges and the faces were numbered anew. The count is part of
// every cell's name, so that a link to a cell of an earlier numbering finds nothing.
constexpr std::string_view kTopologyAttribute = "Topology";

// The position in this array is the cell's dimension: 0 for a vertex, 1 for an edge, 2 for a face.
constexpr std::array<std::string_view, 3> kCellKinds{"Vertex", "Edge", "Face"};
constexpr std::string_view kAxisKind = "Axis";

// Muted, so that highlights and annotations stand out. Neighbouring parts get different ones.
constexpr std::array<ZORColor, 7> kFaceColors{{{196, 200, 214},
                                               {214, 196, 160},
                                               {160, 188, 206},
                                               {176, 200, 172},
                                               {206, 174, 164},
                                               {184, 176, 206},
                                               {168, 196, 196}}};

bool HaveSameCellCounts(const ZORBody& first, const ZORBody& second) {
  return std::ranges::all_of(
      std::array{ZORCell::kVertex, ZORCell::kEdge, ZORCell::kFace}, [&](int dimension) {
        return first.GetCellCount(dimension) == second.GetCellCount(dimension);
      });
}

}  // namespace

ZORShapeRef ZORShapedFeature::GetShape() const {
  if (auto shape = std::dynamic_pointer_cast<const ZORShape>(GetBlob(kShapeAttribute)))
    return shape;
  // A feature without a stored shape answers an empty group, so the callers here can use the
  // result without a null test.
  return std::make_shared<ZORShape>(shapes::Group({}));
}

void ZORShapedFeature::SetShape(ZORShapeRef shape) {
  // This has to run before SetBlob, because it reads the outgoing shape through GetShape. A first
  // shape has no predecessor, so the counters stay as they are.
  if (IsPresent(kShapeAttribute)) BreakLinksToLostCells(*shape->GetBody());
  SetBlob(kShapeAttribute, std::move(shape));
  Redisplay();
}

void ZORShapedFeature::SetShape(const ZORBody_var& body) {
  SetShape(std::make_shared<ZORShape>(body));
}

void ZORShapedFeature::BreakLinksToLostCells(const ZORBody& successor) {
  const ZORBody_var body = GetShape()->GetBody();
  const bool sameCounts = HaveSameCellCounts(*body, successor);
  std::vector<int> numberings = GetIntegers(kTopologyAttribute);
  // Pads a list that is missing or too short with zeros, so that all three dimensions can be
  // indexed.
  numberings.resize(kCellKinds.size());
  for (const int dimension : {ZORCell::kVertex, ZORCell::kEdge, ZORCell::kFace}) {
    // A different count in one dimension renumbers all three. With equal counts each dimension is
    // judged alone: if just the edges lose their order, {0, 0, 0} becomes {0, 1, 0}, and the names
    // of vertices and faces live on.
    if (!sameCounts || !CellsSucceedInOrder(*body, successor, dimension)) ++numberings[dimension];
  }
  SetIntegers(kTopologyAttribute, numberings);
}

std::string ZORShapedFeature::SubObjectName(std::string_view kind, int index) const {
  // An axis goes with its face.
  const auto dimension =
      kind == kAxisKind ? ZORCell::kFace : std::ranges::find(kCellKinds, kind) - kCellKinds.begin();
  // Positions count from 1 here, so a face reads the third counter. With counters {0, 1, 2}, face
  // 4 is named "Face.4.2" and its axis "Axis.4.2".
  const int numbering = GetInteger(kTopologyAttribute, static_cast<int>(dimension) + 1);
  return std::string(kind) + '.' + std::to_string(index) + '.' + std::to_string(numbering);
}

ZORBaseUnknown_var ZORShapedFeature::GetCellReference(const ZORCellIndex& cell) {
  return GetSubObject(
      SubObjectName(kCellKinds.at(static_cast<std::size_t>(cell.dimension)), cell.index));
}

ZORBaseUnknown_var ZORShapedFeature::GetFaceAxis(int faceIndex) {
  return GetSubObject(SubObjectName(kAxisKind, faceIndex));
}

ZORILinkableObject_var ZORShapedFeature::MakeSubObject(std::string_view name) {
  // The kind and the index lead the name; the whole is checked against the name they make.
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return nullptr;
  const std::string_view kindName = name.substr(0, dot);
  const std::string_view rest = name.substr(dot + 1);
  const std::optional<int> index = ParseInteger(rest.substr(0, rest.find('.')));
  // Rebuilding the name also catches odd spellings: "Face.04.2" fails against "Face.4.2", as does
  // "Face.4.1" once the face counter stands at 2.
  if (!index || *index < 0 || name != SubObjectName(kindName, *index)) return nullptr;
  if (kindName == kAxisKind) return MakeFaceAxis(*this, std::string(name), *index);

  const auto* const kind = std::ranges::find(kCellKinds, kindName);
  if (kind == kCellKinds.end()) return nullptr;
  return MakeBRepReference(*this, std::string(name),
                           {static_cast<int>(kind - kCellKinds.begin()), *index});
}

ZORRep* ZORShapedFeature::GetCellRep(const ZORCellIndex& cell) {
  const ZORVar<ZOR3DBodyRep> rep = GetRep();
  return rep ? rep->GetCellRep({cell.dimension, cell.index}) : nullptr;
}

std::vector<ZORPlacedShape> ZORShapedFeature::GetPlacedShapes() { return {{GetShape(), {}}}; }

ZORRep_var ZORShapedFeature::BuildRep() {
  // The colour depends on the id alone and so survives a rebuild of the rep: id 9 takes entry 9 %
  // 7 = 2.
  return MakeShapeRep(GetShape(), kFaceColors.at(GetId() % kFaceColors.size()));
}

HRESULT ZORShapedFeature::DecodeGraphic(ZORRepPath& picked, ZORPathElement& path) {
  const ZORVar<ZOR3DBodyRep> rep = GiveRep();
  const auto cell = rep ? rep->FindCell(picked.NextChildRep()) : std::nullopt;
  // When the pick meets no cell, the path gets no further element, and the call still succeeds.
  if (cell) path.AddChildElement(GetCellReference({cell->dimension, cell->index}));
  return S_OK;
}
