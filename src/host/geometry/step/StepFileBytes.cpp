#include "StepFileBytes.h"

#include <cstring>
#include <tuple>
#include <type_traits>

#include "ZORError.h"

namespace {

template <class Given, class Wanted>
concept Is = std::is_same_v<std::remove_const_t<Given>, Wanted>;

auto Fields(Is<ZORFaceMesh> auto& face) {
  return std::tie(face.points, face.normals, face.triangles);
}
auto Fields(Is<ZORBodyMesh> auto& mesh) { return std::tie(mesh.faces, mesh.edges, mesh.vertices); }
auto Fields(Is<ZORStepBody> auto& body) {
  return std::tie(body.name, body.dimension, body.shape, body.mesh);
}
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

template <class Value>
void Take(std::string_view& bytes, Value& value) {
  if constexpr (std::is_trivially_copyable_v<Value>) {
    if (bytes.size() < sizeof value) throw ZORError("the STEP reader's answer is cut short");
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
  } else if constexpr (requires { value.size(); }) {
    std::size_t count = 0;
    Take(bytes, count);
    value.resize(count);
    for (auto& element : value) Take(bytes, element);
  } else {
    std::apply([&](auto&... field) { (Take(bytes, field), ...); }, Fields(value));
  }
}

}  // namespace

std::string BytesOfStepFile(const ZORStepFile& file) {
  std::string bytes;
  Put(bytes, file);
  return bytes;
}

ZORStepFile StepFileOfBytes(std::string_view bytes) {
  ZORStepFile file;
  Take(bytes, file);
  return file;
}
