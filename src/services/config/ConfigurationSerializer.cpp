#include "services/config/ConfigurationSerializer.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "foundation/extensions/XmlExtensions.h"

namespace Wenmoor::Core::ConfigurationSerializer {
namespace {

constexpr const char* RootElement = "Configuration";

}  // namespace

DataStore LoadFromResources(const std::string& path) {
  const std::optional<std::string> document = Assets::LoadText(path);
  if (!document) return DataStore();
  try {
    return Deserialize(*document);
  } catch (const FormatError& error) {
    const auto file = Assets::FindFile("data/" + path + ".xml");
    throw FormatError(fmt::format("The configuration {} is damaged: {}", file ? file->string() : path, error.what()));
  }
}

DataStore Deserialize(std::string_view document) {
  XmlReader reader(document);
  return Deserialize(reader);
}

DataStore Deserialize(XmlReader& reader) {
  DataStore store;
  if (!reader.AtStart(RootElement) || reader.AtEmptyElement()) return store;
  reader.Enter();
  XmlExtensions::ReadMeta(reader, store);
  reader.Leave();
  return store;
}

void Serialize(const IReadOnlyDataStore& data, const std::filesystem::path& path) {
  XmlWriter writer;
  Serialize(data, writer);
  if (!Files::Write(path, writer.ToText())) throw Error("Cannot write " + path.string());
}

void Serialize(const IReadOnlyDataStore& data, XmlWriter& writer) {
  XmlExtensions::WriteElement(writer, RootElement, [&] { XmlExtensions::WriteMeta(writer, data); }, {});
}

}  // namespace Wenmoor::Core::ConfigurationSerializer
