/*
 * Looks up user-visible texts in the message catalogs and fails for those that are absent or badly
 * formed. Two tables pair a catalog with the keys expected in it, one for messages and one for
 * prompts and choices, and each table has a test that walks it. Both tests read through one
 * helper, which asks for a fallback text that marks a failed lookup. The keys are held as plain
 * strings, so a key renamed in the module or a catalog must be renamed here too. Checks do not
 * stop at the first failure, so one run lists all the gaps.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ZORMsgCatalog.h"

namespace {

// The leading control character keeps this apart from any text written for a user. The hex escape
// takes in all hex digits that follow it and ends here because "m" is not one; a word starting
// with a letter from a to f would be swallowed in part.
constexpr std::string_view kMissing = "\x01missing";

// One catalog and the keys looked up in it. The same key may stand under several catalogs, as
// "NoCircleThroughPoints" does, and is then checked in each one separately.
struct Texts {
  std::string catalog;
  std::vector<std::string> keys;
};

// Passes no parameters, so a message with places to fill in is checked without values for them.
// The last argument is the text to give back when the lookup finds nothing.
std::string Text(std::string_view catalog, std::string_view key) {
  return ZORMsgCatalog::BuildMessage(catalog, key, {}, kMissing);
}

// Each message that the module may show the user, under the catalog that it is shown from.
const std::vector<Texts> kMessages = {
    {"ZORDlgMeasureBtwnDialog",
     {"MeasureBetweenInZORAnalysis", "MaxDistanceNoSolution", "MeasureSameElement",
      "MeasureNotComputed"}},
    {"ZORDlgMeasureEdgeDialog",
     {"MeasureEdgeInZORAnalysis", "NoMeasureWysiwyg", "MaxDistanceNotPossible", "MeasureNotExact",
      "MeasureEditDifferentType"}},
    {"ZORDlgMeasureInertiaDialog", {"AxisSystemNotValidSelection"}},
    {"ZORDlgMeasure2DDialog", {"MeasureNotCalibratedMsg", "NoCircleThroughPoints"}},
    {"ZORDlgMeasureArcsDialog", {"NoCircleThroughPoints", "ArcNotMeasuredAgain"}},
    {"ZORDlgMeasureGeometryCreation",
     {"GeometryWithOtherAxisSystem", "GeometryInMovedProduct", "GeomCreationUpdateCycle",
      "GeomCreationLineFailed"}},
};

// The prompts of the commands' states, and the words of the choices that the user picks from.
const std::vector<Texts> kPromptsAndChoices = {
    {"ZORDlgMeasureBtwnDialog",
     {"RefAnyGeometryMsg",
      "RefPtOnGeometryMsg",
      "RefPointOnlyMsg",
      "RefEdgeOnlyMsg",
      "RefSurfaceOnlyMsg",
      "RefPrimaryIntersectionMsg",
      "RefSecondaryIntersectionMsg",
      "RefEdgeLimitsMsg",
      "RefArcCenterItemMsg",
      "RefCoordinateMsg",
      "Ref3PtsStateId",
      "TargetAnyGeometryMsg",
      "TargetPtOnGeometryMsg",
      "TargetPointOnlyMsg",
      "TargetEdgeOnlyMsg",
      "TargetSurfaceOnlyMsg",
      "TargetPrimaryIntersectionMsg",
      "TargetSecondaryIntersectionMsg",
      "TargetEdgeLimitsMsg",
      "TargetArcCenterItemMsg",
      "TargetCoordinateMsg",
      "Target3PtsStateId",
      "MeasInputTypeAnyGeometry",
      "MeasInputTypeAnyGeometryInfinite",
      "MeasInputTypePointOnGeometry",
      "MeasInputTypePointOnly",
      "MeasInputTypeEdgeOnly",
      "MeasInputTypeSurfaceOnly",
      "MeasInputTypeProductOnly",
      "MeasInputTypePartOnly",
      "MeasInputTypePickingAxis",
      "MeasInputTypeIntersection",
      "MeasInputTypeEdgelimits",
      "MeasInputTypeArcCenter",
      "MeasInputTypeCoordinate",
      "MeasInputTypeCenterArc3Pts",
      "PointPushButton",
      "ArcCenterPushButton",
      "AxisSurfacePushButton",
      "SurfaceOnlyPushButton",
      "InfiniteEdgePushButton",
      "EdgeOnlyPushButton",
      "EdgeLimitPushButton",
      "InfinitePlanePushButton",
      "VolumePushButton",
      "ProductPushButton",
      "PickPointPushButton",
      "PickAxisPushButton"}},
    {"ZORDlgMeasureEdgeDialog",
     {"IndicateEdgeMsg", "IndicatePoint2Message", "IndicatePoint3Message", "AxisSystemMsg",
      "MeasInputTypeAnyGeometry", "MeasInputTypePointOnly", "MeasInputTypeEdgeOnly",
      "MeasInputTypeSurfaceOnly", "MeasInputTypeProductOnly", "MeasInputTypeThickness",
      "MeasInputTypeAngle3Pts", "MeasModeOfCalcExactThenApprox", "MeasModeOfCalcExact",
      "MeasModeOfCalcApprox", "AxisUnknown"}},
    {"ZORDlgMeasureArcsDialog", {"IndicateStartPtMsg", "IndicateMidPtMsg", "IndicateEndPtMsg"}},
    {"ZORDlgMeasure2DDialog", {"FirstPointMsg", "SecondPointMsg", "ThirdPointMsg"}},
};

TEST(Catalogs, TitleEveryMessageAndSayWhatToDoInstead) {
  for (const auto& [catalog, keys] : kMessages) {
    // The title is looked up once per catalog, under a key that the table does not list. A catalog
    // added to the table therefore needs an "Information" entry as well.
    const std::string title = Text(catalog, "Information");
    EXPECT_NE(title, kMissing) << catalog;
    for (const std::string& key : keys) {
      // The sentences are counted by their full stops: "The result is not exact. Select another
      // mode." has two and passes. This is a lower bound only, since a decimal point counts too,
      // while a sentence ending in another mark does not.
      const std::string message = Text(catalog, key);
      EXPECT_NE(message, kMissing) << catalog << ": " << key;
      // A refusal gives its reason, then in a sentence of its own what the user can do.
      EXPECT_GE(std::count(message.begin(), message.end(), '.'), 2) << key << ": " << message;
    }
  }
}

TEST(Catalogs, HoldEveryPromptAndChoice) {
  for (const auto& [catalog, keys] : kPromptsAndChoices) {
    for (const std::string& key : keys) {
      const std::string text = Text(catalog, key);
      EXPECT_NE(text, kMissing) << catalog << ": " << key;
      EXPECT_FALSE(text.empty()) << catalog << ": " << key;
      // Catches an entry that shows its own key instead of wording, also when the key is only a
      // part of the text. The comparison respects case.
      EXPECT_EQ(text.find(key), std::string::npos) << catalog << ": " << key << " = " << text;
    }
  }
}

}  // namespace
