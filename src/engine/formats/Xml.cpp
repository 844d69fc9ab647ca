/*
 * Flattens XML text into a list of tokens that a cursor walks, and builds new XML as a pugixml
 * tree. The reader parses the whole document in its constructor; the tree is then gone, and later
 * calls work on the token list and one position. The writer keeps its tree and the node that is
 * open in it: Begin goes a level down, End a level up, and saving prints the tree as it stands.
 */
#include "engine/formats/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace Engine {

// Flattens a parsed document into the reader's tokens.
struct XmlTokenizer {
  using Token = XmlReader::Token;

  void AddElement(pugi::xml_node element, int depth) {
    // The root is depth 1, so 64 levels pass and the 65th throws. The limit also bounds this
    // recursion.
    if (depth > XmlReader::MaxDepth) throw FormatError("The XML is nested too deeply");
    Token start{element.first_child() ? Token::Kind::Start : Token::Kind::EmptyElement, element.name()};
    for (pugi::xml_attribute attribute : element.attributes()) {
      start.attributes.emplace_back(attribute.name(), attribute.value());
    }
    tokens.push_back(std::move(start));
    if (!element.first_child()) return;
    for (pugi::xml_node child : element.children()) {
      child.type() == pugi::node_element ? AddElement(child, depth + 1) : AddText(child.value());
    }
    tokens.push_back({Token::Kind::End, element.name()});
  }

  // Comments and CDATA sections split what is one text.
  void AddText(const char* text) {
    // The parent's start token is already in the list, so back() has an element to read.
    // Neighbouring pieces "a" and "b" become one token "ab".
    if (tokens.back().kind != Token::Kind::Text) tokens.push_back({Token::Kind::Text});
    tokens.back().value += text;
  }

  std::vector<Token>& tokens;
};

XmlReader::XmlReader(std::string_view document) {
  if (document.size() > MaxBytes) throw FormatError("The XML is too long");
  pugi::xml_document parsed;
  // As a fragment, so that text outside the root is seen rather than dropped.
  const auto result = parsed.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_fragment);
  if (!result) throw FormatError(fmt::format("Malformed XML at byte {}: {}", result.offset, result.description()));
  const pugi::xml_node root = parsed.first_child();
  // Empty input parses as a fragment without nodes; its null first child is not an element and
  // fails here too.
  if (root.type() != pugi::node_element || root.next_sibling()) throw FormatError("XML needs exactly one root element");
  XmlTokenizer{tokens}.AddElement(root, 1);
}

bool XmlReader::AtStart(std::string_view name) const {
  return (At(Token::Kind::Start) || AtEmptyElement()) && (name.empty() || tokens[position].value == name);
}

bool XmlReader::AtEnd() const { return At(Token::Kind::End); }
bool XmlReader::AtEmptyElement() const { return At(Token::Kind::EmptyElement); }
std::string XmlReader::Name() const { return AtStart() || AtEnd() ? tokens[position].value : ""; }

std::optional<std::string> XmlReader::Attribute(std::string_view name) const {
  if (IsFinished()) return std::nullopt;
  for (const auto& [key, value] : tokens[position].attributes) {
    if (key == name) return value;
  }
  return std::nullopt;
}

bool XmlReader::Next() {
  if (!IsFinished()) ++position;
  return !IsFinished();
}

bool XmlReader::Seek(std::string_view name) {
  while (!AtStart(name)) {
    if (!Next()) return false;
  }
  return true;
}

void XmlReader::Skip() {
  int depth = 0;
  // On a start tag the depth goes to 1 and returns to 0 at the matching end tag, which Next still
  // passes because it runs before the depth test. On an empty element or a text the depth stays 0,
  // so one token is passed.
  do {
    depth += At(Token::Kind::Start) - AtEnd();
  } while (Next() && depth > 0);
}

void XmlReader::Enter(std::string_view name) {
  // An empty element is accepted too, but no end token follows it, so check AtEmptyElement first
  // if Leave is to be paired with this call.
  if (!AtStart(name)) throw FormatError(fmt::format("Expected the XML start tag <{}>", name));
  Next();
}

std::string XmlReader::ReadText() { return At(Token::Kind::Text) ? tokens[position++].value : ""; }

void XmlReader::Leave() {
  if (!AtEnd()) throw FormatError("Expected an XML end tag");
  Next();
}

struct XmlWriter::State {
  pugi::xml_node Element() const {
    // Before the first Begin and after the root's End the open node is the document itself, which
    // is refused here.
    if (open.type() != pugi::node_element) throw FormatError("No XML element is open");
    return open;
  }

  pugi::xml_document document;
  pugi::xml_node open = document;
};

XmlWriter::XmlWriter() : state(std::make_unique<State>()) {
  pugi::xml_node declaration = state->document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
}

// Defined here because unique_ptr needs the complete State to delete it.
XmlWriter::~XmlWriter() = default;

void XmlWriter::Begin(const std::string& name) { state->open = state->open.append_child(name.c_str()); }

void XmlWriter::Attribute(const std::string& name, const std::string& value) {
  state->Element().append_attribute(name.c_str()) = value.c_str();
}

void XmlWriter::WriteText(const std::string& text) {
  if (!text.empty()) state->Element().append_child(pugi::node_pcdata).set_value(text.c_str());
}

void XmlWriter::End() { state->open = state->Element().parent(); }

std::string XmlWriter::ToText() const {
  std::ostringstream text;
  state->document.save(text, "  ");
  return text.str();
}

}  // namespace Engine
