#include "ZORTrace.h"

#include <array>
#include <cstdio>

#include "ZORSystem.h"

// It is asked before each line that a trace might write, many times in a measure, and a look
// through the environment each time cost a cheap measure a hundredth of its time.
bool ZORTrace::IsActive() const {
  struct Known {
    const char* name = nullptr;
    unsigned long changes = 0;
    bool isActive = false;
  };
  thread_local Known known;
  const unsigned long changes = ZOREnvChanges();
  if (known.name != name_ || known.changes != changes)
    known = {name_, changes, ZORGetEnv(name_) != nullptr};
  return known.isActive;
}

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
