/*
 * Converts between code names, typed text, boxed values and the floats that numeric controls work
 * with. Text goes through a table that pairs a type with its parser, while the numeric conversions
 * test the supported types one by one. A type outside those sets gives none rather than an error,
 * which leaves the reaction to the caller.
 */
#include "devtools/window/members/ParseUtilities.h"

#include "engine/formats/Texts.h"

namespace Wenmoor::DebugWindow::ParseUtilities {
namespace {

using ParseResult = std::optional<Value>;
using TypeParser = std::pair<const Type*, ParseResult (*)(const std::string&)>;

template <auto Parse>
TypeParser ParserFrom() {
  // The lambda captures nothing, because Parse is a template argument, and so converts to the
  // plain function pointer that the table stores.
  return {&TypeOf<decltype(Parse(""))>(), [](const std::string& text) {
            const auto parsed = Parse(text);
            return parsed ? ParseResult(Value::Of(*parsed)) : std::nullopt;
          }};
}

// Wraps the text in an optional only to have the shape of the other parsers; it never fails, not
// even on empty text.
std::optional<std::string> KeepText(std::string_view text) { return std::string(text); }

bool IsUpper(char letter) { return letter >= 'A' && letter <= 'Z'; }
bool IsLower(char letter) { return letter >= 'a' && letter <= 'z'; }

}  // namespace

std::string PretifyCamelCase(std::string_view codeName) {
  std::string name(codeName), pretty;
  if (!name.empty() && IsLower(name[0])) name[0] += 'A' - 'a';
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A capital starts a word when a small letter stands on either side: "maxFPS" becomes "Max
    // FPS", with no break inside "FPS". At the last letter, name[i + 1] reads the terminating
    // null, which std::string guarantees and a string_view would not.
    const bool startsWord = i > 0 && IsUpper(name[i]) && (IsLower(name[i + 1]) || IsLower(name[i - 1]));
    if (startsWord) pretty += ' ';
    pretty += name[i];
  }
  return Texts::Trim(pretty);
}

std::optional<Value> TryParseType(const std::string& text, const Type& type) {
  static const std::array TypeParsers{ParserFrom<KeepText>(),          ParserFrom<Texts::ParseBool>(),
                                      ParserFrom<Texts::ParseInt>(),   ParserFrom<Texts::ParseInt64>(),
                                      ParserFrom<Texts::ParseFloat>(), ParserFrom<Texts::ParseDouble>()};
  const auto parser = std::ranges::find(TypeParsers, &type, &TypeParser::first);
  return parser == TypeParsers.end() ? std::nullopt : parser->second(text);
}

std::optional<float> TryParseNumericAsFloat(const Value& value) {
  if (value.Is<float>()) return value.As<float>();
  if (value.Is<double>()) return static_cast<float>(value.As<double>());
  if (value.Is<int>()) return static_cast<float>(value.As<int>());
  // A float holds whole numbers exactly only up to 16777216, so larger ones may come back slightly
  // changed.
  if (value.Is<std::int64_t>()) return static_cast<float>(value.As<std::int64_t>());
  return std::nullopt;
}

std::optional<Value> TryParseFloatAsNumeric(float value, const Type& numericType) {
  if (numericType.Is<float>()) return Value::Of(value);
  if (numericType.Is<double>()) return Value::Of(static_cast<double>(value));
  if (numericType.Is<int>()) return Value::Of(TruncateToInt(value));
  if (numericType.Is<std::int64_t>()) return Value::Of(static_cast<std::int64_t>(value));
  return std::nullopt;
}

std::shared_ptr<IDebugModifier> SuppressUnhandledTypeWarningModifier() {
  // One instance serves all callers, which works because it has no state.
  static const auto shared = std::make_shared<ISuppressUnhandledTypeWarningModifier>();
  return shared;
}

}  // namespace Wenmoor::DebugWindow::ParseUtilities
