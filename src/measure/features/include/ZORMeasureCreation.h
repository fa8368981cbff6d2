#pragma once

// How a command makes or refills a MEASURE without knowing where it has to live. The measure goes
// to the model of an active review window; else, when all the paths lie in the UI-active part, to
// that part's document (into the part itself with "KEL_MEASURE_IN_PART_RXX" set); else to the
// measure container of the current editor's document, which is made when there is none.
//
// `skipPartCheck` takes the paths as lying outside the part. No `reserved` argument is read.

#include "ZORISiMeasure.h"
#include "ZORUnicodeString.h"

class ZORPathElement;
class ZORSoftwareConfiguration;

// The keywords, which are the catalog keys of the measures' names.
inline constexpr char kMeasureBetweenKeyword[] = "MeasureBetween";
inline constexpr char kMeasureItemKeyword[] = "MeasureItem";
inline constexpr char kMeasurePointKeyword[] = "MeasurePoint";
inline constexpr char kMeasureEdgeKeyword[] = "MeasureEdge";
inline constexpr char kMeasureSurfaceKeyword[] = "MeasureSurface";
inline constexpr char kMeasureVolumeKeyword[] = "MeasureVolume";
inline constexpr char kMeasureThicknessKeyword[] = "MeasureThickness";
inline constexpr char kMeasureArcsKeyword[] = "MeasureArcs";

// Whether "KEL_MEASURE_IN_PART_RXX" is set now.
bool MeasuresLiveInParts();

// An empty measure, for `ReinitMeasureFeature` and `ZORKelMeasureExt` to fill; the paths only
// choose its place. A hidden measure container is shown again. Empty on failure.
ZORISiMeasure_var CreateMeasureFeature(const ZORUnicodeString& keyword, ZORPathElement* path1,
                                       ZORPathElement* axisPath, ZORPathElement* path2,
                                       ZORPathElement* path3, int reserved, bool skipPartCheck);

// See `ZORISiMeasureFactory::ReinitMeasure`: the answer is E_FAIL also after the work is done.
HRESULT ReinitMeasureFeature(const ZORISiMeasure_var& measure, const ZORUnicodeString& keyword,
                             const ZORUnicodeString& productName1, ZORPathElement* path1,
                             const ZORUnicodeString& productName2, ZORPathElement* path2,
                             ZORPathElement* path3, ZORPathElement* axisPath, int globalAxisMode,
                             ZORSiCalculationType calculationType,
                             ZORSoftwareConfiguration* configuration, int reserved,
                             bool skipPartCheck);

// A measure that is filled at once, to which the caller adds the dimensions. Empty on failure.
ZORISiMeasure_var CreateMeasureFeatureFromSelections(
    const ZORUnicodeString& keyword, const ZORUnicodeString& productName1, ZORPathElement* path1,
    const ZORUnicodeString& productName2, ZORPathElement* path2, ZORPathElement* path3,
    ZORPathElement* axisPath, int globalAxisMode, ZORSiCalculationType calculationType);
