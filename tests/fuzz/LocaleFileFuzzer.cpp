#include "shell/localisation/Serialization.h"

// Any bytes give locales that each cover a culture, or else a FormatError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Wenmoor::Localisation::Serialization;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string asLanguage = "<Items><Item><UniqueIdentifier/><SystemLanguage>" + bytes +
                                 "</SystemLanguage><LanguageString/><Locales/></Item></Items>";
  for (const std::string& document : {bytes, "<Items><Item>" + bytes + "</Item></Items>", asLanguage}) {
    try {
      for (const auto& locale : LocaleDeserializer::Deserialize(document)) {
        if (locale.Locales.empty()) std::abort();
      }
    } catch (const Engine::FormatError&) {  // the one way to refuse a document
    }
  }
  return 0;
}
