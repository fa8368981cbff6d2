/*
 * Tells what kind of item a selection is. The operations of the selected leaf element are asked
 * first, and the category of its tessellation is used where they do not settle the matter.
 * `IsAnAcceptableType` gives a type with an optional name and point count, while the other methods
 * each answer one question with yes or no.
 */
#include "Protocol.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORScope.h"

namespace {

using Category = ZORMeasureCategory;
using ItemType = ZORSiMeasureItemType;
using Name = ZORMeasurableName;
using Operations = ZORISiMeasureOperations;

// A plain "no" to `IsAVolume` leaves a volume a volume; only an error puts it in doubt.
std::optional<ItemType> TypeOfVolume(Operations* operations) {
  // Without operations the measurable name alone makes it a volume. The question about a complex
  // item is put only after an error, and if that brings no yes either, the empty result leaves the
  // decision to the tessellation.
  if (!operations || Ask(operations, &Operations::IsAVolume).has_value()) return ItemType::Volume;
  if (Ask(operations, &Operations::IsAComplexItem).value_or(false)) return ItemType::Complex;
  return std::nullopt;
}

std::optional<ItemType> ExactType(ZORBaseUnknown* leaf, Name* nameOut) {
  const ZORIMeasurable_var measurable = leaf;
  const auto name = measurable ? measurable->GetMeasurableName() : std::nullopt;
  if (!name) return std::nullopt;
  // Written before the type is settled, so the name can remain set although no type is returned.
  // `FacettedType` then replaces it only if it finds an acceptable kind.
  if (nameOut) *nameOut = *name;
  if (name == Name::Volume) return TypeOfVolume(Query<Operations>(leaf));
  // This test and the next rely on the order of the enumerators: a name inserted between `Surface`
  // and `Plane` counts as a surface, one between `Curve` and `Line` as an edge.
  if (name >= Name::Surface && name <= Name::Plane) return ItemType::Surface;
  if (name >= Name::Curve && name <= Name::Line) return ItemType::Edge;
  if (name == Name::Point || name == Name::AxisSystem) return ItemType::Point;
  return std::nullopt;
}

struct Kind {
  Category category;
  ItemType itemType;
  Name name;
};

// A category without a row here, such as `Complex`, comes out of `FacettedType` as
// `NotAcceptable`.
constexpr Kind kAcceptableKinds[] = {
    {Category::Point, ItemType::Point, Name::Point},
    {Category::Edge, ItemType::Edge, Name::Curve},
    {Category::Surface, ItemType::Surface, Name::Surface},
    {Category::Volume, ItemType::Volume, Name::Volume},
};

Name NameOfEdge(const ZORFacettedEdge& edge) {
  if (edge.type == ZORMeasureEdgeType::Straight) return Name::Line;
  return edge.type == ZORMeasureEdgeType::Arc ? Name::Circle : Name::Curve;
}

ItemType FacettedType(const ZORSiInMeasure& facetted, const ZORRepPath& reps, Name* name,
                      int* pointCount) {
  const Category category = facetted.DetermineCategory(reps, pointCount);
  for (const Kind& kind : kAcceptableKinds) {
    if (kind.category != category) continue;
    // An edge is named after its measured shape, so the `Curve` in its table row is not what the
    // caller gets: a straight edge gives `Line`. `value()` throws if the edge cannot be measured.
    if (name && category == Category::Edge) {
      *name = NameOfEdge(facetted.MeasureEdge(reps).value());
    } else if (name) {
      *name = kind.name;
    }
    return kind.itemType;
  }
  return ItemType::NotAcceptable;
}

std::optional<bool> AskLeaf(const ZORPathElement* selection, ExactTest test) {
  return Ask(Query<Operations>(GetLeafElement(selection)), test);
}

bool Shows(const ZORMeasureEngineSettings& settings, const ZORPathElement* selection,
           Category category) {
  return FacettedEngine(settings).DetermineCategory(GetLeafRepPath(selection)) == category;
}

// The exact answer is final; the tessellation decides only when there is none.
bool Classify(const ZORMeasureEngineSettings& settings, const ZORPathElement* selection,
              ExactTest test, Category category) {
  const auto exact = AskLeaf(selection, test);
  return exact ? *exact : Shows(settings, selection, category);
}

bool IsCanonical(const ZORMeasureEngineSettings& settings, const ZORPathElement* selection,
                 ExactTest test) {
  auto* operations = Query<Operations>(GetLeafElement(selection));
  // The settings have to be in place before the test is put to the operations.
  if (operations) Configure(*operations, settings);
  // No answer counts as no here; the tessellation is not consulted.
  return Ask(operations, test).value_or(false);
}

}  // namespace

ItemType ZORMeasureCalculations::IsAnAcceptableType(ZORPathElement* selection, Name* name,
                                                    int* pointCount,
                                                    ZORMeasModeOfCalc calculationMode) {
  ZORBaseUnknown* leaf = GetLeafElement(selection);
  const ScopeExit restore([earlier = ZORMeasurableModes::GetCanonicDetectionMode()] {
    ZORMeasurableModes::SetCanonicDetectionMode(earlier);
  });
  // Must precede `ExactType`, which asks the leaf for its name; the guard above restores the
  // earlier mode on both returns.
  ZORMeasurableModes::SetCanonicDetectionMode(1);

  auto* operations = Query<Operations>(leaf);
  if (operations && ZORKelPathUtilsIn::MeasureWithGeomtryTypeOptionAvailable()) {
    operations->SetMeasureWithGeometryTypeStatus(settings_.geometryTypeStatus);
  }
  if (calculationMode != ZORMeasModeOfCalc::ApproximateOnly) {
    if (const auto type = ExactType(leaf, name)) return *type;
  }
  // Reached in approximate mode or without an exact type. Only this path receives `pointCount`, so
  // an exact answer leaves it as the caller set it.
  return FacettedType(FacettedEngine(settings_), GetLeafRepPath(selection), name, pointCount);
}

int ZORMeasureCalculations::IsAPoint(ZORPathElement* selection) {
  return Classify(settings_, selection, &Operations::IsAPoint, Category::Point);
}

int ZORMeasureCalculations::IsAnEdge(ZORPathElement* selection) {
  return Classify(settings_, selection, &Operations::IsAnEdge, Category::Edge);
}

int ZORMeasureCalculations::IsASurface(ZORPathElement* selection) {
  // Unlike in `Classify`, an exact no is not final: if the tessellation shows a surface, the
  // answer is still yes.
  return AskLeaf(selection, &Operations::IsASurface).value_or(false) ||
         Shows(settings_, selection, Category::Surface);
}

int ZORMeasureCalculations::IsAVolume(ZORPathElement* selection) {
  return Classify(settings_, selection, &Operations::IsAVolume, Category::Volume);
}

int ZORMeasureCalculations::IsAComplexItem(ZORPathElement* selection) {
  return Classify(settings_, selection, &Operations::IsAComplexItem, Category::Complex);
}

int ZORMeasureCalculations::IsACylinder(ZORPathElement* selection) {
  return IsCanonical(settings_, selection, &Operations::IsACylinder);
}

int ZORMeasureCalculations::IsASphere(ZORPathElement* selection) {
  return IsCanonical(settings_, selection, &Operations::IsASphere);
}
