/*
 * Converts locales and strings between XML and their structs, in both directions. The read
 * functions share one cursor: ReadItems opens the root and hands each item to a callback, which
 * has to pass exactly that element for the loop to go on correctly. The write functions build the
 * whole text in memory and write the file last. Each pair must agree on names and order, since the
 * locale's elements are read in a fixed sequence.
 */
#include "shell/localisation/Serialization.h"

#include "engine/formats/Texts.h"
#include "engine/platform/Files.h"
#include "foundation/extensions/XmlExtensions.h"

namespace Wenmoor::Localisation::Serialization {
namespace {

using XmlExtensions::ReadElement, XmlExtensions::WriteElement;

// clang-format off
constexpr std::array LanguageNames = std::to_array<std::string_view>({
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish", "Dutch",
    "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian", "Icelandic",
    "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese",
    "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian",
    "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Hindi", "Unknown"});
// clang-format on
static_assert(LanguageNames.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

// Tries the name first, then a number: "English" is at index 10, so "English" and "10" give the
// same language, and "99" is kept as a value outside the list. The index is cast straight to the
// enum, so the names must stand in the enum's order; the assertion above checks only how many
// there are.
SystemLanguage ParseLanguage(const std::string& text) {
  if (const int index = IndexOf(LanguageNames, text); index >= 0) return static_cast<SystemLanguage>(index);
  if (const auto number = Texts::ParseInt(text)) return static_cast<SystemLanguage>(*number);
  throw FormatError(fmt::format("\"{}\" is not a language", text));
}

// The reverse of ParseLanguage. A value outside the list is written as its digits, so 99 becomes
// "99" and reads back as 99.
std::string NameOf(SystemLanguage language) {
  const int number = static_cast<int>(language);
  return number >= 0 && number < CountOf(LanguageNames) ? std::string(LanguageNames[number]) : std::to_string(number);
}

// Passes the element at the cursor; `readContent` is spared an empty one.
void ReadWhole(XmlReader& reader, std::string_view name, const std::function<void()>& readContent) {
  // Asked before Enter moves the cursor off the start tag. An empty element has no content and no
  // separate end tag, so Leave must not be called for it.
  const bool isEmpty = reader.AtEmptyElement();
  reader.Enter(name);
  if (isEmpty) return;
  readContent();
  reader.Leave();
}

// The loop stops at the first thing that is not an "Item"; ReadWhole then expects the end of the
// root there.
void ReadItems(std::string_view bytes, const std::function<void(XmlReader&)>& readItem) {
  XmlReader reader(bytes);
  if (!reader.AtStart("Items")) return;
  ReadWhole(reader, "Items", [&] {
    while (reader.AtStart("Item")) readItem(reader);
  });
}

// Works on the start tag at the cursor, so it has to be called before the element is entered.
std::string ReadKey(const XmlReader& reader) {
  if (const auto key = reader.Attribute("Key")) return *key;
  throw FormatError(fmt::format("<{}> has no Key", reader.Name()));
}

// The file is touched only after every item has been turned into text, so an exception from
// `writeItem` leaves an existing file as it was.
template <class Item>
void WriteItems(const std::vector<Item>& items, const std::filesystem::path& path,
                void (*writeItem)(XmlWriter&, const Item&)) {
  XmlWriter writer;
  writer.Begin("Items");
  for (const Item& item : items) writeItem(writer, item);
  writer.End();
  if (!Files::Write(path, writer.ToText())) throw Error("Cannot write " + path.string());
}

// The order of the elements is the one in which LocaleDeserializer::ReadItem reads them. The
// cultures are joined with commas and split at commas there, so a culture must not contain one.
void WriteLocale(XmlWriter& writer, const LocaleDefinition& locale) {
  writer.Begin("Item");
  WriteElement(writer, "UniqueIdentifier", locale.UniqueIdentifier);
  WriteElement(writer, "SystemLanguage", NameOf(locale.SystemLanguage));
  WriteElement(writer, "LanguageString", locale.LanguageString);
  WriteElement(writer, "Locales", Texts::Join(locale.Locales, ","));
  writer.End();
}

}  // namespace

std::vector<LocaleDefinition> LocaleDeserializer::Deserialize(std::string_view bytes) {
  std::vector<LocaleDefinition> locales;
  ReadItems(bytes, [&](XmlReader& reader) { locales.push_back(ReadItem(reader)); });
  return locales;
}

LocaleDefinition LocaleDeserializer::ReadItem(XmlReader& reader) {
  if (reader.AtEmptyElement()) throw FormatError("A locale has no content");
  reader.Enter("Item");
  // Braces guarantee evaluation from left to right, so the four reads follow the document.
  // Arguments in parentheses would have no such order.
  LocaleDefinition locale{ReadElement(reader, "UniqueIdentifier"), ParseLanguage(ReadElement(reader, "SystemLanguage")),
                          ReadElement(reader, "LanguageString"), Texts::Split(ReadElement(reader, "Locales"), ',')};
  reader.Leave();
  return locale;
}

void LocaleSerializer::Serialize(const std::vector<LocaleDefinition>& items, const std::filesystem::path& path) {
  WriteItems(items, path, WriteLocale);
}

StringItems StringItemDeserializer::Deserialize(std::string_view bytes) {
  StringItems items;
  ReadItems(bytes, [&](XmlReader& reader) {
    const StringItemDefinition item = ReadItem(reader);
    // Assignment through the index lets a later item replace an earlier one with the same key;
    // insert would keep the first.
    items[item.Key] = item;
  });
  return items;
}

StringItemDefinition StringItemDeserializer::ReadItem(XmlReader& reader) {
  // The key is taken while the cursor is still on the start tag, as it is for each "Locale" below.
  // An item without content is kept with its key and no translations.
  StringItemDefinition item{ReadKey(reader)};
  ReadWhole(reader, "Item", [&] {
    while (reader.AtStart("Locale")) {
      const std::string locale = ReadKey(reader);
      item.Translations.Set(locale, ReadElement(reader, "Locale"));
    }
  });
  return item;
}

void StringItemSerializer::Serialize(const std::vector<StringItemDefinition>& items,
                                     const std::filesystem::path& path) {
  // The parameter type of WriteItems picks the overload of Serialize that writes one item.
  WriteItems<StringItemDefinition>(items, path, Serialize);
}

void StringItemSerializer::Serialize(XmlWriter& writer, const StringItemDefinition& item) {
  writer.Begin("Item");
  // Attributes belong to the start tag, so the key is written before any child element.
  writer.Attribute("Key", item.Key);
  for (const auto& [locale, text] : item.Translations.Items()) {
    WriteElement(writer, "Locale", [&] { writer.WriteText(text); }, {{"Key", locale}});
  }
  writer.End();
}

}  // namespace Wenmoor::Localisation::Serialization
