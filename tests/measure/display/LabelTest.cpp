/*
 * Checks how values become text and how that text is laid out on its plate. MakeLabel builds a
 * label under the given static plate modes, and Seen draws it through a chosen viewport, on which
 * the sizes depend. The drawn points are then compared in model units, which equal screen
 * millimetres in this view.
 */
#include <cmath>
#include <limits>
#include <string>

#include "AnnotationFixture.h"
#include "FormatMeasureValue.h"
#include "MathChecks.h"
#include "TestEnvironment.h"
#include "ZORKelTextWithBackground.h"
#include "ZORSettingRepository.h"
#include "ZORUnits.h"

namespace {

using enum ZORSiCalculationType;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

class LabelTest : public AnnotationTest {
 protected:
  // The cut corner mode is static and would carry over into the tests that follow.
  ~LabelTest() override { ZORKelTextBackgroundGP::SetCutCornerMode(0); }

  // The modes are set before the label is built because the plate takes its shape then. The
  // returned bag holds what is drawn, so the local label may go.
  static ZORRep_var MakeLabel(const Texts& lines, unsigned int cutCorners = 0) {
    ZORKelTextBackgroundGP::SetOutlineMode(0);
    ZORKelTextBackgroundGP::SetCutCornerMode(cutCorners);
    ZORGraphicAttributeSet attributes;
    ZORKelTextWithBackground label(attributes);
    for (const std::string& line : lines) label.AddLine(line);
    label.SetPosition({});
    return label.GetBag();
  }

  // Along -Z, with one model unit to the screen millimetre.
  template <class Render = ZORRecordingRender>
  static Render Seen(ZORRep& label, const ZORViewport& viewport = {}) {
    Render render;
    // The view has to begin before the label is drawn, or there would be no viewport to take the
    // sizes from.
    render.BeginView(ZOR2DViewpoint().As3DViewpoint(viewport), viewport);
    label.DrawShading(render);
    return render;
  }
};

TEST_F(LabelTest, ValuesAreMarkedOnlyWhenApproximateAndFollowTheUsersSettings) {
  EXPECT_EQ(FormatMeasureValue(12.5, "LENGTH", Exact), "12.500mm");
  EXPECT_EQ(FormatMeasureValue(12.5, "LENGTH", NotComputed), "12.500mm");
  EXPECT_EQ(FormatMeasureValue(-30, "ANGLE", Approximate), "~-30.000deg");
  // Only the marker of an undefined value and what is no number stand for none; a far value is one.
  for (const double none : {kUndefinedValue, -kUndefinedValue, std::nan(""), -kInfinity}) {
    EXPECT_EQ(FormatMeasureValue(none, "LENGTH", Approximate), "") << none;
  }
  for (const double far : {-2e37, 1e50, 9.9e36}) {
    const std::string text = FormatMeasureValue(far, "LENGTH", Approximate);
    ASSERT_TRUE(text.starts_with("~") && text.ends_with("mm")) << text;
    // Skips the tilde; the conversion stops by itself at the unit.
    EXPECT_DOUBLE_EQ(std::stod(text.substr(1)), far) << text;
  }
  // A magnitude without a known format gives an empty text, not a bare number.
  EXPECT_EQ(FormatMeasureValue(1, "MASS", Approximate), "");

  ZORSettingRepository::GetRepository("MeasureSettings")->WriteSetting("CheckTilde", 0);
  ZORRhuNumbersDisplay::SetShowTrailingZerosProperty(false);
  EXPECT_EQ(FormatMeasureValue(12.5, "LENGTH", Approximate), "12.5mm");
}

TEST_F(LabelTest, TextLiesOnItsPlateWhichPrintsAsAnOutline) {
  const Texts lines{"12.500mm", "CL ~3.000mm"};
  const ZORRep_var label = MakeLabel(lines);
  const auto print = Seen<ZORPrintRender>(*label);
  EXPECT_TRUE(print.faces.empty());
  EXPECT_EQ(print.lines.size(), 1U);

  const ZORRecordingRender screen = Seen(*label);
  EXPECT_TRUE(IsNear(screen.texts.at(0).point, {0, 0, 0}));
  EXPECT_TRUE(IsNear(screen.texts.at(1).point, {0, -3.2, 0}));
  // Point 0 is the upper left corner and point 2 the one opposite.
  EXPECT_TRUE(IsNear(screen.faces.at(0).points.at(0), {-1.44, 4.8, 0}));
  EXPECT_TRUE(IsNear(screen.faces.at(0).points.at(2), {31.68, -6, 0}));

  const std::vector<ZORMathPoint> octagon = Seen(*MakeLabel(lines, 1)).faces.at(0).points;
  ASSERT_EQ(octagon.size(), 8U);
  // The first two points cut the corner at (-2.88, 4.8) by 2 in each direction.
  EXPECT_TRUE(IsNear(octagon[0], {-0.88, 4.8, 0}));
  EXPECT_TRUE(IsNear(octagon[1], {-2.88, 2.8, 0}));
  EXPECT_TRUE(IsNear(octagon[5], {31.68, -5.2, 0}));
  // Building the octagon changed the static mode, but the earlier label still has four corners.
  EXPECT_EQ(Seen(*label).faces.at(0).points.size(), 4U)
      << "a plate keeps the shape it was built with";
  EXPECT_EQ(ZORKelTextBackgroundGP::SetCutCornerMode(2), E_FAIL);
}

TEST_F(LabelTest, SizesFollowTheViewportAndTheLongestLine) {
  struct Case {
    std::size_t characters;
    ZORViewport viewport;
    double lineStep;
    double plateTop;
  };
  // The line step depends on the viewport: a single pixel more than 800 by 600 takes it from 6.5
  // to 4. The plate's top is a multiple of that step set by the longest line: 1.2 for 7
  // characters, 1.5 for 8, 1.275 for 12 and 1.2 again for 17.
  for (const Case& c :
       {Case{7, {800, 600}, 6.5, 7.8}, Case{7, {800, 601}, 4, 4.8}, Case{8, {1601, 900}, 4, 6},
        Case{12, {1600, 900}, 3.2, 4.08}, Case{17, {}, 3.2, 3.84}}) {
    const ZORRecordingRender seen =
        Seen(*MakeLabel({std::string(c.characters, '8'), "1"}), c.viewport);
    EXPECT_NEAR(seen.texts.at(1).point.y, -c.lineStep, 1e-9) << c.characters;
    EXPECT_NEAR(seen.faces.at(0).points.at(0).y, c.plateTop, 1e-9) << c.characters;
  }
  const ScopedSwitch fixed("KEL_MEAS_VISU_RESOLUTION");
  // Under the switch this viewport gets the step of 4 instead of its usual 6.5.
  EXPECT_NEAR(Seen(*MakeLabel({"1", "2"}), {800, 600}).texts.at(1).point.y, -4, 1e-9);
}

TEST_F(LabelTest, ALongLineIsCutAtAWholeCharacter) {
  // The accented letter takes two bytes in UTF-8, the 80th and 81st. A cut between them would
  // leave half a character, so the whole letter goes.
  const std::string start(79, 'a');
  EXPECT_EQ(Seen(*MakeLabel({start + "é"})).GetTextLines(), Texts{start});
}

TEST_F(LabelTest, TheSwitchHidesThePlateAndNotTheText) {
  const ScopedSwitch noPlates("QEP_KEL_MEAS_VISU_BACKGROUND_NOSHOW");
  const ZORRecordingRender seen = Seen(*MakeLabel({"1mm"}));
  EXPECT_TRUE(seen.faces.empty());
  EXPECT_EQ(seen.GetTextLines(), Texts{"1mm"});
}

}  // namespace
