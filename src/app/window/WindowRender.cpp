/*
 * Draws a picture in two passes. Meshes of the model layer go to OpenGL at once, where the depth
 * buffer decides what hides what; everything else is turned into pixels and kept as closures.
 * PutView has to come before the other Put calls, since the matrices for OpenGL and the projection
 * to pixels both come from the camera it stores. PaintTopLayer runs the closures at the end, so
 * marks cover the model and labels cover the marks.
 */
#include "WindowRender.h"

#include <QPainter>
#include <array>

#include "Icons.h"

namespace {

constexpr double kMarkerRadius = 4.0;
// In percent. Plates of one colour that overlap must not read as one label.
constexpr int kRimDarkness = 250;
// How far faces are pushed back, in steps of depth: an edge lies in its faces, and a highlighted
// face on itself.
constexpr GLfloat kFaceOffset = 2.0F;
constexpr GLfloat kHighlightOffset = 1.0F;
// Leaves room in depth for the annotations that stand out of the model.
constexpr double kDepthMargin = 3.0;
// The last component of 0 makes this a direction, not a place, so parallel faces are equally
// bright. It points towards the light: left, up and to the viewer's side.
constexpr std::array<GLfloat, 4> kLightDirection = {-0.3F, 0.45F, 0.85F, 0.0F};
// A face turned straight to the light gets 0.62 + 0.42 = 1.04 with the ambient part, which is
// clamped to its full colour; one the light does not reach keeps 0.42 of it.
constexpr std::array<GLfloat, 4> kDirectLight = {0.62F, 0.62F, 0.62F, 1.0F};
constexpr std::array<GLfloat, 4> kAmbientLight = {0.42F, 0.42F, 0.42F, 1.0F};

QColor ToQt(const ZORColor& color) { return {color.red, color.green, color.blue, color.alpha}; }

// One line type for both ways of drawing. In the stipple each bit is a pixel, the lowest bit
// first.
struct Dashes {
  Qt::PenStyle pen;
  GLushort stipple;
};

Dashes DashesOf(ZORLineType type) {
  switch (type) {
    case ZORLineType::Dotted:
      return {Qt::DotLine, 0x3333};
    case ZORLineType::Extension:
      return {Qt::DashLine, 0x3F3F};
    case ZORLineType::Axis:
      // Read from the lowest bit, 0x33FF is 10 pixels on, 2 off, 2 on, 2 off.
      return {Qt::DashDotLine, 0x33FF};
    case ZORLineType::Solid:
      break;
  }
  // The stipple stays enabled for the whole picture, so a solid line needs a pattern with all bits
  // set.
  return {Qt::SolidLine, 0xFFFF};
}

// The width stays in the painter's units; only DrawWithDepth multiplies it by the pixel ratio.
QPen PenOf(const ZORDrawStyle& style) {
  return {ToQt(style.color), static_cast<qreal>(style.width), DashesOf(style.lineType).pen,
          Qt::RoundCap};
}

// Draws around the origin, so the caller first moves the painter to the mark.
void PaintMarker(QPainter& painter, ZORSymbolType symbol, const QColor& color) {
  constexpr double r = kMarkerRadius;
  const auto cross = [&] { painter.drawLines({QLineF(-r, -r, r, r), QLineF(-r, r, r, -r)}); };
  const auto plus = [&] { painter.drawLines({QLineF(-r, 0, r, 0), QLineF(0, -r, 0, r)}); };
  const auto circle = [&](double radius, const QBrush& fill) {
    painter.setBrush(fill);
    painter.drawEllipse(QPointF(), radius, radius);
  };
  painter.setPen(QPen(color, 1.5));
  switch (symbol) {
    case ZORSymbolType::Cross:
      return cross();
    case ZORSymbolType::Plus:
      return plus();
    case ZORSymbolType::Star:
      cross();
      return plus();
    case ZORSymbolType::Concentric:
      return circle(r, Qt::NoBrush);
    case ZORSymbolType::Coincident:
      circle(r, Qt::NoBrush);
      return circle(r / 3, color);
    case ZORSymbolType::FullCircle:
      return circle(r * 0.7, color);
    case ZORSymbolType::FullSquare:
      return painter.fillRect(QRectF(-r * 0.75, -r * 0.75, r * 1.5, r * 1.5), color);
    case ZORSymbolType::Dot:
      // The pen adds half of its 1.5 to the radius, so the dot reaches 1.75 from its middle.
      return circle(1.0, color);
  }
}

}  // namespace

WindowRender::WindowRender(QOpenGLFunctions_2_1& gl, const ZORMathBox& sceneBox, double pixelRatio)
    : gl_(gl), sceneBox_(sceneBox), pixelRatio_(pixelRatio) {
  // Lighting, stipple and matrix stack belong to the fixed pipeline, which is in force only while
  // no shader program is bound.
  gl_.glUseProgram(0);
  // glClear obeys the depth mask: with writing off, the old depths would stay.
  gl_.glDepthMask(GL_TRUE);
  gl_.glClear(GL_DEPTH_BUFFER_BIT);
  gl_.glEnable(GL_MULTISAMPLE);
  gl_.glEnable(GL_DEPTH_TEST);
  gl_.glDepthFunc(GL_LEQUAL);
  gl_.glEnable(GL_POLYGON_OFFSET_FILL);
  gl_.glEnable(GL_LINE_STIPPLE);
  gl_.glEnable(GL_BLEND);
  // Colours mix by the source's alpha, but the alpha already in the buffer is kept, so a
  // translucent face does not make the picture itself translucent.
  gl_.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  gl_.glEnableClientState(GL_VERTEX_ARRAY);
  SetUpLight();
}

void WindowRender::SetUpLight() {
  gl_.glMatrixMode(GL_MODELVIEW);
  // A light's position is transformed by the matrix in force when it is set. With the identity the
  // light stays fixed to the eye while the model turns.
  gl_.glLoadIdentity();
  gl_.glLightfv(GL_LIGHT0, GL_POSITION, kLightDirection.data());
  gl_.glLightfv(GL_LIGHT0, GL_DIFFUSE, kDirectLight.data());
  gl_.glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kAmbientLight.data());
  // Faces seen from behind are lit with the reversed normal, so open surfaces do not go dark
  // there.
  gl_.glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
  gl_.glEnable(GL_LIGHT0);
  // Lets glColor4ub set the colour of lit faces; otherwise lighting would use the material alone.
  gl_.glEnable(GL_COLOR_MATERIAL);
  gl_.glEnable(GL_NORMALIZE);
}

void WindowRender::PaintTopLayer(QPainter& painter) const {
  QFont font("DejaVu Sans Mono");
  font.setStyleHint(QFont::Monospace);
  // Text keeps its height in millimetres: half the millimetres per pixel gives twice the pixels.
  font.setPixelSize(qRound(kLineHeightMM / GetViewport().mmPerPixel));
  painter.setFont(font);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const auto* layer : {&markLayer_, &labelLayer_}) {
    for (const auto& paint : *layer) {
      // A closure may move the painter or change its pen; the next one must start from the same
      // state.
      painter.save();
      paint(painter);
      painter.restore();
    }
  }
}

// A style of the model layer lands among the marks, as can happen for a marker or a face.
std::vector<WindowRender::Paint>& WindowRender::LayerOf(const ZORDrawStyle& style) {
  return style.layer == ZORDrawLayer::Labels ? labelLayer_ : markLayer_;
}

void WindowRender::PutView(const ZOR3DViewpoint& viewpoint, const ZORViewport& viewport) {
  camera_ = viewpoint;
  // The third direction is against the sight, because OpenGL's eye looks along negative z.
  const ZORMathAxis eye{viewpoint.GetOrigin(), viewpoint.GetRightDirection(),
                        viewpoint.GetUpDirection(), -viewpoint.GetSightDirection()};
  sceneToEye_ = ZORMathTransformation(eye, ZORMathOIJK);

  const double halfHeight = viewpoint.GetHalfHeight();
  // A viewport of 800 by 400 with a half height of 30 gives a half width of 60. The height must
  // not be 0.
  const double halfWidth = halfHeight * viewport.width / viewport.height;
  // The distance of the scene's centre in front of the eye: a centre at z = -50 gives 50. With a
  // diagonal of 100 and half sizes of 60 and 30 the reach is 570, so depth runs from -520 to 620.
  // A negative near plane is allowed without perspective.
  const double middle = -(sceneToEye_ * sceneBox_.Centre()).z;
  const double reach = kDepthMargin * (sceneBox_.Diagonal() + halfWidth + halfHeight);
  gl_.glMatrixMode(GL_PROJECTION);
  gl_.glLoadIdentity();
  gl_.glOrtho(-halfWidth, halfWidth, -halfHeight, halfHeight, middle - reach, middle + reach);
  gl_.glMatrixMode(GL_MODELVIEW);
}

void WindowRender::LoadMatrix(const ZORMathTransformation& toScene) {
  const ZORMathTransformation toEye = sceneToEye_ * toScene;
  std::array<GLdouble, 16> columns{};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // OpenGL wants the matrix column by column: row 1, column 2 goes to index 9, and the
      // translation to 12 to 14.
      columns[4 * column + row] = toEye.GetMatrix()(row, column);
    }
    columns[12 + row] = toEye.GetVector()[row];
  }
  columns.back() = 1.0;
  gl_.glLoadMatrixd(columns.data());
}

void WindowRender::PutMesh(const ZORMeshRef& mesh, const ZORMathTransformation& matrix,
                           const ZORDrawStyle& style) {
  if (style.layer != ZORDrawLayer::Model) {
    DrawOnTop(*mesh, matrix, style);
  } else {
    DrawWithDepth(*mesh, matrix, style);
  }
}

void WindowRender::DrawWithDepth(const ZORMesh& mesh, const ZORMathTransformation& matrix,
                                 const ZORDrawStyle& style) {
  LoadMatrix(matrix);
  // The smaller offset puts a highlighted face in front of the same face drawn plainly, and still
  // behind its edges, which are not offset.
  const GLfloat offset = style.highlighted ? kHighlightOffset : kFaceOffset;
  gl_.glPolygonOffset(offset, offset);
  gl_.glColor4ub(style.color.red, style.color.green, style.color.blue, style.color.alpha);
  gl_.glVertexPointer(3, GL_DOUBLE, sizeof(ZORMathPoint), mesh.GetPoints().data());
  if (mesh.GetNormals().empty()) {
    gl_.glDisable(GL_LIGHTING);
    // The array must be off here, or OpenGL would read normals through the pointer left by an
    // earlier mesh.
    gl_.glDisableClientState(GL_NORMAL_ARRAY);
  } else {
    gl_.glEnable(GL_LIGHTING);
    gl_.glEnableClientState(GL_NORMAL_ARRAY);
    gl_.glNormalPointer(GL_DOUBLE, sizeof(ZORMathVector), mesh.GetNormals().data());
  }
  GLenum primitive = GL_TRIANGLES;
  if (mesh.GetKind() != ZORMeshKind::Triangles) {
    primitive = mesh.GetKind() == ZORMeshKind::Segments ? GL_LINES : GL_POINTS;
    gl_.glLineWidth(static_cast<GLfloat>(style.width * pixelRatio_));
    gl_.glLineStipple(1, DashesOf(style.lineType).stipple);
  }
  gl_.glDrawElements(primitive, static_cast<GLsizei>(mesh.GetIndices().size()), GL_UNSIGNED_INT,
                     mesh.GetIndices().data());
}

void WindowRender::DrawOnTop(const ZORMesh& mesh, const ZORMathTransformation& matrix,
                             const ZORDrawStyle& style) {
  // Segments that follow each other become one polyline, so that the dashes run on.
  std::vector<QPolygonF> polylines;
  for (std::size_t element = 0; element < mesh.GetElementCount(); ++element) {
    QPolygonF corners;
    for (std::size_t corner = 0; corner < mesh.GetCornerCount(); ++corner) {
      corners << ToPixel(matrix * mesh.GetCorner(element, corner));
    }
    if (mesh.GetKind() == ZORMeshKind::Triangles) {
      FillOnTop(corners, style);
    } else if (!polylines.empty() && polylines.back().back() == corners.front()) {
      // Only the last polyline is compared, so segments A-B, B-C, D-E become A-B-C and D-E.
      polylines.back() << corners.back();
    } else {
      polylines.push_back(corners);
    }
  }
  // The closure owns the pixels and a copy of the style, so it needs nothing of the mesh when it
  // runs.
  LayerOf(style).emplace_back([polylines = std::move(polylines), style](QPainter& painter) {
    painter.setPen(PenOf(style));
    for (const QPolygonF& polyline : polylines) painter.drawPolyline(polyline);
  });
}

void WindowRender::FillOnTop(const QPolygonF& polygon, const ZORDrawStyle& style) {
  LayerOf(style).emplace_back([=](QPainter& painter) {
    const QColor color = ToQt(style.color);
    const bool plate = style.layer == ZORDrawLayer::Labels;
    // Marks get no outline, which would show the seams between the triangles of a mesh. At 250
    // percent a plate's rim has its brightness divided by 2.5.
    painter.setPen(plate ? QPen(color.darker(kRimDarkness)) : QPen(Qt::NoPen));
    painter.setBrush(color);
    painter.drawConvexPolygon(polygon);
  });
}

void WindowRender::PutMarker(const ZORMathPoint& point, ZORSymbolType symbol,
                             const ZORDrawStyle& style) {
  LayerOf(style).emplace_back([=, pixel = ToPixel(point)](QPainter& painter) {
    painter.translate(pixel);
    PaintMarker(painter, symbol, ToQt(style.color));
  });
}

// The points are in scene coordinates already, so a default transformation goes with them; PutMesh
// then chooses between depth and top layer.
void WindowRender::PutLines(std::span<const ZORMathPoint> points, ZORLineKind kind,
                            const ZORDrawStyle& style) {
  PutMesh(ZORMesh::MakeLines({points.begin(), points.end()}, kind), {}, style);
}

// Goes to a top layer whatever the style says, so it is not hidden by the model. The corners must
// be convex for drawConvexPolygon.
void WindowRender::PutFace(std::span<const ZORMathPoint> convexPolygon, const ZORDrawStyle& style) {
  QPolygonF polygon;
  for (const ZORMathPoint& point : convexPolygon) polygon << ToPixel(point);
  FillOnTop(polygon, style);
}

void WindowRender::PutText(const ZORMathPoint& point, const std::string& text,
                           const ZORDrawStyle& style) {
  // Letters are sharp only on whole pixels.
  LayerOf(style).emplace_back([=, pixel = ToPixel(point).toPoint()](QPainter& painter) {
    painter.setPen(ToQt(style.color));
    painter.drawText(pixel, QString::fromStdString(text));
  });
}

void WindowRender::PutImage(const ZORMathPoint& point, const ZORPixelImage& image) {
  QRect place(0, 0, image.width, image.height);
  place.moveCenter(ToPixel(point).toPoint());
  labelLayer_.emplace_back(
      [=](QPainter& painter) { IconNamed(image.name).paint(&painter, place); });
}

QPointF WindowRender::ToPixel(const ZORMathPoint& point) const {
  // Far enough outside any screen, and still within what the painter can compute with.
  constexpr double kFar = 1e6;
  const ZORMathPoint2D pixel = camera_.ComputePixelFromModel(point, GetViewport());
  // Each coordinate is limited by itself: (3e7, 20) becomes (1e6, 20).
  return {qBound(-kFar, pixel.x, kFar), qBound(-kFar, pixel.y, kFar)};
}
