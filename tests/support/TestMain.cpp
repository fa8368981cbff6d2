/*
 * Runs the GoogleTest tests, giving each a fresh scratch folder through an event listener.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TestEnvironment.h"
#include "ZORSettingRepository.h"

namespace {

class FreshScratchFolder : public testing::EmptyTestEventListener {
  // GoogleTest calls this before it constructs the fixture, so fixture constructors find the
  // folder ready.
  void OnTestStart(const testing::TestInfo&) override {
    std::filesystem::remove_all(ScratchPath(""));
    std::filesystem::create_directories(ScratchPath(""));
    setenv("XDG_CONFIG_HOME", ScratchPath("config").c_str(), 1);
    ZORSettingRepository::CloseAll();
  }
  void OnTestEnd(const testing::TestInfo&) override {
    std::filesystem::remove_all(ScratchPath(""));
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The listener list takes ownership and deletes the listener.
  testing::UnitTest::GetInstance()->listeners().Append(new FreshScratchFolder);
  return RUN_ALL_TESTS();
}
