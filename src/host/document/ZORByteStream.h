// The values of a saved document as bytes. Numbers are little-endian, whatever the machine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class ZORByteWriter {
 public:
  // Seven bits to a byte, the last byte with a clear top bit.
  void PutUnsigned(std::uint64_t value);
  void PutSigned(std::int64_t value) { PutUnsigned(static_cast<std::uint64_t>(value)); }
  void PutFixed(std::uint64_t value);
  void PutDouble(double value);
  void PutString(std::string_view text);

  const std::string& GetBytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Throws ZORError rather than read past the end.
class ZORByteReader {
 public:
  explicit ZORByteReader(std::string_view bytes) : rest_(bytes) {}

  std::uint64_t GetUnsigned();
  std::int64_t GetSigned() { return static_cast<std::int64_t>(GetUnsigned()); }
  // A number of items that follow, each at least a byte long.
  std::size_t GetCount();
  std::uint64_t GetFixed();
  double GetDouble();
  std::string_view GetString();

  std::string_view GetRest() const { return rest_; }

 private:
  std::string_view Take(std::size_t size);

  std::string_view rest_;
};

// Any change of a single byte changes it.
std::uint64_t ZORChecksum(std::string_view bytes);
// Goes on from the checksum of earlier bytes: that of both, one after the other.
std::uint64_t ZORChecksum(std::string_view bytes, std::uint64_t earlier);
