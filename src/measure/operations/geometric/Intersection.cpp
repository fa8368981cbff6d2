/*
 * Finds the points where two elements meet. Both are duplicated into a scratch container as
 * infinite bodies, common edges are looked for before common vertices, and the vertices found
 * become points in the caller's factory.
 */
#include <memory>

#include "BodyTools.h"
#include "ZORMeasureOperations_GeomObjects.h"

void ZORMeasureOperations_GeomObjects::Intersect(ZORBaseUnknown* other,
                                                 ZORMathTransformation& otherPosition,
                                                 ZORGeoFactory* factory, int& count,
                                                 ZORBaseUnknown*** points) {
  const ZORISiMeasureOperations_var otherOperations = other;
  if (!otherOperations || factory == nullptr || points == nullptr) throw CreateMeasureError();
  // The other element duplicates its body through its own operations, so it has to work under the
  // same configuration.
  otherOperations->SetConfiguration(GetConfiguration());

  // The caller's factory gets the points and nothing else.
  const ZORGeoFactory_var scratch = BRYCreateRootContainer(factory->GetResolution());
  ZORIContainer_var noContainer;
  ZORMathTransformation position = GetPosition();
  const ZORBody* first = nullptr;
  const ZORBody* second = nullptr;
  Attempt([&] {
    first = GetDuplicatedBody(noContainer, scratch, position, ZORExtend::Infinite);
    second = otherOperations->GetDuplicatedBody(noContainer, scratch, otherPosition,
                                                ZORExtend::Infinite);
  });
  // The result of `Attempt` is not looked at: a failed duplication shows as a body that is still
  // null.
  if (first == nullptr || second == nullptr) throw CreateMeasureError();

  const bool shareACurve =
      !ComputeIntersectionCells(*scratch, *first, *second, ZORCell::kEdge).empty();
  // Elements that overlap along a curve have no separate meeting points, so none are made.
  if (shareACurve) return;
  const ZORListPtrZORCell vertices =
      ComputeIntersectionCells(*scratch, *first, *second, ZORCell::kVertex);
  count = static_cast<int>(vertices.size());
  if (vertices.empty()) return;
  // The smart pointer frees the array if making a point throws; `release` then hands it to the
  // caller, who must free it with `delete[]`.
  auto array = std::make_unique<ZORBaseUnknown*[]>(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    array[i] = factory->CreateCartesianPoint(vertices[i]->GetPoint());
  }
  *points = array.release();
}
