#include "engine/formats/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace Engine {
namespace {

using Written = nlohmann::ordered_json;

// Collects the parser's events into a Json, in time proportional to the text.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json result;

  bool null() override { return Put({}); }
  bool boolean(bool flag) override { return Put(flag); }
  bool number_integer(std::int64_t number) override { return Put(number); }
  bool number_unsigned(std::uint64_t number) override {
    return std::in_range<std::int64_t>(number) ? Put(static_cast<std::int64_t>(number))
                                               : Put(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) override { return Put(number); }
  bool string(std::string& text) override { return Put(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool key(std::string& name) override {
    Level& level = open.back();
    const auto [place, isNew] = level.places.emplace(name, level.fields.size());
    if (isNew) level.fields.emplace_back(std::move(name), Json());
    level.field = place->second;
    return true;
  }
  bool start_object(std::size_t) override { return Open(); }
  bool end_object() override { return Put(Json::Object(Close().fields)); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Put(Json::Array(Close().items)); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
    throw FormatError(fmt::format("Malformed JSON at byte {}", position));
  }

 private:
  struct Level {
    Json::List items;
    Json::Fields fields;
    std::unordered_map<std::string, std::size_t> places;
    std::optional<std::size_t> field;  // which the next value belongs to
  };

  bool Open() {
    if (std::ssize(open) >= Json::MaxDepth) throw FormatError("The JSON is nested too deeply");
    open.emplace_back();
    return true;
  }
  Level Close() {
    Level level = std::move(open.back());
    open.pop_back();
    return level;
  }
  bool Put(Json value) {
    if (open.empty()) {
      result = std::move(value);
    } else if (Level& level = open.back(); level.field) {
      level.fields[*level.field].second = std::move(value);
    } else {
      level.items.push_back(std::move(value));
    }
    return true;
  }

  std::vector<Level> open;
};

Written ToWritten(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  if (json.IsInteger()) return json.AsInt64();
  if (json.IsNumber()) return json.AsDouble();
  if (json.IsString()) return json.AsString();
  if (json.IsNull()) return nullptr;
  Written written = json.IsArray() ? Written::array() : Written::object();
  for (const Json& item : json.Items()) written.push_back(ToWritten(item));
  for (const auto& [name, member] : json.Members()) written[name] = ToWritten(member);
  return written;
}

// The double that prints like the float: 0.1f is written "0.1".
double Widened(float number) {
  const std::string text = fmt::format("{}", number);
  double wide = number;
  std::from_chars(text.data(), text.data() + text.size(), wide);
  return wide;
}

}  // namespace

Json::Json(float number) : value(Widened(number)) {}

Json Json::Array(List items) {
  Json json;
  json.value.emplace<List>(std::move(items));
  return json;
}

Json Json::Object(Fields fields) {
  Json json;
  json.value.emplace<Fields>(std::move(fields));
  return json;
}

Json Json::Parse(std::string_view text, std::size_t maxBytes) {
  if (text.size() > maxBytes) throw FormatError("The JSON is too long");
  Builder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) throw FormatError("Malformed JSON");
  return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

std::string Json::ToText(int indent) const {
  return ToWritten(*this).dump(indent > 0 ? indent : -1, ' ', false, Written::error_handler_t::replace);
}

bool Json::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(value) : fallback; }

int Json::AsInt(int fallback) const {
  const std::int64_t number = AsInt64(fallback);
  return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
  if (IsInteger()) return std::get<std::int64_t>(value);
  return IsNumber() && std::abs(AsDouble()) < 0x1p63 ? static_cast<std::int64_t>(AsDouble()) : fallback;
}

float Json::AsFloat(float fallback) const {
  const double number = AsDouble(fallback);
  return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

double Json::AsDouble(double fallback) const {
  if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(value));
  return IsNumber() ? std::get<double>(value) : fallback;
}

std::string Json::AsString(std::string fallback) const {
  return IsString() ? std::get<std::string>(value) : std::move(fallback);
}

const Json::List& Json::Items() const& {
  static const List none;
  return IsArray() ? std::get<List>(value) : none;
}

const Json::Fields& Json::Members() const& {
  static const Fields none;
  return IsObject() ? std::get<Fields>(value) : none;
}

const Json& Json::operator[](std::string_view name) const& {
  static const Json none;
  const auto found = std::ranges::find(Members(), name, &Fields::value_type::first);
  return found == Members().end() ? none : found->second;
}

bool Json::Has(std::string_view name) const {
  return std::ranges::find(Members(), name, &Fields::value_type::first) != Members().end();
}

Json& Json::Set(std::string name, Json member) {
  Fields& fields = IsObject() ? std::get<Fields>(value) : value.emplace<Fields>();
  if (const auto found = std::ranges::find(fields, name, &Fields::value_type::first); found != fields.end()) {
    found->second = std::move(member);
  } else {
    fields.emplace_back(std::move(name), std::move(member));
  }
  return *this;
}

Json& Json::Append(Json item) {
  (IsArray() ? std::get<List>(value) : value.emplace<List>()).push_back(std::move(item));
  return *this;
}

bool Json::operator==(const Json& other) const { return value == other.value; }

}  // namespace Engine
