#pragma once

#include <optional>
#include <string>
#include <string_view>

// The kernel's STEP reader drops or cuts short much of what a file's strings may hold: raw
// Latin-1 bytes, NUL, some names encoded as UTF-16 or UCS-4. So the strings are decoded here, and
// handed to the kernel in printable ASCII, every other character as "~~u" + hex digits + ";".

// The text with its strings so encoded; none when they need no change.
std::optional<std::string> WithPlainStrings(std::string_view text);

// A string as the kernel gives it back, in UTF-8. Control characters become U+FFFD, so that a name
// prints as one line and cannot steer a terminal.
std::string DecodedString(std::string_view plain);
