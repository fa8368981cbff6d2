#pragma once

#include "ZORBody.h"
#include "ZORDocumentInterfaces.h"
#include "ZORGeoFactory.h"

// Copies `object` into the container, or into `factory` when that is empty. The copy stands for the
// whole; null when the object cannot be copied.
ZORBaseUnknown_var DuplicateObject(const ZORIContainer_var& container, ZORGeoFactory& factory,
                                   ZORINewDuplicate& object);

// Such a copy when it is a body; null otherwise, and without a factory.
ZORBody_var DuplicateIntoContainer(const ZORIContainer_var& container, ZORGeoFactory* factory,
                                   ZORBaseUnknown* object);

// The body itself for the identity, else a moved copy in `factory`. A null body gives null.
ZORBody_var PlaceBodyAtPosition(ZORGeoFactory& factory, const ZORBody_var& body,
                                const ZORMathTransformation& position);

// Both in turn. A host error while copying gives null. The result belongs to the factory.
ZORBody* DuplicateAndPlace(const ZORIContainer_var& container, ZORGeoFactory* factory,
                           const ZORMathTransformation& position, ZORBaseUnknown* object);

// The cells of `dimension` in which two bodies meet; none when they do not, or on a host error.
// Cells at infinity count only between two surfaces. Nothing is left in the factory.
ZORListPtrZORCell ComputeIntersectionCells(ZORGeoFactory& factory, const ZORBody& first,
                                           const ZORBody& second, int dimension);

// The point of the cell that is nearest to `reference` and less than `reach` from it; the first
// among equal ones.
std::optional<ZORMathPoint> NearestCellPoint(const ZORListPtrZORCell& cells,
                                             const ZORMathPoint& reference, double reach);

// Turns an inertia matrix with the rotation of `position`.
ZORMath3x3Matrix PlaceInertia(const ZORMathTransformation& position,
                              const ZORMath3x3Matrix& matrix);
