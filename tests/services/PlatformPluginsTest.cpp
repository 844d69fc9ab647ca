/*
 * Exercises small platform services, from review prompts and permissions to free space and text
 * encryption, through the journal, the clock and the launch overrides that stand in for a device.
 * The tests do not build on one another. Answers come by callback in later frames, so a test steps
 * before it checks them.
 */
#include "engine/formats/FormatError.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Preferences.h"
#include "services/platform/AndroidPermissionManager.h"
#include "services/platform/FileSystemUtils.h"
#include "services/platform/InAppReview.h"
#include "services/platform/StringEncryptor.h"
#include "shell/review/InAppReview.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace Encryption;

TEST(PlatformPlugins, TheReviewSheetIsOfferedOnceARun) {
  const auto configuration = std::make_shared<InAppReviewConfiguration>();
  const Ref<IInAppReview> review = InAppReviewFactory::Create(configuration);
  review->ShowInAppReview();
  // While a review is under way the factory hands out the same object.
  EXPECT_EQ(InAppReviewFactory::Create(configuration), review);
  Step(4);
  EXPECT_THAT(TakeJournal(Journal::Kind::Event), testing::Contains("review_prompt"));
  // Once the sheet has been offered the object is gone and its reference tests false. From then on
  // the factory gives null, so callers have to check what they get.
  EXPECT_FALSE(review);
  EXPECT_FALSE(InAppReviewFactory::Create(configuration));
  EXPECT_THROW(InAppReviewWebIosController{configuration}, Error);
}

TEST(PlatformPlugins, AReviewDueAgainInTheSameRunIsSkipped) {
  using namespace std::chrono;
  Clock::Set(local_days(2026y / 6 / 1));
  // Makes the first review due on 1 June, the day the clock is set to.
  Preferences::SetString(Reviews::InAppReview::PrefKeys::NextView, "0");
  const Ref<Reviews::InAppReview> schedule = Reviews::InAppReview::Instance();
  int answered = 0;
  for (const auto day : {2026y / 6 / 1, 2026y / 6 / 4}) {
    Clock::Set(local_days(day));
    // Both calls return a non-zero value and are answered, so a caller waiting for its callback
    // goes on even when the second prompt is skipped.
    EXPECT_NE(schedule->ShowInAppReview({Unowned, [&] { ++answered; }}), 0u);
    Step(4);
  }
  EXPECT_EQ(answered, 2);
  EXPECT_THAT(TakeJournal(Journal::Kind::Event), testing::Contains("review_prompt").Times(1));
}

TEST(PlatformPlugins, PermissionsAreAnsweredLaterAndInOrder) {
  using namespace PermissionManager::AndroidPermissionManager;
  LaunchOverrides::Set("Device.DeniedPermissions", "camera");
  Strings answers;
  // The answer is captured by value because the parameter is gone when the callback runs; the list
  // is captured by reference.
  const auto note = [&](std::string answer) { return Callback<>(Unowned, [&, answer] { answers.push_back(answer); }); };
  RequestPermission("camera", note("camera granted"), note("camera denied"));
  // Empty callbacks are allowed, and the request after this one is still answered.
  RequestPermission("microphone", {}, {});
  RequestPermission("photos", note("photos granted"), note("photos denied"));
  // Nothing is answered inside the call itself, so a caller can finish its own work first.
  EXPECT_THAT(answers, IsEmpty());
  Step(2);
  EXPECT_THAT(answers, ElementsAre("camera denied", "photos granted"));
  EXPECT_TRUE(IsPermissionGranted("photos"));
  EXPECT_FALSE(IsPermissionGranted("camera"));
}

TEST(PlatformPlugins, FreeSpaceIsUnknownInADevelopersRun) {
  // The unknown value lies above a real reading, so the two cannot be mistaken for each other
  // here.
  EXPECT_LT(FileSystemUtils::GetFreeDiskSpaceBytes(), FileSystemUtils::UnknownSpace);
  LaunchOverrides::Set("Device.Editor", "true");
  EXPECT_EQ(FileSystemUtils::GetFreeDiskSpaceBytes(), FileSystemUtils::UnknownSpace);
}

TEST(PlatformPlugins, AnEncryptedTextSurvivesAsOneLine) {
  // Covers the empty text and one longer than the 16 bytes of an AES block, with a letter outside
  // ASCII.
  for (const std::string text : {"", "a secret: größer than one block"}) {
    const std::string stored = AesStringEncryptor("seed").Encrypt(text).ToString();
    // The same seed and text encrypt differently each time, so stored texts cannot be compared to
    // see whether their contents match.
    EXPECT_NE(AesStringEncryptor("seed").Encrypt(text).ToString(), stored);
    EXPECT_EQ(AesStringEncryptor("seed").Decrypt(AesEncryptedData::TryGetFromString(stored).value()), text);
  }
  // The stored form has two parts joined by a colon. One part or three give no value, while two
  // parts with characters that cannot be decoded throw.
  EXPECT_FALSE(AesEncryptedData::TryGetFromString("AAAA"));
  EXPECT_FALSE(AesEncryptedData::TryGetFromString("AAAA:AAAA:AAAA"));
  EXPECT_THROW(AesEncryptedData::TryGetFromString("!:!"), FormatError);
  EXPECT_THROW(DebugStringEncryptor(), Error);
}

}  // namespace
}  // namespace Testing
