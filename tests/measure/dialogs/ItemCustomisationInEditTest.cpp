#include "ScriptedCommandTest.h"
#include "TestEnvironment.h"

namespace {

// While a stored item measure is edited, its customisation offers only the rows of its own kind.
class ItemCustomisationInEdit : public ScriptedCommandTest {
 protected:
  ItemCustomisationInEdit() {
    model.AddSolid("Block", shapes::Box({0, 0, 0}, {10, 10, 10}));
    model.AddGeometry("Rim", shapes::Circle({30, 0, 0}, ZORMathK, 5));
  }

  // The frames of the customisation that the user can operate.
  static std::vector<std::string> OpenFrames() {
    std::vector<std::string> open;
    for (const ZORDialog* frame : ZORDlgDialog::GetOpenDialogs().back()->GetChildren()) {
      if (frame->IsSensitive()) open.push_back(frame->GetName());
    }
    return open;
  }
};

TEST_F(ItemCustomisationInEdit, OffersTheFrameOfTheMeasuredKindAlone) {
  const struct {
    const char* pick;
    const char* frame;
  } cases[] = {
      {"vertex@0,0,10", "PointFrame"}, {"edge@5,0,10", "EdgeFrame"},
      {"edge@35,0,0", "ArcEdgeFrame"}, {"face@5,5,10", "SurfaceFrame"},
      {"body@5,5,5", "VolumeFrame"},
  };
  int stored = 0;
  for (const auto& [pick, frame] : cases) {
    Play(std::string("start item; check KeepState; pick ") + pick + "; ok");
    Play("edit " + std::to_string(++stored) + "; press Customise");
    EXPECT_THAT(OpenFrames(), testing::ElementsAre(frame)) << pick;
    Play("escape");
  }
}

}  // namespace
