#pragma once

#include <filesystem>

#include "engine/formats/Xml.h"
#include "shell/localisation/LocaleDefinition.h"

// The two documents of the localisation library. A reader throws FormatError at anything it does not expect, except
// that a root of another name holds nothing. A writer throws when it cannot write the file. Any thread.
namespace Wenmoor::Localisation::Serialization {

// <Items><Item><UniqueIdentifier/><SystemLanguage/><LanguageString/><Locales>en-US,en-GB</Locales></Item></Items>
namespace LocaleDeserializer {
std::vector<LocaleDefinition> Deserialize(std::string_view bytes);
LocaleDefinition ReadItem(XmlReader& reader);
}  // namespace LocaleDeserializer

namespace LocaleSerializer {
void Serialize(const std::vector<LocaleDefinition>& items, const std::filesystem::path& path);
}

// <Items><Item Key="hello"><Locale Key="EN">Hello</Locale></Item></Items>; of two with one key, the later counts.
namespace StringItemDeserializer {
StringItems Deserialize(std::string_view bytes);
StringItemDefinition ReadItem(XmlReader& reader);
}  // namespace StringItemDeserializer

namespace StringItemSerializer {
void Serialize(const std::vector<StringItemDefinition>& items, const std::filesystem::path& path);
void Serialize(XmlWriter& writer, const StringItemDefinition& item);
}  // namespace StringItemSerializer

}  // namespace Wenmoor::Localisation::Serialization
