#pragma once

#include <functional>
#include <string>
#include <string_view>

// The value of an environment switch; null when it is not set.
const char* ZORGetEnv(const char* name);

// The path of a shipped file, such as "icons/I_Measure.svg", wherever the program is started from.
std::string ResourcePath(std::string_view relativePath);

// Throws a `ZORError` that names the file and the reason.
std::string ReadWholeFile(const std::string& path);
// Replaces the file in one step, so that a failure or a crash leaves the earlier content whole.
// Throws a `ZORError` that names the file and the reason.
void WriteFileAtomically(const std::string& path, std::string_view content);
// Writes to an open file descriptor, however many calls it takes. On false, `errno` tells why.
bool WriteAll(int file, std::string_view content);

// Tells the user, in one line, of a problem that no caller gets to see.
void ReportProblem(const std::string& text);
// Problems go to standard error while the handler is empty. Returns the earlier handler.
using ZORProblemHandler = std::function<void(const std::string&)>;
ZORProblemHandler SetProblemHandler(ZORProblemHandler handler);
