/*
 * Reads a folder of recipe files into a RecipeBook, and gives lines the accessors by which their
 * words, options and curves are read. ReadFile takes each unindented line with the indented ones
 * after it, and either defines a constant or lets AddBlocks parse the block and shelve it by its
 * keyword. Constants are filled in before a line is split into tokens, while choices such as {a/b}
 * stay in the text until Line::Choose picks one. Errors in a recipe are thrown as RecipeError with
 * the line's place.
 */
#include "tools/bake/Recipe.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <utility>

#include "tools/bake/Files.h"

namespace Bake {
namespace {

constexpr size_t ContinuationIndent = 4;
constexpr int DeepestNesting = 8;
constexpr auto CommonFile = "common.sound";

using Constants = std::map<std::string, std::string>;

// A line without its comment and indentation, joined with its continuations; place is the file and
// number where it began. An indented line belongs to the block above it.
struct RawLine {
  std::string place;
  std::string text;
  bool indented = false;
};

std::vector<RawLine> ReadLines(const std::filesystem::path& path) {
  std::vector<RawLine> lines;
  std::ifstream file(path);
  std::string text;
  for (int number = 1; std::getline(file, text); ++number) {
    // A '#' opens a comment only in the first column or after a space, so "c#4" is kept whole.
    text = text.substr(0, text.starts_with('#') ? 0 : text.find(" #"));
    const size_t indent = text.find_first_not_of(' ');
    if (indent == std::string::npos) continue;
    // No indent opens a block, one to three spaces add a line to it, and four or more continue the
    // line before. Starting at indent - 1 keeps one space, so that the joined words stay apart.
    if (indent >= ContinuationIndent && !lines.empty()) {
      lines.back().text += text.substr(indent - 1);
    } else {
      lines.push_back({fmt::format("{}:{}", path.string(), number), text.substr(indent), indent > 0});
    }
  }
  return lines;
}

std::string ExpandConstants(const RawLine& line, const std::string& each, const Constants& constants) {
  std::string text;
  // '$' is filled in before '@', so it can be part of a constant's name: with "low" for each,
  // "@gain_$" looks up gain_low.
  for (char c : line.text) text += c == '$' ? each : std::string(1, c);
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
    size_t end = at + 1;
    while (end < text.size() && (std::isalnum(text[end]) || text[end] == '_')) ++end;
    const auto found = constants.find(text.substr(at + 1, end - at - 1));
    if (found == constants.end()) throw RecipeError({line.place}, "unknown constant " + text.substr(at, end - at));
    // The search goes on from the same place, into the inserted value. It comes to an end because
    // Define stores values already expanded, with no '@' left in them.
    text.replace(at, end - at, found->second);
  }
  return text;
}

// "sound step vary=2 loop" gives the keyword sound, the words step and loop, and the option vary
// with the value 2. Inside quotes, spaces and '=' are plain characters.
Line Parse(const RawLine& raw, const std::string& each, const Constants& constants) {
  Line line{raw.place};
  std::string token, key;
  bool quoted = false;
  // The added space closes the last token.
  for (char c : ExpandConstants(raw, each, constants) + ' ') {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == '=' && !quoted) {
      key = std::exchange(token, "");
    } else if (c != ' ' || quoted) {
      token += c;
    } else if (!key.empty()) {
      line.options[std::exchange(key, "")] = std::exchange(token, "");
    } else if (!token.empty()) {
      (line.keyword.empty() ? line.keyword : line.words.emplace_back()) = std::exchange(token, "");
    }
  }
  if (quoted) throw RecipeError(line, "a quotation is not closed");
  return line;
}

RecipeBook::Blocks& ShelfFor(RecipeBook& book, const Line& head) {
  if (head.keyword == "sound") return book.sounds;
  if (head.keyword == "bus") return book.buses;
  if (head.keyword == "mix") return book.mixes;
  if (head.keyword == "event") return book.events;
  throw RecipeError(head, "expected let, sound, bus, mix or event, not " + head.keyword);
}

// Makes one block for each item of "for=", with '$' standing for the item: "sound step_$
// for=wood,stone" declares step_wood and step_stone. Without it there is a single pass, in which
// '$' stays as it is.
void AddBlocks(RecipeBook& book, const std::vector<RawLine>& lines, const Constants& constants) {
  for (const auto& each : Split(Parse(lines.front(), "$", constants).Text("for", "$"), ',')) {
    Block block{Parse(lines.front(), each, constants)};
    // Taken out because Allow would refuse it as an unknown option.
    block.head.options.erase("for");
    for (size_t i = 1; i < lines.size(); ++i) block.body.push_back(Parse(lines[i], each, constants));
    // An entry that exists is left alone, and earlier then points to it. Each kind has its own
    // shelf, so a bus and a sound may share a name.
    const auto [earlier, added] = ShelfFor(book, block.head).emplace(block.Name(), block);
    if (!added) throw RecipeError(block.head, block.Name() + " is already declared at " + earlier->second.head.place);
  }
}

void Define(Constants& constants, const RawLine& line) {
  const std::string name = Parse(line, "$", constants).Word(0);
  const std::string text = ExpandConstants(line, "$", constants);
  // The name is looked for after the first space, so that in "let e 5" the "e" of "let" is not
  // taken for it. The value is all that follows, spaces included.
  const size_t value = text.find_first_not_of(' ', text.find(name, text.find(' ')) + name.size());
  constants[name] = value == std::string::npos ? "" : text.substr(value);
}

// Takes its constants by value, so a definition holds for the lines below it and does not reach
// the caller except through the result.
Constants ReadFile(RecipeBook& book, const std::filesystem::path& path, Constants constants) {
  const auto lines = ReadLines(path);
  for (auto head = lines.begin(); head != lines.end();) {
    const auto end = std::find_if(head + 1, lines.end(), [](const RawLine& line) { return !line.indented; });
    if (head->text.starts_with("let ") && end == head + 1) {
      Define(constants, *head);
    } else {
      AddBlocks(book, {head, end}, constants);
    }
    head = end;
  }
  return constants;
}

// Variations wrap round: number 4 of {a/b/c} is b, as 4 % 3 is 1. Several choices in one text all
// go by the same number.
std::string ChooseIn(std::string text, int variation, const Line& line) {
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{')) {
    const size_t close = text.find('}', open);
    const auto choices = Split(text.substr(open + 1, close - open - 1), '/');
    // Without a closing brace the choices above run to the end of the text, and are dropped here.
    if (close == std::string::npos || choices.empty()) throw RecipeError(line, "write choices as {a/b/c}");
    text.replace(open, close - open + 1, choices[variation % choices.size()]);
  }
  return text;
}

}  // namespace

// The whole text must be a number: "12x" and an empty text are refused.
float ParseNumber(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not a number: " + text);
  return value;
}

// Empty pieces are dropped, so "a,,b" gives a and b, and an empty text gives nothing.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

Curve Curve::Parse(const std::string& text) {
  Curve curve;
  for (const auto& point : Split(text, '>')) curve.points.push_back(ParseNumber(point));
  if (curve.points.empty()) throw std::invalid_argument("a curve needs a value");
  return curve;
}

// The points are spread evenly from 0 to 1. For 0>10>4 at 0.75 the position is 1.5, halfway from
// 10 to 4, which is 7. At the very end, min keeps the neighbour in range.
float Curve::At(float progress) const {
  const float position = std::clamp(progress, 0.f, 1.f) * float(points.size() - 1);
  const auto index = size_t(position);
  return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], position - float(index));
}

// Moves by equal ratios: 100>400 is 200 halfway, where At gives 250. Expects points above zero,
// since it divides by them.
float Curve::GeometricAt(float progress) const {
  const float position = std::clamp(progress, 0.f, 1.f) * float(points.size() - 1);
  const auto index = size_t(position);
  if (index + 1 == points.size()) return points.back();
  return points[index] * std::pow(points[index + 1] / points[index], position - float(index));
}

bool Line::HasWord(std::string_view word) const { return std::ranges::find(words, word) != words.end(); }

const std::string& Line::Word(size_t index) const {
  if (index >= words.size()) throw RecipeError(*this, fmt::format("{} needs {} word(s) after it", keyword, index + 1));
  return words[index];
}

std::string Line::Text(const std::string& key, const std::string& fallback) const {
  return Has(key) ? options.at(key) : fallback;
}

// Of a curve such as "1>0" this takes the first point.
float Line::Number(const std::string& key, float fallback) const { return CurveOf(key, fallback).points.front(); }

Curve Line::CurveOf(const std::string& key, float fallback) const {
  try {
    return Has(key) ? Curve::Parse(options.at(key)) : Curve{{fallback}};
  } catch (const std::invalid_argument& error) {
    // Parsing knows no line, so the place and the option's name are added here.
    throw RecipeError(*this, key + ": " + error.what());
  }
}

void Line::Allow(const std::string& keys) const {
  const auto allowed = Split(keys, ' ');
  for (const auto& [key, value] : options) {
    if (std::ranges::find(allowed, key) == allowed.end()) {
      throw RecipeError(*this, fmt::format("{} has no option {} (it has: {})", keyword, key, keys));
    }
  }
}

// The keyword stays as written, and so does the place, so later errors still point to the recipe.
Line Line::Choose(int variation) const {
  Line chosen = *this;
  for (auto& word : chosen.words) word = ChooseIn(word, variation, *this);
  for (auto& [key, value] : chosen.options) value = ChooseIn(value, variation, *this);
  return chosen;
}

// Leaves out the place, so a line that only moves is spelt the same.
std::string Line::Spelling() const { return fmt::format("{} {} {}\n", keyword, words, options); }

RecipeBook RecipeBook::Read(const std::filesystem::path& folder) {
  RecipeBook book;
  const Constants common = ReadFile(book, folder / CommonFile, {});
  for (const auto& file : FilesUnder(folder, ".sound")) {
    // Paths are relative to the folder, so only the common file at its top is skipped here. The
    // others each start from its constants and do not see one another's.
    if (file != CommonFile) ReadFile(book, folder / file, common);
  }
  return book;
}

const Block& RecipeBook::Sound(const std::string& id, const Line& asker) const {
  const auto found = sounds.find(id);
  if (found == sounds.end()) throw RecipeError(asker, "there is no sound " + id);
  return found->second;
}

// Includes the spelling of the sounds it uses, however deep, so a change in one of them shows in
// the result. The depth limit turns a circle of uses into an error instead of endless recursion.
std::string RecipeBook::Spelling(const Block& sound, int depth) const {
  if (depth > DeepestNesting) throw RecipeError(sound.head, sound.Name() + " uses itself");
  std::string text = sound.head.Spelling();
  for (const Line& layer : sound.body) {
    text += layer.Spelling();
    if (layer.keyword == "use") text += Spelling(Sound(layer.Word(0), layer), depth + 1);
  }
  return text;
}

}  // namespace Bake
