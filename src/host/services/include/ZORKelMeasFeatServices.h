#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ZORDocumentInterfaces.h"
#include "ZORKelMeasureResultTable.h"
#include "ZORMathPoint.h"
#include "ZORMeasureEnums.h"
#include "ZORParameters.h"
#include "ZORPathElement.h"

// What the host keeps about a stored measure beside the measure's own attributes, and how it tells
// whether the measure still holds. All of it is saved and undone with the feature.
//
// A `measure` is any handle on a MEASURE. Every operation accepts an empty one and null paths: a
// writer then fails and a reader gives its default. A selection index is 1 or 2.
class ZORKelMeasFeatServices {
 public:
  using Measure = const ZORBaseUnknown_var&;
  using Paths = std::vector<ZORVar<ZORPathElement>>;

  // Update state.

  // Failed when a stored link no longer resolves, or when its rebuild failed and nothing has
  // changed since; locked without a stored selection (a thickness, a picked point, an imported
  // measure); to rebuild when marked, or when a recorded stamp is missing or differs; else up to
  // date.
  static ZORMeasUpdateState CheckMeasureUpdateState(Measure measure);
  static HRESULT CheckMeasureUpdateState(Measure measure, ZORMeasUpdateState& state);
  // Also gives the states of the selections and of the axis system taken alone.
  static HRESULT CheckMeasureUpdateState(Measure measure, ZORMeasUpdateState& state,
                                         ZORMeasUpdateState& selections,
                                         ZORMeasUpdateState& axisSystem);
  static HRESULT SetMeasureNotUptodate(Measure measure);
  // Notes that the measure cannot be rebuilt from what it measures now: it is failed until that
  // changes, or it is marked to rebuild.
  static HRESULT SetMeasureBuildFailed(Measure measure);
  // Brings a measure that is to be rebuilt up to date; fails only when that build fails.
  static HRESULT UpdateMeasureOnOKCommand(Measure measure);

  // Record the features and the stamps of every path stored under the index, so a call for each
  // element of a multiple selection neither forgets nor repeats one. A null path clears. Recording
  // stamps declares the measure built: it clears the mark.
  static HRESULT SetSpecObjList_i(int index, Measure measure, const ZORPathElement* path);
  static HRESULT SetUpdateStampList_i(int index, Measure measure, const ZORPathElement* path);
  static HRESULT SetUpdateStampList_i(int index, Measure measure,
                                      const std::vector<ZORStamp>& stamps);
  // From the top of the path down: the last is the selected feature.
  static ZORListValZORISpecObject_var GetSpecObjList_i(int index, Measure measure);
  static std::vector<ZORStamp> GetUpdateStampList_i(int index, Measure measure);

  static HRESULT SetSpecObjAxisSystem(Measure measure, const ZORPathElement* path);
  static ZORISpecObject_var GetSpecObjAxisSystem(Measure measure);
  // Replacing a stamp that differs marks the measure, so that it stays stale when the build that
  // follows fails.
  static HRESULT SetUpdateStampAxisSystem(Measure measure, const ZORPathElement* path);
  static HRESULT SetUpdateStampAxisSystem(Measure measure, ZORStamp stamp);

  // Selections.

  // New paths: the multiple selection in order, else selection 1 then 2; none empty or broken.
  static Paths GetSelections(Measure measure);
  // Replaces every selection, the first path also becoming selection 1. When a path cannot be
  // linked it fails and leaves the measure without selections.
  static HRESULT SetMultiSelection_i(int index, Measure measure, const Paths& paths);
  // Appends to the multiple selection; a null path clears it.
  static HRESULT AddSelectionInMultiSel_i(int index, Measure measure, const ZORPathElement* path);
  // Picked cells are linkable as they are, so the path stays unchanged.
  static HRESULT TransformPathIfBRep(ZORPathElement* path);

  // Gives an edited measure new selections, names, axis system and calculation type. A null axis
  // path keeps the old axis. A thickness stores no selection.
  static HRESULT UpdateDataForMeasureFeature(Measure measure, ZORPathElement* path1,
                                             ZORPathElement* path2, ZORPathElement* path3,
                                             const std::string& name1, const std::string& name2,
                                             ZORPathElement* axisPath, int globalAxisMode,
                                             ZORSiCalculationType calculationType);
  // The same for an item measure; `centres` holds one centre for each element.
  static HRESULT UpdateDataForMeasureFeature(Measure measure, const Paths& elements,
                                             const std::string& name1, const std::string& name2,
                                             ZORPathElement* axisPath, int globalAxisMode,
                                             ZORSiCalculationType calculationType,
                                             const std::vector<ZORMathPoint>& centres);

  // The centres of gravity of a multiple selection, in its order.
  static std::vector<ZORMathPoint> GetSelectionCOGPoints(Measure measure);
  static HRESULT SetSelectionCOGPoints(Measure measure, const std::vector<ZORMathPoint>& points);

  // How the measure was taken. Each reads 0 until it is set.

  // 1 when it was created in a part.
  static int GetContextCreation(Measure measure);
  static HRESULT SetContextCreation(Measure measure, int context);
  // 1 when its labels follow the newer display options.
  static int GetLevelOfCustomization(Measure measure);
  static HRESULT SetLevelOfCustomization(Measure measure, int level);
  // 1 when hidden elements do not count.
  static int GetMeasShownElemsStatus(Measure measure);
  static HRESULT SetMeasShownElemsStatus(Measure measure, int onlyShown);
  // 1 when an element's stored type decides before any recognition.
  static int IsMeasureOnGeometryTypeSet(Measure measure);
  static int GetMeasureOnGeometryTypeStatusFromPref();
  // Stores the user's present choice on the measure.
  static HRESULT UpdateMeasureOnGeometryTypeStatus(Measure measure);

  // Results and parameters. Measures hold millimetres, degrees, square and cubic metres.

  // Makes an entry valid with `x`; an entry that starts a point or vector takes all three values.
  static HRESULT FillTablRhuResult(ZORKelMeasureResultTable& table, ZORMeasParamRhu entry, double x,
                                   double y = 0.0, double z = 0.0);
  // Fails for an unknown magnitude, giving the value unchanged.
  static HRESULT ConvertValueInMKS(double value, std::string_view magnitude, double& converted);
  static HRESULT ConvertMeasureParmToISO(ZORMeasParamRhu entry, double value, double& converted);
  // Parameters hold SI values whatever the display units, so only their texts are drawn again.
  static HRESULT UpdateMeasureParmAccordingToISO(Measure measure);
  // Appends the published parameter of that name, creating the list on the first find.
  static HRESULT SearchAndAddRHUAttribut(const ZORIParmPublisher_var& publisher,
                                         std::string_view name,
                                         std::unique_ptr<std::vector<ZORBaseUnknown_var>>& list);

  // External parameters: those of other features, which take their value from a measure.

  // Gives `parameter`, or else those that the parameter editor waits for, the measure's length or
  // angle, negated with `invert`. With `keep` they go on following the measure.
  static HRESULT ValuateExternalRHUParam(Measure measure, bool invert, bool keep,
                                         const ZORIRhuParm_var& parameter = {});
  // Fails when the parameter does not follow this measure.
  static HRESULT FindExternalParameter(Measure measure, const ZORIRhuParm_var& parameter,
                                       bool& invert);
  static HRESULT RemoveExternalParameter(Measure measure, const ZORIRhuParm_var& parameter);
  static HRESULT UpdateExternalParameters(Measure measure);
};
