#include "ShapeMesh.h"

#include <BRepAdaptor_Curve.hxx>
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
#include <cmath>
#include <utility>

#include "Kernel.h"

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
void Triangulate(const TopoDS_Shape& shape, double sag, MeshThreads threads) {
  BRepMesh_IncrementalMesh mesher;
  mesher.SetShape(shape);
  IMeshTools_Parameters& parameters = mesher.ChangeParameters();
  parameters.InParallel = threads == MeshThreads::Many;
  parameters.Deflection = sag;
  parameters.DeflectionInterior = sag;
  parameters.Angle = kMeshFacetAngle * kAngleMargin;
  parameters.AngleInterior = parameters.Angle;
  mesher.Perform(new BRepMesh_Context(IMeshTools_MeshAlgoType_Delabella));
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
std::vector<ZORMathPoint> MeshOfEdge(const TopoDS_Edge& edge, double sag) {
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
  const GCPnts_TangentialDeflection samples(BRepAdaptor_Curve(edge), kMeshFacetAngle * kAngleMargin,
                                            sag);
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

ZORBodyMesh GatherMesh(const TopoDS_Shape& shape, double sag) {
  ZORBodyMesh mesh;
  mesh.faces = ForCells(shape, ZORCell::kFace,
                        [](const TopoDS_Shape& face) { return MeshOfFace(TopoDS::Face(face)); });
  // A seam, where a face closes on itself, is drawn and picked like any other edge: a user who
  // points at it means it, and would otherwise get another edge some way off.
  mesh.edges = ForCells(shape, ZORCell::kEdge, [&](const TopoDS_Shape& edge) {
    return MeshOfEdge(TopoDS::Edge(edge), sag);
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

ZORBodyMesh MeshShape(const TopoDS_Shape& shape, MeshThreads threads) {
  // The mesher stores its triangles in the shape, where they would mislead the exact operators.
  const TopoDS_Shape copy = BRepBuilderAPI_Copy(shape, /*copyGeom=*/false).Shape();
  double sag = SagFor(EdgeDiagonalOf(copy));
  Triangulate(copy, sag, threads);
  ZORBodyMesh mesh = GatherMesh(copy, sag);
  const double meshSag = SagFor(DiagonalOf(mesh));
  if (meshSag < sag) {
    sag = meshSag;
    BRepTools::Clean(copy);
    Triangulate(copy, sag, threads);
    mesh = GatherMesh(copy, sag);
  }
  return mesh;
}

ZORBodyMesh MakeDisplayMesh(const ZORBody& body) {
  return kernel::Call("tessellate a body",
                      [&] { return MeshShape(kernel::ShapeOf(body), MeshThreads::One); });
}
