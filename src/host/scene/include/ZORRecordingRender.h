#pragma once

#include <string>
#include <vector>

#include "ZORRender.h"

// A render that keeps what it is given, in scene coordinates.
class ZORRecordingRender : public ZORRender {
 public:
  struct Shape {
    std::vector<ZORMathPoint> points;
    ZORDrawStyle style;
  };
  struct Marker {
    ZORMathPoint point;
    ZORSymbolType symbol;
    ZORDrawStyle style;
  };
  struct Text {
    ZORMathPoint point;
    std::string text;
    ZORDrawStyle style;
  };
  struct Surface {
    ZORMeshRef mesh;
    ZORMathTransformation matrix;
    ZORDrawStyle style;
  };

  // The points of meshes of segments, and of lines drawn for one frame.
  std::vector<Shape> lines;
  std::vector<Shape> faces;
  std::vector<Surface> surfaces;
  std::vector<Marker> markers;
  std::vector<Text> texts;
  // The text of each is the icon's name.
  std::vector<Text> images;

  std::vector<std::string> GetTextLines() const;

 protected:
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
};

// Records a picture for paper.
class ZORPrintRender : public ZORRecordingRender {
 public:
  bool IsPrintRender() const override { return true; }
};

// The lines of text that the object shows in a 3D viewer, in drawing order. Its rep is built
// when it has none.
std::vector<std::string> GetDrawnTextLines(ZORBaseUnknown* object);
