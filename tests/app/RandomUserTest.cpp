// A random user works in rounds, each with a seed, settings and a process of its own. For a long
// run, or to repeat a round, set TORRIMEX_RANDOM_SEED (of the first round; the others count on)
// and TORRIMEX_RANDOM_ACTIONS (in all).

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "RandomUser.h"
#include "TestEnvironment.h"
#include "ZORMeasureLabelServices.h"
#include "ZORModelBuilder.h"
#include "ZORUnicodeString.h"

namespace {

constexpr int kActionsInARound = 500;
constexpr int kUsualActions = 3000;
// An action that takes longer hangs.
constexpr unsigned kSecondsForAnAction = 120;

constexpr const char* kRareSwitches[] = {
    "DISABLE_COORDINATE_SELECTION",   "KEL_MEASURE_IMPORT_GEOMETRY",
    "KEL_MEASURE_IN_PART_RXX",        "KEL_NO_NEW_CURSOR_R11",
    "MEASURE_EXACT_MODE_FOR_PRODUCT", "MEASURE_OLD_DISPLAY_OPTIONS"};

int NumberFromEnvironment(const char* name, int usual) {
  const char* text = std::getenv(name);
  return text != nullptr ? ParseInteger(text).value() : usual;
}

void SetSwitches(unsigned seed) {
  Dice dice(~seed);
  setenv("KEL_MEASURE_CONTEXTUAL_MENU", "1", 1);
  for (const char* name : kRareSwitches) {
    if (!dice.OneIn(8)) continue;
    setenv(name, "1", 1);
    std::cerr << name << " is set\n";
  }
}

// The host keeps some objects from their first use on, which are no leak.
void MakeLastingObjects() {
  ZORModelBuilder model;
  const auto workspace = MakeRef<Workspace>();
  workspace->Show(model.Document());
  for (const char* command : {"between", "item", "arcs", "2d"}) workspace->Start(command);
}

void Work(unsigned seed, int actions) {
  RandomUser user(seed, std::cerr);
  for (int done = 0; done < actions; ++done) {
    alarm(kSecondsForAnAction);
    user.Act();
  }
}

// What it writes is shown only when it fails.
[[noreturn]] void RunRound(unsigned seed, int actions) {
  std::filesystem::remove_all(ScratchPath("config"));
  SetSwitches(seed);
  MakeLastingObjects();
  const std::size_t lasting = ZORBaseUnknown::LiveCount();
  Work(seed, actions);
  // The labels hold on to the measure that they drew last.
  ZORMeasureLabelServices::SetCurrentMeasure(nullptr);
  const std::size_t left = ZORBaseUnknown::LiveCount();
  std::cerr << left << " objects are left, of " << lasting << " at the start\n";
  std::exit(left == lasting ? EXIT_SUCCESS : EXIT_FAILURE);
}

TEST(RandomUserDeathTest, BreaksNothing) {
  int seed = NumberFromEnvironment("TORRIMEX_RANDOM_SEED", 1);
  for (int left = NumberFromEnvironment("TORRIMEX_RANDOM_ACTIONS", kUsualActions); left > 0;
       left -= kActionsInARound, ++seed) {
    const int actions = std::min(left, kActionsInARound);
    EXPECT_EXIT(RunRound(seed, actions), testing::ExitedWithCode(EXIT_SUCCESS), "")
        << "Repeat with TORRIMEX_RANDOM_SEED=" << seed << " TORRIMEX_RANDOM_ACTIONS=" << actions;
  }
}

}  // namespace
