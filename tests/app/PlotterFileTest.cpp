#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "ModelFile.h"
#include "RunProgram.h"
#include "ZORI3DGeoVisu.h"
#include "ZORPlot.h"
#include "ZORPlotterFile.h"
#include "ZORScope.h"

namespace {

using testing::HasSubstr;

std::string FileWith(const std::string& name, std::string_view content) {
  WriteFileAtomically(ScratchPath(name), content);
  return ScratchPath(name);
}

TEST(PlotterFile, ReadsThePensMovesInMillimetres) {
  const std::pair<const char*, std::vector<ZORPenStroke>> cases[] = {
      {"IN;SP1;PU40,80;PD400,80,400,-20;PU;", {{{1, 2}, {10, 2}, {10, -0.5}}}},
      {"pu 40 0\r\npd\npa+80+40PU0,0PD0,4.0", {{{1, 0}, {2, 1}}, {{0, 0}, {0, 0.1}}}},
      {"PU40,40;PR;PD40,0,0,40;PA;PD0,0;", {{{1, 1}, {2, 1}, {2, 2}, {0, 0}}}},
      {"PR40,40;PD;IN;PD40,0;", {{{1, 1}}, {{0, 0}, {1, 0}}}},
  };
  for (const auto& [text, strokes] : cases) {
    EXPECT_EQ(ReadPlotterFile(FileWith("plot", text)), strokes) << text;
  }
}

TEST(PlotterFile, SaysWhatItLeavesOut) {
  std::string problem;
  const ZORProblemHandler earlier = SetProblemHandler([&](const auto& text) { problem = text; });
  const ScopeExit restore([&] { SetProblemHandler(earlier); });
  EXPECT_EQ(ReadPlotterFile(FileWith("plot", "CI40;LBPD1,1;\3PU0,0;PD40,0;")),
            (std::vector<ZORPenStroke>{{{0, 0}, {1, 0}}}));
  EXPECT_THAT(problem, HasSubstr("left out: CI, LB"));
}

TEST(PlotterFile, WhatIsNoneIsRefusedInOneLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "no pen-down move"},
      {"Dear customer,", "line 1: 'DE' is no plotter instruction"},
      {"IN;\n\x89PNG", "line 2: this is no plotter instruction"},
      {"IN;\nPU0,0;\nPD40;", "line 3: a move has an x without its y"},
      {"PD1.2.3,0;", "damaged or too large"},
      {"PD99999999999,0;", "damaged or too large"},
      {"SC0,1,0,1;PD1,1;", "user units"},
      {"LBtext\3PD1,1;", "after a text"},
      {"LBtext", "has no end"},
  };
  for (const auto& [text, reason] : cases) {
    FileWith("bad.hpgl", text);
    const ProgramRun run = RunProgram("tree bad.hpgl");
    EXPECT_EQ(run.status, 2) << text;
    EXPECT_THAT(run.errors, AllOf(HasSubstr("bad.hpgl"), HasSubstr(reason)));
    EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1);
  }
}

TEST(PlotterFile, OnlyThe2DCommandMeasuresADrawing) {
  FileWith("drawing", ReadWholeFile(SourcePath("examples/drawing.hpgl")));
  FileWith("between", "start between");
  FileWith("arcs", "start arcs");
  for (const char* arguments :
       {"tree drawing", "item drawing edge@0,0,0", "between drawing product vertex@0,0,0",
        "play drawing between", "play drawing arcs"}) {
    const ProgramRun run = RunProgram(arguments);
    EXPECT_EQ(run.status, 1) << arguments;
    EXPECT_THAT(run.errors, HasSubstr("2d command"));
  }
}

TEST(PlotterFile, ADrawingCanBeSavedAsADocument) {
  const ZORDocument_var read = OpenModel(SourcePath("examples/drawing.hpgl"));
  EXPECT_EQ(read->GetPath(), "") << "a plain save would replace the plotter file";
  read->Save(ScratchPath("saved.torrimex"));

  const ZORDocument_var saved = OpenModel(ScratchPath("saved.torrimex"));
  EXPECT_EQ(saved->GetType(), "hpgl");
  const ZORRep* picture = ZORI2DGeoVisu_var(saved->GetRoot())->GetRep();
  EXPECT_EQ(picture->GetChildren().size(), 3U);
  EXPECT_EQ(picture->GetBox().high, ZORMathPoint(100, 60, 0));
}

}  // namespace
