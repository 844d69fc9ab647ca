/*
 * Checks the string caches and the layers that wrap them, for pruning, refused keys and repeated
 * conversion, and the tags and levels of the remote logger. The file store and the preference
 * store go through the same pruning steps, so a change to one has to hold for the other.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "services/caches/CacheExtensions.h"
#include "services/remote/Logging.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace Caches;

TEST(CacheStores, BothPruneWhatWasLongestUnused) {
  // Each call opens the same store anew, so keys and their order of use must outlive the cache
  // object.
  const std::function<StringCachePtr()> stores[]{[] { return BaseCaches::FileSystem<std::string>(TempFolder() / "c"); },
                                                 [] { return BaseCaches::PreferenceStore("c"); }};
  for (const auto& open : stores) {
    for (const char* key : {"a", "b", "c"}) open()->Add(key, "");
    // This read makes "a" newer than "b". With room for three, adding "d" then pushes out "b",
    // though "a" was written first.
    EXPECT_EQ(open()->TryGet("a"), "");
    const StringCachePtr cache = CacheExtensions::AddPruneOnWriteLayer(open(), 3);
    cache->Add("d", "4");
    EXPECT_FALSE(cache->TryGet("b"));
    for (const char* key : {"a", "c", "d"}) EXPECT_TRUE(cache->TryGet(key)) << key;
    cache->Remove("d");
    EXPECT_FALSE(cache->TryGet("d"));
    cache->Prune(0);
    EXPECT_FALSE(cache->TryGet("a"));
  }
}

TEST(CacheStores, RefuseKeysThatReachBeyondThem) {
  const auto outside = TempFolder() / "outside";
  ASSERT_TRUE(Files::Write(outside, "mine"));
  const auto files = BaseCaches::FileSystem<std::string>(TempFolder() / "c");
  files->Add("nested/key", "1");
  EXPECT_EQ(files->TryGet("nested/key"), "1");
  // One key climbs out directly, one climbs out through a folder that exists by now, and one is an
  // absolute path, which would replace the store's folder when joined to it. Reading finds
  // nothing, adding throws, and removing does nothing.
  for (const std::string& key : Strings{"../outside", "nested/../../outside", outside}) {
    EXPECT_FALSE(files->TryGet(key));
    EXPECT_THROW(files->Add(key, "theirs"), Error);
    files->Remove(key);
  }
  EXPECT_EQ(Files::Read(outside), "mine");

  EXPECT_THROW(BaseCaches::PreferenceStore("cache_"), Error);
  EXPECT_THROW(BaseCaches::PreferenceStore("cache")->Add("_meta", ""), Error);
}

TEST(CacheStores, AMemoryLayerConvertsAgainOnlyAfterAWriteOrARelease) {
  // Counts the conversions and is also the converted value, so a value of 2 shows that the write
  // caused exactly one more.
  int conversions = 0;
  const auto cache = CacheExtensions::AddInMemoryEngineLayer<int>(
      BaseCaches::PreferenceStore("c"), [&](const std::string&) { return std::make_shared<int>(++conversions); });
  cache->Add("a", "1");
  auto held = cache->TryGet("a");
  EXPECT_EQ(cache->TryGet("a"), held);
  cache->Add("a", "2");
  held = cache->TryGet("a");
  EXPECT_EQ(**held, 2);
  // The layer doesn't keep the object alive by itself: once the last holder lets go, the next read
  // converts again.
  held.reset();
  EXPECT_EQ(**cache->TryGet("a"), 3);
}

TEST(RemoteLogging, FiltersByLevelAndNestsTags) {
  using namespace RemoteServicesToolkit::Logging;
  // The tag added first is printed first, although its logger is the inner one.
  const LoggerPtr logger = AddTag(AddTag(std::make_shared<EngineLogger>(LoggingLevel::Warning), "A"), "B");
  logger->LogCritical("1");
  logger->LogWarning("2");
  logger->LogInfo("3");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[Critical][A][B]1")));
  EXPECT_THAT(TakeWarnings(), ElementsAre("[Warning][A][B]2"));
  EXPECT_THAT(TakeInfos(), IsEmpty());
}

}  // namespace
}  // namespace Testing
