// Whether a stored measure still holds. The answer rests on stamps alone, which are saved and
// undone with the model, so it does not depend on anybody having heard an event.
#include <algorithm>
#include <string>

#include "StoredSelections.h"
#include "ZORError.h"
#include "ZORFeature.h"
#include "ZORISiMeasure.h"
#include "ZORIVisProperties.h"
#include "ZORKelMeasFeatServices.h"

namespace {

// The first two are followed by the selection index.
constexpr std::string_view kFeaturesStem = "SpecObject";
// The stamps against which StateOfSelections compares the present ones, in the order of the links.
constexpr std::string_view kStampsStem = "UpdateStamp";
// The axis path to which the axis stamps belong.
constexpr std::string_view kRecordedAxis = "SpecObjectAxisSystem";
constexpr std::string_view kAxisStamps = "UpdateStampAxisSystem";
// Set when a rebuild failed, with the stamps of that moment: of each selection, by index, and of
// the axis.
constexpr std::string_view kFailedMark = "BuildFailed";
constexpr std::string_view kFailedStem = "FailedStamp";
constexpr std::string_view kFailedAxisStamps = "FailedStampAxisSystem";

// Stands for an element that is gone; no object has it.
constexpr ZORStamp kStampOfNothing = 0;

// Index 2 with the stem "UpdateStamp" gives "UpdateStamp2". These names are saved in the model, so
// changing how they are formed would lose the stamps of existing measures.
std::string Indexed(std::string_view stem, int index) {
  return std::string(stem) + std::to_string(index);
}

// Null for an index other than 1 or 2 as well as for an object that is not a feature, so that
// callers need a single check.
ZORFeature* Indexable(const ZORBaseUnknown_var& measure, int index) {
  return IsSelectionIndex(index) ? Query<ZORFeature>(measure) : nullptr;
}

// An element above the leaf only places it, so its other children do not matter; but a measure
// of shown elements sees nothing below it while it is hidden. The leaf is measured with all that
// lies below it.
ZORStamp StampOf(const ZORLink& link, bool isLeaf, bool onlyShown) {
  ZORDocumentObject* owner = link.GetOwner();
  if (!owner) return kStampOfNothing;
  const auto* feature = dynamic_cast<const ZORFeature*>(owner);
  if (isLeaf && feature) return feature->GetDeepStamp(onlyShown);
  // The stamp of a shown element stays what saved measures hold.
  const bool hidesLeaf = onlyShown && GetShowAttribute(owner) == ZORShowAttribute::Hidden;
  // The complement differs from the plain stamp, so hiding an element above the leaf changes the
  // list even if its own stamp stays the same, and showing it again brings the recorded value
  // back.
  return hidesLeaf ? ~owner->GetStamp() : owner->GetStamp();
}

// The stamps of all paths in one flat list: two paths of three links give six stamps. Lists can be
// compared only if both come from the same order of paths and links.
std::vector<ZORStamp> PresentStamps(const std::vector<StoredPath>& paths, bool onlyShown) {
  std::vector<ZORStamp> stamps;
  for (const StoredPath& path : paths) {
    // Must be a reference: the leaf is recognised by its address, which a copy would never share
    // with path.back().
    for (const ZORLink& link : path)
      stamps.push_back(StampOf(link, &link == &path.back(), onlyShown));
  }
  return stamps;
}

std::vector<ZORStamp> PresentSelectionStamps(ZORFeature& measure, int index) {
  // Uses the flag stored in the measure, not the user's present setting, so a change of that
  // setting does not age existing measures.
  const bool onlyShown = ZORKelMeasFeatServices::GetMeasShownElemsStatus(&measure) != 0;
  return PresentStamps(ReadSelection(measure, index), onlyShown);
}

std::vector<ZORStamp> PresentAxisStamps(const ZORFeature& measure) {
  return PresentStamps({measure.GetLinks(kAxisPathAttribute)}, false);
}

// A path without links does not count as broken.
bool IsBroken(const StoredPath& path) {
  return std::ranges::any_of(path, [](const ZORLink& link) { return !link.Resolve(); });
}

// A lost element outweighs everything and ends the search at once. Without any selection the
// measure is Locked, because there is nothing to rebuild it from. Otherwise one differing list is
// enough: recorded {4, 9} against present {4, 11} gives ToRebuild.
ZORMeasUpdateState StateOfSelections(ZORFeature& measure) {
  bool hasSelection = false;
  bool hasChanged = false;
  for (const int index : {1, 2}) {
    const std::vector<StoredPath> paths = ReadSelection(measure, index);
    if (std::ranges::any_of(paths, IsBroken)) return ZORMeasUpdateState::Failed;
    hasSelection = hasSelection || !paths.empty();
    hasChanged = hasChanged || measure.GetStamps(Indexed(kStampsStem, index)) !=
                                   PresentSelectionStamps(measure, index);
  }
  if (!hasSelection) return ZORMeasUpdateState::Locked;
  return hasChanged ? ZORMeasUpdateState::ToRebuild : ZORMeasUpdateState::UpToDate;
}

ZORMeasUpdateState StateOfAxisSystem(const ZORFeature& measure) {
  // An axis that the user has let go of stays stored. Its loss must not fail the measure, since no
  // edition could mend that.
  const bool isInUse = measure.GetInteger(kGlobalAxisModeAttribute) == kOwnAxisMode;
  if (isInUse && IsBroken(measure.GetLinks(kAxisPathAttribute))) return ZORMeasUpdateState::Failed;
  // Unlike the test for loss, this comparison is also made for an axis that is not in use.
  return measure.GetStamps(kAxisStamps) == PresentAxisStamps(measure)
             ? ZORMeasUpdateState::UpToDate
             : ZORMeasUpdateState::ToRebuild;
}

// A rebuild from the same elements in the same places would fail again.
bool HasFailedAsItStands(ZORFeature& measure) {
  // The failure stamps mean something only while the mark is set, so it is tested first.
  if (!measure.IsPresent(kFailedMark)) return false;
  const auto selectionsStand = [&](int index) {
    return measure.GetStamps(Indexed(kFailedStem, index)) == PresentSelectionStamps(measure, index);
  };
  // All three lists must match. A change to one element or to the axis is enough to make a rebuild
  // worth trying again.
  return selectionsStand(1) && selectionsStand(2) &&
         measure.GetStamps(kFailedAxisStamps) == PresentAxisStamps(measure);
}

void ForgetFailure(ZORFeature& measure) {
  if (!measure.IsPresent(kFailedMark)) return;
  for (const int index : {1, 2}) measure.Unset(Indexed(kFailedStem, index));
  measure.Unset(kFailedAxisStamps);
  measure.Unset(kFailedMark);
}

// Adds the owners from the top down, leaving out links without an owner and an owner equal to the
// one just added. Owners A, A, B, A therefore give A, B, A; only neighbours are merged. The list
// is shared between paths, so this also applies where one path ends and the next begins.
void AppendFeatures(const StoredPath& path, ZORListValZORISpecObject_var& features) {
  for (const ZORLink& link : path) {
    if (const ZORISpecObject_var feature = link.GetOwner();
        feature && (features.empty() || features.back() != feature)) {
      features.push_back(feature);
    }
  }
}

}  // namespace

HRESULT ZORKelMeasFeatServices::CheckMeasureUpdateState(Measure measure, ZORMeasUpdateState& state,
                                                        ZORMeasUpdateState& selections,
                                                        ZORMeasUpdateState& axisSystem) {
  ZORFeature* feature = Query<ZORFeature>(measure);
  if (!feature) return E_FAIL;
  selections = StateOfSelections(*feature);
  axisSystem = StateOfAxisSystem(*feature);
  // Precedence of the answer: a loss in either part, then the selections' own state if it is
  // Locked or ToRebuild, then the feature's flag, and the axis last. Selections that are up to
  // date with a cleared flag thus give ToRebuild, whatever the stamps of the axis say.
  if (axisSystem == ZORMeasUpdateState::Failed || selections == ZORMeasUpdateState::Failed) {
    state = ZORMeasUpdateState::Failed;
  } else if (selections != ZORMeasUpdateState::UpToDate) {
    state = selections;
  } else {
    state = feature->IsUpToDate() ? axisSystem : ZORMeasUpdateState::ToRebuild;
  }
  // Only the overall state is turned into Failed; the two partial states still tell what differs.
  // This keeps UpdateMeasureOnOKCommand from repeating a rebuild that has just failed on the same
  // input.
  if (state == ZORMeasUpdateState::ToRebuild && HasFailedAsItStands(*feature)) {
    state = ZORMeasUpdateState::Failed;
  }
  return S_OK;
}

HRESULT ZORKelMeasFeatServices::CheckMeasureUpdateState(Measure measure,
                                                        ZORMeasUpdateState& state) {
  ZORMeasUpdateState selections{};
  ZORMeasUpdateState axisSystem{};
  return CheckMeasureUpdateState(measure, state, selections, axisSystem);
}

ZORMeasUpdateState ZORKelMeasFeatServices::CheckMeasureUpdateState(Measure measure) {
  // Remains the answer for an object that is not a feature, since the call below then leaves the
  // state untouched.
  ZORMeasUpdateState state = ZORMeasUpdateState::Locked;
  CheckMeasureUpdateState(measure, state);
  return state;
}

HRESULT ZORKelMeasFeatServices::SetMeasureNotUptodate(Measure measure) {
  ZORFeature* feature = Query<ZORFeature>(measure);
  if (!feature) return E_FAIL;
  // With the failure still recorded, the check would go on answering Failed instead of ToRebuild
  // as long as no element changes.
  ForgetFailure(*feature);
  feature->SetUpToDate(false);
  return S_OK;
}

HRESULT ZORKelMeasFeatServices::SetMeasureBuildFailed(Measure measure) {
  ZORFeature* feature = Query<ZORFeature>(measure);
  if (!feature) return E_FAIL;
  // Records what the failed rebuild saw. Call it before the elements change again, or the failure
  // is tied to a state that was never tried.
  for (const int index : {1, 2}) {
    feature->SetStamps(Indexed(kFailedStem, index), PresentSelectionStamps(*feature, index));
  }
  feature->SetStamps(kFailedAxisStamps, PresentAxisStamps(*feature));
  feature->SetInteger(kFailedMark, 1);
  return S_OK;
}

HRESULT ZORKelMeasFeatServices::UpdateMeasureOnOKCommand(Measure measure) {
  // Measures that are up to date, Locked or Failed are left alone, and that counts as success.
  if (CheckMeasureUpdateState(measure) != ZORMeasUpdateState::ToRebuild) return S_OK;
  // The query cannot give null here, because anything but a feature was answered Locked above.
  return ResultOf(Attempt([&] { Query<ZORFeature>(measure)->Update(); }));
}

HRESULT ZORKelMeasFeatServices::SetSpecObjList_i(int index, Measure measure,
                                                 const ZORPathElement* path) {
  ZORFeature* feature = Indexable(measure, index);
  if (!feature) return E_FAIL;
  ZORListValZORISpecObject_var features;
  // The path only tells whether there is a selection; the features are read from the stored links.
  // The selection must therefore be stored before this is called. A null path records an empty
  // list.
  if (path) {
    for (const StoredPath& links : ReadSelection(*feature, index)) AppendFeatures(links, features);
  }
  feature->SetSpecObjects(Indexed(kFeaturesStem, index), features);
  return S_OK;
}

ZORListValZORISpecObject_var ZORKelMeasFeatServices::GetSpecObjList_i(int index, Measure measure) {
  const ZORFeature* feature = Indexable(measure, index);
  if (!feature) return {};
  return feature->GetSpecObjects(Indexed(kFeaturesStem, index));
}

HRESULT ZORKelMeasFeatServices::SetUpdateStampList_i(int index, Measure measure,
                                                     const ZORPathElement* path) {
  ZORFeature* feature = Indexable(measure, index);
  if (!feature) return E_FAIL;
  // The vector is spelled out because a bare {} would match the pointer version and make this
  // method call itself without end. Clearing a list leaves the flag and a recorded failure as they
  // are.
  if (!path) return SetUpdateStampList_i(index, measure, std::vector<ZORStamp>());
  // Recording the stamps of a selection declares the measure current, so an earlier failure no
  // longer applies. The stamps come from the stored links, as in SetSpecObjList_i.
  ForgetFailure(*feature);
  feature->SetUpToDate(true);
  return SetUpdateStampList_i(index, measure, PresentSelectionStamps(*feature, index));
}

HRESULT ZORKelMeasFeatServices::SetUpdateStampList_i(int index, Measure measure,
                                                     const std::vector<ZORStamp>& stamps) {
  ZORFeature* feature = Indexable(measure, index);
  if (feature) feature->SetStamps(Indexed(kStampsStem, index), stamps);
  return ResultOf(feature != nullptr);
}

std::vector<ZORStamp> ZORKelMeasFeatServices::GetUpdateStampList_i(int index, Measure measure) {
  const ZORFeature* feature = Indexable(measure, index);
  if (!feature) return {};
  return feature->GetStamps(Indexed(kStampsStem, index));
}

HRESULT ZORKelMeasFeatServices::SetSpecObjAxisSystem(Measure measure, const ZORPathElement* path) {
  ZORFeature* feature = Query<ZORFeature>(measure);
  if (!feature) return E_FAIL;
  const StoredPath axis = path ? feature->GetLinks(kAxisPathAttribute) : StoredPath();
  // Stamps of another axis say nothing about this one. Unsetting them lets
  // SetUpdateStampAxisSystem take the new stamps as a first record and not as a movement of the
  // axis.
  if (axis != feature->GetLinks(kRecordedAxis)) {
    feature->SetLinks(kRecordedAxis, axis);
    feature->Unset(kAxisStamps);
  }
  return S_OK;
}

ZORISpecObject_var ZORKelMeasFeatServices::GetSpecObjAxisSystem(Measure measure) {
  const ZORFeature* feature = Query<ZORFeature>(measure);
  const StoredPath axis = feature ? feature->GetLinks(kRecordedAxis) : StoredPath();
  return axis.empty() ? nullptr : axis.back().GetOwner();
}

HRESULT ZORKelMeasFeatServices::SetUpdateStampAxisSystem(Measure measure,
                                                         const ZORPathElement* path) {
  ZORFeature* feature = Query<ZORFeature>(measure);
  if (!feature) return E_FAIL;
  const std::vector<ZORStamp> stamps = path ? PresentAxisStamps(*feature) : std::vector<ZORStamp>();
  // Recorded {3, 7} against present {3, 8} means that the same axis has changed since the last
  // record. The new stamps are stored right after, so StateOfAxisSystem will see no difference;
  // only the cleared flag still tells that a rebuild is due.
  if (feature->IsPresent(kAxisStamps) && feature->GetStamps(kAxisStamps) != stamps) {
    feature->SetUpToDate(false);
  }
  feature->SetStamps(kAxisStamps, stamps);
  return S_OK;
}

// Replaces the whole list by one stamp and, unlike the version with a path, leaves the flag alone.
HRESULT ZORKelMeasFeatServices::SetUpdateStampAxisSystem(Measure measure, ZORStamp stamp) {
  ZORFeature* feature = Query<ZORFeature>(measure);
  if (feature) feature->SetStamps(kAxisStamps, {stamp});
  return ResultOf(feature != nullptr);
}
