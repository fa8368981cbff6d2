#pragma once

#include <memory>
#include <string>
#include <string_view>

// A large immutable value, such as a shape. Attributes and the undo history share it, and a saved
// document holds it once however many attributes do.
class ZORBlob {
 public:
  // Gives back what Serialize wrote. Throws ZORError for bytes that it cannot read.
  using Reader = std::shared_ptr<const ZORBlob> (*)(std::string_view bytes);

  virtual ~ZORBlob() = default;
  // The name under which the reader is registered.
  virtual std::string GetKind() const = 0;
  virtual std::string Serialize() const = 0;

  // Answers true, so that it can initialise a constant at load.
  static bool RegisterKind(std::string_view kind, Reader reader);
  // Throws ZORError for an unknown kind.
  static std::shared_ptr<const ZORBlob> Read(std::string_view kind, std::string_view bytes);
};
