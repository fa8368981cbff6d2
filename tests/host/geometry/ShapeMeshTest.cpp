#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Plane.hxx>
#include <STEPControl_Writer.hxx>
#include <ShapeFix_Shape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Kernel.h"
#include "TestEnvironment.h"
#include "ZORStepFile.h"
#include "mesh/ShapeMesh.h"
#include "step/ChildProcess.h"
#include "step/StepFileBytes.h"

namespace {

// How far the facets' centres lie from the surfaces of their faces, within the bounds of each
// face's parameters. These reach beyond the face, so this is never more than the mesh's stray.
double LargestStrayFromSurfaces(const TopoDS_Shape& body, const ZORBodyMesh& mesh) {
  const TopTools_IndexedMapOfShape faces = kernel::MapCells(body, ZORCell::kFace);
  double largest = 0;
  for (int i = 1; i <= faces.Extent(); ++i) {
    const ZORFaceMesh& facets = mesh.faces.at(static_cast<std::size_t>(i - 1));
    const TopoDS_Face& face = TopoDS::Face(faces(i));
    double uLow = 0;
    double uHigh = 0;
    double vLow = 0;
    double vHigh = 0;
    BRepTools::UVBounds(face, uLow, uHigh, vLow, vHigh);
    GeomAPI_ProjectPointOnSurf projection;
    projection.Init(BRep_Tool::Surface(face), uLow, uHigh, vLow, vHigh, Precision::Confusion());
    for (const auto& [a, b, c] : facets.triangles) {
      const ZORMathPoint& corner = facets.points[a];
      const ZORMathPoint centre =
          corner + ((facets.points[b] - corner) + (facets.points[c] - corner)) / 3;
      projection.Perform(kernel::ToKernel(centre));
      if (projection.NbPoints() > 0) largest = std::max(largest, projection.LowerDistance());
    }
  }
  return largest;
}

double DiagonalOf(const ZORBodyMesh& mesh) {
  ZORMathBox box;
  for (const ZORFaceMesh& face : mesh.faces) {
    for (const ZORMathPoint& point : face.points) box.Add(point);
  }
  return box.Diagonal();
}

// A square face on the plane z = 0 whose edges lie `lift` above it, within their tolerance, as
// files from other systems have them. Its mesh lies on its edges, however fine it is made.
TopoDS_Shape SquareWithEdgesAbove(double lift) {
  constexpr double kSide = 100;
  BRepBuilderAPI_MakePolygon outline(gp_Pnt(0, 0, lift), gp_Pnt(kSide, 0, lift),
                                     gp_Pnt(kSide, kSide, lift), gp_Pnt(0, kSide, lift),
                                     /*Close=*/true);
  ShapeFix_Shape fix(BRepBuilderAPI_MakeFace(new Geom_Plane(gp_Pln()), outline.Wire()).Face());
  fix.Perform();
  return fix.Shape();
}

}  // namespace

// The mesher oversteps its aim now and then; on a face of the crank arm of Debian's occt-misc, by
// a third of the sag that the mesh states.
TEST(ShapeMeshTest, StraysFromAPartsFacesByNoMoreThanItsStatedSag) {
  TopoDS_Shape part;
  ASSERT_TRUE(
      BRepTools::Read(part, "/usr/share/opencascade/data/occ/CrankArm.brep", BRep_Builder()));
  for (TopoDS_Iterator bodies(part); bodies.More(); bodies.Next()) {
    const ZORBodyMesh mesh = MeshShape(bodies.Value(), MeshThreads::One);
    EXPECT_LE(LargestStrayFromSurfaces(bodies.Value(), mesh), DiagonalOf(mesh) * kMeshSagRatio);
  }
}

// Which bodies are meshed on several threads goes by the machine's processors and by the other
// bodies of the file, so a body's mesh, and every approximate measure on it, must not. The
// kernel's threads do not survive a fork, so they are started in a child of their own.
TEST(ShapeMeshTest, MeshesABodyAlikeOnOneThreadAndOnMany) {
  const ChildOutcome outcome = RunInChild(
      [](ChildProgress&) {
        ChildAnswer differing;
        for (const char* name : {"CrankArm.brep", "Motor-c.brep", "bottle.brep", "Top.brep"}) {
          TopoDS_Shape part;
          BRepTools::Read(part, (std::string("/usr/share/opencascade/data/occ/") + name).c_str(),
                          BRep_Builder());
          if (part.IsNull()) differing.emplace_back(name);
          int rank = 0;
          for (TopoDS_Iterator bodies(part); bodies.More(); bodies.Next(), ++rank) {
            if (BytesOfMesh(MeshShape(bodies.Value(), MeshThreads::One)) !=
                BytesOfMesh(MeshShape(bodies.Value(), MeshThreads::Many)))
              differing.push_back(name + std::string(", body ") + std::to_string(rank));
          }
        }
        return differing;
      },
      {.firstStep = std::chrono::minutes(5)}, {});
  ASSERT_EQ(outcome.end, ChildOutcome::End::Finished);
  EXPECT_EQ(outcome.answer, ChildAnswer());
}

// The measures take a mesh to keep to its sag; where finer aims cannot bring it there, the stray
// is known and the file's opening says so once.
TEST(ShapeMeshTest, TellsOfAMeshThatStaysPastItsSag) {
  constexpr double kLift = 0.5;
  for (const double lift : {0.0, kLift}) {
    SCOPED_TRACE(lift);
    const TopoDS_Shape square = SquareWithEdgesAbove(lift);
    ASSERT_TRUE(BRepCheck_Analyzer(square).IsValid());
    const CheckedMesh checked = MeshAndCheckShape(square, MeshThreads::One);
    EXPECT_EQ(checked.KeepsToSag(), lift == 0);
    if (lift > 0) {
      EXPECT_NEAR(checked.stray, lift, 1e-9);
    }

    const std::string path = ScratchPath("square.step");
    STEPControl_Writer writer;
    writer.Transfer(square, STEPControl_AsIs);
    ASSERT_EQ(writer.Write(path.c_str()), IFSelect_RetDone);
    const std::string warning = ReadStepFile(path).warning;
    if (lift == 0) {
      EXPECT_EQ(warning, "");
    } else {
      EXPECT_EQ(warning, path + ": the meshes of 1 of its bodies stray from their faces by up to " +
                             "0.5 mm; approximate measures on them may be off by as much");
    }
  }
}
