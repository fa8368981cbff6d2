/*
 * Declares the render for one picture: the Put methods either draw through OpenGL or add a paint
 * step to one of two lists, which PaintTopLayer runs afterwards.
 */
#pragma once

#include <QOpenGLFunctions_2_1>
#include <QPolygonF>
#include <functional>
#include <vector>

#include "ZORRender.h"

class QPainter;

// Draws one picture. What can be hidden behind other things goes to OpenGL at once; marks and
// labels are collected, and painted afterwards.
class WindowRender : public ZORRender {
 public:
  // The context is current while the reps draw. `sceneBox` bounds the depth.
  WindowRender(QOpenGLFunctions_2_1& gl, const ZORMathBox& sceneBox, double pixelRatio);

  // Call it once the reps have drawn. It does not empty the lists, so a second call paints the
  // same again.
  void PaintTopLayer(QPainter& painter) const;

 protected:
  void PutView(const ZOR3DViewpoint& viewpoint, const ZORViewport& viewport) override;
  void PutMesh(const ZORMeshRef& mesh, const ZORMathTransformation& matrix,
               const ZORDrawStyle& style) override;
  void PutMarker(const ZORMathPoint& point, ZORSymbolType symbol,
                 const ZORDrawStyle& style) override;
  void PutLines(std::span<const ZORMathPoint> points, ZORLineKind kind,
                const ZORDrawStyle& style) override;
  void PutFace(std::span<const ZORMathPoint> convexPolygon, const ZORDrawStyle& style) override;
  void PutText(const ZORMathPoint& point, const std::string& text,
               const ZORDrawStyle& style) override;
  void PutImage(const ZORMathPoint& point, const ZORPixelImage& image) override;

 private:
  using Paint = std::function<void(QPainter&)>;

  std::vector<Paint>& LayerOf(const ZORDrawStyle& style);
  void SetUpLight();
  void LoadMatrix(const ZORMathTransformation& toScene);
  void DrawWithDepth(const ZORMesh& mesh, const ZORMathTransformation& matrix,
                     const ZORDrawStyle& style);
  void DrawOnTop(const ZORMesh& mesh, const ZORMathTransformation& matrix,
                 const ZORDrawStyle& style);
  void FillOnTop(const QPolygonF& polygon, const ZORDrawStyle& style);
  QPointF ToPixel(const ZORMathPoint& point) const;

  // Not owned: it has to outlive this object.
  QOpenGLFunctions_2_1& gl_;
  ZORMathBox sceneBox_;
  // Scales line widths for OpenGL, which counts in device pixels.
  double pixelRatio_;
  // Set by PutView together with sceneToEye_; ToPixel projects with it, so marks and model agree.
  ZOR3DViewpoint camera_;
  ZORMathTransformation sceneToEye_;
  // The steps hold finished pixels, so a later PutView does not move what is already collected.
  std::vector<Paint> markLayer_;
  std::vector<Paint> labelLayer_;
};
