/*
 * Checks how plotter files are read and what the program then does with them. Short instruction
 * texts go through a scratch file, since the reader takes a path, and the strokes that come back
 * are compared with expected ones. Other tests run the program to see bad files and unsuitable
 * commands refused, or save a drawing and open it again. A millimetre is 40 plotter units, so 40
 * in a text is 1 in a stroke.
 */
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

// Returns the path, so that a call can stand as a reader's argument. Using a name again replaces
// the file.
std::string FileWith(const std::string& name, std::string_view content) {
  WriteFileAtomically(ScratchPath(name), content);
  return ScratchPath(name);
}

TEST(PlotterFile, ReadsThePensMovesInMillimetres) {
  // A pen-up ends a stroke, and one PD may hold several points. With IP40,0,440,800 and
  // SC10,20,0,10, ten user units span 400 plotter units in x and 800 in y, so (20, 5) lands at
  // (440, 400), which is (11, 10) mm. The isotropic case takes the smaller scale, 400 to the unit,
  // and shares the 800 - 400 left over in y, hence the start at y = 200 units, or 5 mm.
  const std::pair<const char*, std::vector<ZORPenStroke>> cases[] = {
      {"IN;SP1;PU40,80;PD400,80,400,-20;PU;", {{{1, 2}, {10, 2}, {10, -0.5}}}},
      {"in;pu 40 0\r\npd\npa+80+40PU0,0PD0,4.0", {{{1, 0}, {2, 1}}, {{0, 0}, {0, 0.1}}}},
      {"PU40,40;PR;PD40,0,0,40;PA;PD0,0;", {{{1, 1}, {2, 1}, {2, 2}, {0, 0}}}},
      {"PR40,40;PD;IN;PD40,0;", {{{1, 1}}, {{0, 0}, {1, 0}}}},
      // What drivers put around a drawing.
      {"\33.(\33.I81;;17:\33.N;19:IN;CO\"PD9,9\";PD40,0;\33.)", {{{0, 0}, {1, 0}}}},
      {"\33%-12345X@PJL ENTER LANGUAGE=HPGL2\r\n\33E\33&l1O\33%0BBP;IN;PD40,0;\33%0APD9,9\33E",
       {{{0, 0}, {1, 0}}}},
      // User units: stretched, isotropic and so centred, by factors, and switched off again.
      {"IP40,0,440,800;SC10,20,0,10;PU10,0;PD20,5;SC;PD0,0;", {{{1, 0}, {11, 10}, {0, 0}}}},
      {"IP0,0,400,800;SC0,1,0,1,1;PU0,0;PR;PD1,1;", {{{0, 5}, {10, 15}}}},
      {"SC0,40,0,80,2;PD3,3;", {{{0, 0}, {3, 6}}}},
      // Arcs in coarse chords, and one with the pen up.
      {"PU40,0;PD;AA0,0,-180,90;PU;AR0,40,90;PD0,0;",
       {{{1, 0}, {0, -1}, {-1, 0}}, {{0, 1}, {0, 0}}}},
      {"PU80,0;CI40,180;PR;PD0,40;", {{{3, 0}, {1, 0}, {3, 0}}, {{2, 0}, {2, 1}}}},
      // Encoded: up to (40, 0), down by (0, -40); then in seven bits and in halves, by (80, 0).
      {"IN;PE<=O\300\277\277P\300;PE7>a?d_;", {{{1, 0}, {1, -1}, {2, -1}}}},
  };
  const auto isNear = [](const ZORPenStroke& a, const ZORPenStroke& b) {
    return std::ranges::equal(a, b, [](auto p, auto q) { return p.DistanceTo(q) < 1e-12; });
  };
  for (const auto& [text, strokes] : cases) {
    // This writes the file that the next line reads, so the order matters.
    EXPECT_TRUE(IsPlotterFile(FileWith("plot", text))) << text;
    EXPECT_TRUE(std::ranges::equal(ReadPlotterFile(ScratchPath("plot")), strokes, isNear)) << text;
  }
}

TEST(PlotterFile, ACircleIsRoundEnoughToMeasure) {
  const ZORPenStroke circle = ReadPlotterFile(FileWith("plot", "CI4000;")).at(0);
  // A chord is farthest from its circle at its middle, so this point shows the largest error. The
  // radius is 4000 / 40 = 100 mm.
  const ZORMathPoint2D onChord = circle[0] + (circle[1] - circle[0]) * 0.5;
  EXPECT_NEAR(onChord.DistanceTo({}), 100, 0.001);
}

TEST(PlotterFile, SaysWhatItLeavesOut) {
  std::string problem;
  const ZORProblemHandler earlier = SetProblemHandler([&](const auto& text) { problem = text; });
  // The handler refers to a local string, so the earlier one must be back before that string goes,
  // also when the test ends early.
  const ScopeExit restore([&] { SetProblemHandler(earlier); });
  // DT makes `*` the end of a label, so the PD1,1 inside it is text and draws nothing. PA0,0 gives
  // the pen a known position again, and what follows PG belongs to another page.
  FileWith("plot", "EA9,9;DT*;LBPD1,1;*PR;PD5,5;PA0,0,40,0;ZZ1;PR5,5;PG;PU0,0;PD9,9;");
  EXPECT_EQ(ReadPlotterFile(ScratchPath("plot")), (std::vector<ZORPenStroke>{{{0, 0}, {1, 0}}}));
  EXPECT_THAT(problem, HasSubstr("left out: EA, LB, ZZ, moves from an unknown position, pages"));
}

TEST(PlotterFile, WhatIsNoneOrHasNoScaleIsRefusedInOneLine) {
  // Instructions are read as two letters in either case, so "Dear" is reported as 'DE'.
  const std::pair<const char*, const char*> cases[] = {
      {"", "no pen-down move"},
      {"Dear customer,", "line 1: 'DE' is no plotter instruction"},
      {"IN;\n\x89PNG", "line 2: this is no plotter instruction"},
      {"IN;\nPU0,0;\nPD40;", "line 3: a move has an x without its y"},
      {"PD1.2.3,0;", "damaged or too large"},
      {"PD99999999999,0;", "damaged or too large"},
      {"SC0,1,0,1;PD1,1;", "user units"},
      {"IP0,0,9,9;SC0,0,0,1;PD1,1;", "span no area"},
      {"PD1,1;PU;RO90;PU0,0;PD1,1;", "rotated"},
      {"PEO;", "damaged or too large"},
      {"AA1,1;", "too few numbers"},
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
  // The copy has no extension, so only its content can tell that it is a drawing.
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
  FileWith("pick", "start 2d\npick vertex@0,0,0");
  EXPECT_THAT(RunProgram("play drawing pick").errors,
              HasSubstr("line 2: a 2D drawing has no elements"));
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
