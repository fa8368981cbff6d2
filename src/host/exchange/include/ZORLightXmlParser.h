#pragma once

#include <string>
#include <string_view>

#include "ZORLightXmlElement.h"
#include "ZORResult.h"

struct ZORLightXmlInputFile {
  std::string path;
};

struct ZORLightXmlOutputFile {
  std::string path;
};

// Lays elements out as indented UTF-8, with no white space added inside a text.
class ZORLightXmlOutputFormatter {
 public:
  explicit ZORLightXmlOutputFormatter(ZORLightXmlOutputFile file) : file_(std::move(file)) {}

  static std::string Format(const ZORLightXmlElement& root);
  // Replaces the file whole or not at all. Throws a `ZORError` that names the file and the reason.
  void Write(const ZORLightXmlElement& root) const;

 private:
  ZORLightXmlOutputFile file_;
};

// Input is untrusted: a document type declaration, and so any entity of its own, is refused, and so
// is deep nesting. So is what is not well-formed UTF-8 XML: bytes that are not UTF-8, an attribute
// that stands twice in one element, text beside the root. Namespaces are not processed.
class ZORLightXmlParser {
 public:
  static constexpr int kDeepestNesting = 64;

  // A failure leaves `root` empty, never half filled.
  HRESULT Parse(const ZORLightXmlInputFile& file, ZORLightXmlElement& root);
  HRESULT Parse(std::string_view text, ZORLightXmlElement& root);
  // Why the last parse failed, in one line that names the file when there is one.
  const std::string& GetError() const { return error_; }

  // A failure is also reported to the user.
  static HRESULT GetXml(const ZORLightXmlElement& root, const ZORLightXmlOutputFormatter& output);

 private:
  std::string error_;
};
