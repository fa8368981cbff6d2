#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ZORError.h"
#include "step/StepFileBytes.h"

namespace {

// A part of one body whose mesh is one triangle, with its structure and its mesh in pieces.
std::vector<std::string> PiecesOfATriangle() {
  ZORStepFile file;
  ZORStepDefinition& part = file.definitions.emplace_back();
  part.name = "Part";
  ZORStepBody& body = part.bodies.emplace_back();
  body.dimension = 3;
  body.shape = "shape";
  ZORFaceMesh& face = body.mesh.emplace().faces.emplace_back();
  face.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  face.normals.assign(3, {0, 0, 1});
  face.triangles = {{0, 1, 2}};
  file.roots.push_back({"Part.1", 0, {}});
  return PiecesOfStepFile(std::move(file));
}

// Writes a count that no piece could hold where the mesh's count of faces lies.
void InflateTheCountOfFaces(std::vector<std::string>& pieces) {
  const std::uint64_t huge = std::uint64_t{1} << 60;
  std::memcpy(pieces.at(1).data(), &huge, sizeof huge);
}

}  // namespace

TEST(StepFileBytesTest, RefusesAnAnswerThatIsCutShortOrDamaged) {
  const ZORStepFile whole = StepFileOfPieces(PiecesOfATriangle());
  ASSERT_EQ(whole.definitions.size(), 1U);
  EXPECT_EQ(whole.definitions[0].bodies.at(0).mesh.value().faces.at(0).triangles.size(), 1U);

  const std::vector<std::pair<const char*, std::function<void(std::vector<std::string>&)>>>
      damages = {
          {"no pieces", [](auto& pieces) { pieces.clear(); }},
          {"no mesh", [](auto& pieces) { pieces.pop_back(); }},
          {"a piece too many", [](auto& pieces) { pieces.emplace_back(); }},
          {"the structure cut short", [](auto& pieces) { pieces.front().pop_back(); }},
          {"the mesh cut short", [](auto& pieces) { pieces.back().resize(20); }},
          {"bytes after the mesh", [](auto& pieces) { pieces.back() += 'x'; }},
          {"a count past the piece", InflateTheCountOfFaces},
      };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    std::vector<std::string> pieces = PiecesOfATriangle();
    damage(pieces);
    EXPECT_THROW(StepFileOfPieces(std::move(pieces)), ZORError);
  }
}

// A body left unmeshed is meshed on its first need, while an empty mesh is all that a body gives:
// the two must not come across as each other.
TEST(StepFileBytesTest, KeepsABodyLeftUnmeshedApartFromOneWithAnEmptyMesh) {
  ZORStepFile file;
  ZORStepDefinition& part = file.definitions.emplace_back();
  part.bodies.push_back({.name = "left", .shape = "shape"});
  part.bodies.push_back({.name = "empty", .shape = "shape", .mesh = ZORBodyMesh()});
  file.roots.push_back({"Part.1", 0, {}});
  const ZORStepFile whole = StepFileOfPieces(PiecesOfStepFile(std::move(file)));
  ASSERT_EQ(whole.definitions.at(0).bodies.size(), 2U);
  EXPECT_FALSE(whole.definitions[0].bodies[0].mesh.has_value());
  ASSERT_TRUE(whole.definitions[0].bodies[1].mesh.has_value());
  EXPECT_TRUE(whole.definitions[0].bodies[1].mesh->faces.empty());
}
