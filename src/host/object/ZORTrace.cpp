#include "ZORTrace.h"

#include <array>
#include <cstdio>

#include "ZORSystem.h"

bool ZORTrace::IsActive() const { return ZORGetEnv(name_) != nullptr; }

std::string ZORTrace::AddressText(const void* address) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%p", address);
  return text.data();
}

void ZORTrace::Write(std::string_view text) const {
  text = FirstBytes(text, size_);
  std::fwrite(text.data(), 1, text.size(), std::string_view(output_) == "STDOUT" ? stdout : stderr);
}

ZORTraceScope::ZORTraceScope(const ZORTrace& trace, const char* className, const char* method)
    : trace_(trace), className_(className), method_(method) {
  trace_.TraPutLN("In ", className_, "::", method_);
}

ZORTraceScope::~ZORTraceScope() { trace_.TraPutLN("Out ", className_, "::", method_); }
