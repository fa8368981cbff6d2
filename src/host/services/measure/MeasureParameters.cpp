// A measure's results as parameters: its own, and those of others that follow it.
#include <algorithm>
#include <array>

#include "ZORFeature.h"
#include "ZORHwqServices.h"
#include "ZORKelMeasFeatServices.h"

namespace {

// Two lists in step. Links keep their place when a parameter is removed.
constexpr std::string_view kFollowers = "ExternalParameters";
// Non-zero at a position means that the follower at the same position takes the result with its
// sign reversed. Positions count from 1 in both lists.
constexpr std::string_view kInversions = "ExternalParameterInversions";

// Entries that fill three slots of the result table, for x, y and z. FillTablRhuResult stores x
// alone for the others and ignores y and z.
constexpr std::array kTriples{ZORMeasParamRhu::Gx,        ZORMeasParamRhu::Point1,
                              ZORMeasParamRhu::Point2,    ZORMeasParamRhu::Direction,
                              ZORMeasParamRhu::Center,    ZORMeasParamRhu::PointMax1,
                              ZORMeasParamRhu::PointMax2, ZORMeasParamRhu::Point3};

// Gives the name under which ConvertValueInMKS looks up the unit. An entry without a case of its
// own is converted as a length, so a new entry of another magnitude needs a case here.
std::string_view MagnitudeOf(ZORMeasParamRhu entry) {
  switch (entry) {
    case ZORMeasParamRhu::Angle:
    case ZORMeasParamRhu::ProjAngleXY:
    case ZORMeasParamRhu::ProjAngleYZ:
    case ZORMeasParamRhu::ProjAngleZX:
      return "ANGLE";
    case ZORMeasParamRhu::Area:
      return "AREA";
    case ZORMeasParamRhu::Volume:
      return "VOLUME";
    default:
      return "LENGTH";
  }
}

// The published result that a parameter of that magnitude takes; empty when there is none.
ZORIRhuParm_var ResultFor(ZORFeature& measure, const ZORIRhuParm& follower) {
  const ZORIRhuType_var type = follower.Type();
  // A follower without a type gets an empty name, which matches neither magnitude below and so
  // finds no result.
  const std::string magnitude = type ? type->Name() : std::string();
  if (magnitude == "ANGLE") return FindPublishedParameter(&measure, "Angle");
  if (magnitude != "LENGTH") return nullptr;
  // A between measure publishes the one distance that it computed. One saved by an earlier version
  // publishes both until it is rebuilt, with 0 for the distance that it did not compute.
  const ZORIRhuParm_var length = FindPublishedParameter(&measure, "Length");
  ZORIRhuParm_var maximum = FindPublishedParameter(&measure, "DistanceMax");
  // With Length 0 and DistanceMax 12 the maximum is taken; with Length 5 and DistanceMax 0 the
  // test fails and the length is returned below. A maximum of 0 still counts when there is no
  // length beside it.
  if (maximum && (!length || maximum->Value() != 0.0)) return maximum;
  return length ? length : FindPublishedParameter(&measure, "Radius");
}

// Copies the matching result into the follower, so a result of 12.5 arrives as -12.5 when
// inverted. It refuses a parameter that is itself the result, since inverting that would flip the
// measure's own value.
bool PassValue(ZORFeature& measure, ZORIRhuParm& follower, bool invert) {
  const ZORIRhuParm_var result = ResultFor(measure, follower);
  if (!result || IsSameObject(result, &follower)) return false;
  follower.Valuate(invert ? -result->Value() : result->Value());
  return true;
}

// From 1; 0 for a parameter that does not follow the measure.
int PositionOf(const ZORFeature* measure, const ZORIRhuParm_var& parameter) {
  if (!measure || !parameter) return 0;
  // Searches from the end, so a parameter that is not in the list, or an empty list, brings the
  // position down to 0.
  int position = measure->GetListSize(kFollowers);
  while (position > 0 && measure->GetExternalObject(kFollowers, position) != parameter) --position;
  return position;
}

bool Valuate(ZORFeature& measure, const ZORIRhuParm_var& follower, bool invert, bool keep) {
  // The value is passed first, so that a parameter that cannot take one keeps its former valuator
  // and its place in that one's lists.
  if (!follower || !PassValue(measure, *follower, invert)) return false;
  // Otherwise the former measure would go on writing its own result into the parameter at each
  // UpdateExternalParameters.
  ZORKelMeasFeatServices::RemoveExternalParameter(follower->GetValuator(), follower);
  // Keeps a parameter from being listed twice when it already follows this measure; the failure
  // returned when it does not is of no interest.
  ZORKelMeasFeatServices::RemoveExternalParameter(&measure, follower);
  // Without keep, the parameter holds the value just passed but is tied to no measure and is not
  // listed.
  follower->SetValuator(keep ? &measure : nullptr, keep);
  if (keep) {
    // Taken after the removals: adding again the last of three followers writes at 3, not 4. Both
    // lists must be written at this same position to stay in step.
    const int position = measure.GetListSize(kFollowers) + 1;
    measure.SetExternalObject(kFollowers, follower, position);
    measure.SetInteger(kInversions, invert, position);
  }
  return true;
}

}  // namespace

HRESULT ZORKelMeasFeatServices::FillTablRhuResult(ZORKelMeasureResultTable& table,
                                                  ZORMeasParamRhu entry, double x, double y,
                                                  double z) {
  // Checked before the table is touched, since the entry serves as an index into it.
  if (static_cast<std::size_t>(entry) >= ZORKelMeasureResultTable::kSize) return E_FAIL;
  table.At(entry) = {ZORKelMeasureResultTable::kValid, x};
  if (std::ranges::count(kTriples, entry) > 0) {
    table.At(entry, 1) = {ZORKelMeasureResultTable::kValid, y};
    table.At(entry, 2) = {ZORKelMeasureResultTable::kValid, z};
  }
  return S_OK;
}

HRESULT ZORKelMeasFeatServices::ConvertValueInMKS(double value, std::string_view magnitude,
                                                  double& converted) {
  const ZORIRhuMagnitude_var found = ZORParmDictionary::FindMagnitude(magnitude);
  // The output is set even on failure: for an unknown magnitude it holds the value unconverted,
  // and the result is E_FAIL.
  converted = found ? found->StorageUnit()->ConvertToMKS(value) : value;
  return ResultOf(found != nullptr);
}

HRESULT ZORKelMeasFeatServices::ConvertMeasureParmToISO(ZORMeasParamRhu entry, double value,
                                                        double& converted) {
  return ConvertValueInMKS(value, MagnitudeOf(entry), converted);
}

HRESULT ZORKelMeasFeatServices::UpdateMeasureParmAccordingToISO(Measure measure) {
  ZORFeature* feature = Query<ZORFeature>(measure);
  if (feature) feature->Redraw();
  return ResultOf(feature != nullptr);
}

HRESULT ZORKelMeasFeatServices::SearchAndAddRHUAttribut(
    const ZORIParmPublisher_var& publisher, std::string_view name,
    std::unique_ptr<std::vector<ZORBaseUnknown_var>>& list) {
  const ZORIRhuParm_var parameter = FindPublishedParameter(publisher, name);
  // Returns before the list is created, so a null list stays null when nothing was found. A list
  // that exists is added to, not replaced.
  if (!parameter) return E_FAIL;
  if (!list) list = std::make_unique<std::vector<ZORBaseUnknown_var>>();
  list->emplace_back(parameter);
  return S_OK;
}

HRESULT ZORKelMeasFeatServices::ValuateExternalRHUParam(Measure measure, bool invert, bool keep,
                                                        const ZORIRhuParm_var& parameter) {
  ZORFeature* feature = Query<ZORFeature>(measure);
  if (!feature) return E_FAIL;
  if (parameter) return ResultOf(Valuate(*feature, parameter, invert, keep));
  // Without a parameter, both the length and the angle parameter of the services are tried. Two
  // variables, rather than one expression with ||, make sure that the angle is tried even when the
  // length has succeeded. One success is enough.
  const bool length = Valuate(*feature, ZORHwqServices::GetLengthMeasureParm(), invert, keep);
  const bool angle = Valuate(*feature, ZORHwqServices::GetAngleMeasureParm(), invert, keep);
  return ResultOf(length || angle);
}

HRESULT ZORKelMeasFeatServices::FindExternalParameter(Measure measure,
                                                      const ZORIRhuParm_var& parameter,
                                                      bool& invert) {
  const ZORFeature* feature = Query<ZORFeature>(measure);
  const int position = PositionOf(feature, parameter);
  // Position 0 also covers a measure that is not a feature, so the pointer can be used below. The
  // caller's flag is left untouched on failure.
  if (position == 0) return E_FAIL;
  invert = feature->GetInteger(kInversions, position) != 0;
  return S_OK;
}

HRESULT ZORKelMeasFeatServices::RemoveExternalParameter(Measure measure,
                                                        const ZORIRhuParm_var& parameter) {
  ZORFeature* feature = Query<ZORFeature>(measure);
  const int position = PositionOf(feature, parameter);
  if (position == 0) return E_FAIL;
  // Both lists lose the same position: without the second of three, the third moves to 2 in each.
  // Removing from one list alone would give later followers the sign of a neighbour.
  feature->RemoveValue(kFollowers, position);
  feature->RemoveValue(kInversions, position);
  return S_OK;
}

HRESULT ZORKelMeasFeatServices::UpdateExternalParameters(Measure measure) {
  ZORFeature* feature = Query<ZORFeature>(measure);
  if (!feature) return E_FAIL;
  for (int position = 1; position <= feature->GetListSize(kFollowers); ++position) {
    // A position whose object is not found is passed over but keeps its place, so the positions
    // after it still match their signs.
    if (const ZORIRhuParm_var follower = feature->GetExternalObject(kFollowers, position)) {
      // The outcome is ignored: a follower for which the measure now publishes no fitting result
      // keeps its last value and stays listed.
      PassValue(*feature, *follower, feature->GetInteger(kInversions, position) != 0);
    }
  }
  return S_OK;
}
