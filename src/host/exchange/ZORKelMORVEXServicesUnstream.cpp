/*
 * Reads the attributes of a feature node back into a measure and its dimensions. The measure has
 * to be created first, as the setters work on an existing one. Integer lists pass through
 * IntegersOf, which gives nothing unless the count is exactly right, so a short or long list is
 * never applied in part. Results are found by position, and their points and display flags are
 * then read from the node found. Numbers are parsed and checked before anything is stored from
 * them.
 */
#include "ZORKelMORVEXServicesUnstream.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "NodeForm.h"
#include "ZORContainer.h"
#include "ZORISiMeasureFactory.h"
#include "ZORImportedMeasure.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORMeasureNodeNames.h"
#include "ZORMfAlgoConfigServices.h"
#include "ZORQEPMorvexServices.h"

using namespace measure_node;

namespace {

using Services = ZORKelMORVEXServicesUnstream;

constexpr std::string_view kDigits = "0123456789";

// In the order of the node's list.
constexpr HRESULT (ZORISiDimension::*kShowSetters[])(bool, ZORNotify) = {
    &ZORISiDimension::SetShowValue,  &ZORISiDimension::SetShowValue2,
    &ZORISiDimension::SetShowPoint1, &ZORISiDimension::SetShowPoint2,
    &ZORISiDimension::SetShowPoint3, &ZORISiDimension::SetShowInertia};
// The loop over the show flags indexes the table by the length of the list, so the two sizes must
// agree.
static_assert(std::size(kShowSetters) == node_form::kShowFlagCount);

// None unless there are exactly `count`.
std::optional<std::vector<int>> IntegersOf(Services::Node node, std::string_view name,
                                           std::size_t count) {
  const auto text =
      ZORQEPMorvexServices::R205_Unstream_GetNamedFeatureAttributeInfo(node, name, kIntegerType);
  // A missing attribute and text that is no list of integers end alike, as none.
  auto numbers = text ? node_form::ParseIntegers(*text) : std::nullopt;
  if (numbers && numbers->size() != count) return std::nullopt;
  return numbers;
}

// Keeps two cases apart: none when the attribute is missing or malformed, NotComputed when it
// holds a number other than the two accepted. A caller can thus leave a type alone when nothing
// was said about it.
std::optional<ZORSiCalculationType> CalculationTypeOf(Services::Node node, std::string_view name) {
  const auto numbers = IntegersOf(node, name, 1);
  if (!numbers) return std::nullopt;
  const auto type = static_cast<ZORSiCalculationType>(numbers->front());
  const bool known =
      type == ZORSiCalculationType::Exact || type == ZORSiCalculationType::Approximate;
  return known ? type : ZORSiCalculationType::NotComputed;
}

// Applies one number to each side of the measure. A between measure needs two and any other
// exactly one, so the numbers 3 and 5 on a between measure become set(1, 3) and set(2, 5). The
// type of the measure must therefore be settled before this is called.
template <class Value>
HRESULT SetForEachSide(Services::Node node, std::string_view name, ZORISiMeasure& measure,
                       HRESULT (ZORISiMeasure::*set)(int, Value)) {
  auto type = ZORKelMeasureType::Item;
  measure.GetMeasureType(type);
  const auto numbers = IntegersOf(node, name, type == ZORKelMeasureType::Between ? 2 : 1);
  if (!numbers) return E_FAIL;
  int side = 0;
  for (const int number : *numbers) (measure.*set)(++side, static_cast<Value>(number));
  return S_OK;
}

std::string PrintableName(std::string_view name) {
  std::string printable(name);
  // Compared as unsigned, since bytes above 127, as in UTF-8 letters, could otherwise be negative
  // and be blanked as well.
  const auto isControl = [](unsigned char byte) { return byte < ' '; };
  std::replace_if(printable.begin(), printable.end(), isControl, ' ');
  // Tested after the replacement, so a name made of control characters alone also counts as blank.
  const bool blank = Trimmed(printable).empty();
  return blank ? std::string(node_form::kNameOfNameless) : printable;
}

}  // namespace

std::string Services::GetCorrectMeasureName(std::string_view name) {
  const std::size_t number = name.find_first_of(kDigits);
  // Takes off a trailing number: "Measure Between.3" becomes "Measure Between". In "Measure A2.1"
  // the first digit follows a letter, so the name stays whole. The prefix is tested first and has
  // no digits, which keeps number - 1 within the text.
  const bool isNumbered = name.starts_with("Measure ") && number != name.npos &&
                          name[number - 1] == '.' &&
                          name.find_first_not_of(kDigits, number) == name.npos;
  return PrintableName(isNumbered ? name.substr(0, number - 1) : name);
}

HRESULT Services::Ph2_Unstream_CreateMeasure(Node node, ZORBaseUnknown* target,
                                             ZORIMorvexImportManager* manager,
                                             ZORISiMeasure_var& measure,
                                             ZORSiCalculationType& calculationType) {
  if (node == nullptr) return E_FAIL;
  ZORIContainer_var container;
  // Finds the container for measures under the target or creates it; the factory is then asked of
  // that container.
  ZORSiMuFindElseCreateContainer(container, target, kMeasureContainerType, true);
  const ZORISiMeasureFactory_var factory = container;
  if (!factory) return E_FAIL;

  std::string name = PrintableName(node->GetAttributeValue(node_form::kName));
  // Runs before the measure is made, because the name it leaves is used both for the creation and
  // for the alias.
  ZORQEPMorvexServices::CheckNameForUnstream(target, name, manager);
  calculationType =
      CalculationTypeOf(node, kCalculationType).value_or(ZORSiCalculationType::NotComputed);
  // Created in absolute axis mode, as the coordinates in a node are absolute.
  measure = factory->CreateMeasure(name, {}, nullptr, {}, nullptr, nullptr, nullptr,
                                   kAbsoluteAxisMode, calculationType, false);
  if (!measure) return E_FAIL;
  ZORIAlias_var(measure)->SetAlias(name);
  SetMeasureImported(measure, true);
  return S_OK;
}

HRESULT Services::Ph2_Unstream_SetItemTypes(Node node, ZORISiMeasure& measure) {
  return SetForEachSide(node, kItemTypes, measure, &ZORISiMeasure::SetItemType);
}

HRESULT Services::Ph2_Unstream_SetEdgeTypes(Node node, ZORISiMeasure& measure) {
  return SetForEachSide(node, kEdgeTypes, measure, &ZORISiMeasure::SetEdgeType);
}

HRESULT Services::Ph2_Unstream_SetSurfaceTypes(Node node, ZORISiMeasure& measure) {
  return SetForEachSide(node, kSurfaceTypes, measure, &ZORISiMeasure::SetSurfaceType);
}

HRESULT Services::Ph2_Unstream_SetSelectionModes(Node node, ZORISiMeasure& measure) {
  return SetForEachSide(node, kSelectionModes, measure, &ZORISiMeasure::SetSelectionMode);
}

HRESULT Services::Ph2_Unstream_SetCalculationMode(Node node, ZORISiMeasure& measure) {
  const auto mode = IntegersOf(node, kCalculationMode, 1);
  return mode ? measure.SetCalculationMode(static_cast<ZORMeasModeOfCalc>(mode->front())) : E_FAIL;
}

HRESULT Services::Ph2_Unstream_SetAlgorithmConfiguration(Node node, ZORISiMeasure& measure) {
  const Node algorithms = node != nullptr ? node->FindChild(node_form::kAlgorithms) : nullptr;
  if (algorithms == nullptr) return E_FAIL;
  ZORSoftwareConfiguration configuration;
  for (const ZORLightXmlElement& algorithm : algorithms->GetChildren()) {
    const std::string family = algorithm.GetAttributeValue(node_form::kName);
    const auto level = ParseInteger(algorithm.GetAttributeValue(node_form::kLevel));
    // The configuration holds levels as short, so 40000 is refused here instead of wrapping to a
    // negative level. As storing comes after the loop, one bad level means that none is stored.
    if (!level || !std::in_range<short>(*level)) return E_FAIL;
    configuration.AddModification({family, static_cast<short>(*level)});
  }
  return ZORMfAlgoConfigServices::StoreConfiguration(&measure, &configuration);
}

// Positions start at 1, as in the ids given on writing. The result points into the given node, so
// it is valid only as long as that node and its children stay in place.
Services::Node Services::Ph2_Unstream_GetResultNode(Node node, int position) {
  const Node results = node_form::FindAttributeNode(node, kResults, kComponentType);
  const bool exists =
      results != nullptr && position >= 1 && position <= std::ssize(results->GetChildren());
  return exists ? &results->GetChildren()[position - 1] : nullptr;
}

HRESULT Services::Ph2_Unstream_GetPoint(Node node, std::string_view name, ZORMathPoint& point,
                                        int index) {
  // Starts from the caller's point, so a failed read hands the same coordinates back.
  ZORMathVector vector = point.AsVector();
  const HRESULT result = Ph2_Unstream_GetVector(node, name, vector, index);
  point = ZORMathPoint(vector);
  return result;
}

HRESULT Services::Ph2_Unstream_GetVector(Node node, std::string_view name, ZORMathVector& vector,
                                         int index) {
  const auto text =
      ZORQEPMorvexServices::R205_Unstream_GetNamedFeatureAttributeInfo(node, name, kRealType);
  const auto numbers = text ? node_form::ParseReals(*text) : std::nullopt;
  // The list has to consist of whole triples, and index counts them from 1. An empty list passes
  // the first test but has no triple 1, so it fails too.
  if (!numbers || numbers->size() % 3 != 0 || index < 1 || index > std::ssize(*numbers) / 3) {
    return E_FAIL;
  }
  // Index 2 of six numbers reads those at 3, 4 and 5.
  for (int axis = 0; axis < 3; ++axis) vector[axis] = (*numbers)[3 * (index - 1) + axis];
  return S_OK;
}

HRESULT Services::Ph2_Unstream_GetTextOffset(Node node, ZORMathVector& offset) {
  return Ph2_Unstream_GetVector(node, kOffset, offset);
}

HRESULT Services::Ph2_Unstream_GetEquationPlane(std::string_view text, ZORMathPlane& plane) {
  const auto numbers = node_form::ParseReals(text);
  if (!numbers || numbers->size() != node_form::kPlaneCoefficients) return E_FAIL;
  const ZORMathVector normal((*numbers)[0], (*numbers)[1], (*numbers)[2]);
  // Turns away a zero normal as well as one so small or large that its square is no normal number,
  // since the next step divides by it.
  if (!std::isnormal(normal.SquareNorm())) return E_FAIL;
  // The origin is the point of the plane nearest to zero, and the normal need not have length 1.
  // For 0, 0, 2, -10 the square is 4 and the factor 2.5, which gives (0, 0, 5), and 2 · 5 - 10 is
  // 0.
  plane = ZORMathPlane(ZORMathPoint(normal * (-numbers->back() / normal.SquareNorm())), normal);
  return S_OK;
}

HRESULT Services::Ph2_Unstream_SetCustomisation(Node node, ZORISiDimension& dimension,
                                                ZORISiMeasure& measure) {
  // The angle of an exact distance may well be approximate.
  if (const auto type = CalculationTypeOf(node, node_form::kDimensionCalculationType)) {
    dimension.SetCalcType(*type, ZORNotify::No);
  }
  // The outcome is not passed on, so a node without show flags can still have its customization
  // read.
  Ph2_Unstream_SetArc3PointsCustomisation(node, dimension);

  const auto numbers = IntegersOf(node, kCustomization, kResultCustomizationSize);
  if (!numbers) return E_FAIL;
  // Optional: the pair is the scheme followed by the level, and without it the measure keeps what
  // it has.
  if (const auto scheme = IntegersOf(node, node_form::kCustomizationScheme, 2)) {
    measure.SetCustomizationType(scheme->front());
    ZORKelMeasFeatServices::SetLevelOfCustomization(&measure, scheme->back());
  }
  ZORResultCustomization flags{};
  // The count was checked above against the size of the array, so the copy fills it exactly.
  std::copy(numbers->begin(), numbers->end(), flags.begin());
  return measure.SetResultCustomization(flags);
}

HRESULT Services::Ph2_Unstream_SetArc3PointsCustomisation(Node node, ZORISiDimension& dimension) {
  const auto shown = IntegersOf(node, node_form::kShowFlags, node_form::kShowFlagCount);
  if (!shown) return E_FAIL;
  // Reached only with the full list, so the flags are set together or not at all. Any number but 0
  // means shown.
  for (std::size_t index = 0; index < shown->size(); ++index) {
    (dimension.*kShowSetters[index])((*shown)[index] != 0, ZORNotify::No);
  }
  return S_OK;
}
