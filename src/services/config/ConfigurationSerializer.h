#pragma once

#include <filesystem>

#include "engine/formats/Xml.h"
#include "foundation/Prelude.h"
#include "foundation/collections/DataStore.h"

// The configuration file: <Configuration><Meta Key="..." Value="..."/>...</Configuration>. Malformed XML throws
// FormatError, and so does an entry without a key; another root is an empty store.
namespace Wenmoor::Core::ConfigurationSerializer {

inline constexpr const char* DefaultReadPath = "Data/Config/AppConfig";
// Where the build takes it from, in the project.
inline constexpr const char* DefaultWritePath = "content/data/Data/Config/AppConfig.xml";

// Empty when there is no such text asset. A FormatError names the file.
DataStore LoadFromResources(const std::string& path);
DataStore Deserialize(std::string_view document);
DataStore Deserialize(XmlReader& reader);

// Throws when the file cannot be written.
void Serialize(const IReadOnlyDataStore& data, const std::filesystem::path& path);
void Serialize(const IReadOnlyDataStore& data, XmlWriter& writer);

}  // namespace Wenmoor::Core::ConfigurationSerializer
