/*
 * Turns a read file into byte strings and back again, by one recursion in each direction. Put and
 * Take choose the same branch for a type at compile time, and both get a struct's members from
 * Fields, so the two directions agree on order and layout. Plain values are copied raw, a
 * container is a count followed by its elements, and a struct is its fields in turn.
 * PiecesOfStepFile puts the structure before the meshes; StepFileOfPieces reads it first, since it
 * tells how many meshes must follow.
 */
#include "StepFileBytes.h"

#include <cstring>
#include <tuple>
#include <type_traits>

#include "ZORError.h"

namespace {

// Lets one Fields overload bind to a const value when writing and to a mutable one when reading,
// so that both directions share one list of members.
template <class Given, class Wanted>
concept Is = std::is_same_v<std::remove_const_t<Given>, Wanted>;

auto Fields(Is<ZORFaceMesh> auto& face) {
  return std::tie(face.points, face.normals, face.triangles);
}
auto Fields(Is<ZORBodyMesh> auto& mesh) { return std::tie(mesh.faces, mesh.edges, mesh.vertices); }
// Its mesh travels as a piece of its own.
auto Fields(Is<ZORStepBody> auto& body) { return std::tie(body.name, body.dimension, body.shape); }
auto Fields(Is<ZORStepInstance> auto& use) {
  return std::tie(use.name, use.definition, use.position);
}
auto Fields(Is<ZORStepDefinition> auto& what) {
  return std::tie(what.name, what.bodies, what.instances);
}
auto Fields(Is<ZORStepFile> auto& file) {
  return std::tie(file.definitions, file.roots, file.warning);
}

template <class Value>
void Put(std::string& bytes, const Value& value) {
  if constexpr (std::is_trivially_copyable_v<Value>) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  } else if constexpr (requires { value.size(); }) {
    Put(bytes, value.size());
    for (const auto& element : value) Put(bytes, element);
  } else {
    std::apply([&](const auto&... field) { (Put(bytes, field), ...); }, Fields(value));
  }
}

// The fewest bytes that a value takes: its own for a plain value, else at least one count.
template <class Value>
constexpr std::size_t kLeastBytes = std::is_trivially_copyable_v<Value> ? sizeof(Value)
                                                                        : sizeof(std::size_t);

template <class Value>
void Take(std::string_view& bytes, Value& value) {
  if constexpr (std::is_trivially_copyable_v<Value>) {
    if (bytes.size() < sizeof value) throw ZORError("the STEP reader's answer is cut short");
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
  } else if constexpr (requires { value.size(); }) {
    // The count is checked before the resize: with 80 bytes left and elements of at least 8 bytes
    // each, a count of 10 passes and 11 throws before anything is allocated.
    std::size_t count = 0;
    Take(bytes, count);
    // A damaged count would otherwise ask for more memory than there is.
    if (count > bytes.size() / kLeastBytes<typename Value::value_type>)
      throw ZORError("the STEP reader's answer is cut short");
    value.resize(count);
    for (auto& element : value) Take(bytes, element);
  } else {
    std::apply([&](auto&... field) { (Take(bytes, field), ...); }, Fields(value));
  }
}

template <class Value>
std::string BytesOf(const Value& value) {
  std::string bytes;
  Put(bytes, value);
  return bytes;
}

// The whole of `bytes` holds `value`.
template <class Value>
void TakeAll(std::string_view bytes, Value& value) {
  Take(bytes, value);
  // Take stops once the value is filled, so bytes left over show that the piece is not what the
  // value's type wrote.
  if (!bytes.empty()) throw ZORError("the STEP reader's answer is damaged");
}

// Writer and reader both list the bodies through here, which is what makes piece i + 1 belong to
// body i. The pointers hold only while the file's vectors are not resized.
std::vector<ZORStepBody*> BodiesOf(ZORStepFile& file) {
  std::vector<ZORStepBody*> bodies;
  for (ZORStepDefinition& definition : file.definitions) {
    for (ZORStepBody& body : definition.bodies) bodies.push_back(&body);
  }
  return bodies;
}

}  // namespace

std::string BytesOfMesh(const ZORBodyMesh& mesh) { return BytesOf(mesh); }

std::vector<std::string> PiecesOfStepFile(ZORStepFile&& file) {
  std::vector<std::string> meshes;
  for (ZORStepBody* body : BodiesOf(file)) {
    meshes.push_back(body->mesh ? BytesOf(*body->mesh) : std::string());
    body->mesh.reset();
  }
  return PiecesOfStepFile(file, std::move(meshes));
}

std::vector<std::string> PiecesOfStepFile(const ZORStepFile& file,
                                          std::vector<std::string> meshes) {
  meshes.insert(meshes.begin(), BytesOf(file));
  return meshes;
}

ZORStepFile StepFileOfPieces(std::vector<std::string>&& pieces) {
  if (pieces.empty()) throw ZORError("the STEP reader's answer is cut short");
  ZORStepFile file;
  TakeAll(pieces.front(), file);
  const std::vector<ZORStepBody*> bodies = BodiesOf(file);
  if (pieces.size() != bodies.size() + 1) throw ZORError("the STEP reader's answer is cut short");
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    if (pieces[i + 1].empty()) continue;
    TakeAll(pieces[i + 1], bodies[i]->mesh.emplace());
    // Swapping with a temporary frees the piece's storage at once, where clear() could keep the
    // capacity.
    std::string().swap(pieces[i + 1]);
  }
  return file;
}
