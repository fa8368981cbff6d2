#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ZORGraphicAttributeSet.h"
#include "ZORMesh.h"
#include "ZORViewpoint.h"

class ZORRepPath;

enum class ZORDrawLayer {
  // What lies nearer to the eye covers the rest.
  Model,
  // Over the model, in the order given: annotation lines, arrows, markers, temporary marks and
  // highlighted lines.
  Marks,
  // Texts and their plates, over everything else: a mark on a digit could make it read as another.
  Labels
};

// The look of one piece of geometry, with inheritance and highlighting resolved.
struct ZORDrawStyle {
  ZORColor color;
  // In pixels, at least 1.
  int width = 1;
  ZORLineType lineType = ZORLineType::Solid;
  ZORDrawLayer layer = ZORDrawLayer::Model;
  // It has been put before, at equal depth, and is to cover that.
  bool highlighted = false;
};

// An icon, by its resource name, with the size it is drawn at.
struct ZORPixelImage {
  std::string name;
  int width = 22;
  int height = 22;
};

// What reps draw themselves into. They call the `Draw…` operations in their own frames; a
// device overrides the `Put…` operations, which get scene coordinates and a resolved style.
class ZORRender {
 public:
  // The room that layouts leave for one character and one line of text, in screen millimetres.
  static constexpr double kCharacterWidthMM = 2.3;
  static constexpr double kLineHeightMM = 3.2;

  // Everything drawn while it lives lies under the rep's matrix and has its attributes.
  class Scope {
   public:
    Scope(ZORRender& render, const ZORRep& rep);
    Scope(ZORRender& render, const ZORGraphicAttributeSet& attributes);
    Scope(ZORRender& render, const ZORMathTransformation& matrix);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { render_.states_.pop_back(); }

    // Nothing is drawn below this layer.
    void RaiseTo(ZORDrawLayer layer);

   private:
    explicit Scope(ZORRender& render);
    ZORRender& render_;
  };

  virtual ~ZORRender() = default;

  // Sets the camera for what follows.
  void BeginView(const ZOR3DViewpoint& viewpoint, const ZORViewport& viewport);
  // Draws the leaf of the path again in one colour, unless the path is hidden.
  void DrawHighlight(const ZORRepPath& path, ZORColorIndex color);
  bool IsHighlighting() const { return states_.back().highlighted; }
  // A print has no use for filled backgrounds.
  virtual bool IsPrintRender() const { return false; }

  const ZORViewport& GetViewport() const { return viewport_; }
  // The camera in the current frame.
  ZOR3DViewpoint GetViewpoint() const;
  // The length in the current frame that covers one screen millimetre at the point.
  double GetMMFromModelRatio(const ZORMathPoint& point) const;

  // Whether the bag, whose frame is the current one, is large enough to show its details.
  bool ShowsDetails(const ZORRep& bag) const;

  void DrawMesh(const ZORMeshRef& mesh);
  void DrawMarker(const ZORMathPoint& point, ZORSymbolType symbol);
  void DrawLines(std::span<const ZORMathPoint> points, ZORLineKind kind);
  void DrawFace(std::span<const ZORMathPoint> convexPolygon);
  void DrawText(const ZORMathPoint& point, const std::string& text);
  void DrawImage(const ZORMathPoint& point, const ZORPixelImage& image);

 protected:
  virtual void PutView(const ZOR3DViewpoint& /*viewpoint*/, const ZORViewport& /*viewport*/) {}
  // Lit triangles, or segments. The mesh never changes, so a device may keep its own copy for
  // as long as the mesh lives.
  virtual void PutMesh(const ZORMeshRef& mesh, const ZORMathTransformation& matrix,
                       const ZORDrawStyle& style) = 0;
  virtual void PutMarker(const ZORMathPoint& point, ZORSymbolType symbol,
                         const ZORDrawStyle& style) = 0;
  virtual void PutLines(std::span<const ZORMathPoint> points, ZORLineKind kind,
                        const ZORDrawStyle& style) = 0;
  // Unlit, and seen from both sides.
  virtual void PutFace(std::span<const ZORMathPoint> convexPolygon, const ZORDrawStyle& style) = 0;
  // One horizontal line whose baseline starts at the point.
  virtual void PutText(const ZORMathPoint& point, const std::string& text,
                       const ZORDrawStyle& style) = 0;
  // Centred on the point.
  virtual void PutImage(const ZORMathPoint& /*point*/, const ZORPixelImage& /*image*/) {}

 private:
  struct State {
    ZORMathTransformation matrix;
    ZORGraphicAttributeSet attributes;
    std::optional<ZORColor> imposedColor;
    bool highlighted = false;
    ZORDrawLayer layer = ZORDrawLayer::Model;
  };

  ZORDrawStyle GetStyle(ZORDrawLayer lowest) const;
  std::vector<ZORMathPoint> ToScene(std::span<const ZORMathPoint> points) const;

  std::vector<State> states_ = std::vector<State>(1);
  ZOR3DViewpoint viewpoint_;
  ZORViewport viewport_;
};
