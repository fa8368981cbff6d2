#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "RunProgram.h"

namespace {

using namespace std::chrono_literals;

// A program that hangs ends at the limit, and the test fails with what it printed instead of
// running into its own time-out.
TEST(RunProgramTest, EndsAProgramThatRunsPastItsLimitAndFailsWithWhatItPrinted) {
  const std::string pipe = ScratchPath("script");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Held open for writing, so that the program waits for its script.
  const int writer = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  // The script then ends, and the program with it, if the limit has not ended it before.
  std::thread closer([writer] {
    std::this_thread::sleep_for(3s);
    close(writer);
  });

  ProgramRun run;
  EXPECT_NONFATAL_FAILURE(run = RunProgram("play missing.step - <script", 1s),
                          "torrimex play missing.step - <script ran longer than 1 s and was ended");
  closer.join();
  EXPECT_EQ(run.status, -1);
}

}  // namespace
