/*
 * Runs the builds of a measure, whether the host asks for one or a command has just taken it. The
 * command entries store their inputs on the measure and hand over a computed record, while Build
 * brings only the measure; all of them meet in Run. Run goes straight to PerformBuild for a
 * command or a measure without dimensions, and otherwise lets the update state decide whether
 * Rebuild is needed. PerformBuild computes first and records positions and publishes parameters
 * only after success, so a failed build leaves the earlier record in place.
 */
#include "ZORKelMeasureExt.h"

#include <optional>

#include "FeatureSupport.h"
#include "MeasureAttributes.h"
#include "MeasureBuild.h"
#include "MeasureTrace.h"
#include "ResultAxis.h"
#include "ResultParameters.h"
#include "ZORApplicationFrame.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMeasureBuildScope.h"
#include "ZORMeasureProviders.h"
#include "ZORMeasureVisuUtils.h"
#include "ZORParameters.h"

namespace {

using Services = ZORKelMeasFeatServices;

// A measure without a kind equals neither value and gives false.
bool HasSelectionsToRebuild(const MeasureBuild& build) {
  if (build.kind == ZORKelMeasureCmdType::Between) return build.selections.size() == kSideCount;
  return build.kind == ZORKelMeasureCmdType::Item && !build.selections.empty();
}

void RecordAxisSystem(ZORISiMeasure* measure) {
  ZORPathElement path;
  measure->GetAxisSystemPathElem(&path);
  Services::SetSpecObjAxisSystem(measure, &path);
  Services::SetUpdateStampAxisSystem(measure, &path);
}

// Notes the state of what was measured, by which the host detects the next change: first the
// features of every element, then their stamps.
void RecordSelections(const MeasureBuild& build) {
  const bool recordsFeatures = Attributes(build.measure).Has(measure_attribute::kSpecObject1);
  // All the elements of an item measure are its selection 1.
  const bool between = build.kind == ZORKelMeasureCmdType::Between;
  // Visits the elements in selection order: the two of a between measure go to sides 1 and 2,
  // while three of an item measure all go to side 1.
  const auto record = [&](auto service) {
    int side = 1;
    for (const ZORPathElement_var& path : build.selections) {
      service(side, build.measure, path);
      if (between) ++side;
    }
  };
  if (recordsFeatures) {
    record([](int side, ZORISiMeasure* measure, ZORPathElement* path) {
      Services::SetSpecObjList_i(side, measure, path);
    });
  }
  record([](int side, ZORISiMeasure* measure, ZORPathElement* path) {
    Services::SetUpdateStampList_i(side, measure, path);
  });
}

// The features of a part may be driven by a measure in it.
void ReportFailureToPart(ZORISiMeasure* measure) {
  auto* structure = measure->As<ZORIStructureAnalyse>();
  // The failure is passed on only in creation context 1, and below only when at least one feature
  // is related to the measure.
  if (Services::GetContextCreation(measure) != 1 || structure == nullptr) return;
  std::vector<ZORBaseUnknown_var> users;
  structure->GetRelatedObjects(ZORISpecObject::ClassName(), users);
  auto* mechanical = measure->As<ZORIMeasureMechanicalServices>();
  if (!users.empty() && mechanical != nullptr) mechanical->ReportBuildFailure();
}

void RemoveAllParameters(ZORISiMeasure& measure) {
  auto* publisher = measure.As<ZORIParmPublisher>();
  if (publisher == nullptr) return;
  ZORListValZORISpecObject_var parameters;
  publisher->GetAllChildren(ZORIRhuParm::ClassName(), parameters);
  for (const ZORISpecObject_var& parameter : parameters) publisher->RemoveChild(parameter);
}

void WriteTypes(ZORISiMeasure& measure, const BuildOutcome& outcome) {
  measure.SetEdgeType(1, outcome.edgeTypes[0]);
  measure.SetEdgeType(2, outcome.edgeTypes[1]);
  measure.SetPerimeter(outcome.perimeter);
  measure.SetPlaneEquation(outcome.plane);
  measure.SetSurfaceType(1, outcome.surfaceType);
  // Last, because it redraws the annotations, which read the types above.
  measure.SetCalculationType(outcome.calculationType);
}

}  // namespace

HRESULT ZORKelMeasureExt::Build() {
  // The measure is held for this call only: it owns this extension.
  MeasureBuild build;
  build.measure = this;
  // Lasts until Run has returned. Being declared after the build, it ends before the build lets go
  // of the measure.
  std::optional<ZORMeasureBuildScope> running;
  if (build.measure) running.emplace();
  return Run(build);
}

HRESULT ZORKelMeasureExt::BuildFromBetweenCommand(
    const ZORISiMeasure_var& measure, int showAxisVector1, int showAxisVector2,
    const ZORMathVector& axisVector1, const ZORMathVector& axisVector2,
    const ZORMathPoint& selectionPoint1, const ZORMathPoint& selectionPoint2, ZORExtent extent1,
    ZORExtent extent2, ZORMeasSelectionMode selectionMode1, ZORMeasSelectionMode selectionMode2,
    const ZORMeasureComputation& record, const std::vector<ZORMathVector>& infiniteDisplayVectors,
    const ZORMathPoint& entityPoint1, const ZORMathPoint& entityPoint2,
    const ZORMathPoint& entityPoint3, const ZORMathPoint& entityPoint4) {
  if (!measure) return E_FAIL;
  // Stored before Run because StoredInputs reads these values back from the measure; set later,
  // they would miss this build.
  measure->SetCalculationMode(record.GetCalculationMode());
  measure->SetSelectionMode(1, selectionMode1);
  measure->SetSelectionMode(2, selectionMode2);
  measure->SetExtentMode(1, extent1);
  measure->SetExtentMode(2, extent2);
  measure->SetSelectionPoints(1, selectionPoint1);
  measure->SetSelectionPoints(2, selectionPoint2);

  MeasureBuild build;
  build.measure = measure;
  build.kind = ZORKelMeasureCmdType::Between;
  // The presence of a record marks a command's build: Run then skips the update check, and the
  // picks are taken as they are instead of being carried.
  build.record.emplace(record);
  // Entity points 1 and 2 belong to the first side, 3 and 4 to the second.
  build.graphics[0] = {showAxisVector1, axisVector1, {entityPoint1, entityPoint2}};
  build.graphics[1] = {showAxisVector2, axisVector2, {entityPoint3, entityPoint4}};
  build.infiniteDisplayVectors = infiniteDisplayVectors;
  return Run(build);
}

HRESULT ZORKelMeasureExt::BuildFromItemCommand(const ZORISiMeasure_var& measure,
                                               ZORMeasureItemMode itemMode,
                                               const ZORMeasureComputation& record) {
  if (!measure) return E_FAIL;
  // The item mode shares the storage of selection mode 1, hence the cast; whoever reads that mode
  // must know the kind of measure.
  measure->SetSelectionMode(1, static_cast<ZORMeasSelectionMode>(itemMode));
  measure->SetCalculationMode(record.GetCalculationMode());

  MeasureBuild build;
  build.measure = measure;
  build.kind = ZORKelMeasureCmdType::Item;
  build.record.emplace(record);
  return Run(build);
}

HRESULT ZORKelMeasureExt::Run(MeasureBuild& build) {
  const TracedOperation traced("BUILD");
  if (!build.measure) return E_FAIL;
  // A measure without dimensions has nothing to compare, so its state is not checked. When the
  // host builds it, the kind is still unset and PerformBuild writes only the types.
  if (build.record || build.measure->GetNbDimensions() == 0) return PerformBuild(build);

  build.kind = CommandKindOf(build.measure);
  const ZORMeasUpdateState state = Services::CheckMeasureUpdateState(build.measure);
  if (state == ZORMeasUpdateState::UpToDate) return S_OK;
  // Any state other than UpToDate and ToRebuild counts as a failure without a new attempt.
  const HRESULT status = state == ZORMeasUpdateState::ToRebuild ? Rebuild(build) : E_FAIL;
  if (FAILED(status)) ReportFailureToPart(build.measure);
  return status;
}

HRESULT ZORKelMeasureExt::Rebuild(MeasureBuild& build) {
  build.selections = Services::GetSelections(build.measure);
  // Recorded ahead of the exits below, so the axis system's stamp is current even when the rebuild
  // fails.
  RecordAxisSystem(build.measure);
  // An arc keeps the values of its three picks: it fails as it stands, and says why.
  const bool isArc = build.kind == ZORKelMeasureCmdType::Arcs;
  if (isArc) KEL_DlgNotify("ZORDlgMeasureArcsDialog", "Information", "ArcNotMeasuredAgain");
  // Missing selections leave here, before the measure is marked as failed; an arc goes on and gets
  // that mark.
  if (!isArc && !HasSelectionsToRebuild(build)) return E_FAIL;

  const bool builds = !isArc && StandAtFinitePlaces(build.selections);
  const HRESULT status = builds ? PerformBuild(build) : E_FAIL;
  if (FAILED(status)) {
    // The same elements in the same places would give the same failure.
    Services::SetMeasureBuildFailed(build.measure);
    ZORMeasureVisuUtils::ChangeMeasureColorAccordingToState(build.measure,
                                                            ZORMeasUpdateState::Failed);
    return status;
  }
  // Only a success takes new stamps of the elements. They follow the build, so they describe the
  // elements that it measured.
  RecordSelections(build);
  SendRedrawEvent(build.measure);
  return status;
}

HRESULT ZORKelMeasureExt::PerformBuild(MeasureBuild& build) {
  kMeasureTrace.TraPutLN("       PERFORMING BUILD");
  ZORISiMeasure& measure = *build.measure;
  // Has to come before RecordPositions below, which overwrites the placements that the motions are
  // computed from.
  const StoredInputs inputs(build);
  // Read before the build, which writes the dimensions; afterwards the count could no longer tell
  // a first build from a later one.
  const bool firstTime = measure.GetNbDimensions() == 0;

  BuildOutcome outcome;
  if (build.kind) {
    const bool isItem = build.kind == ZORKelMeasureCmdType::Item;
    const HRESULT status =
        isItem ? BuildItem(build, inputs, outcome) : BuildBetween(build, inputs, outcome);
    // Leaving here keeps the recorded positions of the last successful build, so the next attempt
    // still carries picks and directions from there.
    if (FAILED(status)) return status;
    SelectionMotions::RecordPositions(&measure);
    result_axis::RecordPlacement(&measure);
    // A first item build clears the existing parameters before publishing, so that the new ones do
    // not join leftovers.
    if (isItem && firstTime) RemoveAllParameters(measure);
    PublishResults(measure, outcome.table, firstTime);
  }
  // Without a kind the outcome still has its defaults: Exact, undetermined edges, surface type
  // Other and a perimeter of 0.
  WriteTypes(measure, outcome);
  return S_OK;
}

void ZORKelMeasureExt::PublishResults(ZORISiMeasure& measure, const ZORKelMeasureResultTable& table,
                                      bool firstTime) {
  if (firstTime) {
    measure.PublishResultParameters(table);
    return;
  }
  // Reconciling first settles which parameters exist; the update then gives them their values, and
  // the external parameters follow last.
  ReconcileResultParameters(measure, table);
  measure.UpdateResultParameters(table);
  Services::UpdateExternalParameters(&measure);
}

// Matches the published parameters to the results of this build. The table is taken by value
// because entries are emptied on the way, while the caller still needs the full one to update the
// values.
void ZORKelMeasureExt::ReconcileResultParameters(ZORISiMeasure& measure,
                                                 ZORKelMeasureResultTable table) {
  auto* publisher = measure.As<ZORIParmPublisher>();
  if (publisher == nullptr) return;

  ZORListValZORISpecObject_var children;
  publisher->GetDirectChildren(ZORIRhuParm::ClassName(), children);
  for (const ZORISpecObject_var& child : children) {
    const ZORIRhuParm_var parameter = child;
    const auto result =
        parameter ? FindResultParameter(WithoutPrefix(parameter->Name())) : std::nullopt;
    // Children that are not recognised as results are left alone.
    if (!result) continue;
    ZORKelMeasureResultTable::Entry& entry = table.At(result->group->entry, result->offset);
    // A parameter whose result is gone is removed. One whose result is still valid has its entry
    // emptied, so that it is not published twice. With parameters A and B and valid results A and
    // C, B is removed, A is emptied and only C is left to publish.
    if (!entry.IsValid()) {
      publisher->RemoveChild(child);
    } else if (result->group != &result_group::kRadius) {
      // The radius leaves its entry for the diameter, which follows it.
      entry = {};
    }
  }
  // What remains are valid results that have no parameter yet, plus the radius entry.
  measure.PublishResultParameters(table);
}
