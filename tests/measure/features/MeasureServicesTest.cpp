/*
 * Exercises the services that a stored measure offers to the rest of the application: its axis,
 * products, external links, parameters that follow it, icons, visibility and tree node. Most tests
 * start from a measure between two points, 50 mm apart, and reach a service by converting the
 * measure to the interface concerned. Changes to geometry or flags take effect through
 * UpdateMeasure or Run, so a test calls one of them before it reads new values.
 */
#include <filesystem>

#include "FeatureChecks.h"
#include "ZORContainer.h"
#include "ZORExternalLinks.h"
#include "ZORIQEPUpdateObj.h"
#include "ZORISiAnalysis.h"
#include "ZORISiAxis.h"
#include "ZORISiList.h"
#include "ZORIVisProperties.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMeasureFlags.h"
#include "ZORMsgCatalog.h"
#include "ZORScope.h"
#include "ZORSystem.h"

namespace {

using Objects = std::vector<ZORBaseUnknown_var>;

// The origin is the middle of the distance and the first axis its direction: (30, 40, 0) gives
// (15, 20, 0) and (0.6, 0.8, 0). The third axis is the cross product of the first two. A distance
// of zero has no direction and falls back to the standard axis system.
TEST_F(TwoPointsTest, TheAxisOfAMeasureRunsAlongItsDistance) {
  const struct {
    ZORMathPoint end;
    ZORMathAxis axis;
  } cases[] = {
      {{30, 40, 0}, {{15, 20, 0}, {0.6, 0.8, 0}, ZORMathK, {0.8, -0.6, 0}}},
      {{0, 0, -5}, {{0, 0, -2.5}, -ZORMathK, ZORMathI, -ZORMathJ}},
      {{0, 0, 0}, ZORMathOIJK},
  };
  for (const auto& [end, expected] : cases) {
    distance->SetPoints({}, end, ZORMathPoint());
    const ZORMathAxis axis = ZORISiAxis_var(measure)->GetAxis();
    EXPECT_TRUE(IsNear(axis.origin, expected.origin));
    EXPECT_TRUE(IsNear(axis.first, expected.first));
    EXPECT_TRUE(IsNear(axis.second, expected.second));
    EXPECT_TRUE(IsNear(axis.third, expected.third));
  }
}

TEST_F(TwoPointsTest, AMeasureHoldsOnlyATrueAxisSystemAsAFeatureOrByALink) {
  const ZORISpecObject_var axis = &a.part.AddAxisSystem("Other", {.origin = {1, 2, 3}});
  ZORISpecObject_var feature;
  ZORILinkableObject_var linked;
  EXPECT_EQ(measure->SetAxisSystem(ZORISpecObject_var(&a.feature)), E_FAIL);
  // The refused point feature must leave nothing behind, so both ways of reading the axis system
  // fail here.
  EXPECT_EQ(measure->GetAxisSystem(feature), E_FAIL);
  EXPECT_EQ(measure->GetAxisSystem(linked), E_FAIL);

  EXPECT_EQ(measure->SetAxisSystem(axis), S_OK);
  EXPECT_EQ(measure->SetAxisSystem(ZORILinkableObject_var(axis)), S_OK);
  EXPECT_EQ(measure->GetAxisSystem(feature), S_OK);
  EXPECT_EQ(measure->GetAxisSystem(linked), S_OK);
  EXPECT_TRUE(IsSameObject(feature, axis));
  EXPECT_TRUE(IsSameObject(linked, axis));
}

TEST_F(TwoPointsTest, AMeasureKeepsItsGeometryType) {
  int status = 0;
  EXPECT_EQ(measure->SetMeasureWithGeometryType(2), S_OK);
  EXPECT_EQ(SaveAndReopen().at(0)->GetMeasureWithGeometryType(status), S_OK);
  EXPECT_EQ(status, 2);
}

TEST_F(TwoPointsTest, AMeasureNamesItsProductsAndTheChildrenOfAWholeOne) {
  const Objects both = {a.instance, b.instance};
  Objects listed;
  ZORISiList_var(measure)->GetListOfObjects(listed);
  EXPECT_EQ(listed, both);

  measure->SetSelection(2, model.Product());
  Objects products;
  EXPECT_EQ(ZORIQEPUpdateObj_var(measure)->GetProducts(products), S_OK);
  // The first instance comes from selection 1, the other two are the children of the whole product
  // in selection 2. The repeated instance is not merged.
  EXPECT_EQ(products, (Objects{a.instance, a.instance, b.instance}));
}

TEST_F(TwoPointsTest, OtherParametersFollowAMeasureButItsOwnAreRefused) {
  const ZORIParmValuator_var valuator = measure;
  const ZORIRhuParm_var own = FindPublishedParameter(measure, "Length");
  const ZORIRhuParm_var other = model.Document()->GetRootContainer().CreateDimension(
      ZORParmDictionary::FindMagnitude("LENGTH"), "Width", 0);
  EXPECT_TRUE(IsSameObject(own->GetValuator(), measure));
  // The measure already valuates its own parameter and refuses to take it as a follower.
  EXPECT_EQ(valuator->AcceptParameter(own), E_FAIL);
  EXPECT_EQ(valuator->AcceptParameter(other), S_OK);

  ZORKelMeasFeatServices::ValuateExternalRHUParam(measure, false, true, other);
  // The move doubles the vector from (30, 40, 0) to (60, 80, 0), so the distance becomes 100 mm,
  // or 0.1 m. The same move after RemoveParameter would give 0.15 to a parameter that still
  // followed.
  b.instance->Translate({30, 40, 0});
  UpdateMeasure(measure);
  EXPECT_NEAR(other->Value(), 0.1, 1e-12);

  EXPECT_EQ(valuator->RemoveParameter(other), S_OK);
  b.instance->Translate({30, 40, 0});
  UpdateMeasure(measure);
  EXPECT_NEAR(other->Value(), 0.1, 1e-12);
}

// Measures saved by an earlier version publish both distances, 0 for the one not computed.
TEST_F(TwoPointsTest, AFollowerOfAMeasureThatPublishesBothDistancesTakesTheMeasuredOne) {
  // Creates a new parameter for every call and returns the value it receives on being attached, so
  // one reading cannot influence the next.
  const auto follower = [&] {
    const ZORIRhuParm_var parameter = model.Document()->GetRootContainer().CreateDimension(
        ZORParmDictionary::FindMagnitude("LENGTH"), "Width", 0);
    ZORKelMeasFeatServices::ValuateExternalRHUParam(measure, false, false, parameter);
    return parameter->Value();
  };
  ZORKelMeasureResultTable table;
  ZORKelMeasFeatServices::FillTablRhuResult(table, ZORMeasParamRhu::DistanceMax, 0.0);
  measure->PublishResultParameters(table);
  EXPECT_NEAR(follower(), 0.05, 1e-12);

  measure->SetResultCustomization(ZORResultCustomization::With(BetweenFlag::MaximumDistance));
  ZORISiAnalysis_var(measure)->Run();
  ASSERT_NEAR(ParameterOf(measure, "DistanceMax"), 0.05, 1e-12);
  // The table is cleared first, otherwise the zero for DistanceMax would be published again over
  // the value just computed.
  table = {};
  ZORKelMeasFeatServices::FillTablRhuResult(table, ZORMeasParamRhu::Length, 0.0);
  measure->PublishResultParameters(table);
  EXPECT_NEAR(follower(), 0.05, 1e-12);
}

// A distance is shown only if a flag asks for it, so the second case has none. The components go
// with the minimum and with the maximum from 1 to 2, but the plain maximum shows no Dir even when
// they are requested.
TEST_F(TwoPointsTest, TheFlagsChooseTheParametersThatAreShown) {
  using enum BetweenFlag;
  const struct {
    ZORResultCustomization flags;
    Names shown;
  } cases[] = {
      {kBetweenDefaults, {"Length"}},
      {ZORResultCustomization::With(Components, TargetPoint), {"Pt2*", "Dir*"}},
      {ZORResultCustomization::With(MaximumDistance, Components), {"DistanceMax"}},
      {ZORResultCustomization::With(MaximumDistance1To2, Components, ReferencePoint),
       {"DistanceMax", "PtMax1*", "Dir*"}},
  };
  for (const auto& [flags, shown] : cases) {
    measure->SetResultCustomization(flags);
    ZORISiAnalysis_var(measure)->Run();
    EXPECT_EQ(ShownParametersOf(measure), Expanded(shown));
  }
}

TEST_F(TwoPointsTest, LinkManagementSeesTheFirstSelectionExceptInAPart) {
  const auto listLinks = [&](Objects& links) {
    const ZORIExternalLinks_var container = model.Document()->FindContainer(kMeasureContainerType);
    return container->ListExternalLinks(links);
  };
  Objects links;
  ASSERT_EQ(listLinks(links), S_OK);
  // The measure has two selections, yet one link is listed, and it leads to the part of the first.
  ASSERT_EQ(links.size(), 1U);
  const ZORIExternalLink_var link = links.front();
  std::string kind;
  link->GetLinkKind(kind);
  EXPECT_EQ(kind, "Instance");
  ZORBaseUnknown_var linked;
  EXPECT_EQ(link->GetLinkedObject(linked), S_OK);
  EXPECT_TRUE(IsSameObject(linked, &a.part));

  // In a part document both the container and the measure itself report that there is no link.
  Open(ZORModelBuilder::NewPartDocument());
  model.AddGeometry("Point", shapes::Point({}));
  const ZORIExternalLink_var inPart = StoreItem(model.Vertex({}));
  EXPECT_EQ(listLinks(links), E_FAIL);
  EXPECT_EQ(inPart->GetLinkedObject(linked), E_FAIL);
}

TEST_F(StoredMeasureTest, AnArcMeasureIsNeverRebuiltAndFailsOnceItIsDue) {
  const auto arc = model.AddGeometry("Arc", QuarterCircle(10));
  const auto measure = StoreQuarterArc(model.Edge({7, 7, 0}), 10);
  EXPECT_EQ(IconOf(measure), "I_MeasureArcsNode");
  arc.instance->Translate(ZORMathI);
  EXPECT_EQ(IconOf(measure), "I_MeasureArcsNodeNoUpdate");
  // An arc measure that is due cannot be rebuilt. The attempt turns its icon from NoUpdate to
  // NotValid, and deleting the arc later leaves it so.
  EXPECT_FALSE(UpdateMeasure(measure));
  EXPECT_EQ(IconOf(measure), "I_MeasureArcsNodeNotValid");

  const ZORISiAnalysis_var analysis = measure;
  analysis->ShowHide(2);
  EXPECT_EQ(GetShowAttribute(measure), ZORShowAttribute::Hidden);
  // Run shows the measure again after ShowHide(2) has hidden it.
  analysis->Run();
  EXPECT_EQ(GetShowAttribute(measure), ZORShowAttribute::Shown);
  arc.feature.Delete();
  EXPECT_EQ(IconOf(measure), "I_MeasureArcsNodeNotValid");
}

// A record with a single level, whatever name is asked for. Capturing is the opposite of
// replaying, so one flag switches between the two.
struct Record : ZORRecord {
  bool IsReplaying() const override { return replaying; }
  bool IsCapturing() const override { return !replaying; }
  HRESULT GetSoftwareRecordLevel(std::string_view, int& read) const override {
    read = level;
    return S_OK;
  }
  void SetSoftwareRecordLevel(std::string_view, int written) override { level = written; }

  bool replaying = true;
  int level = 0;
};

TEST_F(TwoPointsTest, ANodeIsKeptClosedExceptInTheReplayOfAnOlderRecord) {
  // Builds a new tree each time, because the depth of the node has to be decided under the record
  // installed at that moment.
  const auto isClosed = [&] {
    ZORFeatureTree tree(*model.Document());
    return tree.GetNode(*measure->As<ZORDocumentObject>())->GetController().GetDepth() == 0;
  };
  EXPECT_TRUE(isClosed());

  Record record;
  ZORRecord::SetMain(&record);
  // Declared after the record and therefore destroyed before it, so the main record is reset while
  // the object still exists, even if a check fails.
  const ScopeExit uninstall([] { ZORRecord::SetMain(nullptr); });
  EXPECT_FALSE(isClosed());
  record.replaying = false;
  EXPECT_TRUE(isClosed());
  record.replaying = true;
  // The record differs from the first replay only in its level, which was written during the
  // capture. With that level the node stays closed.
  EXPECT_TRUE(isClosed());
}

TEST(MeasureIcons, EveryStateHasAnIconThatIsShipped) {
  // Three kinds with five states add 15 keys to these two, such as MEASUREItem.IconNameLocked. The
  // message found under a key is the name of the icon file, without folder or extension.
  Names keys = {"MEASURE.IconName", "MEASURE.IconNameOnlyShown"};
  for (const std::string kind : {"MEASUREBetween", "MEASUREItem", "MEASUREArcs"}) {
    for (const char* state : {"", "OnlyShown", "NoUpdate", "NotValid", "Locked"}) {
      keys.push_back(kind + ".IconName" + state);
    }
  }
  for (const std::string& key : keys) {
    const std::string icon = ZORMsgCatalog::BuildMessage("ZORKelTypes", key);
    EXPECT_TRUE(std::filesystem::exists(ResourcePath("icons/" + icon + ".svg"))) << key;
  }
}

}  // namespace
