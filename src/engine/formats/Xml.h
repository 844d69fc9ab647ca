#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/formats/FormatError.h"

namespace Engine {

// A cursor over the start tags, texts and end tags of a document. It begins on the root's start tag and never sees
// comments or the blanks between tags. An element without content has a start tag only. No entity is ever defined
// or fetched. Malformed input, and a call that does not fit the cursor's place, throw FormatError.
class XmlReader {
 public:
  static constexpr int MaxDepth = 64;
  static constexpr std::size_t MaxBytes = 8 << 20;

  explicit XmlReader(std::string_view document);

  bool IsFinished() const { return position >= tokens.size(); }
  // Without a name: any start tag.
  bool AtStart(std::string_view name = {}) const;
  bool AtEnd() const;
  bool AtEmptyElement() const;
  // Of the tag at the cursor.
  std::string Name() const;
  std::optional<std::string> Attribute(std::string_view name) const;

  // Moves on by one tag or text; false once the document is finished.
  bool Next();
  // Moves to the next start tag of that name at any depth, unless it is on one; false when there is none.
  bool Seek(std::string_view name);
  // Passes the whole element at the cursor.
  void Skip();
  // Passes a start tag, which must have the name if one is given.
  void Enter(std::string_view name = {});
  // Passes the text at the cursor; empty when it is on a tag.
  std::string ReadText();
  // Passes an end tag.
  void Leave();

 private:
  struct Token {
    enum class Kind { Start, EmptyElement, Text, End } kind;
    std::string value;  // a tag's name, or the text
    std::vector<std::pair<std::string, std::string>> attributes;
  };
  friend struct XmlTokenizer;

  bool At(Token::Kind kind) const { return !IsFinished() && tokens[position].kind == kind; }

  std::vector<Token> tokens;
  std::size_t position = 0;
};

// Builds a document: UTF-8 with a declaration, indented, with "\n" line ends.
class XmlWriter {
 public:
  XmlWriter();
  ~XmlWriter();

  void Begin(const std::string& name);
  // These go to the innermost open element.
  void Attribute(const std::string& name, const std::string& value);
  void WriteText(const std::string& text);
  void End();

  std::string ToText() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace Engine
