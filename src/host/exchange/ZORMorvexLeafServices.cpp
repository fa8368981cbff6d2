/*
 * Converts points, vectors, planes and graphic values to the attributes of a single element and
 * back. Both directions use the same tables of names, so that what a generator writes is what the
 * translator looks for. The translators read into local values and assign the output only once
 * everything has been accepted, so a failed call leaves the caller's object as it was.
 */
#include "ZORMorvexLeafServices.h"

#include <array>
#include <cmath>

#include "NodeForm.h"
#include "ZORUnicodeString.h"

namespace {

using Names = std::array<std::string_view, 3>;
constexpr Names kCoordinates = {"x", "y", "z"};
constexpr Names kNormal = {"nx", "ny", "nz"};

void AddTriple(ZORLightXmlElement& element, const Names& names, const ZORMathVector& triple) {
  for (int axis = 0; axis < 3; ++axis) element.AddAttribute(names[axis], FormatExact(triple[axis]));
}

// All three numbers or none: the first one that ParseReal refuses drops the whole triple.
std::optional<ZORMathVector> ReadTriple(const ZORLightXmlElement& element, const Names& names) {
  ZORMathVector triple;
  for (int axis = 0; axis < 3; ++axis) {
    const auto number = ParseReal(element.GetAttributeValue(names[axis]));
    if (!number) return std::nullopt;
    triple[axis] = *number;
  }
  return triple;
}

}  // namespace

ZORLightXmlElement ZORMorvexLightGeneratorServices::CreateMorvex3DPoint(const ZORMathPoint& point,
                                                                        std::string_view name) {
  // A point is written as its position vector, so it has the same attributes as a vector, and only
  // the element's name can tell them apart.
  return CreateMorvex3DVector(point.AsVector(), name);
}

ZORLightXmlElement ZORMorvexLightGeneratorServices::CreateMorvex3DVector(
    const ZORMathVector& vector, std::string_view name) {
  ZORLightXmlElement element(name);
  AddTriple(element, kCoordinates, vector);
  return element;
}

ZORLightXmlElement ZORMorvexLightGeneratorServices::CreateMorvexPlane(const ZORMathPlane& plane,
                                                                      std::string_view name) {
  ZORLightXmlElement element = CreateMorvex3DPoint(plane.GetOrigin(), name);
  // The normal has attribute names of its own because it shares the element with the origin, and
  // the parser refuses an element with the same attribute twice.
  AddTriple(element, kNormal, plane.GetNormal());
  return element;
}

HRESULT ZORMorvexLightTranslatorServices::TranslateMorvex3DPoint(const ZORLightXmlElement& element,
                                                                 ZORMathPoint& point) {
  const auto triple = ReadTriple(element, kCoordinates);
  if (triple) point = ZORMathPoint(*triple);
  return ResultOf(triple.has_value());
}

HRESULT ZORMorvexLightTranslatorServices::TranslateMorvex3DVector(const ZORLightXmlElement& element,
                                                                  ZORMathVector& vector) {
  const auto triple = ReadTriple(element, kCoordinates);
  if (triple) vector = *triple;
  return ResultOf(triple.has_value());
}

HRESULT ZORMorvexLightTranslatorServices::TranslateMorvexPlane(const ZORLightXmlElement& element,
                                                               ZORMathPlane& plane) {
  const auto origin = ReadTriple(element, kCoordinates);
  const auto normal = ReadTriple(element, kNormal);
  // A norm that is zero, subnormal, infinite or not a number gives no usable direction. The normal
  // need not have unit length: (0, 0, 2) passes with its norm of 2, while (0, 0, 0) fails.
  if (!origin || !normal || !std::isnormal(normal->Norm())) return E_FAIL;
  plane = ZORMathPlane(ZORMathPoint(*origin), *normal);
  return S_OK;
}

ZORLightXmlElement ZORMorvexGeneratorServices::CreateMorvexAttributes(
    const ZORVisPropertiesValues& values, ZORVisGeomType geometry, std::string_view name) {
  ZORLightXmlElement element(name);
  // The geometry goes out as the number of its enumerator, so renumbering ZORVisGeomType would
  // change the meaning of files already written.
  element.AddAttribute(node_form::kGeometry, std::to_string(static_cast<int>(geometry)));
  for (const node_form::GraphicValue& value : node_form::kGraphicValues) {
    // Values that are not set get no attribute, which lets the reader tell them from a value of 0.
    if (const auto number = values.GetNumber(value.type)) {
      element.AddAttribute(value.name, std::to_string(*number));
    }
  }
  return element;
}

HRESULT ZORMorvexTranslatorServices::TranslateMorvexAttributes(const ZORLightXmlElement& element,
                                                               ZORVisPropertiesValues& values) {
  ZORVisPropertiesValues read;
  for (const node_form::GraphicValue& value : node_form::kGraphicValues) {
    const std::string* text = element.FindAttribute(value.name);
    // An absent attribute is no error and leaves its value unset.
    if (text == nullptr) continue;
    const auto number = ParseInteger(*text);
    // The highest value is itself allowed. One bad number fails the whole element, and the values
    // read before it are dropped with the local object.
    if (!number || *number < 0 || *number > value.highest) return E_FAIL;
    read.SetNumber(value.type, *number);
  }
  values = read;
  return S_OK;
}
