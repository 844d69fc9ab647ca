#include "shell/localisation/Serialization.h"

// Any bytes give items under their own keys, or else a FormatError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Wenmoor::Localisation::Serialization;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const std::string& document : {bytes, "<Items><Item Key='a'>" + bytes + "</Item></Items>",
                                      "<Items><Item Key='a'><Locale Key='EN'>" + bytes + "</Locale></Item></Items>"}) {
    try {
      for (const auto& [key, item] : StringItemDeserializer::Deserialize(document)) {
        if (key != item.Key) std::abort();
      }
    } catch (const Engine::FormatError&) {  // the one way to refuse a document
    }
  }
  return 0;
}
