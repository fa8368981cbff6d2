#include "ShapeMesh.h"

#include <unistd.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepMesh_Context.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <utility>
#include <vector>

#include "Kernel.h"

namespace {

// The process that started the kernel's pool of threads. A process forked from it inherits a pool
// whose threads it does not have, and would wait for them for ever.
std::atomic<pid_t> poolOwner = 0;

}  // namespace

MeshThreads AllowedThreads(MeshThreads wanted) {
  if (wanted == MeshThreads::One) return wanted;
  pid_t owner = 0;
  const pid_t self = getpid();
  return poolOwner.compare_exchange_strong(owner, self) || owner == self ? wanted
                                                                         : MeshThreads::One;
}

namespace {

// The mesher takes its limits as aims and overshoots them on doubly curved faces.
constexpr double kSagMargin = 0.4;
constexpr double kAngleMargin = 0.9;

// The shape's edges lie on it, so the box around them is no larger than the shape's, and the
// kernel finds it quickly where a tight box of its surfaces costs more than the mesher itself.
// A shape whose mesh comes out smaller than this share of it is meshed again by the mesh's own box.
constexpr double kEdgeBoxShare = 0.99;

double DiagonalOf(const Bnd_Box& box) { return box.IsVoid() ? 0.0 : std::sqrt(box.SquareExtent()); }

// The measures on a mesh take it to stray by no more than its share of the mesh's own diagonal.
// Aiming below that share keeps to it with the margin.
double SagFor(double diagonal) {
  return std::max(diagonal * kMeshSagRatio * kSagMargin, Precision::Confusion());
}

double EdgeDiagonalOf(const TopoDS_Shape& shape) {
  Bnd_Box box;
  for (TopExp_Explorer edges(shape, TopAbs_EDGE); edges.More(); edges.Next()) {
    BRepBndLib::AddOptimal(edges.Current(), box, /*useTriangulation=*/false,
                           /*useShapeTolerance=*/false);
  }
  if (box.IsVoid()) BRepBndLib::Add(shape, box, /*useTriangulation=*/false);
  return DiagonalOf(box) * kEdgeBoxShare;
}

// The kernel's second Delaunay triangulator places the same points as its default, and joins them
// two to three times as fast on doubly curved faces, where most of the points of a mesh lie.
void Triangulate(const TopoDS_Shape& shape, double sag, MeshThreads threads,
                 double angle = kMeshFacetAngle * kAngleMargin) {
  threads = AllowedThreads(threads);
  BRepMesh_IncrementalMesh mesher;
  mesher.SetShape(shape);
  IMeshTools_Parameters& parameters = mesher.ChangeParameters();
  parameters.InParallel = threads == MeshThreads::Many;
  parameters.Deflection = sag;
  parameters.DeflectionInterior = sag;
  parameters.Angle = angle;
  parameters.AngleInterior = parameters.Angle;
  mesher.Perform(new BRepMesh_Context(IMeshTools_MeshAlgoType_Delabella));
}

// The mesher keeps to its aim on most faces, and strays past it now and then on a spline or a
// doubly curved face. A shape whose mesh strays past the bound is meshed again, by a finer aim,
// this many times at most.
constexpr int kMostNarrowings = 3;
// Each time by the share of the bound in the stray, and by this share at least, since a finer aim
// makes the mesher's work grow in its square.
constexpr double kLeastNarrowing = 0.5;

double DistanceToSegment(const gp_Pnt& point, const gp_Pnt& start, const gp_Pnt& end) {
  const gp_Vec along(start, end);
  const double length = along.SquareMagnitude();
  const double share =
      length > 0 ? std::clamp(gp_Vec(start, point).Dot(along) / length, 0.0, 1.0) : 0.0;
  return point.Distance(start.Translated(along * share));
}

double DistanceToTriangle(const gp_Pnt& point, const std::array<gp_Pnt, 3>& corners) {
  const auto& [a, b, c] = corners;
  const gp_Vec normal = gp_Vec(a, b).Crossed(gp_Vec(a, c));
  if (normal.SquareMagnitude() > 0) {
    const gp_Vec unit = normal.Normalized();
    const double height = gp_Vec(a, point).Dot(unit);
    const gp_Pnt foot = point.Translated(-height * unit);
    const auto inside = [&](const gp_Pnt& from, const gp_Pnt& to) {
      return gp_Vec(from, to).Crossed(gp_Vec(from, foot)).Dot(unit) >= 0;
    };
    if (inside(a, b) && inside(b, c) && inside(c, a)) return std::abs(height);
  }
  return std::min({DistanceToSegment(point, a, b), DistanceToSegment(point, b, c),
                   DistanceToSegment(point, c, a)});
}

std::array<gp_Pnt, 3> CornersOf(const Poly_Triangulation& mesh, int triangle,
                                const TopLoc_Location& place) {
  std::array<gp_Pnt, 3> corners;
  for (int rank = 1; rank <= 3; ++rank)
    corners.at(rank - 1) = mesh.Node(mesh.Triangle(triangle)(rank)).Transformed(place);
  return corners;
}

// The surface's point at the middle of a triangle's parameters, about where a facet lies
// farthest from a smooth surface.
gp_Pnt MiddleOf(const Poly_Triangulation& mesh, int triangle, const BRepAdaptor_Surface& surface) {
  gp_XY middle(0, 0);
  for (int rank = 1; rank <= 3; ++rank) middle += mesh.UVNode(mesh.Triangle(triangle)(rank)).XY();
  middle /= 3;
  return surface.Value(middle.X(), middle.Y());
}

// The triangles at each node of a face's mesh, counted from 1.
std::vector<std::vector<int>> TrianglesAtNodes(const Poly_Triangulation& mesh) {
  std::vector<std::vector<int>> around(static_cast<std::size_t>(mesh.NbNodes()) + 1);
  for (int triangle = 1; triangle <= mesh.NbTriangles(); ++triangle) {
    for (int rank = 1; rank <= 3; ++rank)
      around.at(static_cast<std::size_t>(mesh.Triangle(triangle)(rank))).push_back(triangle);
  }
  return around;
}

// How far a face lies from its triangles, taken at the middle of each, and at least `bound`. Near
// a pole the middle may lie beside its own triangle, on one that shares a corner with it, so a
// point that lies past the bound from its own triangle is measured against those too.
double LargestStray(const TopoDS_Face& face, double bound) {
  TopLoc_Location place;
  const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(face, place);
  if (mesh.IsNull() || !mesh->HasUVNodes()) return bound;
  const BRepAdaptor_Surface surface(face);
  std::vector<std::vector<int>> around;
  double largest = bound;
  for (int triangle = 1; triangle <= mesh->NbTriangles(); ++triangle) {
    const gp_Pnt middle = MiddleOf(*mesh, triangle, surface);
    double stray = DistanceToTriangle(middle, CornersOf(*mesh, triangle, place));
    if (stray <= largest) continue;
    if (around.empty()) around = TrianglesAtNodes(*mesh);
    for (int rank = 1; rank <= 3; ++rank) {
      for (const int other : around.at(static_cast<std::size_t>(mesh->Triangle(triangle)(rank))))
        stray = std::min(stray, DistanceToTriangle(middle, CornersOf(*mesh, other, place)));
    }
    largest = std::max(largest, stray);
  }
  return largest;
}

double LargestStray(const TopoDS_Shape& shape, double bound) {
  double largest = bound;
  for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next())
    largest = std::max(largest, LargestStray(TopoDS::Face(faces.Current()), largest));
  return largest;
}

// At a pole or an apex the surface has no normal; the triangles around the point give it one.
void FillMissingNormals(ZORFaceMesh& mesh) {
  std::vector<ZORMathVector> around(mesh.points.size());
  for (const auto& [a, b, c] : mesh.triangles) {
    const ZORMathVector normal =
        (mesh.points[b] - mesh.points[a]).Cross(mesh.points[c] - mesh.points[a]);
    for (const std::uint32_t corner : {a, b, c}) around[corner] += normal;
  }
  for (std::size_t i = 0; i < mesh.normals.size(); ++i) {
    if (mesh.normals[i].Norm() < Precision::Confusion()) mesh.normals[i] = around[i];
    mesh.normals[i].Normalize();
  }
}

ZORFaceMesh MeshOfFace(const TopoDS_Face& face) {
  ZORFaceMesh mesh;
  TopLoc_Location place;
  const Handle(Poly_Triangulation) source = BRep_Tool::Triangulation(face, place);
  if (source.IsNull()) return mesh;

  const BRepGProp_Face surface(face);
  for (int node = 1; node <= source->NbNodes(); ++node) {
    gp_Pnt onSurface;
    gp_Vec normal;
    surface.Normal(source->UVNode(node).X(), source->UVNode(node).Y(), onSurface, normal);
    mesh.points.push_back(kernel::ToPoint(source->Node(node).Transformed(place)));
    mesh.normals.push_back(kernel::ToVector(normal));
  }
  for (int index = 1; index <= source->NbTriangles(); ++index) {
    const auto corner = [&](int rank) {
      return static_cast<std::uint32_t>(source->Triangle(index)(rank) - 1);
    };
    mesh.triangles.push_back({corner(1), corner(2), corner(3)});
    if (face.Orientation() == TopAbs_REVERSED)
      std::swap(mesh.triangles.back()[1], mesh.triangles.back()[2]);
  }
  FillMissingNormals(mesh);
  return mesh;
}

// An edge of a face takes that face's nodes; a free edge is sampled on its own.
std::vector<ZORMathPoint> MeshOfEdge(const TopoDS_Edge& edge, double sag, double angle) {
  std::vector<ZORMathPoint> points;
  if (BRep_Tool::Degenerated(edge)) return points;

  Handle(Poly_PolygonOnTriangulation) polygon;
  Handle(Poly_Triangulation) nodes;
  TopLoc_Location place;
  BRep_Tool::PolygonOnTriangulation(edge, polygon, nodes, place);
  if (!polygon.IsNull()) {
    for (const int node : polygon->Nodes())
      points.push_back(kernel::ToPoint(nodes->Node(node).Transformed(place)));
    return points;
  }
  const GCPnts_TangentialDeflection samples(BRepAdaptor_Curve(edge), angle, sag);
  for (int i = 1; i <= samples.NbPoints(); ++i) points.push_back(kernel::ToPoint(samples.Value(i)));
  return points;
}

template <class Make>
auto ForCells(const TopoDS_Shape& shape, int dimension, Make make) {
  const TopTools_IndexedMapOfShape cells = kernel::MapCells(shape, dimension);
  std::vector<decltype(make(shape))> made;
  for (int i = 1; i <= cells.Extent(); ++i) made.push_back(make(cells(i)));
  return made;
}

ZORBodyMesh GatherMesh(const TopoDS_Shape& shape, double sag,
                       double angle = kMeshFacetAngle * kAngleMargin) {
  ZORBodyMesh mesh;
  mesh.faces = ForCells(shape, ZORCell::kFace,
                        [](const TopoDS_Shape& face) { return MeshOfFace(TopoDS::Face(face)); });
  // A seam, where a face closes on itself, is drawn and picked like any other edge: a user who
  // points at it means it, and would otherwise get another edge some way off.
  mesh.edges = ForCells(shape, ZORCell::kEdge, [&](const TopoDS_Shape& edge) {
    return MeshOfEdge(TopoDS::Edge(edge), sag, angle);
  });
  mesh.vertices = ForCells(shape, ZORCell::kVertex, [](const TopoDS_Shape& vertex) {
    return kernel::ToPoint(BRep_Tool::Pnt(TopoDS::Vertex(vertex)));
  });
  return mesh;
}

double DiagonalOf(const ZORBodyMesh& mesh) {
  Bnd_Box box;
  const auto add = [&](const ZORMathPoint& point) { box.Add(kernel::ToKernel(point)); };
  for (const ZORFaceMesh& face : mesh.faces) std::ranges::for_each(face.points, add);
  for (const std::vector<ZORMathPoint>& edge : mesh.edges) std::ranges::for_each(edge, add);
  std::ranges::for_each(mesh.vertices, add);
  return DiagonalOf(box);
}

}  // namespace

CheckedMesh MeshAndCheckShape(const TopoDS_Shape& shape, MeshThreads threads) {
  // The mesher stores its triangles in the shape, where they would mislead the exact operators.
  const TopoDS_Shape copy = BRepBuilderAPI_Copy(shape, /*copyGeom=*/false).Shape();
  double sag = SagFor(EdgeDiagonalOf(copy));
  Triangulate(copy, sag, threads);
  CheckedMesh checked{GatherMesh(copy, sag)};
  const auto meshAgain = [&](double finer) {
    sag = finer;
    BRepTools::Clean(copy);
    Triangulate(copy, sag, threads);
    checked.mesh = GatherMesh(copy, sag);
  };
  if (const double meshSag = SagFor(DiagonalOf(checked.mesh)); meshSag < sag) meshAgain(meshSag);
  for (int round = 0;; ++round) {
    checked.sag = DiagonalOf(checked.mesh) * kMeshSagRatio;
    checked.stray = LargestStray(copy, checked.sag);
    if (checked.stray <= checked.sag || round == kMostNarrowings) return checked;
    meshAgain(std::max(sag * std::max(checked.sag / checked.stray, kLeastNarrowing),
                       Precision::Confusion()));
  }
}

ZORBodyMesh MeshShape(const TopoDS_Shape& shape, MeshThreads threads) {
  return MeshAndCheckShape(shape, threads).mesh;
}

ZORBodyMesh MeshShapeToShow(const TopoDS_Shape& shape, MeshThreads threads) {
  const TopoDS_Shape copy = BRepBuilderAPI_Copy(shape, /*copyGeom=*/false).Shape();
  const double sag = std::max(EdgeDiagonalOf(copy) * kShownSagRatio, Precision::Confusion());
  Triangulate(copy, sag, threads, kShownFacetAngle);
  return GatherMesh(copy, sag, kShownFacetAngle);
}

ZORBodyMesh MakeDisplayMesh(const ZORBody& body) { return MakeCheckedMesh(body).mesh; }

ZORCheckedBodyMesh MakeCheckedMesh(const ZORBody& body, bool alone) {
  return kernel::Call("tessellate a body", [&] {
    CheckedMesh checked =
        MeshAndCheckShape(kernel::ShapeOf(body), alone ? MeshThreads::Many : MeshThreads::One);
    return ZORCheckedBodyMesh{std::move(checked.mesh), checked.KeepsToSag() ? 0.0 : checked.stray};
  });
}

ZORMathBox BoxAroundMeshes(const ZORBody& body) {
  return kernel::Call("bound a body", [&] {
    Bnd_Box box;
    BRepBndLib::Add(kernel::ShapeOf(body), box, /*useTriangulation=*/false);
    if (box.IsVoid()) return ZORMathBox();
    // The kernel widens it by the cells' tolerances, and a mesh's points lie on their geometry.
    box.SetGap(0);
    return ZORMathBox{kernel::ToPoint(box.CornerMin()), kernel::ToPoint(box.CornerMax())};
  });
}
