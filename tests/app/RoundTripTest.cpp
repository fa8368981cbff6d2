#include <gmock/gmock.h>

#include <string>

#include "ScriptedCommandTest.h"
#include "TestEnvironment.h"
#include "ZORSystem.h"

namespace {

ZORMathTransformation Turned(const ZORMathVector& axis, double radians,
                             const ZORMathVector& shift) {
  return {ZORMath3x3Matrix::Rotation(axis, radians), shift};
}

// A plate whose top lies at z = 10, and a cube turned inside a turned assembly: its corners
// (0, 0, 0) and (15, 15, 15) stand at the root points below.
class RoundTripTest : public ScriptedCommandTest {
 protected:
  RoundTripTest() {
    model.AddSolid("Plate", shapes::Box({}, {40, 30, 10}));
    ZORModelProduct& tower =
        model.Root().AddAssembly("Tower.1", Turned({1, 1, 0}, 0.6, {60, 0, 5}));
    model.AddSolid("Cube", shapes::Box({}, {15, 15, 15}), Turned(ZORMathK, 0.3, {0, 20, 0}),
                   &tower);
  }

  static std::string Path(const std::string& name) { return '"' + ScratchPath(name) + '"'; }
  static std::string Bytes(const std::string& name) { return ReadWholeFile(ScratchPath(name)); }

  static constexpr const char* kCubeCorners =
      "pick vertex@61.746644,18.253356,12.985250; pick vertex@78.407079,30.253016,28.904989";
};

// Every number comes back as the same double: the kernel makes the directions and placements of a
// shape that it reads unit and orthogonal anew, which moved them in the last place on each save.
TEST_F(RoundTripTest, ASavedDocumentOpenedAndSavedAgainIsTheSameFile) {
  Play(std::string("start between; check KeepState; ") + kCubeCorners);
  // A line between the corners, in the turned part.
  Play("press CreateGeometry; choose PartList Tower.1/Cube.1; ok; press GeomCreationLine; ok; ok");
  Play("move Tower.1/Cube.1 0.1,0.2,0.3; update");
  Play("save " + Path("first"));
  for (const char* name : {"second", "third"}) {
    Play("open " + Path(name == std::string("second") ? "first" : "second"));
    Play("save " + Path(name));
    EXPECT_TRUE(Bytes(name) == Bytes("first")) << name;
  }
}

// Its direction is made unit when it is read from the dimension: a unit vector made unit again
// moved in the last place, and so did the arc's point, which lies along it.
TEST_F(RoundTripTest, AnArcImportedAndExportedAgainIsTheSameFile) {
  Play("save " + Path("plain"));
  for (const char* third : {"26.7,6.9", "30,20", "21.7,5.9", "35.2,11.3"})
    Play(std::string(
             "start arcs; check KeepState; pick face@2,4,10; pick face@15,9.7,10; pick face@") +
         third + ",10; ok");
  Play("export " + Path("exported.xml"));
  Play("open " + Path("plain") + "; import " + Path("exported.xml"));
  Play("export " + Path("again.xml"));
  EXPECT_EQ(Bytes("again.xml"), Bytes("exported.xml"));
  EXPECT_THAT(Bytes("again.xml"), testing::HasSubstr("MAR_InitialDirection"));
}

}  // namespace
