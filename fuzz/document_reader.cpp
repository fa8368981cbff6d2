#include <cstdint>
#include <string_view>

#include "ReadAnyDocument.h"

// The input is the body of a document: the checksum is made for it, as anyone who changes a file
// can make it, so that the changes reach the reader.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ReadAnyDocument(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
