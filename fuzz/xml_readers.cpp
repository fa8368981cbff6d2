#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "ReadAnyXml.h"

namespace {

// Two of these keep the XML whole; the others are libFuzzer's own.
constexpr unsigned kChangeKinds = 8;
// Drawing costs several times as much as reading, so only one input in so many goes that far.
constexpr std::size_t kInputsPerDrawing = 8;

constexpr std::string_view kNumbers[] = {"0",     "-1",   "2",      "4",          "7",
                                         "180",   "360",  "999",    "2147483647", "-2147483648",
                                         "1e-30", "1e30", "1e-320", "1e308",      "-1e308"};

// Most changes of bytes only break the XML. This one keeps it whole and reaches the readers.
void ReplaceNumber(std::string& text, std::minstd_rand& random) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 1; at < text.size(); ++at) {
    const bool mayStart = std::string_view("\"[ ").find(text[at - 1]) != std::string_view::npos;
    if (mayStart && std::string_view("-0123456789").find(text[at]) != text.npos)
      starts.push_back(at);
  }
  if (starts.empty()) return;
  const std::size_t start = starts[random() % starts.size()];
  const std::size_t end = text.find_first_not_of("+-.e0123456789", start);
  text.replace(start, end - start, kNumbers[random() % std::size(kNumbers)]);
}

// The files have one element on each line.
void DropOrRepeatLine(std::string& text, std::minstd_rand& random) {
  const std::size_t start = text.find('\n', random() % (text.size() + 1));
  if (start == text.npos) return;
  const std::string line = text.substr(start, text.find('\n', start + 1) - start);
  text.replace(start, line.size(), random() % 2 == 0 ? "" : line + line);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t most);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t most, unsigned seed) {
  std::minstd_rand random(seed);
  const auto change = random() % kChangeKinds;
  if (change > 1) return LLVMFuzzerMutate(data, size, most);
  std::string text(data, data + size);
  (change == 0 ? ReplaceNumber : DropOrRepeatLine)(text, random);
  size = std::min(text.size(), most);
  std::copy_n(text.begin(), size, data);
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadAnyXml(text, std::hash<std::string_view>()(text) % kInputsPerDrawing == 0);
  return 0;
}
