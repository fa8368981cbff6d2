#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A large immutable value, such as a shape. Attributes and the undo history share it, and a saved
// document holds it once however many attributes do.
class ZORBlob {
 public:
  // Gives back what Serialize wrote. Throws ZORError for bytes that it cannot read.
  using Reader = std::shared_ptr<const ZORBlob> (*)(std::string_view bytes);
  // Reads all the blobs of its kind that a document holds at once, and gives them in that order.
  using ManyReader =
      std::vector<std::shared_ptr<const ZORBlob>> (*)(const std::vector<std::string_view>& bytes);

  virtual ~ZORBlob() = default;
  // The name under which the reader is registered.
  virtual std::string GetKind() const = 0;
  virtual std::string Serialize() const = 0;

  // Answers true, so that it can initialise a constant at load.
  static bool RegisterKind(std::string_view kind, Reader reader);
  static bool RegisterKind(std::string_view kind, ManyReader reader);
  static bool IsKnownKind(std::string_view kind);
  // Throws ZORError for an unknown kind.
  static std::shared_ptr<const ZORBlob> Read(std::string_view kind, std::string_view bytes);
  // Each pair is a kind and the bytes of one blob. Gives the blobs in the same order.
  static std::vector<std::shared_ptr<const ZORBlob>> ReadAll(
      const std::vector<std::pair<std::string_view, std::string_view>>& kindsAndBytes);
};
