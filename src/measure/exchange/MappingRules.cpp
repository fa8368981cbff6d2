/*
 * Registers the rules that map the named values of an imported scene to the fields of the measure
 * result nodes. The rules are plain data in `kRules`, grouped by the result types they apply to,
 * and `RegisterMeasureMappingRules` hands them one by one to the scene services for the given
 * target and import manager. Supporting another field takes a new entry in the table and no new
 * code.
 */
#include <vector>

#include "NodeReading.h"
#include "ZORDictionary.h"

using namespace measure_node;

namespace {

// Each rule in turn is registered for each of the types.
struct Rules {
  std::vector<std::string_view> types;
  // Each text has a name on either side of `=`. A range in brackets counts from 1 and picks items
  // out of a list: the six numbers of `DistancePoints` give the first point from 1 to 3 and the
  // second from 4 to 6. A `+` joins two names, as in the offsets of angles and distances, which
  // have a line offset before the text offset.
  std::vector<std::string_view> texts;
};

// A text shared by several types is written once, with all of them listed. The length rule, for
// example, serves lines and curves alike, while the rules for a middle point are for curves alone.
// A type may appear in many entries, and its rules add up.
const Rules kRules[] = {
    {{kPointResult, kCurveResult, kLineResult, kRadiusResult, kSurfaceResult, kVolumeResult},
     {"MD_Offset=TextOffset"}},
    {{kAngleResult}, {"MD_Offset=AngleLineOffset+TextOffset"}},
    {{kDistanceResult}, {"MD_Offset=DistanceLineOffset+TextOffset"}},
    {{kPointResult, kCurveResult, kLineResult, kRadiusResult, kSurfaceResult, kVolumeResult,
      kAngleResult, kDistanceResult},
     {"MD_Customization=Customization"}},
    {{kAngleResult}, {"MAR_AngleValue=Angle"}},
    {{kAngleResult},
     {"MAR_CenterPoint_X=AngleCenterPoint[1-1]", "MAR_CenterPoint_Y=AngleCenterPoint[2-2]",
      "MAR_CenterPoint_Z=AngleCenterPoint[3-3]"}},
    {{kAngleResult}, {"MAD_EntityPoints=AngleEntityPoints"}},
    {{kAngleResult}, {"MAD_Axis=AngleAxis"}},
    {{kCurveResult},
     {"MCR_MiddlePoint_X=CurveMiddlePoint[1-1]", "MCR_MiddlePoint_Y=CurveMiddlePoint[2-2]",
      "MCR_MiddlePoint_Z=CurveMiddlePoint[3-3]"}},
    {{kDistanceResult},
     {"MDR_DistancePoint1_X=DistancePoints[1-1]", "MDR_DistancePoint1_Y=DistancePoints[2-2]",
      "MDR_DistancePoint1_Z=DistancePoints[3-3]", "MDR_DistancePoint2_X=DistancePoints[4-4]",
      "MDR_DistancePoint2_Y=DistancePoints[5-5]", "MDR_DistancePoint2_Z=DistancePoints[6-6]"}},
    {{kDistanceResult}, {"MDR_DistanceValue=Distance"}},
    {{kDistanceResult}, {"MDR_DistanceComponent=DistanceComponents"}},
    {{kLineResult, kCurveResult}, {"MLR_Length=Length"}},
    {{kLineResult, kCurveResult},
     {"MLR_EntityPoint1_X=LineEntityPoints[1-1]", "MLR_EntityPoint1_Y=LineEntityPoints[2-2]",
      "MLR_EntityPoint1_Z=LineEntityPoints[3-3]", "MLR_EntityPoint2_X=LineEntityPoints[4-4]",
      "MLR_EntityPoint2_Y=LineEntityPoints[5-5]", "MLR_EntityPoint2_Z=LineEntityPoints[6-6]"}},
    {{kPointResult},
     {"MPR_Point_X=Point[1-1]", "MPR_Point_Y=Point[2-2]", "MPR_Point_Z=Point[3-3]"}},
    {{kRadiusResult}, {"MRR_Radius=Radius"}},
    {{kRadiusResult}, {"MRR_EntityPoints=RadiusEntityPoints"}},
    {{kRadiusResult},
     {"MRR_CenterPoint_X=RadiusCenterPoint[1-1]", "MRR_CenterPoint_Y=RadiusCenterPoint[2-2]",
      "MRR_CenterPoint_Z=RadiusCenterPoint[3-3]"}},
    {{kRadiusResult}, {"MRD_ArrowHeadPoint=RadiusArrowHeadPoint"}},
    {{kSurfaceResult}, {"MSR_Area=Area"}},
    {{kSurfaceResult},
     {"MSR_CenterOfGravity_X=SurfaceCofG[1-1]", "MSR_CenterOfGravity_Y=SurfaceCofG[2-2]",
      "MSR_CenterOfGravity_Z=SurfaceCofG[3-3]"}},
    {{kSurfaceResult}, {"MSD_PtClosestToCOG=SurfaceClosestPoint"}},
    {{kSurfaceResult}, {"MSR_Radius=SurfaceRadius"}},
    {{kSurfaceResult}, {"MSR_Perimeter=SurfacePerimeter"}},
    {{kSurfaceResult}, {"MSR_PlaneEquation=PlaneEquation"}},
    {{kVolumeResult}, {"MVR_Volume=Volume"}},
    {{kVolumeResult}, {"MVR_WetArea=WetArea"}},
    {{kVolumeResult},
     {"MVR_CenterOfGravity_X=VolumeCofG[1-1]", "MVR_CenterOfGravity_Y=VolumeCofG[2-2]",
      "MVR_CenterOfGravity_Z=VolumeCofG[3-3]"}},
    {{kVolumeResult}, {"MVD_PtClosestToCOG=VolumeClosestPoint"}},
};

}  // namespace

void RegisterMeasureMappingRules(ZORBaseUnknown* target, ZORIMorvexImportManager* manager) {
  const ZORVar<ZORIQEPMORVEXSceneServices> scene =
      ZORDictionary::InstantiateLateType(kSceneServicesComponent);
  // Without the scene services no rule is registered, and the caller is not told.
  if (!scene) return;
  for (const Rules& rules : kRules) {
    // Each text goes to all its types before the next one is taken. The entry for the two line
    // ends has six texts and two types, which makes twelve calls.
    for (const std::string_view text : rules.texts) {
      for (const std::string_view type : rules.types) {
        // The braces make a list of a single rule, so each text is registered on its own.
        scene->RegisterMappingRules(manager, target, type, {text});
      }
    }
  }
}
