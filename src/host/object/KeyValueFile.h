#pragma once

#include <map>
#include <string>
#include <string_view>

using KeyValues = std::map<std::string, std::string, std::less<>>;

// Reads lines of the form `key = value`; blank lines and those that start with '#' are passed over.
// Throws a `ZORError` that names the file and the line.
KeyValues ReadKeyValueFile(const std::string& path);

// Whether `name` can stand for a file without leading out of its folder.
bool IsPlainFileName(std::string_view name);
