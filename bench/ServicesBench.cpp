/*
 * Times the parsing of a remote config, the reading of a campaign and the decoding of an icon. The
 * inputs are built before the timed loops, so the figures hold only the work on a finished answer;
 * each run reports the size of its input as `bytes`.
 */
#include <benchmark/benchmark.h>

#include "engine/formats/Json.h"
#include "engine/render/Texture.h"
#include "services/config/S3RemoteConfig.h"
#include "services/crosspromo/CrosspromoService.h"

// What the main thread does with the largest answers that a server may send.
namespace {

using namespace Engine;
using namespace Wenmoor;

constexpr std::size_t MaxDocumentBytes = 256 << 10;

std::string LargestRemoteConfig() {
  std::string text = "<AppRemoteConfig><ConfigVars>";
  // Stops 100 bytes short to leave room for the last entry and the 31 bytes of closing tags. The
  // last entry brings the text to 262,109 bytes and the tags to 262,140, just within 262,144.
  for (int i = 0; text.size() < MaxDocumentBytes - 100; ++i)
    text += fmt::format(R"(<ConfigVar Name="Common.Key{0}" Value="{0}.5" OverrideIfUserSet="false"/>)", i);
  return text + "</ConfigVars></AppRemoteConfig>";
}

std::string LargestCampaign() {
  Json::List products;
  // The count comes from the reader's own limit, so a change there changes this document too.
  for (int i = 0; i < Crosspromo::Serialization::SerializedCampaign::MaxProducts; ++i) {
    const Json icon = Json::Object({{"url", fmt::format("icons/{}.png", i)}, {"checksum", std::string(64, 'a')}});
    // Long names fill the document up to the size that is accepted.
    products.push_back(Json::Object({{"name", fmt::format("Product {} {}", i, std::string(2250, 'n'))},
                                     {"playstore_bundle_id", fmt::format("com.example.product{}", i)},
                                     {"priority", 100 - i},
                                     {"icon", icon},
                                     {"small_icon", icon},
                                     {"custom_url", fmt::format("https://example.com/{}", i)}}));
  }
  return Json::Object({{"campaign_id", 1}, {"version", "1.0"}, {"products", Json::Array(products)}}).ToText();
}

std::string Icon(int side) {
  Bitmap picture(side, side);
  for (int y = 0; y < side; ++y) {
    // `*` binds before `^`, and the casts keep the low eight bits: at x = 100, y = 3 red is 700 ^
    // 3 = 703, stored as 191. The pattern keeps the PNG from shrinking as far as a flat colour
    // would.
    for (int x = 0; x < side; ++x) picture.At(x, y) = {std::uint8_t(x * 7 ^ y), std::uint8_t(y * 3), 90, 255};
  }
  return picture.EncodePng();
}

void ParseRemoteConfig(benchmark::State& state) {
  const std::string text = LargestRemoteConfig();
  // DoNotOptimize keeps the compiler from dropping a result that nothing else uses.
  for (auto _ : state) benchmark::DoNotOptimize(Core::S3RemoteConfig::ParseDocument(text));
  state.counters["bytes"] = double(text.size());
}
BENCHMARK(ParseRemoteConfig)->Unit(benchmark::kMillisecond);

void ReadCampaign(benchmark::State& state) {
  const std::string text = LargestCampaign();
  const Crosspromo::PlatformPtr platform = Crosspromo::CrosspromoPlatform::Playstore();
  for (auto _ : state) benchmark::DoNotOptimize(Crosspromo::CrosspromoService::TryRead(text, *platform));
  state.counters["bytes"] = double(text.size());
}
BENCHMARK(ReadCampaign)->Unit(benchmark::kMillisecond);

// A downloaded icon is turned into a texture on the main thread, once. Argument: its side.
void DecodeIcon(benchmark::State& state) {
  const std::string bytes = Icon(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Texture::Decode(bytes));
  state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(DecodeIcon)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
