#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

// Values spread evenly over a span of time, written "300>900>500".
struct Curve {
  std::vector<float> points;

  static Curve Parse(const std::string& text);
  float At(float progress) const;
  // Moves by equal ratios, as pitches and cut-offs are heard to.
  float GeometricAt(float progress) const;
};

// One statement of a recipe file: a keyword, plain words, and key=value options.
struct Line {
  std::string place;  // file:line
  std::string keyword;
  std::vector<std::string> words;
  std::map<std::string, std::string> options;

  bool Has(const std::string& key) const { return options.contains(key); }
  bool HasWord(std::string_view word) const;
  const std::string& Word(size_t index) const;
  std::string Text(const std::string& key, const std::string& fallback = "") const;
  float Number(const std::string& key, float fallback) const;
  Curve CurveOf(const std::string& key, float fallback) const;
  // Refuses any option that is not among the blank-separated keys.
  void Allow(const std::string& keys) const;
  // The line with every "{a/b/c}" replaced by the choice that belongs to a variation.
  Line Choose(int variation) const;
  std::string Spelling() const;
};

// A statement at the margin, with the indented ones under it.
struct Block {
  Line head;
  std::vector<Line> body;

  const std::string& Name() const { return head.Word(0); }
};

// Everything that the recipe files declare, by name, with "let" and "for=" expanded.
struct RecipeBook {
  using Blocks = std::map<std::string, Block>;
  Blocks sounds, buses, mixes, events;

  static RecipeBook Read(const std::filesystem::path& folder);
  // The sound that a line names.
  const Block& Sound(const std::string& id, const Line& asker) const;
  // All the text that decides how a sound comes out, including the sounds it uses.
  std::string Spelling(const Block& sound, int depth = 0) const;
};

// A mistake in a recipe. Its message begins with the file and line.
struct RecipeError : std::runtime_error {
  RecipeError(const Line& line, const std::string& message) : std::runtime_error(line.place + ": " + message) {}
};

float ParseNumber(const std::string& text);
// Leaves out empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace Bake
