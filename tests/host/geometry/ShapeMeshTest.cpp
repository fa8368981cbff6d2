#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "Kernel.h"
#include "StepText.h"
#include "TestEnvironment.h"
#include "ZORScope.h"
#include "ZORShape.h"
#include "ZORShapeMakers.h"
#include "ZORStepFile.h"
#include "ZORSystem.h"
#include "mesh/ShapeBytes.h"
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

// A STEP file of a square face on the plane z = 0 whose edges lie `lift` above it, as files from
// other systems may have them, the reader widening their tolerance to match. Its mesh lies on its
// edges, however fine it is made.
std::string SquareWithEdgesAbove(double lift) {
  std::string text = step_text::kHeader;
  text += step_text::kMillimetre;
  text += step_text::kContexts;
  text += R"(#14=PLANE('',#13);
#20=PRODUCT('Square','Square','',(#6));
#21=PRODUCT_DEFINITION_FORMATION('','',#20);
#22=PRODUCT_DEFINITION('design','',#21,#7);
#23=PRODUCT_DEFINITION_SHAPE('','',#22);
#24=SHAPE_DEFINITION_REPRESENTATION(#23,#25);
#25=MANIFOLD_SURFACE_SHAPE_REPRESENTATION('',(#13,#26),#4);
#26=SHELL_BASED_SURFACE_MODEL('',(#27));
#27=OPEN_SHELL('',(#28));
#28=ADVANCED_FACE('',(#29),#14,.T.);
#29=FACE_BOUND('',#30,.T.);
#30=EDGE_LOOP('',(#40,#41,#42,#43));
)";
  const std::array<std::array<double, 2>, 4> corners{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const std::size_t next = (i + 1) % corners.size();
    const auto [x, y] = corners.at(i);
    const double dx = (corners.at(next)[0] - x) / 100;
    const double dy = (corners.at(next)[1] - y) / 100;
    const std::string n = std::to_string(i);
    text += "#4" + n + "=ORIENTED_EDGE('',*,*,#5" + n + ",.T.);\n";
    text +=
        "#5" + n + "=EDGE_CURVE('',#6" + n + ",#6" + std::to_string(next) + ",#8" + n + ",.T.);\n";
    text += "#6" + n + "=VERTEX_POINT('',#7" + n + ");\n";
    text += "#7" + n + "=CARTESIAN_POINT('',(" + std::to_string(x) + "," + std::to_string(y) + "," +
            std::to_string(lift) + "));\n";
    text += "#8" + n + "=LINE('',#7" + n + ",#9" + n + ");\n";
    text += "#9" + n + "=VECTOR('',#10" + n + ",100.);\n";
    text +=
        "#10" + n + "=DIRECTION('',(" + std::to_string(dx) + "," + std::to_string(dy) + ",0.));\n";
  }
  return text + "ENDSEC;\nEND-ISO-10303-21;\n";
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
    const std::string path = ScratchPath("square.step");
    WriteFileAtomically(path, SquareWithEdgesAbove(lift));
    const ZORStepFile file = ReadStepFile(path);
    ASSERT_EQ(file.definitions.size(), 1U);
    const ZORStepBody& body = file.definitions[0].bodies.at(0);
    const TopoDS_Shape square = ShapeOfBytes(body.shape);
    ASSERT_TRUE(BRepCheck_Analyzer(square).IsValid());
    const CheckedMesh checked = MeshAndCheckShape(square, MeshThreads::One);
    EXPECT_EQ(checked.KeepsToSag(), lift == 0);
    if (lift == 0) {
      EXPECT_EQ(file.warning, "");
    } else {
      EXPECT_NEAR(checked.stray, lift, 1e-9);
      EXPECT_EQ(file.warning,
                path + ": the meshes of 1 of its bodies stray from their faces by up to " +
                    "0.5 mm; approximate measures on them may be off by as much");
    }
  }
}

// A model that is only listed is read without meshes. A body's mesh made on its first need is the
// one that the reading would have made, and the reading tells of the file's faults all the same.
TEST(ShapeMeshTest, ABodyReadWithoutItsMeshIsMeshedOnNeedAsTheReadingWouldHave) {
  const std::string sound = SourcePath("examples/assembly.step");
  const ZORStepFile meshed = ReadStepFile(sound);
  const ZORStepFile left = ReadStepFile(sound, {.meshBodies = false});
  ASSERT_EQ(left.definitions.size(), meshed.definitions.size());
  int bodies = 0;
  for (std::size_t i = 0; i < left.definitions.size(); ++i) {
    ASSERT_EQ(left.definitions[i].bodies.size(), meshed.definitions[i].bodies.size());
    for (std::size_t j = 0; j < left.definitions[i].bodies.size(); ++j, ++bodies) {
      const ZORStepBody& body = left.definitions[i].bodies[j];
      EXPECT_FALSE(body.mesh.has_value());
      ASSERT_TRUE(meshed.definitions[i].bodies[j].mesh.has_value());
      EXPECT_EQ(BytesOfMesh(MakeDisplayMesh(*shapes::FromBytes(body.shape))),
                BytesOfMesh(*meshed.definitions[i].bodies[j].mesh));
    }
  }
  EXPECT_GT(bodies, 0);

  std::string text = ReadWholeFile(sound);
  const std::string surface = "= CYLINDRICAL_SURFACE(";
  text.replace(text.find(surface), surface.size(), "= NO_SUCH_SURFACE(");
  const std::string damaged = ScratchPath("damaged.step");
  WriteFileAtomically(damaged, text);
  const std::string warning = ReadStepFile(damaged).warning;
  EXPECT_NE(warning.find("only in part"), std::string::npos) << warning;
  EXPECT_EQ(ReadStepFile(damaged, {.meshBodies = false}).warning, warning);
}

namespace {

std::size_t TriangleCount(const ZORBodyMesh& mesh) {
  std::size_t count = 0;
  for (const ZORFaceMesh& face : mesh.faces) count += face.triangles.size();
  return count;
}

}  // namespace

// A model read to be shown gets, for the window alone, a coarser mesh in step with its cells; the
// mesh that the measures rely on, and the word on how far it strays, wait for the body's need.
TEST(ShapeMeshTest, AModelReadToBeShownGetsCoarseMeshesAndLeavesTheStrayToTheFineOnes) {
  const std::string sound = SourcePath("examples/assembly.step");
  const ZORStepFile fine = ReadStepFile(sound);
  const ZORStepFile shown = ReadStepFile(sound, {.meshBodies = false, .meshToShow = true});
  ASSERT_EQ(shown.definitions.size(), fine.definitions.size());
  std::size_t fineTriangles = 0;
  std::size_t shownTriangles = 0;
  for (std::size_t i = 0; i < shown.definitions.size(); ++i) {
    ASSERT_EQ(shown.definitions[i].bodies.size(), fine.definitions[i].bodies.size());
    for (std::size_t j = 0; j < shown.definitions[i].bodies.size(); ++j) {
      const ZORStepBody& body = shown.definitions[i].bodies[j];
      const ZORBodyMesh& measured = *fine.definitions[i].bodies[j].mesh;
      EXPECT_FALSE(body.mesh.has_value());
      ASSERT_TRUE(body.meshToShow.has_value());
      EXPECT_EQ(body.meshToShow->faces.size(), measured.faces.size());
      EXPECT_EQ(body.meshToShow->edges.size(), measured.edges.size());
      EXPECT_EQ(body.meshToShow->vertices, measured.vertices);
      for (const ZORFaceMesh& face : body.meshToShow->faces) EXPECT_FALSE(face.triangles.empty());
      fineTriangles += TriangleCount(measured);
      shownTriangles += TriangleCount(*body.meshToShow);
    }
  }
  EXPECT_LT(shownTriangles * 4, fineTriangles);
  EXPECT_EQ(shown.warning, fine.warning);
  for (const ZORStepDefinition& definition : shown.definitions) {
    for (const ZORStepBody& body : definition.bodies)
      EXPECT_EQ(MakeCheckedMesh(*shapes::FromBytes(body.shape)).strayPastSag, 0);
  }

  constexpr double kLift = 0.5;
  const std::string straying = ScratchPath("lifted.step");
  WriteFileAtomically(straying, SquareWithEdgesAbove(kLift));
  const ZORStepFile lifted = ReadStepFile(straying, {.meshBodies = false, .meshToShow = true});
  EXPECT_EQ(lifted.warning, "");
  const ZORStepBody& square = lifted.definitions.at(0).bodies.at(0);
  EXPECT_NEAR(MakeCheckedMesh(*shapes::FromBytes(square.shape)).strayPastSag, kLift, 1e-9);
}

namespace {

// A face on the plane z = 0 whose border crosses itself, as a bow tie: the kernel's mesher gives it
// no triangles.
TopoDS_Shape BowTie() {
  const std::array<gp_Pnt, 4> corners{gp_Pnt(0, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(10, 0, 0),
                                      gp_Pnt(0, 10, 0)};
  BRepBuilderAPI_MakeWire border;
  for (std::size_t i = 0; i < corners.size(); ++i)
    border.Add(BRepBuilderAPI_MakeEdge(corners.at(i), corners.at((i + 1) % corners.size())));
  TopoDS_Face face;
  BRep_Builder builder;
  builder.MakeFace(face, new Geom_Plane(gp::XOY()), Precision::Confusion());
  builder.Add(face, border.Wire());
  return face;
}

}  // namespace

// The reading counts such a body among the unsound ones; a body read without its mesh tells of it
// once its mesh is made, to the user even while an import collects the problems of its own.
TEST(ShapeMeshTest, AFaceLeftWithoutTrianglesIsToldWhenTheMeshIsMade) {
  const ZORVar<ZORBody> body = kernel::MakeBody(BowTie());
  const ZORCheckedBodyMesh checked = MakeCheckedMesh(*body);
  ASSERT_EQ(checked.mesh.faces.size(), 1U);
  EXPECT_TRUE(checked.mesh.faces[0].triangles.empty());

  std::vector<std::string> told;
  const ZORProblemHandler earlier =
      SetProblemHandler([&](const std::string& text) { told.push_back(text); });
  const ScopeExit restore([&] { SetProblemHandler(earlier); });
  const ZORProblemHandler importing = SetOperationProblemHandler([](const std::string&) {});
  const ScopeExit imported([&] { SetOperationProblemHandler(importing); });
  const ZORShape shape(body);
  shape.GetMeshes();
  shape.GetMeshes();
  EXPECT_EQ(told, std::vector<std::string>{"a body has faces that could not be meshed; approximate "
                                           "measures and picks on it may be wrong"});
}
