#pragma once

#include <functional>

#include "ZOR3DBodyRep.h"
#include "ZORExtIVisu.h"
#include "ZORViewer.h"

// A square of side 10 from the origin in z = 0 that faces +Z, with its lower edge and first corner.
inline ZOR3DBodyRep_var MakeTile() {
  auto tile = MakeRef<ZOR3DBodyRep>();
  tile->AddFace(
      ZORMesh::MakeTriangles({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {0, 1, 2, 0, 2, 3}));
  tile->AddEdge({{0, 0, 0}, {10, 0, 0}}, true);
  tile->AddVertex({0, 0, 0}, true);
  return tile;
}

inline ZOR3DBagRep_var Placed(const ZORRep_var& rep, const ZORMathTransformation& position) {
  auto bag = MakeRef<ZOR3DBagRep>();
  bag->SetMatrix(position);
  bag->AddChild(rep);
  return bag;
}

inline ZORMathTransformation Shift(double x, double y, double z) {
  return ZORMathTransformation(ZORMathVector(x, y, z));
}

// An object whose rep is whatever `build` gives.
class Shown : public ZORExtIVisu, public ZORI3DGeoVisu {
  ZOR_CLASS(Shown, ZORBaseUnknown)
  explicit Shown(std::function<ZORRep_var()> function) : build(std::move(function)) {}

  ZORRep_var BuildRep() override { return build(); }
  HRESULT BuildHighlightLook(const ZORPathElement&, ZORRepPath&) override {
    if (onHighlight) onHighlight();
    return S_OK;
  }

  std::function<ZORRep_var()> build;
  std::function<void()> onHighlight;
};

// A viewer that looks along -Z at the origin, with ten pixels to the millimetre.
inline ZORViewer_var MakeViewer() {
  ZORViewer_var viewer = MakeRef<ZORNavigation3DViewer>();
  ZOR3DViewpoint& camera = viewer->GetMain3DViewpoint();
  camera.SetAngle(45);
  camera.SetFocusDistance(viewer->GetViewport().height / 20.0);
  camera.SetOrigin({0, 0, camera.GetFocusDistance()});
  return viewer;
}
