/*
 * Checks how assets are found and made, and how texts are looked up by language. Assets registered
 * in code count how often they are built, while files are written to a temporary folder that
 * Assets is pointed at. The language tests set the device's locale before the first lookup.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Translations.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Preferences.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using testing::Pointee;

// The folder is set first because the paths are built from it. A failed write ends only this
// function, not the calling test.
void UseBakedFiles(const std::map<std::string, std::string>& files) {
  Assets::SetFolder(TempFolder() / "assets");
  for (const auto& [path, text] : files) ASSERT_TRUE(Files::Write(Assets::Folder() / path, text));
}

void UseLanguages() {
  UseBakedFiles(
      {{"data/Translations/English.json", R"({"code": "en", "terms": {"UI": {"yes": "Yes", "no": "No"}}})"},
       {"data/Translations/English/more.json", R"({"Help": {"title": "Help"}})"},
       {"data/Translations/Arabic.json", R"({"code": "ar", "rightToLeft": true, "terms": {"UI": {"yes": "نعم"}}})"},
       {"data/Translations/Portuguese_BR.json", R"({"code": "pt-BR", "terms": {"UI": {"yes": "Sim"}}})"}});
  // Only pt-BR is baked, so a device set to pt_PT must be matched by language, without regard to
  // region or encoding.
  LaunchOverrides::Set("Device.Locale", "pt_PT.UTF-8");
}

TEST(Assets, AreMadeOnFirstUseAndFoundByTypeAndFolder) {
  int made = 0;
  for (const char* address : {"Toys/b", "Toys/a", "ToysToo/c"}) {
    Assets::Register<int>(address, [&] { return std::make_shared<int>(++made); });
  }
  EXPECT_EQ(made, 0);
  EXPECT_THAT(Assets::Load<int>("Toys/b"), Pointee(1));
  // The order is by address, not by registration, and ToysToo/c stays out although its address
  // begins with Toys. Making a now gives it 2, while b is still the 1 made before.
  EXPECT_THAT(Assets::LoadFolder<int>("Toys"), ElementsAre(Pointee(2), Pointee(1)));
  Assets::Release("Toys/b");
  const auto later = Assets::LoadLater<int>("Toys/b"), missing = Assets::LoadLater<int>("Toys/z");
  EXPECT_FALSE(later->IsDone());
  Step();
  EXPECT_THAT(later->asset, Pointee(3));
  EXPECT_EQ(missing->GetStatus(), AsyncOperation::Status::Failed);

  Assets::RegisterTemplate("Ball", {"Ball", [](Ref<Node> root) { root->AddChild("Skin"); }});
  EXPECT_EQ(Assets::LoadTemplate("Ball").Instantiate()->Name(), "Ball");
  EXPECT_FALSE(Assets::LoadTemplate("Toys/a"));
  // Find stays silent about what is missing, whereas the failed loads above are journalled.
  EXPECT_FALSE(Assets::Find<int>("Quiet"));
  EXPECT_THAT(TakeJournal(Journal::Kind::Missing), ElementsAre("Toys/z", "Toys/a"));
}

TEST(Assets, OneThatNeedsItselfIsAnErrorNotACrash) {
  // The factory passes on what the inner load gives, which is empty, so the outer load comes back
  // empty too.
  Assets::Register<int>("Loop", [] { return Assets::Load<int>("Loop"); });
  EXPECT_FALSE(Assets::Load<int>("Loop"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("needs itself")));
}

TEST(Assets, TextsComeFromCodeOrFromFilesInsideTheFolder) {
  // The file outside the folder really is there, so the refusal below isn't for want of a file.
  UseBakedFiles({{"data/Config/App.xml", "<a/>"}, {"../secret.txt", "secret"}});
  EXPECT_EQ(Assets::LoadText("Config/App"), "<a/>");
  EXPECT_FALSE(Assets::LoadText("../../secret"));
  Assets::RegisterText("Config/App", [] { return "<b/>"; });
  EXPECT_EQ(Assets::LoadText("Config/App"), "<b/>");
  EXPECT_THAT(Assets::ListFiles("data"), ElementsAre("data/Config/App.xml"));
}

TEST(Translations, FollowTheDeviceThenTheChoiceAndFallBackToEnglish) {
  UseLanguages();
  EXPECT_THAT(Translations::Languages(), ElementsAre("English", "Arabic", "Portuguese_BR"));
  EXPECT_EQ(Translations::Get("UI/yes"), "Sim");
  EXPECT_EQ(Translations::Get("UI/yes", "English"), "Yes");
  EXPECT_EQ(Translations::Get("Help/title"), "Help");
  EXPECT_EQ(Translations::Get("UI/maybe") + Translations::Get(""), "");
  EXPECT_THAT(TakeJournal(Journal::Kind::Missing), ElementsAre("UI/maybe"));

  Strings heard;
  Translations::OnLanguageChanged().Add(Unowned, [&] { heard.push_back(Translations::Get("UI/yes")); });
  // Only the first call notifies: the second changes nothing and the third names no baked
  // language.
  for (const char* language : {"Arabic", "Arabic", "Bearish"}) Translations::SetLanguage(language);
  EXPECT_THAT(heard, ElementsAre("نعم"));
  EXPECT_TRUE(Translations::IsRightToLeft());
  Translations::SetLanguage("English", Translations::Remember::No);
  EXPECT_EQ(Preferences::GetString("engine.language"), "Arabic");
}

TEST(Translations, TheRememberedLanguageHoldsOverTheDevices) {
  UseLanguages();
  Preferences::SetString("engine.language", "Arabic");
  EXPECT_EQ(Translations::CurrentLanguage(), "Arabic");
}

}  // namespace
}  // namespace Testing
