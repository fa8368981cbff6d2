#include "ZORModelSelection.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "ZOR3DBagRep.h"
#include "ZORAxisSystem.h"
#include "ZORDistanceOperators.h"
#include "ZORDocument.h"
#include "ZORError.h"
#include "ZORModelPart.h"
#include "ZORModelProduct.h"
#include "ZORShapeMakers.h"
#include "ZORSketch.h"

namespace {

// A later element must be nearer by this much, so that rounding decides no tie.
constexpr double kTieTolerance = 1e-9;

// The search goes by the boxes of the bodies' meshes, which those made on first need would change.
ZORModelFeature* ShownRoot(ZORDocument& document) {
  MakeDeferredBelow(document.GetSceneRep());
  return dynamic_cast<ZORModelFeature*>(document.GetRoot());
}

// No point of the exact geometry is nearer than this. It may bulge out of its tessellation's box
// by the sag, which goes by the size of the whole body.
double LeastDistance(const ZORRep* rep, const ZORMathPoint& point, double bodySize) {
  if (rep == nullptr || rep->GetBox().IsEmpty()) return ZORMathBox::kFar;
  const double gap = std::sqrt(rep->GetBox().SquareDistanceTo({point, point}));
  return std::max(0.0, gap - 2 * kMeshSagRatio * bodySize);
}

// Branch and bound down the model: boxes prune, and the exact geometry of what is left decides.
class NearestCellSearch {
 public:
  struct Found {
    double distance = ZORMathBox::kFar;
    std::vector<ZORModelFeature*> features;  // from the root to the cell's owner
    ZORCellIndex cell;
    ZORMathPoint point;     // in the owner's coordinates
    bool isInside = false;  // the point lies in the matter of the owner's solid
  };

  explicit NearestCellSearch(ZORSelectionKind kind) : kind_(kind) {}

  // `point` is in the coordinates of the feature's father.
  void Visit(ZORModelFeature& feature, const ZORMathPoint& point) {
    if (feature.IsHidden() || dynamic_cast<ZORAxisSystem*>(&feature) != nullptr) return;
    const ZORMathPoint local = feature.GetPlacement().Inverse() * point;
    features_.push_back(&feature);
    if (auto* shaped = dynamic_cast<ZORShapedFeature*>(&feature)) {
      VisitCells(*shaped, local);
    } else {
      VisitChildren(feature.GetPathChildren(), local);
    }
    features_.pop_back();
  }

  const Found& Best() const { return best_; }

 private:
  template <class Bound, class Action>
  void NearestFirst(int count, Bound boundOf, Action visit) {
    std::vector<std::pair<double, int>> order;
    order.reserve(count);
    for (int i = 0; i < count; ++i) order.emplace_back(boundOf(i), i);
    std::ranges::sort(order);
    for (const auto& [bound, index] : order) {
      if (bound >= best_.distance - kTieTolerance) return;
      visit(index);
    }
  }

  void VisitChildren(const std::vector<ZORModelFeature*>& children, const ZORMathPoint& point) {
    const auto boundOf = [&](int i) {
      const ZORRep* rep = children[i]->GetRep();
      return LeastDistance(rep, point, rep->GetBox().Diagonal());
    };
    NearestFirst(static_cast<int>(children.size()), boundOf,
                 [&](int i) { Visit(*children[i], point); });
  }

  void VisitCells(ZORShapedFeature& feature, const ZORMathPoint& point) {
    const ZORBody_var body = feature.GetShape()->GetBody();
    const int dimension = DimensionWanted(*body);
    const double size = feature.GetRep()->GetBox().Diagonal();
    const ZORBody_var probe = shapes::Point(point);
    // A body or a part is met by a point in its matter, before any that the point is merely near;
    // of two solids that both hold it, the one with the nearer face, as the inner one.
    const bool isInside = IsWhole() && body->GetDimension() == ZORCell::kVolume &&
                          LeastDistance(feature.GetRep(), point, size) == 0.0 &&
                          ZORCreateDistanceBodyBody(*probe, *body).distance == 0.0;
    if (best_.isInside && !isInside) return;
    if (isInside && !best_.isInside) best_ = Found();
    const auto boundOf = [&](int i) {
      return LeastDistance(feature.GetCellRep({dimension, i}), point, size);
    };
    NearestFirst(body->GetCellCount(dimension), boundOf, [&](int i) {
      const ZORBodyDistance gap =
          ZORCreateDistanceBodyBody(*probe, *ZORBody::FromCells({body->GetCell(dimension, i)}));
      if (gap.distance < best_.distance - kTieTolerance)
        best_ = {gap.distance, features_, {dimension, i}, gap.second.point, isInside};
    });
  }

  bool IsWhole() const {
    return kind_ == ZORSelectionKind::Body || kind_ == ZORSelectionKind::Part;
  }

  int DimensionWanted(const ZORBody& body) const {
    if (kind_ == ZORSelectionKind::Vertex) return ZORCell::kVertex;
    if (kind_ == ZORSelectionKind::Edge) return ZORCell::kEdge;
    if (kind_ == ZORSelectionKind::Face) return ZORCell::kFace;
    return std::clamp(body.GetDimension(), ZORCell::kVertex, ZORCell::kFace);
  }

  ZORSelectionKind kind_;
  std::vector<ZORModelFeature*> features_;
  Found best_;
};

ZORPathElement PathOf(const NearestCellSearch::Found& found, ZORSelectionKind kind) {
  ZORPathElement path({found.features.begin(), found.features.end()});
  auto& owner = dynamic_cast<ZORShapedFeature&>(*found.features.back());
  const int partSize = path.IndexOf(path.Search<ZORIPrtPart>()) + 1;
  const bool isWholeSketchElement = dynamic_cast<ZORSketchElement*>(&owner) != nullptr &&
                                    owner.GetShape()->GetDimension() == found.cell.dimension;
  if (kind == ZORSelectionKind::Part) {
    path.Truncate(partSize);
  } else if (kind == ZORSelectionKind::Body) {
    path.Truncate(partSize + 1);
  } else if (!isWholeSketchElement) {
    path.AddChildElement(owner.GetCellReference(found.cell));
  }
  return path;
}

// Out of the matter for a face; an edge and a vertex have none.
ZORMathVector NormalAt(const NearestCellSearch::Found& found) {
  const auto& owner = dynamic_cast<ZORShapedFeature&>(*found.features.back());
  const ZORFace_var face =
      owner.GetShape()->GetBody()->GetCell(found.cell.dimension, found.cell.index);
  return face ? face->GetNormalAt(found.point).value_or(ZORMathK) : ZORMathK;
}

ZORModelProduct* FirstInstance(ZORModelProduct& product, const ZORModelPart* part) {
  if (product.GetPart() == part) return &product;
  for (ZORModelProduct* child : product.GetChildProducts()) {
    if (ZORModelProduct* instance = FirstInstance(*child, part)) return instance;
  }
  return nullptr;
}

}  // namespace

ZORNearestElement FindNearest(ZORDocument& document, ZORSelectionKind kind,
                              const ZORMathPoint& point) {
  NearestCellSearch search(kind);
  if (ZORModelFeature* root = ShownRoot(document)) search.Visit(*root, point);
  const NearestCellSearch::Found& found = search.Best();
  if (found.features.empty()) return {};

  ZORMathTransformation position;
  for (const ZORModelFeature* feature : found.features)
    position = position * feature->GetPlacement();
  return {MakeRef<ZORGraphicPathElement>(PathOf(found, kind), position * found.point,
                                         position * NormalAt(found)),
          found.isInside ? 0.0 : found.distance};
}

ZORGraphicPathElement_var SelectNearest(ZORDocument& document, ZORSelectionKind kind,
                                        const ZORMathPoint& point) {
  return FindNearest(document, kind, point).path;
}

ZORPathElement_var PathTo(ZORBaseUnknown& object, ZORModelProduct* instance) {
  ZORDocument* document = GetDocumentOf(&object);
  const ZORIBuildPath_var source = &object;
  ZORPathElement_var own = document && source ? source->ExtractPathElement() : nullptr;
  if (!own) return nullptr;
  ZORModelFeature* root = ShownRoot(*document);
  if (IsSameObject(own->Root(), root)) return own;

  const auto* part = Query<ZORModelPart>(own->Root());
  auto* rootProduct = dynamic_cast<ZORModelProduct*>(root);
  if (part == nullptr || rootProduct == nullptr) return nullptr;
  if (instance == nullptr) instance = FirstInstance(*rootProduct, part);
  if (instance == nullptr || instance->GetPart() != part) return nullptr;
  ZORPathElement_var path = instance->ExtractPathElement();
  for (const ZORBaseUnknown_var& element : own->Elements()) path->AddChildElement(element);
  return path;
}

ZORMathPoint PickPointOf(const ZORPathElement& path) {
  const ZORVar<ZORGraphicElementIntersection> pick =
      path.SearchObject(ZORGraphicElementIntersection::ClassName());
  return pick ? pick->GetPoint() : ZORMathPoint();
}
