/*
 * Makes the temporary elements and previews that stand for a selection. GetSelectionPoint finds
 * the point that an input type asks for, either the pick itself or a point that PointOfEdge takes
 * from the measured edge; FindSelectionPoint and CreateTempSelectionPointElement build on it.
 * BuildSelectionPreview clones the path, then deals with the nearest rep of a section and cuts the
 * clone back to its feature or cell.
 */
#include "TemporaryElements.h"

#include <string_view>
#include <vector>

#include "ZOR3DGeomRep.h"
#include "ZORDocumentInterfaces.h"
#include "ZORForeignElements.h"
#include "ZORMeasureCalculations.h"
#include "ZORMeasurePathUtils.h"
#include "ZORSiInMeasure.h"
#include "ZORSystem.h"

namespace {

using Type = ZORMeasInputType;

constexpr ZORGraphicAttributeSet kElementStyle(0xFD040403);

ZOR3DBagRep_var InBag(const ZORRep_var& rep) {
  auto bag = MakeRef<ZOR3DBagRep>();
  bag->AddChild(rep);
  return bag;
}

// Restyles the rep it is given, so it must get one made for it and not one of the scene.
ZORPathElement_var ElementOf(const ZORRep_var& rep) {
  rep->SetGraphicAttributeSet(kElementStyle);
  auto element = MakeRef<ZORPathElement>();
  element->AddChildElement(InBag(rep));
  return element;
}

std::optional<ZORMathPoint> PointOfEdge(ZORPathElement* path, Type type, const ZORMathPoint& pick,
                                        ZORMeasModeOfCalc mode) {
  if (type == Type::AnyGeometry && IsASectionResult(path)) return std::nullopt;
  ZORMeasureCalculations engine;
  if (!engine.IsAnEdge(path)) return std::nullopt;
  ZORMathPoint start;
  ZORMathPoint end;
  ZORMathPoint middle;
  ZORMathPoint centre;
  double length = 0.0;
  double angle = 0.0;
  double radius = 0.0;
  ZORMathVectorf axis;
  auto edgeType = ZORSiMeasureEdgeType::Undetermined;
  auto calculation = ZORSiCalculationType::NotComputed;
  engine.MeasureEdge(path, mode, start, end, middle, length, edgeType, centre, angle, radius, axis,
                     calculation);
  if (calculation == ZORSiCalculationType::NotComputed) return std::nullopt;
  // The end nearer to the pick: at 2 from `start` and 5 from `end` it is `start`. At equal
  // distances it is `end`.
  if (type == Type::Edgelimits) return pick.DistanceTo(end) > pick.DistanceTo(start) ? start : end;
  // Only an edge with a radius has a centre; a straight one gives no point.
  return radius > 0.0 ? std::optional(centre) : std::nullopt;
}

// A preview is restyled, which the scene's own rep must not be.
ZORRep_var CopyOfGeometry(const ZORRep& rep) {
  std::vector<ZORMeshRef> meshes;
  for (int i = 0; i < rep.GetSubElementCount(); ++i) {
    if (ZORMeshRef mesh = rep.GetMesh(i)) meshes.push_back(std::move(mesh));
  }
  return MakeRef<ZOR3DGeomRep>(std::move(meshes));
}

bool LeafIsA(const ZORPathElement& path, std::string_view kind) {
  return path.Leaf() && path.Leaf()->IsAKindOf(kind);
}

void DropLeaf(ZORPathElement& path) { path.Truncate(path.GetSize() - 1); }

// Cuts a path that ends in a cloud back to the nearest element, the leaf included, that is a
// ZORISpecObject; without one the path ends up empty. When QEP_MS_CLD is set, only a cloud of
// kCloudType is cut.
void EndAtCloudFeature(ZORPathElement& path) {
  const auto* cloud = Query<ZORCldGenEntity>(path.Leaf());
  if (!cloud) return;
  if (ZORGetEnv("QEP_MS_CLD") && !cloud->IsATypeOf(ZORCldGenEntity::kCloudType)) return;
  while (path.Leaf() && !Query<ZORISpecObject>(path.Leaf())) DropLeaf(path);
}

// Takes off the geometry that only carries an edge or a face.
void EndAtCell(ZORPathElement& path, ZORMeasureCategory category) {
  // Goes first, as it can cover the leaf tested below: with category Edge, ZORCXEdge / ZORLineBRY
  // / ZORModelSurface loses its last two elements and ends at ZORCXEdge.
  if (LeafIsA(path, "ZORModelSurface")) DropLeaf(path);
  if (category == ZORMeasureCategory::Edge) {
    const ZORBaseUnknown* father = path.At(path.GetSize() - 2);
    if (LeafIsA(path, "ZORLineBRY") && father && father->IsAKindOf("ZORCXEdge")) DropLeaf(path);
  } else if (category == ZORMeasureCategory::Surface) {
    if (LeafIsA(path, "ZORPlaneBRY") || LeafIsA(path, "ZORCylinderBRY") ||
        LeafIsA(path, "ZORConeBRY")) {
      DropLeaf(path);
    }
  }
}

}  // namespace

ZORPathElement_var CreateTempPointElement(const ZORMathPoint& point) {
  return ElementOf(MakeRef<ZOR3DPointRep>(point, ZORSymbolType::FullSquare));
}

// `half` is half of the line: at (0, 0, 0) with (5, 0, 0) it runs from -5 to 5 in x, centred on
// the point.
ZORPathElement_var CreateTempLineElement(const ZORMathPoint& point, const ZORMathVector& half) {
  return ElementOf(MakeRef<ZOR3DLineRep>(point - half, point + half));
}

void ReleaseTempElement(ZORPathElement_var& element, ZORXSO* leftSet) {
  // The set must give up the element while the reference still names it; the reference is cleared
  // with or without a set.
  if (element && leftSet) leftSet->RemoveElement(element);
  element = nullptr;
}

HRESULT GetSelectionPoint(ZORPathElement* path, Type type, ZORMathPoint& point,
                          ZORMeasModeOfCalc mode) {
  if (!path || type == Type::AnyGeometryInfinite || type == Type::Intersection) return E_FAIL;
  // A later failure leaves the origin in `point`; the refusals above leave it untouched.
  point = {};
  // The path's own pick and not the viewer's, which has moved on when the path is asked again.
  const auto pick = PointFromPathElement(path);
  if (!pick) return E_FAIL;
  switch (type) {
    case Type::PointOnGeometry:
    case Type::PickingAxis:
    case Type::PointOnly:
      point = *pick;
      // PointOnly stores the pick like the other two but hands ResultOf a false.
      // CreateTempSelectionPointElement reads the point and not the result, so it still gets the
      // pick.
      return ResultOf(type != Type::PointOnly);
    case Type::AnyGeometry:
    case Type::Edgelimits:
    case Type::ArcCenter: {
      const auto found = PointOfEdge(path, type, *pick, mode);
      if (found) point = *found;
      return ResultOf(found.has_value());
    }
    default:
      return E_FAIL;
  }
}

std::optional<ZORMathPoint> FindSelectionPoint(ZORPathElement* path, Type type,
                                               ZORMeasModeOfCalc mode) {
  ZORMathPoint point;
  if (FAILED(GetSelectionPoint(path, type, point, mode))) return std::nullopt;
  return point;
}

ZORPathElement_var CreateTempSelectionPointElement(ZORPathElement* path, Type type) {
  // A section result stands for itself here and gets no point element of its own.
  if (type == Type::PointOnGeometry && IsASectionResult(path)) return path->Clone();
  ZORMathPoint point;
  GetSelectionPoint(path, type, point);
  return CreateTempPointElement(point);
}

ZORPathElement_var BuildSelectionPreview(ZORPathElement* path, bool onlyShown, TempRep* preview,
                                         Type type) {
  if (!path) return nullptr;
  ZORPathElement_var element = path->Clone();
  const ZORRepPath reps = KEL_BuildRepPath(element, RepPathTrace::Off);
  ZORSiInMeasure facetted;
  facetted.SetIsNoShow(!onlyShown);
  const ZORMeasureCategory category = facetted.DetermineCategory(reps);
  if (category == ZORMeasureCategory::None) return element;

  const bool wire = category == ZORMeasureCategory::Point || category == ZORMeasureCategory::Edge;
  if (wire && IsASectionResult(element)) {
    const ZORMathPoint pick = PointFromPathElement(element).value_or(ZORMathPoint());
    ZORRep* nearest = facetted.ClosestRepToPoint(reps, pick);
    if (!nearest) return element;
    const ZORBaseUnknown* leaf = GetLeafElement(element);
    // For PointOnGeometry the element keeps its leaf, while the preview still shows the nearest
    // rep.
    if (leaf && type != Type::PointOnGeometry) {
      element->RemoveElement(leaf);
      element->AddChildElement(InBag(nearest));
    }
    if (preview) *preview = InBag(CopyOfGeometry(*nearest));
  }
  EndAtCloudFeature(*element);
  EndAtCell(*element, category);
  return element;
}
