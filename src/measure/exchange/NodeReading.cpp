#include "NodeReading.h"

#include "ZORDocumentEvents.h"
#include "ZORQEPMorvexServices.h"

namespace {

using Host = ZORKelMORVEXServicesUnstream;

}  // namespace

NodeValues NodeValues::Result(int position) const {
  return NodeValues(Host::Ph2_Unstream_GetResultNode(node_, position));
}

std::optional<std::string> NodeValues::Text(std::string_view name, std::string_view type) const {
  return ZORQEPMorvexServices::R205_Unstream_GetNamedFeatureAttributeInfo(node_, name, type);
}

bool NodeValues::Read(std::string_view name, double& value) const {
  std::optional<std::string> text = Text(name, measure_node::kRealType);
  if (!text) return false;
  std::erase_if(*text, [](char letter) { return letter == '[' || letter == ']'; });
  value = ParseReal(*text).value_or(value);
  return true;
}

bool NodeValues::Read(std::string_view name, ZORMathPoint& point, int index) const {
  return SUCCEEDED(Host::Ph2_Unstream_GetPoint(node_, name, point, index));
}

bool NodeValues::Read(std::string_view name, ZORMathVector& vector, int index) const {
  return SUCCEEDED(Host::Ph2_Unstream_GetVector(node_, name, vector, index));
}

bool NodeValues::ReadTextOffset(ZORMathVector& offset) const {
  return SUCCEEDED(Host::Ph2_Unstream_GetTextOffset(node_, offset));
}

ZORMathPoint NodeValues::Point(std::string_view name, int index) const {
  return ZORMathPoint(Vector(name, index));
}

ZORMathVector NodeValues::Vector(std::string_view name, int index) const {
  ZORMathVector vector;
  Read(name, vector, index);
  return vector;
}

void NodeReading::Announce() const {
  ZORSiMuModifyModelEvent(measure, nullptr);
  ConnectDimensions(*measure, ZORNotify::Yes);
}
