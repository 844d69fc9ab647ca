#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/formats/FormatError.h"

namespace Engine {

// A JSON value. Reading never throws: what is missing is null, and a value of another kind gives the fallback.
//
//   for (const Json& brick : Json::Parse(text)["bricks"].Items()) Add(brick["id"].AsInt(-1));
//   Json::Object({{"name", "Tower"}, {"size", Json::Array({2, 4})}}).ToText()
class Json {
 public:
  using List = std::vector<Json>;
  using Fields = std::vector<std::pair<std::string, Json>>;  // in the order written

  static constexpr int MaxDepth = 64;
  static constexpr std::size_t MaxBytes = 8 << 20;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool flag) : value(flag) {}
  Json(int number) : value(std::int64_t{number}) {}
  Json(std::int64_t number) : value(number) {}
  Json(std::size_t number) : value(static_cast<std::int64_t>(number)) {}
  Json(float number);
  Json(double number) : value(number) {}
  Json(std::string text) : value(std::move(text)) {}
  Json(const char* text) : value(std::string(text)) {}
  static Json Array(List items = {});
  static Json Object(Fields fields = {});
  template <class Range>
  static Json ArrayOf(const Range& items) {
    return Array(List(items.begin(), items.end()));
  }

  // Throws FormatError. Of a name that occurs twice the last value counts.
  static Json Parse(std::string_view text, std::size_t maxBytes = MaxBytes);
  static std::optional<Json> TryParse(std::string_view text);
  // On one line, unless indented.
  std::string ToText(int indent = 0) const;

  bool IsNull() const { return Holds<std::monostate>(); }
  bool IsBool() const { return Holds<bool>(); }
  bool IsInteger() const { return Holds<std::int64_t>(); }
  bool IsNumber() const { return IsInteger() || Holds<double>(); }
  bool IsString() const { return Holds<std::string>(); }
  bool IsArray() const { return Holds<List>(); }
  bool IsObject() const { return Holds<Fields>(); }

  bool AsBool(bool fallback = false) const;
  // Fractions are cut off; a number out of range gives the fallback.
  int AsInt(int fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string fallback = {}) const;

  // A temporary hands out copies, so that the result can be kept or looped over.
  const List& Items() const&;
  List Items() const&& { return Items(); }
  const Fields& Members() const&;
  Fields Members() const&& { return Members(); }
  const Json& operator[](std::string_view name) const&;
  Json operator[](std::string_view name) const&& { return (*this)[name]; }
  bool Has(std::string_view name) const;

  // These turn any other value into an object or an array first.
  Json& Set(std::string name, Json member);
  Json& Append(Json item);

  bool operator==(const Json& other) const;

 private:
  template <class T>
  bool Holds() const {
    return std::holds_alternative<T>(value);
  }

  std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Fields> value;
};

}  // namespace Engine
