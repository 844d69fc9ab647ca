#include "services/config/ConfigurationSerializer.h"

using namespace Wenmoor;

// Any document is refused with a FormatError, or gives a store that can be written and read back.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  DataStore store;
  try {
    store = ConfigurationSerializer::Deserialize(std::string_view(data, size));
  } catch (const FormatError&) {
    return 0;
  }
  XmlWriter writer;
  ConfigurationSerializer::Serialize(store, writer);
  if (ConfigurationSerializer::Deserialize(writer.ToText()).Items().size() != store.Items().size()) std::abort();
  return 0;
}
