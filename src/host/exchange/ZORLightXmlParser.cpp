/*
 * Turns XML text into a tree of ZORLightXmlElement and back, with pugixml doing the syntax in both
 * directions. Reading checks the bytes for UTF-8, lets pugixml build its own tree, then copies
 * that tree into elements and refuses what the library lets through. The inner steps report a
 * refusal by throwing a ZORError, which the public Parse and GetXml methods catch and turn into
 * E_FAIL. Writing goes the other way, from elements to a pugixml document, to text, to the file.
 */
#include "ZORLightXmlParser.h"

#include <algorithm>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "ZORError.h"
#include "ZORSystem.h"

namespace {

// The parsed tree takes several times the text; an exchange file of 100,000 measures is some 200
// MB.
constexpr std::size_t kMostXmlBytes = std::size_t{1} << 30;

// The parser takes bytes as they come; a name that is not UTF-8 would pass on to every reader.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Where the text first stops being UTF-8: an overlong form, a surrogate or a number above U+10FFFF
// counts as none. None when all of it is.
std::optional<std::size_t> FirstNonUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    // The range of an ordinary second byte. The lead bytes 0xE0, 0xED, 0xF0 and 0xF4 narrow it at
    // one end.
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    if (byte < 0x80) {
      length = 1;
    } else if (byte >= 0xC2 && byte <= 0xDF) {
      // 0xC0 and 0xC1 are left out as lead bytes, since they could only give overlong forms of
      // numbers below 0x80.
      length = 2;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      length = 3;
      // A second byte below 0xA0 would give a number below 0x800, which fits in two bytes. After
      // 0xED, one above 0x9F would give a surrogate, U+D800 to U+DFFF.
      if (byte == 0xE0) lowest = 0xA0;
      if (byte == 0xED) highest = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4;
      // Below 0x90 the number would fit in three bytes; after 0xF4, above 0x8F, it would pass
      // U+10FFFF.
      if (byte == 0xF0) lowest = 0x90;
      if (byte == 0xF4) highest = 0x8F;
    } else {
      return at;
    }
    // A sequence cut off by the end of the text is reported at its lead byte. The check also keeps
    // the loop below within the text.
    if (at + length > text.size()) return at;
    for (std::size_t next = 1; next < length; ++next) {
      const auto following = static_cast<unsigned char>(text[at + next]);
      const bool fits =
          next == 1 ? following >= lowest && following <= highest : IsContinuation(following);
      if (!fits) return at;
    }
    at += length;
  }
  return std::nullopt;
}

// Joins the direct text and CDATA pieces only, so "a<b/>c" gives "ac" and the place of the child
// between them is lost.
std::string TextOf(const pugi::xml_node& node) {
  std::string text;
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      text += child.value();
  }
  return text;
}

// The tree of the parsed text, refused where the parser lets through what XML does not allow.
class Conversion {
 public:
  explicit Conversion(std::string_view text) : text_(text) {}

  ZORLightXmlElement ToElement(const pugi::xml_node& node, int depth) const {
    // The root has depth 1, so exactly kDeepestNesting levels pass. The limit bounds the recursion
    // and with it the use of the stack.
    if (depth > ZORLightXmlParser::kDeepestNesting)
      throw ZORError("its elements are nested too deep");
    ZORLightXmlElement element(node.name(), TextOf(node));
    // The views point into the pugixml document, which outlives this call. pugixml itself keeps a
    // repeated attribute, so it has to be caught here.
    std::set<std::string_view> names;
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      if (!names.insert(attribute.name()).second) {
        throw NotWhole(node, "the attribute \"" + std::string(attribute.name()) +
                                 "\" stands twice in one element");
      }
      element.AddAttribute(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() == pugi::node_element) element.AddChild(ToElement(child, depth + 1));
    }
    return element;
  }

  // `document` was parsed as a fragment, which keeps what stands beside its root.
  ZORLightXmlElement RootOf(const pugi::xml_document& document) const {
    pugi::xml_node root;
    for (const pugi::xml_node& node : document.children()) {
      if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
        throw NotWhole(node, "text stands outside the root element");
      // Comments and processing instructions leave no nodes under the parse flags used, nor does
      // blank text, so what gets here is a document type or another element.
      if (node.type() != pugi::node_element || root)
        throw ZORError("it holds a document type declaration or a second root");
      root = node;
    }
    if (!root) throw ZORError("it is no whole XML document (it holds no element)");
    return ToElement(root, 1);
  }

  std::string LineOf(std::ptrdiff_t offset) const {
    const std::string_view before = text_.substr(0, static_cast<std::size_t>(offset));
    return "line " + std::to_string(1 + std::count(before.begin(), before.end(), '\n'));
  }

  ZORError NotWhole(std::ptrdiff_t offset, const std::string& reason) const {
    return ZORError("it is no whole XML document (" + LineOf(offset) + ": " + reason + ")");
  }

 private:
  ZORError NotWhole(const pugi::xml_node& node, const std::string& reason) const {
    return NotWhole(std::max<std::ptrdiff_t>(node.offset_debug(), 0), reason);
  }

  std::string_view text_;
};

ZORLightXmlElement ParseOrThrow(std::string_view text) {
  const Conversion conversion(text);
  if (const auto at = FirstNonUtf8(text))
    throw ZORError("it is not UTF-8 (" + conversion.LineOf(static_cast<std::ptrdiff_t>(*at)) + ")");
  pugi::xml_document document;
  // With parse_doctype a document type becomes a node that RootOf can refuse, instead of being
  // skipped in silence. The encoding is named so that pugixml does not guess it, and offsets in
  // its errors match the text.
  const pugi::xml_parse_result result = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_doctype | pugi::parse_fragment,
      pugi::encoding_utf8);
  if (!result) throw conversion.NotWhole(result.offset, result.description());
  return conversion.RootOf(document);
}

void Append(const ZORLightXmlElement& element, pugi::xml_node father) {
  pugi::xml_node node = father.append_child(element.GetName().c_str());
  for (const auto& [name, value] : element.GetAttributes()) {
    node.append_attribute(name.c_str()).set_value(value.c_str());
  }
  // The text goes in before the child elements, wherever it stood among them in a parsed file. An
  // empty value adds no text node.
  if (!element.GetValue().empty()) node.text().set(element.GetValue().c_str());
  for (const ZORLightXmlElement& child : element.GetChildren()) Append(child, node);
}

}  // namespace

std::string ZORLightXmlOutputFormatter::Format(const ZORLightXmlElement& root) {
  pugi::xml_document document;
  Append(root, document);
  std::ostringstream text;
  // The declaration is written here, and format_no_declaration keeps pugixml from adding a second
  // one.
  text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return text.str();
}

void ZORLightXmlOutputFormatter::Write(const ZORLightXmlElement& root) const {
  WriteFileAtomically(file_.path, Format(root));
}

HRESULT ZORLightXmlParser::Parse(const ZORLightXmlInputFile& file, ZORLightXmlElement& root) {
  // Emptied before the file is read, so that a failed read also leaves an empty element.
  root = {};
  try {
    if (SUCCEEDED(Parse(ReadWholeFile(file.path, kMostXmlBytes), root))) return S_OK;
    // The inner Parse has set the bare reason, to which the path is added here. An error thrown by
    // the reading itself is stored with its own text below.
    error_ = "cannot read " + file.path + ": " + error_;
  } catch (const ZORError& error) {
    error_ = error.what();
  }
  return E_FAIL;
}

HRESULT ZORLightXmlParser::Parse(std::string_view text, ZORLightXmlElement& root) {
  root = {};
  error_.clear();
  try {
    root = ParseOrThrow(text);
    return S_OK;
  } catch (const ZORError& error) {
    error_ = error.what();
    return E_FAIL;
  }
}

HRESULT ZORLightXmlParser::GetXml(const ZORLightXmlElement& root,
                                  const ZORLightXmlOutputFormatter& output) {
  try {
    output.Write(root);
    return S_OK;
  } catch (const ZORError& error) {
    ReportProblem(error.what());
    return E_FAIL;
  }
}
