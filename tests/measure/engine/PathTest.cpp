/*
 * Checks how a selection path is turned into the path of its pictures, and what is read off either
 * of them: places, leaf elements, display names, picks and trace output. Cases take a path from
 * model_ or build one from loose elements through PathOf, OfType and Bag, then compare the outcome
 * with known coordinates or objects. Which object is active in an editor, whether a build scope
 * runs and what was picked change the answers, so the order of steps within a case matters.
 */
#include "EngineFixture.h"
#include "TestEnvironment.h"
#include "ZORApplicationFrame.h"
#include "ZORCmdWorkshop.h"
#include "ZORCustomRep.h"
#include "ZORDictionary.h"
#include "ZORFrmEditor.h"
#include "ZORISPPPathAccess.h"
#include "ZORMeasureBuildScope.h"
#include "ZORMeasurePathUtils.h"
#include "ZORMeasureVersionning.h"
#include "ZORSiInMeasure.h"
#include "ZORViewer.h"
#include "paths/ZORKelRepLeafIterator.h"

namespace {

using Paths = EngineTest;

// Carries nothing but its late type, which is what the path functions go by in these cases.
ZORBaseUnknown_var OfType(std::string_view lateType) {
  const auto object = MakeRef<ZORBaseUnknown>();
  object->SetLateType(lateType);
  return object;
}

ZORRep_var Bag(const std::vector<ZORRep_var>& children) {
  const auto bag = MakeRef<ZOR3DBagRep>();
  for (const ZORRep_var& child : children) bag->AddChild(child);
  return bag;
}

// Reads the place from the picture; value() throws when the picture gives no point, which fails
// the test.
ZORMathPoint ShownAt(const ZORPathElement* vertex) {
  return ZORSiInMeasure().MeasurePoint(GetLeafRepPath(vertex)).value();
}

TEST_F(Paths, PlaceANestedVertexAlikeExactlyAndOnItsRepsWithOrWithoutAWindow) {
  auto& outer = model_.Root().AddAssembly("Outer", ZORMathTransformation({100, 0, 0}));
  const auto turn = ZORMathTransformation::Rotation(ZORMathK, ZORPI / 2);
  model_.AddSolid("Block", shapes::Box({0, 0, 0}, {10, 20, 30}), turn, &outer);
  // The corner {10, 0, 0} of the box turns to {0, 10, 0} and moves with the assembly to {100, 10,
  // 0}. TransformPointAlongRepPath with true undoes both.
  const ZORPathElement_var vertex = model_.Vertex({100, 10, 0});

  for (const auto& [mode, type] : {std::pair(Calc::ExactElseApproximate, Type::Exact),
                                   {Calc::ApproximateOnly, Type::Approximate}}) {
    ZORMathPoint point;
    Type found{};
    ASSERT_EQ(engine_.MeasurePoint(vertex, mode, point, found), S_OK);
    EXPECT_TRUE(IsNear(point, {100, 10, 0}));
    EXPECT_EQ(found, type);
  }
  // The measures above ran before this test opened an editor; the places below are read with one
  // open.
  const auto editor = ZORFrmEditor::Open(model_.Document());
  EXPECT_TRUE(IsNear(ShownAt(vertex), {100, 10, 0}));
  EXPECT_TRUE(IsNear(TransformPointAlongRepPath(vertex, {100, 10, 0}, true), {10, 0, 0}));
}

TEST_F(Paths, ThatStartAtAPartStayInItsCoordinatesWhileItIsActiveOrUpdated) {
  auto block = model_.AddSolid("Block", shapes::Box({1, 2, 3}, {10, 20, 30}),
                               ZORMathTransformation({100, 0, 0}));
  const auto editor = ZORFrmEditor::Open(model_.Document());
  const ZORPathElement_var full = model_.Vertex({101, 2, 3});
  // Drops the two elements in front of the part. Without them the shift by 100 is lost, so the
  // vertex at {101, 2, 3} reads as {1, 2, 3}.
  const auto inPart = PathOf({full->Elements().begin() + 2, full->Elements().end()});
  bool moved = false;
  EXPECT_FALSE(BuildUIActivePath(inPart));
  EXPECT_TRUE(IsNear(GetPointInUIActiveCoordinates({101, 2, 3}, &moved), {101, 2, 3}));
  EXPECT_FALSE(moved);
  {
    // A running scope lets the shortened path be completed even though the part is not the active
    // object; it ends with the block.
    const ZORMeasureBuildScope build;
    EXPECT_TRUE(BuildUIActivePath(inPart));
    EXPECT_TRUE(IsNear(ShownAt(inPart), {1, 2, 3}));
  }
  EXPECT_FALSE(ZORMeasureBuildScope::IsRunning());

  editor->SetUIActiveObject(*PathTo(block.part));
  EXPECT_EQ(BuildUIActivePath(inPart)->GetSize(), inPart->GetSize() + 2);
  EXPECT_TRUE(IsNear(ShownAt(inPart), {1, 2, 3}));
  // The full path keeps its place at 101, while a bare point is moved into the coordinates of the
  // active part.
  EXPECT_TRUE(IsNear(ShownAt(full), {101, 2, 3}));
  EXPECT_TRUE(IsNear(GetPointInUIActiveCoordinates({101, 2, 3}, &moved), {1, 2, 3}));
  EXPECT_TRUE(moved);
}

// Shows every path cut back to its first two elements.
class CoarsePaths : public ZORISPPPathAccess {
  ZOR_CLASS(CoarsePaths, ZORBaseUnknown)
  ZORPathElement_var GetShownPath(const ZORPathElement& path) override {
    return PathOf({path.At(0), path.At(1)});
  }
};
// Ties the extension to the late type CoarseDocument at static initialisation. The test looks its
// face up before the document takes that type.
const auto kCoarseEntry = Extend<CoarsePaths, ZORISPPPathAccess>("CoarseDocument");

TEST_F(Paths, AreMeasuredAsTheirDocumentShowsThem) {
  auto block = model_.AddSolid("Block", shapes::Box({0, 0, 0}, {1, 1, 1}));
  const auto editor = ZORFrmEditor::Open(model_.Document());
  const ZORPathElement_var face = model_.Face({});
  model_.Document()->SetLateType("CoarseDocument");
  // The first two elements end at the instance, so its picture becomes the leaf in place of the
  // face's.
  EXPECT_EQ(KEL_BuildRepPath(face).GetLeaf(), block.instance->GiveRep());
}

TEST_F(Paths, InAVeryLargeSectionEndAtTheirOwnRep) {
  const ZORRep_var own = Polyline({{}, {1, 0, 0}});
  const auto bag = MakeRef<ZOR3DBagRep>();
  const ZORPathElement_var path = PathOf({MakeRef<SectionResult>(bag), own});
  ZORRepPath reps(bag);
  // Fills the bag to 500 children, which is still too few; the one added further down tips it
  // over.
  for (int i = 0; i < 500; ++i) bag->AddChild(Bag({}));
  EXPECT_EQ(FixBagRepPath(path, reps), E_FAIL);
  bag->AddChild(Bag({}));
  // Size alone does not do: the root has to be a section result and the last element has to have a
  // picture. Failing calls leave reps as it was, so the successful one, which replaces its
  // content, comes last.
  EXPECT_EQ(FixBagRepPath(PathOf({bag, own}), reps), E_FAIL);
  EXPECT_EQ(FixBagRepPath(PathOf({path->Root(), OfType("Undrawn")}), reps), E_FAIL);
  EXPECT_EQ(reps.GetLeaf(), bag.Get());
  EXPECT_EQ(FixBagRepPath(path, reps), S_OK);
  EXPECT_EQ(reps.GetReps(), std::vector{own});
}

TEST_F(Paths, BypassSupportsAndCompareByPrefix) {
  const auto face = OfType("ZOR_6_1");
  const auto surface = OfType("ZORModelSurface");
  const auto line = OfType("ZORLineBRY");
  // The surface is passed over when a face comes before it, yet it is the leaf beside a line,
  // whichever of the two comes first. A line on its own leaves nothing, hence null.
  EXPECT_EQ(GetLeafElement(PathOf({face, surface})), face.Get());
  EXPECT_EQ(GetLeafElement(PathOf({line, surface})), surface.Get());
  EXPECT_EQ(GetLeafElement(PathOf({surface, line})), surface.Get());
  EXPECT_EQ(GetLeafElement(PathOf({line})), nullptr);
  EXPECT_TRUE(GetLeafRepPath(PathOf({line})).IsEmpty());
  EXPECT_TRUE(KEL_BuildRepPath(PathOf({face, OfType("PRTSketch")})).IsEmpty());

  // 2 tells that the first path is the start of the second; paths that part ways and a null path
  // give 0.
  EXPECT_EQ(ComparePathElements(PathOf({face}), PathOf({face, line})), 2);
  EXPECT_EQ(ComparePathElements(PathOf({face, surface}), PathOf({face, line})), 0);
  EXPECT_EQ(ComparePathElements(nullptr, PathOf({face})), 0);
}

TEST_F(Paths, AreNamedByFeatureAndShortenedOwner) {
  auto block = model_.AddSolid("Plate", shapes::Box({0, 0, 0}, {1, 1, 1}));
  EXPECT_EQ(GetElementDisplayName(model_.Product("Plate.1")), "Plate.1");
  // The 30 characters lose their last four. Ä takes two bytes in UTF-8, so a change between
  // counting characters and counting bytes would shift the cut.
  block.instance->SetAlias("ÄBCDEFGHIJKLMNOPQRSTUVWXYZ0123");
  block.feature.SetAlias("Block");
  EXPECT_EQ(GetElementDisplayName(model_.Face({})), "Block...ÄBCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(GetElementDisplayName(nullptr), "");
}

TEST_F(Paths, GiveThePickOnlyWhenTheyWerePicked) {
  model_.AddSolid("Block", shapes::Box({0, 0, 0}, {10, 10, 10}));
  // The position lies 2 above the block and is brought down onto the face, giving {4, 5, 10}.
  const ZORPathElement_var top = model_.Face({4, 5, 12});
  ZORMathPoint point;
  ZORMathVector normal;
  EXPECT_TRUE(IsNear(PointFromPathElement(top).value(), {4, 5, 10}));
  EXPECT_EQ(GetPickedPoint(top, point), E_FAIL);

  const auto editor = ZORFrmEditor::Open(model_.Document());
  editor->GetViewer()->SetCurrentPick(*top, {1, 2, 10}, ZORMathK);
  ASSERT_EQ(GetPickedPoint(top, point, &normal), S_OK);
  EXPECT_TRUE(IsNear(point, {1, 2, 10}));
  EXPECT_TRUE(IsNear(normal, ZORMathK));
  // An equal path is not enough: the pick belongs to the very path object, so a new path over the
  // same elements has none.
  EXPECT_EQ(GetPickedPoint(PathOf(top->Elements()), point), E_FAIL);
  EXPECT_FALSE(PointFromPathElement(PathOf(top->Elements())));
}

TEST_F(Paths, AreTracedUnlessSilent) {
  const ZORPathElement_var edge = AddEdge({0, 0, 0}, {1, 0, 0});
  const ScopedSwitch tracing("KELNTrace");
  const auto traceOf = [&](RepPathTrace trace) {
    // GoogleTest allows one stderr capture at a time, so each one started here has to be ended
    // before the lambda returns.
    testing::internal::CaptureStderr();
    KEL_BuildRepPath(edge, trace);
    return testing::internal::GetCapturedStderr();
  };
  const std::string trace = traceOf(RepPathTrace::On);
  // Edge1.1 depends on the name counter of the fixture, which gives the first element added the
  // number 1.
  for (const char* line : {"In KEL_BuildRepPath\n", "  Element is a ASMPRODUCT Edge1.1\n",
                           "    Tracing 3DBagRep at level 1", "Out KEL_BuildRepPath\n"}) {
    EXPECT_NE(trace.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(traceOf(RepPathTrace::Off).find("KEL_BuildRepPath"), std::string::npos);
}

TEST(WorkbenchContext, IsShortInTheDrawingWorkbench) {
  ZORApplicationFrame::GetFrame()->SetCurrentWorkshop("Drafting");
  ZORCmdWorkshop::Find("Drafting")->SetCurrentWorkbench("Drw");
  EXPECT_EQ(GetWorkbenchContextCode(), "Qy");
  // Leaving the drawing workshop is enough to bring back the long code, though its workbench is
  // still set to Drw.
  ZORApplicationFrame::GetFrame()->SetCurrentWorkshop("");
  EXPECT_EQ(GetWorkbenchContextCode(), "QyQwQk");
}

TEST(Versionning, LeavesItsTagInTheConfiguration) {
  ZORSoftwareConfiguration configuration;
  EXPECT_EQ(ZORMeasureVersionning::GetMeasureVersionningLevel(nullptr), 0);
  // A level of 0 leaves the tag behind as well, and a null configuration is accepted.
  EXPECT_EQ(ZORMeasureVersionning::GetMeasureVersionningLevel(&configuration), 0);
  EXPECT_EQ(configuration.GetLevels().count("{02990D08-60D4-423C-8B9A-574423A4B40E}"), 1U);
}

TEST(CylinderRepPath, ShowsTheCylinderItsCentreOrItsAxis) {
  const auto cylinder = MakeRef<ZOR3DCylinderRep>(ZORCylinderShape{{1, 0, 0}, ZORMathK, 2, 10});
  const auto reps = [path = PathOf({cylinder})](ZORRepPathMode mode) {
    return GetLeafRepPath(path, RepPathTrace::On, mode);
  };
  EXPECT_EQ(reps(ZORRepPathMode::Element).GetLeaf(), cylinder.Get());
  EXPECT_TRUE(
      IsNear(ZORSiInMeasure().MeasurePoint(reps(ZORRepPathMode::Centre)).value(), {1, 0, 0}));
  // A length of 10 about the centre puts 5 on each side along z.
  const ZORFacettedEdge axis = ZORSiInMeasure().MeasureEdge(reps(ZORRepPathMode::Axis)).value();
  EXPECT_TRUE(IsNear(axis.start, {1, 0, -5}));
  EXPECT_TRUE(IsNear(axis.end, {1, 0, 5}));
}

TEST(LeafIterator, GivesSubElementsAndBagsOfLinesAtAnyDepth) {
  const ZORMeshRef mesh = ZORMesh::MakePoints({{}});
  const ZORRep_var three = MakeRef<ZOR3DGeomRep>(std::vector{mesh, mesh, mesh});
  const ZORRep_var lines = Bag({Polyline({{}, {1, 0, 0}}), Polyline({{}, {0, 1, 0}})});
  const ZORRep_var plane = MakeRef<ZOR3DPlanRep>(ZORMathPoint(), ZORMathI, ZORMathJ);
  ZORRep_var deep = Bag({three, Bag({}), lines, plane});
  // 150 wrappers, the bag inside them and the leaf make the path length of 152 checked below.
  for (int level = 0; level < 150; ++level) deep = Bag({deep});

  using Filter = ZORKelRepLeafIterator::Filter;
  using Leaves = std::vector<std::pair<ZORRep*, std::vector<int>>>;
  const auto leavesOf = [](const ZORRep_var& top, Filter filter, bool bySubElement) {
    Leaves leaves;
    ZORKelRepLeafIterator iterator(ZORRepPath(top), filter, bySubElement);
    while (const ZORRepPath* path = iterator.Next()) {
      leaves.emplace_back(path->GetLeaf(), path->GetSubElementList());
      EXPECT_EQ(path->Size(), top->IsBag() ? 152 : 1);
    }
    return leaves;
  };
  // The geometry splits into its three meshes, the bag of lines stays whole with no sub-element,
  // the empty bag gives nothing and the plane is filtered out.
  EXPECT_EQ(leavesOf(deep, Filter::SkipPlanesAndAxes, true),
            (Leaves{{three, {0}}, {three, {1}}, {three, {2}}, {lines, {}}}));
  EXPECT_EQ(leavesOf(deep, Filter::None, false), (Leaves{{three, {}}, {lines, {}}, {plane, {}}}));
  EXPECT_EQ(leavesOf(three, Filter::None, false), (Leaves{{three, {}}}));
}

}  // namespace
