/*
 * Turns the names on through one scripted command, then stores two measures between a pair of
 * boxes and compares the text lines the viewer draws, which rely on that choice being kept from
 * the earlier command.
 */
#include "ScriptedCommandTest.h"
#include "TestEnvironment.h"
#include "ZORRecordingRender.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;
using testing::StartsWith;

// The 3D label may name what was measured: a face by its kind in its element, a body by itself.
class SelectionNamesInLabel : public ScriptedCommandTest {
 protected:
  SelectionNamesInLabel() {
    model.AddSolid("Low", shapes::Box({0, 0, 0}, {10, 10, 10}));
    model.AddSolid("High", shapes::Box({13, 0, 0}, {23, 10, 14}));
    Play("start between; check KeepState; press Customise; check SelectionName3D; ok");
  }

  std::vector<std::string> LabelLines() const {
    ZORRecordingRender render;
    Viewer().Render(render);
    return render.GetTextLines();
  }
};

TEST_F(SelectionNamesInLabel, NamesAFaceByItsKindAndABodyByItself) {
  Play("pick face@5,5,10; pick face@18,5,14; ok");
  Play("start between; pick body@5,5,5; pick body@18,5,5; ok");
  const auto bodyOf = [](const char* instance) {
    return AllOf(EndsWith(instance), Not(testing::HasSubstr(" in ")));
  };
  // The top faces are 3 apart in x and 14 - 10 = 4 apart in z, hence 5mm; the bodies overlap in z,
  // so the gap of 3 is all that remains.
  EXPECT_THAT(LabelLines(), ElementsAre("5mm", AllOf(StartsWith("Plane in "), EndsWith("Low.1")),
                                        AllOf(StartsWith("Plane in "), EndsWith("High.1")), "3mm",
                                        bodyOf("Low.1"), bodyOf("High.1")));
}

}  // namespace
