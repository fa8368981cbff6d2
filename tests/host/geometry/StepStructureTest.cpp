/*
 * Writes shapes made with the modelling kernel to STEP files, reads them back unmeshed, and checks
 * that roots, assemblies, places and bodies survive. Written does the writing in a child process
 * and returns the path once the child has ended. Described then flattens what ReadStepFile gives
 * into one line of text, so that a whole tree is compared with a single string. Whether a part is
 * shared does not show in that text, so the last test compares the definitions' indices instead.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Writer.hxx>
#include <TopoDS_Compound.hxx>
#include <cstdlib>
#include <gp_Pln.hxx>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "ZORStepFile.h"

namespace {

// How the kernel's writer stores a compound.
enum class Compounds { AsOneShape = 0, AsAssemblies = 1 };

TopoDS_Shape Box() { return BRepPrimAPI_MakeBox(10, 20, 30).Solid(); }
// Centred at X = 50 with radius 5, it stays clear of the box, which ends at X = 10.
TopoDS_Shape Ball() { return BRepPrimAPI_MakeSphere(gp_Pnt(50, 0, 0), 5).Solid(); }
TopoDS_Shape Square() { return BRepBuilderAPI_MakeFace(gp_Pln(), 0, 10, 0, 10).Face(); }

// Only the location changes: the result shares its geometry with `shape`, which is what lets two
// moved copies count as one part used twice.
TopoDS_Shape Moved(const TopoDS_Shape& shape, const gp_Vec& offset) {
  gp_Trsf move;
  move.SetTranslation(offset);
  return shape.Moved(TopLoc_Location(move));
}

TopoDS_Shape CompoundOf(const std::vector<TopoDS_Shape>& members) {
  TopoDS_Compound compound;
  const BRep_Builder builder;
  builder.MakeCompound(compound);
  for (const TopoDS_Shape& member : members) builder.Add(compound, member);
  return compound;
}

// Each of `roots` transferred on its own: a root of the file. The kernel's writer keeps some of
// what it takes for good, so it writes in a child process, whose memory goes with it.
std::string Written(const std::string& name, const std::vector<TopoDS_Shape>& roots,
                    Compounds compounds) {
  const std::string path = ScratchPath(name);
  const pid_t child = fork();
  if (child == 0) {
    // Keeps what the writer prints out of the test's own output.
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    STEPControl_Writer writer;  // which makes the setting known first
    Interface_Static::SetIVal("write.step.assembly", static_cast<int>(compounds));
    // The transfers come after the setting, which decides how a compound is translated.
    // STEPControl_AsIs leaves the kind of STEP entity to the type of the shape.
    for (const TopoDS_Shape& root : roots) writer.Transfer(root, STEPControl_AsIs);
    // _exit leaves without the exit handlers and without flushing output buffers copied from the
    // parent, and the child never returns into the test framework. The exit status is all that it
    // reports back.
    _exit(writer.Write(path.c_str()) == IFSelect_RetDone ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  // Waiting makes sure that the file is finished before its path is handed on.
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << name;
  return path;
}

// A part as the dimensions of its bodies, an assembly as its instances, each with its place
// where it has moved.
std::string Described(const ZORStepFile& file, const ZORStepInstance& instance) {
  // Instances refer to definitions by index, and `at` throws on one out of range.
  const ZORStepDefinition& definition = file.definitions.at(instance.definition);
  std::string text;
  // A definition without instances counts as a part, so one without bodies would read "part()".
  // Bodies that stand beside instances do not show in the text.
  if (definition.instances.empty()) {
    for (const ZORStepBody& body : definition.bodies)
      text += (text.empty() ? "" : " ") + std::to_string(body.dimension);
    text = "part(" + text + ")";
  } else {
    for (const ZORStepInstance& child : definition.instances)
      text += (text.empty() ? "" : " ") + Described(file, child);
    text = "[" + text + "]";
  }
  // The place is the instance's own within its parent, not summed up from the root. It is rounded
  // to whole numbers, and a rotation shows no more than its offset: a turn about the origin reads
  // "@0,0,0".
  if (instance.position.IsIdentity()) return text;
  const ZORMathVector offset = instance.position.GetVector();
  return text + "@" + std::to_string(std::lround(offset.x)) + "," +
         std::to_string(std::lround(offset.y)) + "," + std::to_string(std::lround(offset.z));
}

std::string Described(const ZORStepFile& file) {
  std::string text;
  for (const ZORStepInstance& root : file.roots)
    text += (text.empty() ? "" : " ") + Described(file, root);
  return text;
}

TEST(StepStructureTest, ReadsTheRootsAssembliesPlacesAndBodiesThatWereWritten) {
  // Both places in the third case use this one shape, whereas each call of Box() builds another.
  const TopoDS_Shape box = Box();
  const struct {
    const char* name;
    std::vector<TopoDS_Shape> roots;
    Compounds compounds;
    const char* read;
  } cases[] = {
      {"roots in their order", {Box(), Square()}, Compounds::AsAssemblies, "part(3) part(2)"},
      {"a compound as one part", {CompoundOf({Box(), Ball()})}, Compounds::AsOneShape, "part(3 3)"},
      {"a part placed twice",
       {CompoundOf({Moved(box, {100, 0, 0}), Moved(box, {0, 50, 0}), Ball()})},
       Compounds::AsAssemblies,
       "[part(3)@100,0,0 part(3)@0,50,0 part(3)]"},
      {"nested assemblies",
       {CompoundOf({CompoundOf({Box(), Ball()}), Square()})},
       Compounds::AsAssemblies,
       "[[part(3) part(3)] part(2)]"},
  };
  for (const auto& [name, roots, compounds, read] : cases) {
    SCOPED_TRACE(name);
    const ZORStepFile file =
        ReadStepFile(Written("structure.step", roots, compounds), {.meshBodies = false});
    EXPECT_EQ(Described(file), read);
    EXPECT_EQ(file.warning, "");
  }
}

TEST(StepStructureTest, APartUsedTwiceIsOneDefinition) {
  const TopoDS_Shape box = Box();
  const ZORStepFile file = ReadStepFile(
      Written("shared.step", {CompoundOf({box, Moved(box, {0, 0, 40})})}, Compounds::AsAssemblies),
      {.meshBodies = false});
  // Stops the test before `front` could be called on an empty list.
  ASSERT_EQ(file.roots.size(), 1U);
  const std::vector<ZORStepInstance>& uses =
      file.definitions.at(file.roots.front().definition).instances;
  ASSERT_EQ(uses.size(), 2U);
  EXPECT_EQ(uses[0].definition, uses[1].definition);
  // One is the assembly, the other the box that both of its instances name.
  EXPECT_EQ(file.definitions.size(), 2U);
}

}  // namespace
