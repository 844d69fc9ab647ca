#pragma once

#include <chrono>

#include "engine/formats/Xml.h"
#include "foundation/Prelude.h"
#include "foundation/collections/DataStore.h"

// Whole elements, and <Meta Key="" Value=""/> entries. The engine's writer indents, and its reader passes over comments
// and blanks, so there is nothing to set up.
namespace Wenmoor::Core::XmlExtensions {

struct Attribute {
  std::string Key;
  std::string Value;
};

// `content` may be empty.
void WriteElement(XmlWriter& writer, const std::string& name, const std::function<void()>& content,
                  const std::vector<Attribute>& attributes);
void WriteElement(XmlWriter& writer, const std::string& name, const std::string& value);
void WriteElement(XmlWriter& writer, const std::string& name, const char* value);  // which would otherwise be a bool
void WriteElement(XmlWriter& writer, const std::string& name, bool value);
void WriteElement(XmlWriter& writer, const std::string& name, int value);
void WriteElement(XmlWriter& writer, const std::string& name, float value);
// As "2024/03/09".
void WriteElement(XmlWriter& writer, const std::string& name, std::chrono::year_month_day value);

void WriteMeta(XmlWriter& writer, const std::string& key, const std::string& value);
const IReadOnlyDataStore& WriteMeta(XmlWriter& writer, const IReadOnlyDataStore& store);
// Stops at whatever is not an entry. One without a key throws FormatError; one without a value holds "".
IDataStore& ReadMeta(XmlReader& reader, IDataStore& store);

// An empty element gives "" whatever its name; otherwise another name throws FormatError.
std::string ReadElement(XmlReader& reader, std::string_view name);
// These give 0 or false for text that they cannot read.
int ReadInt32(XmlReader& reader, std::string_view name);
float ReadSingle(XmlReader& reader, std::string_view name);
bool ReadBoolean(XmlReader& reader, std::string_view name);
// An empty element gives 0001/01/01; text that is no date throws FormatError.
std::chrono::year_month_day ReadDate(XmlReader& reader, std::string_view name);

}  // namespace Wenmoor::Core::XmlExtensions
