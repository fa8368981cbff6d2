#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The value of an environment switch; null when it is not set.
const char* ZORGetEnv(const char* name);
// Sets a switch to `value`, or clears it when `value` is null. What reads a switch once and keeps
// it, such as a trace, reads it again after a change made here, and only here.
void ZORSetEnv(const char* name, const char* value);
// How many changes `ZORSetEnv` has made in this process.
unsigned long ZOREnvChanges();

// The path of a shipped file, such as "icons/I_Measure.svg", wherever the program is started from.
std::string ResourcePath(std::string_view relativePath);

// What no file that the program reads comes near: 4 GiB.
inline constexpr std::size_t kMostFileBytes = std::size_t{1} << 32;

// Throws a `ZORError` that names the file and the reason, also for a pipe, a device or a folder
// (a link counts as what it leads to).
void RequireRegularFile(const std::string& path);
// The same errors, and one for a file of more than `mostBytes`, read none of it beyond.
std::string ReadWholeFile(const std::string& path, std::size_t mostBytes = kMostFileBytes);
// What a write of `path` replaces: the file that its symbolic links lead to, whether it exists or
// not, or `path` itself. Throws a `ZORError` when the links lead round in a circle.
std::string FileBehind(const std::string& path);
// Replaces the file in one step, so that a failure or a crash leaves the earlier content whole.
// A symbolic link stays: the file that it leads to is written, and made when it does not exist.
// Throws a `ZORError` that names the file and the reason.
void WriteFileAtomically(const std::string& path, std::string_view content);
// Writes to an open file descriptor, however many calls it takes. On false, `errno` tells why.
bool WriteAll(int file, std::string_view content);

// Tells the user, in one line, of a problem that no caller gets to see; while an operation
// collects its problems, to that operation.
void ReportProblem(const std::string& text);
// The same for a problem of none of the operations under way, such as what a mesh made on need
// tells of it: it always reaches the user.
void ReportProblemAside(const std::string& text);
// Problems go to standard error while the handler is empty. Returns the earlier handler.
using ZORProblemHandler = std::function<void(const std::string&)>;
ZORProblemHandler SetProblemHandler(ZORProblemHandler handler);
// An operation that tells its own problems, as the reason why it failed, collects them with this
// handler while it runs, and sets the earlier one back. Returns the earlier handler.
ZORProblemHandler SetOperationProblemHandler(ZORProblemHandler handler);
