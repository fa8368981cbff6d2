#include <cstdint>
#include <string_view>

#include "ReadAnyDocument.h"

// The input is the body of a document: the checksum is made for it, as anyone who changes a file
// can make it, so that the changes reach the reader. Files of every version that it reads may come.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  for (std::uint64_t version = kOldestDocumentVersion; version <= kDocumentVersion; ++version)
    ReadAnyDocument(body, version);
  return 0;
}
