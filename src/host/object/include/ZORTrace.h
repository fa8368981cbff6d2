#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "ZORUnicodeString.h"

// Diagnostic lines, written only while the environment switch with the trace's name is set.
class ZORTrace {
 public:
  // `output` is "STDERR" or "STDOUT"; `size` bounds the bytes of one write.
  constexpr ZORTrace(const char* name, const char* title, const char* output, std::size_t size)
      : name_(name), title_(title), output_(output), size_(size) {}

  bool IsActive() const;
  const char* Title() const { return title_; }

  // Each piece is a text, a number, an enumerator or an address.
  template <class... Pieces>
  void TraPut(const Pieces&... pieces) const {
    if (IsActive()) (Write(TextOf(pieces)), ...);
  }
  template <class... Pieces>
  void TraPutLN(const Pieces&... pieces) const {
    TraPut(pieces..., "\n");
  }

 private:
  template <class Piece>
  static std::string TextOf(const Piece& piece) {
    if constexpr (std::is_convertible_v<Piece, std::string_view>) {
      return std::string(piece);
    } else if constexpr (std::is_floating_point_v<Piece>) {
      return FormatGeneral(piece);
    } else if constexpr (std::is_pointer_v<Piece>) {
      return AddressText(piece);
    } else {
      return std::to_string(static_cast<long long>(piece));
    }
  }
  static std::string AddressText(const void* address);
  void Write(std::string_view text) const;

  const char* name_;
  const char* title_;
  const char* output_;
  std::size_t size_;
};

// Writes "In Class::Method" now and "Out Class::Method" when the scope is left.
class [[nodiscard]] ZORTraceScope {
 public:
  ZORTraceScope(const ZORTrace& trace, const char* className, const char* method);
  ZORTraceScope(const ZORTraceScope&) = delete;
  ZORTraceScope& operator=(const ZORTraceScope&) = delete;
  ~ZORTraceScope();

 private:
  const ZORTrace& trace_;
  const char* className_;
  const char* method_;
};
