#pragma once

#include "devtools/window/members/DebugAttributes.h"

// Between boxed values and what a person reads and types. Each Try gives none when it cannot.
namespace Wenmoor::DebugWindow::ParseUtilities {

// "targetFrameRate" reads "Target Frame Rate", and "URLPath" reads "URL Path".
std::string PretifyCamelCase(std::string_view codeName);

// For text, bool, int, int64_t, float and double.
std::optional<Value> TryParseType(const std::string& text, const Type& type);
std::optional<float> TryParseNumericAsFloat(const Value& value);
// Whole numbers are cut towards zero.
std::optional<Value> TryParseFloatAsNumeric(float value, const Type& numericType);

inline Value GetDefaultOrNull(const Parameter& parameter) { return parameter.defaultValue; }
std::shared_ptr<IDebugModifier> SuppressUnhandledTypeWarningModifier();

}  // namespace Wenmoor::DebugWindow::ParseUtilities
