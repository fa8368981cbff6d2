#include "ZORBlob.h"

#include <functional>
#include <map>

#include "ZORError.h"

namespace {

std::map<std::string, ZORBlob::Reader, std::less<>>& Readers() {
  static std::map<std::string, ZORBlob::Reader, std::less<>> readers;
  return readers;
}

}  // namespace

bool ZORBlob::RegisterKind(std::string_view kind, Reader reader) {
  Readers()[std::string(kind)] = reader;
  return true;
}

std::shared_ptr<const ZORBlob> ZORBlob::Read(std::string_view kind, std::string_view bytes) {
  const auto reader = Readers().find(kind);
  if (reader == Readers().end()) throw ZORError("it holds data of an unknown kind");
  std::shared_ptr<const ZORBlob> blob = reader->second(bytes);
  if (!blob) throw ZORError("it holds data that cannot be read");
  return blob;
}
