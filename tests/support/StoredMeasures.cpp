/*
 * Makes measures in a document without any panel, and reads back what they hold. The between and
 * item measures take one path: a `Draft` creates the feature and its configuration, a
 * `ZORMeasureComputation` computes with that configuration, `Draft::Fill` writes the kind of
 * result into the feature, and `ZORKelMeasureExt` builds it from the computation. The quarter arc
 * instead receives its dimensions directly. A step that fails goes through `Require` and ends in a
 * `ZORError`. The fixture at the end holds the model and its editor and replaces them together.
 */
#include "StoredMeasures.h"

#include <utility>

#include "TestEnvironment.h"
#include "ZORDocument.h"
#include "ZORError.h"
#include "ZORISiDimensionFactory.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelMeasureExt.h"
#include "ZORMeasureCalculations.h"
#include "ZORMeasureComputation.h"
#include "ZORMeasureCreation.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORMeasureFlags.h"
#include "ZORMeasurePathUtils.h"
#include "ZORMeasureVersionning.h"
#include "ZORMfAlgoConfigServices.h"
#include "ZORModelSelection.h"
#include "ZORParameters.h"

namespace {

// `step` is worded to fit the message: "the build" gives "no stored measure: the build failed".
void Require(bool success, const std::string& step) {
  if (!success) throw ZORError("no stored measure: " + step + " failed");
}

// A measure between its creation and its build.
struct Draft {
  // Creates the feature at once, so a `Draft` that exists has a measure that is not null.
  Draft(const char* name, std::vector<ZORPathElement*> selected, const StoreOptions& options)
      : keyword(name), paths(std::move(selected)), axisSystem(options.axisSystem) {
    // Pads with null so that three paths can be read whatever was selected: one element becomes
    // {element, null, null}. A fourth would be dropped.
    paths.resize(3);
    measure = CreateMeasureFeature(keyword, paths[0], axisSystem, paths[1], paths[2], 0, false);
    Require(measure != nullptr, "the creation");
    // The configuration comes from the new feature and gets its versioning level before anything
    // is computed. The computation and `Fill` then use this same configuration.
    configuration = ZORMfAlgoConfigServices::GetConfiguration(measure);
    ZORMeasureVersionning::AddMeasureVersionningLevel(configuration);
  }

  // Runs between the computation and the build, because `calculationType` is a result of the
  // first. It can be const since only the feature behind the handle changes, not the handle.
  void Fill(ZORKelMeasureType type, ZORSiCalculationType calculationType) const {
    measure->SetMeasureType(type);
    ReinitMeasureFeature(measure, keyword, GetElementDisplayName(paths[0]), paths[0],
                         GetElementDisplayName(paths[1]), paths[1], paths[2], axisSystem,
                         axisSystem != nullptr ? kOwnAxisMode : kAbsoluteAxisMode, calculationType,
                         configuration, 0, false);
  }

  // Only the pointer is kept, so the text must outlive the draft; the callers pass the keyword
  // constants.
  const char* keyword;
  std::vector<ZORPathElement*> paths;
  ZORPathElement* axisSystem;
  ZORISiMeasure_var measure;
  ZORSoftwareConfiguration_var configuration;
};

// The common path of the item, angle and thickness measures. Only thickness supplies `point` and
// `direction`; the others leave the defaults.
ZORISiMeasure_var StoreAnyItem(const char* keyword, const std::vector<ZORPathElement*>& elements,
                               ZORMeasureItemMode mode, const StoreOptions& options,
                               const ZORMathPoint& point = {},
                               const ZORMathVector& direction = {}) {
  const Draft draft(keyword, elements, options);
  ZORMeasureComputation record;
  // Takes the list as the caller gave it, without the nulls that the draft adds to its own copy,
  // so its size is the number of elements selected.
  record.InitItem(elements, options.calculationMode, mode, point, direction, draft.configuration,
                  false);
  Require(SUCCEEDED(record.Compute()), "the computation");
  draft.Fill(ZORKelMeasureType::Item, record.GetItemResults().calculationType);
  Require(SUCCEEDED(ZORKelMeasureExt().BuildFromItemCommand(draft.measure, mode, record)),
          "the build");
  return draft.measure;
}

// Starts from a copy of the defaults and swaps the two minimum flags for the two maximum flags;
// the remaining flags keep their default values.
void AskForMaximum(ZORISiMeasure& measure) {
  ZORResultCustomization flags = kBetweenDefaults;
  flags[BetweenFlag::MinimumDistance] = flags[BetweenFlag::KindMinimum] = 0;
  flags[BetweenFlag::MaximumDistance] = flags[BetweenFlag::KindMaximum] = 1;
  measure.SetResultCustomization(flags);
}

// Judges the element by itself, hence the two nulls, and with a fixed calculation mode, whatever
// mode the options ask for.
ZORSiMeasureItemType ItemTypeOf(ZORPathElement* path) {
  return ZORMeasureCalculations().IsAnAcceptableType(path, nullptr, nullptr,
                                                     ZORMeasModeOfCalc::ExactElseApproximate);
}

}  // namespace

ZORISiMeasure_var StoreBetween(ZORPathElement* first, ZORPathElement* second,
                               const StoreOptions& options) {
  const Draft draft(kMeasureBetweenKeyword, {first, second}, options);
  ZORMeasureComputation record;
  // Both paths are dereferenced for their pick points, so neither may be null.
  record.InitBetween(first, second, options.extent1, options.extent2, options.mode1, options.mode2,
                     PickPointOf(*first), PickPointOf(*second), {}, options.calculationMode, true,
                     draft.configuration, false);
  Require(SUCCEEDED(record.Compute(options.maximum ? kMaximumBothWays : kMinimumDistance)),
          "the computation");

  // Read after the computation, because the build below takes its pick points from these results
  // and not from the selection.
  const ZORBetweenResults results = record.GetBetweenResults();
  draft.Fill(ZORKelMeasureType::Between, results.distanceType);
  if (options.maximum) AskForMaximum(*draft.measure);
  // The item types are numbered from 1, unlike the dimensions, which are read from index 0.
  draft.measure->SetItemType(1, ItemTypeOf(first));
  draft.measure->SetItemType(2, ItemTypeOf(second));
  const HRESULT built = ZORKelMeasureExt().BuildFromBetweenCommand(
      draft.measure, 0, 0, {}, {}, results.pick1, results.pick2, options.extent1, options.extent2,
      options.mode1, options.mode2, record, options.infiniteDisplayVectors, results.pick1,
      results.pick1, results.pick2, results.pick2);
  Require(SUCCEEDED(built), "the build");
  return draft.measure;
}

ZORISiMeasure_var StoreItem(ZORPathElement* element, const StoreOptions& options) {
  return StoreAnyItem(kMeasureItemKeyword, {element}, ZORMeasureItemMode::ByItemType, options);
}

ZORISiMeasure_var StoreThreePointAngle(ZORPathElement* first, ZORPathElement* vertex,
                                       ZORPathElement* third, const StoreOptions& options) {
  // The order carries the meaning: the vertex of the angle stands in the middle.
  return StoreAnyItem(kMeasureItemKeyword, {first, vertex, third},
                      ZORMeasureItemMode::AngleThreePoints, options);
}

ZORISiMeasure_var StoreThickness(ZORPathElement* element, const ZORMathPoint& start,
                                 const ZORMathVector& direction, const StoreOptions& options) {
  return StoreAnyItem(kMeasureThicknessKeyword, {element}, ZORMeasureItemMode::Thickness, options,
                      start, direction);
}

// Nothing is computed from `element`; it is only recorded as the selection. The geometry follows
// from `radius` alone, about the origin in the XY plane.
ZORISiMeasure_var StoreQuarterArc(ZORPathElement* element, double radius) {
  ZORISiMeasure_var measure = CreateMeasureFeatureFromSelections(
      kMeasureArcsKeyword, "", element, "", nullptr, nullptr, nullptr, kAbsoluteAxisMode,
      ZORSiCalculationType::NotComputed);
  const ZORISiDimensionFactory_var factory = measure;
  Require(factory != nullptr, "the creation");

  const ZORMathPoint centre;
  const ZORMathPoint start(radius, 0, 0);
  const ZORMathPoint end(0, radius, 0);
  // Leads from the centre to the middle of the arc, at 45 degrees: for a radius of 10 it is about
  // (7.07, 7.07, 0).
  const ZORMathVector toMiddle = ZORMathVector(1, 1, 0).Normalized() * radius;
  // The radius shows its value as a radius, not as a diameter; the angle does not show the length.
  const auto add = [&](const char* name, ZORKelDimensionType type, double value, double value2,
                       const ZORMathPoint& entityPoint1) {
    const bool showValue2 = type == ZORKelDimensionType::Radius;
    const ZORISiDimension_var dimension = factory->CreateDimension(
        name, type, ZORKelMeasureCmdType::Arcs, ZORSiCalculationType::Approximate, value, true,
        value2, showValue2, start, true, end, true, centre, true, ZORMathK, ZORMathVector(),
        toMiddle / 2, -radius / 4, entityPoint1, start, centre, end, 1, 1);
    measure->AddDimension(dimension, true, ZORNotify::Yes);
  };
  add("Radius", ZORKelDimensionType::Radius, radius, 90, centre + toMiddle);
  // Angles are given in degrees, and the second value is the length of the arc: for a radius of 10
  // it is 10 * pi / 2, about 15.71.
  add("Angle", ZORKelDimensionType::Angle, 90, radius * ZORPI / 2, centre);
  return measure;
}

bool UpdateMeasure(const ZORISiMeasure_var& measure) {
  return Attempt([&] { ZORISpecObject_var(measure)->Update(); });
}

ZORMeasUpdateState StateOf(const ZORISiMeasure_var& measure) {
  return ZORKelMeasFeatServices::CheckMeasureUpdateState(measure);
}

std::vector<std::string> DimensionNamesOf(const ZORISiMeasure_var& measure) {
  std::vector<std::string> names;
  for (int index = 0; index < measure->GetNbDimensions(); ++index) {
    names.push_back(ZORISpecObject_var(measure->GetDimension(index))->GetName());
  }
  return names;
}

std::vector<std::string> ParameterNamesOf(const ZORISiMeasure_var& measure) {
  std::vector<std::string> names;
  for (const auto& parameter : GetPublishedParameters(measure)) names.push_back(parameter->Name());
  return names;
}

double ParameterOf(const ZORISiMeasure_var& measure, std::string_view name) {
  const ZORIRhuParm_var parameter = FindPublishedParameter(measure, name);
  if (!parameter) throw ZORError("the measure publishes no " + std::string(name));
  return parameter->Value();
}

ZORMathVector ParametersOf(const ZORISiMeasure_var& measure, const std::string& stem) {
  return {ParameterOf(measure, stem + "x"), ParameterOf(measure, stem + "y"),
          ParameterOf(measure, stem + "z")};
}

// The editor is opened from the member `model`, since `opened` has been moved from by then. This
// needs `model` to be declared before `editor`.
StoredMeasureTest::StoredMeasureTest(ZORModelBuilder opened)
    : model(std::move(opened)), editor(ZORFrmEditor::Open(model.Document())) {}

void StoredMeasureTest::Open(ZORModelBuilder other) {
  // The document must be taken from `other` before the move below empties it. The old model also
  // stays alive until the editor has been replaced.
  editor = ZORFrmEditor::Open(other.Document());
  model = std::move(other);
}

// The measures come from the reopened document, so a test should go on with these handles and not
// with those it held before.
std::vector<ZORISiMeasure_var> StoredMeasureTest::SaveAndReopen() {
  const std::string path = ScratchPath("measures.tmx");
  model.Document()->Save(path);
  Open(ZORModelBuilder(ZORDocument::Open(path)));
  const auto measures = ZORMeasureDocumentUtils::GetMeasures(model.Document());
  return {measures.begin(), measures.end()};
}
