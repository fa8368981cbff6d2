#include "ZORLightXmlParser.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "ZORError.h"
#include "ZORSystem.h"

namespace {

// The parsed tree takes several times the text; an exchange file of 100,000 measures is some 200
// MB.
constexpr std::size_t kMostXmlBytes = std::size_t{1} << 30;

std::string TextOf(const pugi::xml_node& node) {
  std::string text;
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      text += child.value();
  }
  return text;
}

ZORLightXmlElement ToElement(const pugi::xml_node& node, int depth) {
  if (depth > ZORLightXmlParser::kDeepestNesting)
    throw ZORError("its elements are nested too deep");
  ZORLightXmlElement element(node.name(), TextOf(node));
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    element.AddAttribute(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) element.AddChild(ToElement(child, depth + 1));
  }
  return element;
}

ZORLightXmlElement ParseOrThrow(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype);
  if (!result) {
    const std::string_view before = text.substr(0, static_cast<std::size_t>(result.offset));
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    throw ZORError("it is no whole XML document (line " + std::to_string(line) + ": " +
                   result.description() + ")");
  }
  if (document.first_child() != document.last_child()) {
    throw ZORError("it holds a document type declaration or a second root");
  }
  return ToElement(document.document_element(), 1);
}

void Append(const ZORLightXmlElement& element, pugi::xml_node father) {
  pugi::xml_node node = father.append_child(element.GetName().c_str());
  for (const auto& [name, value] : element.GetAttributes()) {
    node.append_attribute(name.c_str()).set_value(value.c_str());
  }
  if (!element.GetValue().empty()) node.text().set(element.GetValue().c_str());
  for (const ZORLightXmlElement& child : element.GetChildren()) Append(child, node);
}

}  // namespace

std::string ZORLightXmlOutputFormatter::Format(const ZORLightXmlElement& root) {
  pugi::xml_document document;
  Append(root, document);
  std::ostringstream text;
  text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return text.str();
}

void ZORLightXmlOutputFormatter::Write(const ZORLightXmlElement& root) const {
  WriteFileAtomically(file_.path, Format(root));
}

HRESULT ZORLightXmlParser::Parse(const ZORLightXmlInputFile& file, ZORLightXmlElement& root) {
  root = {};
  try {
    if (SUCCEEDED(Parse(ReadWholeFile(file.path, kMostXmlBytes), root))) return S_OK;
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
