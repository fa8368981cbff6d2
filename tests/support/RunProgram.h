#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "TestEnvironment.h"
#include "ZORSystem.h"

struct ProgramRun {
  int status = -1;  // stays so when the program was killed
  std::string output;
  std::string errors;
};

// Runs the built program in the scratch folder. `arguments` pass through the shell.
inline ProgramRun RunProgram(const std::string& arguments) {
  const std::string command = "cd '" + ScratchPath("") + "' && exec '" + ProgramPath() + "' " +
                              arguments + " >stdout 2>stderr";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWholeFile(ScratchPath("stdout")),
          ReadWholeFile(ScratchPath("stderr"))};
}
