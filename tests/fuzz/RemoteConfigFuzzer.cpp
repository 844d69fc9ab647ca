#include "engine/formats/FormatError.h"
#include "services/config/S3RemoteConfig.h"

using namespace Wenmoor;

// Any text is a value; any document is read, or refused with a FormatError.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const std::string text(data, size);
  S3RemoteConfig::ParseConfigValue(text);
  try {
    if (S3RemoteConfig::ParseDocument(text).contains("")) std::abort();
  } catch (const FormatError&) {
    // The sound answer to most inputs.
  }
  return 0;
}
