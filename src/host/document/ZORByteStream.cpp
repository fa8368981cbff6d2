/*
 * Writes numbers and strings as bytes and reads them back. The bytes carry no types, so the reader
 * must make the same calls in the same order as the writer did. Strings come back as views into
 * the bytes given to the reader, which must outlive them. The checksum runs over finished bytes
 * and can go on from one piece to the next.
 */
#include "ZORByteStream.h"

#include <bit>

#include "ZORError.h"

namespace {

constexpr int kBitsPerByte = 8;
constexpr int kBitsPerNumber = 64;
constexpr int kBitsPerGroup = 7;
constexpr std::uint64_t kGroupMask = 0x7F;
constexpr std::uint64_t kMoreFollows = 0x80;

}  // namespace

void ZORByteWriter::PutUnsigned(std::uint64_t value) {
  // 300 becomes AC 02: the low seven bits, 44, with the top bit set, and then 2. Zero still takes
  // one byte.
  for (; value > kGroupMask; value >>= kBitsPerGroup) {
    bytes_.push_back(static_cast<char>((value & kGroupMask) | kMoreFollows));
  }
  bytes_.push_back(static_cast<char>(value));
}

void ZORByteWriter::PutFixed(std::uint64_t value) {
  for (int shift = 0; shift < kBitsPerNumber; shift += kBitsPerByte) {
    bytes_.push_back(static_cast<char>(value >> shift));
  }
}

void ZORByteWriter::PutDouble(double value) { PutFixed(std::bit_cast<std::uint64_t>(value)); }

void ZORByteWriter::PutString(std::string_view text) {
  PutUnsigned(text.size());
  bytes_.append(text);
}

std::string_view ZORByteReader::Take(std::size_t size) {
  if (size > rest_.size()) throw ZORError("it ends too early");
  const std::string_view taken = rest_.substr(0, size);
  rest_.remove_prefix(size);
  return taken;
}

std::uint64_t ZORByteReader::GetUnsigned() {
  std::uint64_t value = 0;
  // The shifts run from 0 to 63, which allows ten bytes, enough for 64 bits. If the tenth still
  // says that more follows, the number is refused.
  for (int shift = 0; shift < kBitsPerNumber; shift += kBitsPerGroup) {
    const std::uint64_t byte = static_cast<unsigned char>(Take(1).front());
    value |= (byte & kGroupMask) << shift;
    if (!(byte & kMoreFollows)) return value;
  }
  throw ZORError("a number in it is too long");
}

std::size_t ZORByteReader::GetCount() {
  const std::uint64_t count = GetUnsigned();
  // Each item needs at least a byte, so a larger count must be wrong. Refusing it here keeps a
  // caller from reserving memory for it.
  if (count > rest_.size()) throw ZORError("it ends too early");
  return count;
}

std::uint64_t ZORByteReader::GetFixed() {
  std::uint64_t value = 0;
  int shift = 0;
  for (const unsigned char byte : Take(sizeof value)) {
    value |= std::uint64_t{byte} << shift;
    shift += kBitsPerByte;
  }
  return value;
}

double ZORByteReader::GetDouble() { return std::bit_cast<double>(GetFixed()); }

std::string_view ZORByteReader::GetString() { return Take(GetCount()); }

// 64-bit FNV-1a.
std::uint64_t ZORChecksum(std::string_view bytes) {
  constexpr std::uint64_t kOffsetBasis = 0xCBF29CE484222325;
  return ZORChecksum(bytes, kOffsetBasis);
}

std::uint64_t ZORChecksum(std::string_view bytes, std::uint64_t earlier) {
  constexpr std::uint64_t kPrime = 0x100000001B3;
  std::uint64_t hash = earlier;
  // The exclusive or comes before the multiplication, as FNV-1a demands; swapping them would
  // change the checksums of documents already saved.
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * kPrime;
  return hash;
}
