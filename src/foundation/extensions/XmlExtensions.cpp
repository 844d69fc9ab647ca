/*
 * Writes and reads small XML elements through a streaming writer and reader. The typed writes turn
 * their value into text and end in the one overload that begins and ends the element, while the
 * typed reads parse what ReadElement returns. Reading moves the shared reader on, so calls must
 * follow the order of the elements.
 */
#include "foundation/extensions/XmlExtensions.h"

#include "engine/formats/Texts.h"
#include "engine/formats/TimeTexts.h"

namespace Wenmoor::Core::XmlExtensions {
namespace {

constexpr const char *MetaElement = "Meta", *KeyAttribute = "Key", *ValueAttribute = "Value";

}  // namespace

void WriteElement(XmlWriter& writer, const std::string& name, const std::function<void()>& content,
                  const std::vector<Attribute>& attributes) {
  writer.Begin(name);
  // Attributes belong to the start tag, so they go out before any content.
  for (const Attribute& attribute : attributes) writer.Attribute(attribute.Key, attribute.Value);
  if (content) content();
  writer.End();
}

void WriteElement(XmlWriter& writer, const std::string& name, const std::string& value) {
  WriteElement(writer, name, [&] { writer.WriteText(value); }, {});
}

void WriteElement(XmlWriter& writer, const std::string& name, const char* value) {
  // The explicit std::string picks the text overload; passing the pointer on would call this one
  // again.
  WriteElement(writer, name, std::string(value));
}

void WriteElement(XmlWriter& writer, const std::string& name, bool value) {
  WriteElement(writer, name, fmt::to_string(value));
}

void WriteElement(XmlWriter& writer, const std::string& name, int value) {
  WriteElement(writer, name, fmt::to_string(value));
}

void WriteElement(XmlWriter& writer, const std::string& name, float value) {
  WriteElement(writer, name, fmt::to_string(value));
}

void WriteElement(XmlWriter& writer, const std::string& name, std::chrono::year_month_day value) {
  WriteElement(writer, name, TimeTexts::FormatDate(Clock::LocalTime(std::chrono::local_days(value)), "yyyy/MM/dd"));
}

void WriteMeta(XmlWriter& writer, const std::string& key, const std::string& value) {
  WriteElement(writer, MetaElement, {}, {{KeyAttribute, key}, {ValueAttribute, value}});
}

const IReadOnlyDataStore& WriteMeta(XmlWriter& writer, const IReadOnlyDataStore& store) {
  for (const auto& [key, value] : store.Items()) WriteMeta(writer, key, value);
  return store;
}

IDataStore& ReadMeta(XmlReader& reader, IDataStore& store) {
  // Leaves the reader at the first thing that is not a Meta element. Entries stored before a throw
  // stay in the store.
  for (; reader.AtStart(MetaElement); reader.Next()) {
    const std::optional<std::string> key = reader.Attribute(KeyAttribute);
    if (!key) throw FormatError("A Meta element has no Key");
    store.Set(*key, reader.Attribute(ValueAttribute).value_or(""));
  }
  return store;
}

std::string ReadElement(XmlReader& reader, std::string_view name) {
  // There is no text to read and nothing to leave here, so the reader only steps over the element.
  if (reader.AtEmptyElement()) {
    reader.Skip();
    return "";
  }
  reader.Enter(name);
  std::string text = reader.ReadText();
  reader.Leave();
  return text;
}

int ReadInt32(XmlReader& reader, std::string_view name) {
  return Texts::ParseInt(ReadElement(reader, name)).value_or(0);
}

float ReadSingle(XmlReader& reader, std::string_view name) {
  constexpr std::string_view ThousandsSeparator = ",";
  // "1,234.5" is read as 1234.5. A comma is never a decimal point here: "1,5" gives 15.
  return Texts::ParseFloat(Texts::Replace(ReadElement(reader, name), ThousandsSeparator, "")).value_or(0);
}

bool ReadBoolean(XmlReader& reader, std::string_view name) {
  return Texts::ParseBool(ReadElement(reader, name)).value_or(false);
}

std::chrono::year_month_day ReadDate(XmlReader& reader, std::string_view name) {
  const std::string text = ReadElement(reader, name);
  if (text.empty()) return std::chrono::year(1) / 1 / 1;
  const std::vector<std::string> parts = Texts::Split(text, '/');
  // A missing or unreadable part becomes 0, which the lower bound rejects, so "2024/03" throws
  // just as "2024/x/09" does.
  const auto part = [&](std::size_t index, int largest) {
    const int value = index < parts.size() ? Texts::ParseInt(parts[index]).value_or(0) : 0;
    if (value < 1 || value > largest) throw FormatError("Not a date: " + text);
    return value;
  };
  const std::chrono::year_month_day date = std::chrono::year(part(0, 9999)) / part(1, 12) / part(2, 31);
  // The ranges above let 2023/02/30 through; the calendar check turns it down.
  if (!date.ok()) throw FormatError("No such day: " + text);
  return date;
}

}  // namespace Wenmoor::Core::XmlExtensions
