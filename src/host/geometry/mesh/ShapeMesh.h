#pragma once

#include <TopoDS_Shape.hxx>

#include "ZORBodyMesh.h"

// The mesh's lists follow the order of `kernel::MapCells`. The shape is left without triangles.
ZORBodyMesh MeshShape(const TopoDS_Shape& shape);
