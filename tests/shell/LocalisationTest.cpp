/*
 * Checks the texts the app ships, the XML files that hold locales and strings, and the service
 * that picks a text for the current locale. The file tests write and read back definitions or feed
 * small XML snippets to the deserializers. The service tests register such snippets as assets
 * first and then start the service, which reads them. Problems are expected either as exceptions
 * from the deserializers or as logged errors from the service.
 */
#include "devtools/console/ConsoleView.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "shell/crosspromo/HostAdapters.h"
#include "shell/localisation/LocalisationService.h"
#include "shell/localisation/Serialization.h"
#include "shell/localisation/Terms.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace Localisation;
using namespace Localisation::Serialization;
using namespace Localisation::Services;
using Wenmoor::UI::ConsoleView;

// The language fills two elements: the one parsed into the enum and the free display text.
std::string LocaleItem(const std::string& id, const std::string& language, const std::string& cultures = "x") {
  return fmt::format(
      "<Item><UniqueIdentifier>{0}</UniqueIdentifier><SystemLanguage>{1}</SystemLanguage>"
      "<LanguageString>{1}</LanguageString><Locales>{2}</Locales></Item>",
      id, language, cultures);
}

std::string Items(const std::string& content) { return "<Items>" + content + "</Items>"; }

// Both texts must be registered before Instance() starts the service. The lambdas hold copies, as
// they may be called after the parameters are gone.
Ref<LocalisationService> StartService(const std::string& locales, const std::string& strings) {
  Assets::RegisterText(LocalisationService::SupportedLocalesPath, [locales] { return locales; });
  Assets::RegisterText(LocalisationService::StringItemsPath, [strings] { return strings; });
  return LocalisationService::Instance();
}

TEST(Languages, EachShippedOneHasATextForEveryTermOfAnyOther) {
  // An assertion that ends the test: the loops below would prove little if a language were absent
  // from the list.
  ASSERT_THAT(Translations::Languages(), ElementsAre("English", "Arabic", "German", "Spanish_EU"));
  for (const std::string& language : Translations::Languages()) {
    const Strings own = Translations::Terms(language);
    for (const std::string& other : Translations::Languages()) {
      EXPECT_TRUE(Contains(own, "Languages/" + other)) << language << " has no name for " << other;
      // Comparing in both directions makes the sets of terms equal: a term added to one language
      // must get a non-empty text in all the others.
      for (const std::string& term : Translations::Terms(other)) {
        EXPECT_TRUE(Contains(own, term) && !Translations::Get(term, language).empty()) << language << " lacks " << term;
      }
    }
  }
}

TEST(Terms, SpellEachFamilysKeysAndFollowTheLanguage) {
  // The two families are not interchangeable: the same constant name stands for a key with an
  // underscore in one and with a hyphen in the other.
  EXPECT_STREQ(Localization::LocalizationKey::UI::app_rating_message, "UI/app_rating_message");
  EXPECT_STREQ(ScriptTerms::UI::app_rating_message, "UI/app-rating_message");
  EXPECT_STREQ(ScriptTerms::Credits::cat__design, "Credits/cat__design");
  // The values are functions that look the text up on each call, so a change of language shows at
  // once.
  Translations::SetLanguage("English");
  EXPECT_EQ(ScriptLocalization::UI::ui_yes(), "Yes");
  Translations::SetLanguage("German");
  EXPECT_EQ(Localization::LocalizationValue::UI::ui_yes(), "Ja");
  EXPECT_EQ(ScriptLocalization::Credits::cat_blank(), "");
}

TEST(Terms, NameAKnownPromotedAppAndLeaveAnyOtherItsOwnName) {
  Translations::SetLanguage("German");
  KanvoVesko::CrossPromo::StandardLocalizationService texts;
  const auto nameOf = [&](const char* id) {
    return texts.GetLocalizedProductName(Crosspromo::Product({.name = "Own name", .bundleId = id}));
  };
  EXPECT_EQ(nameOf("com.example.sample.boats"), "Beispiel-Boote");
  // Bundle ids are compared with case, so the capital B makes this an unknown app.
  EXPECT_EQ(nameOf("com.example.sample.Boats"), "Own name");
  EXPECT_EQ(texts.GetLocalizedText(CrossPromoUI::LocalizationKey::Preorder),
            Translations::Get("CrossPromo/preregister_label"));
}

TEST(LocaleFiles, ComeBackAsTheyWereWritten) {
  const auto file = TempFolder() / "file.xml";
  // The entries hold what is easily lost on the way: markup characters, an empty culture between
  // two others, a language known only by the number 99, and a list with one empty culture, which
  // must not return as an empty list.
  const std::vector<LocaleDefinition> locales{*LocaleDefinition::Default(),
                                              {"AR", SystemLanguage::Arabic, "العربية <&>", {"ar", "", "ar-EG"}},
                                              {"", static_cast<SystemLanguage>(99), "", {""}}};
  LocaleSerializer::Serialize(locales, file);
  EXPECT_EQ(LocaleDeserializer::Deserialize(*Files::Read(file)), locales);

  StringItemDefinition greeting{"say \"hi\""};
  // An empty translation is still an entry and has to come back as one.
  greeting.Translations.Set("FR", "");
  greeting.Translations.Set("EN", "<b>Tea & cake</b>");
  StringItemSerializer::Serialize({{"bare"}, greeting}, file);
  const StringItems strings = StringItemDeserializer::Deserialize(*Files::Read(file));
  EXPECT_EQ(strings.at(greeting.Key).Translations.Items(), greeting.Translations.Items());
  EXPECT_THAT(strings.at("bare").Translations.Items(), IsEmpty());

  // The parent of this path is a regular file, so the write cannot succeed and must throw.
  EXPECT_THROW(LocaleSerializer::Serialize(locales, file / "below-a-file.xml"), Error);
}

TEST(LocaleFiles, AreReadStrictly) {
  // A root without items, or with another name, counts as empty and not as damaged.
  EXPECT_THAT(LocaleDeserializer::Deserialize("<Items/>"), IsEmpty());
  EXPECT_THAT(StringItemDeserializer::Deserialize("<Other><Item/></Other>"), IsEmpty());
  // The enum's number is accepted as well as its name.
  EXPECT_EQ(LocaleDeserializer::Deserialize(Items(LocaleItem("EN", "10"))).at(0).SystemLanguage,
            SystemLanguage::English);
  // In turn: a name in the wrong case, an item without its elements, an unknown child, an unknown
  // element within an item, and a root that is never closed.
  for (const std::string& bad : {Items(LocaleItem("EN", "english")), Items("<Item/>"), Items("<Other/>"),
                                 Items("<Item><Name>EN</Name></Item>"), "<Items>" + LocaleItem("EN", "English")}) {
    EXPECT_THROW(LocaleDeserializer::Deserialize(bad), FormatError) << bad;
  }
  // An item needs a Key, so does each Locale, and loose text inside an item is refused.
  for (const char* bad : {"<Item></Item>", "<Item Key='a'><Locale>x</Locale></Item>", "<Item Key='a'>x</Item>"}) {
    EXPECT_THROW(StringItemDeserializer::Deserialize(Items(bad)), FormatError) << bad;
  }
  // The later duplicate wins as a whole. The second item replaces the first, so FR is gone, and
  // within it the second EN text replaces "1".
  const StringItems twice = StringItemDeserializer::Deserialize(
      Items("<Item Key='a'><Locale Key='FR'>0</Locale></Item>"
            "<Item Key='a'><Locale Key='EN'>1</Locale><Locale Key='EN'>2</Locale></Item>"));
  EXPECT_THAT(twice.at("a").Translations.Items(), ElementsAre(std::pair("EN", "2")));
}

TEST(LocalisationServiceTest, ChangesLocaleAndFallsBackToTheFirstAndThenToTheKey) {
  const auto service =
      StartService(Items(LocaleItem("EN", "English") + LocaleItem("FR", "French")),
                   Items("<Item Key='tea'><Locale Key='EN'>Tea</Locale><Locale Key='FR'>Thé</Locale>"
                         "</Item><Item Key='cup'><Locale Key='EN'>Cup</Locale><Locale Key='FR'/></Item>"));
  int changes = 0;
  service->LocaleChanged().Add(Unowned, [&] { ++changes; });
  EXPECT_EQ(service->GetText("tea"), "Tea");

  // Locale ids are matched with case; the refused command leaves the locale as it was and raises
  // no change.
  ConsoleView::ExecuteCommand("set_lang", {"fr"});
  EXPECT_THAT(TakeErrors(), ElementsAre("'fr' is not a recognised locale."));
  ConsoleView::ExecuteCommand("set_lang", {"FR"});
  // Setting the very same object again raises no change, but an equal copy below does: the service
  // compares identity, not content.
  service->SetCurrentLocale(service->CurrentLocale());
  EXPECT_EQ(changes, 1);
  service->SetCurrentLocale(std::make_shared<LocaleDefinition>(*service->CurrentLocale()));
  EXPECT_EQ(changes, 2);

  // The three steps of the lookup with FR current: tea has a French text, the empty French text of
  // cup falls back to EN, the first locale, and pot has no entry, so its key is returned. The last
  // two each log a warning.
  EXPECT_EQ(service->GetText("tea"), "Thé");
  EXPECT_EQ(service->GetText("cup"), "Cup");
  EXPECT_EQ(service->GetText("pot"), "pot");
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("'cup' in locale 'French'"), HasSubstr("'pot' does not exist")));

  TakeInfos();
  ConsoleView::ExecuteCommand("get_string", {"tea"});
  EXPECT_THAT(TakeInfos(), testing::Contains("Locale: EN Translation: Tea\nLocale: FR Translation: Thé"));
}

// The first text breaks off and the second has an item without a Key. Neither stops the service,
// which is left with the default locale as its sole choice.
TEST(LocalisationServiceTest, StartsInEnglishWhenItsFilesAreDamaged) {
  const auto service = StartService("<Items><Item>", "<Items><Item/></Items>");
  EXPECT_EQ(TakeErrors().size(), 4);
  EXPECT_THAT(service->SupportedLocales(), ElementsAre(service->CurrentLocale()));
  EXPECT_EQ(*service->CurrentLocale(), *LocaleDefinition::Default());
}

TEST(CultureProviders, GiveTheDevicesCultureOrAmericanEnglish) {
  for (const auto& [locale, culture] : {std::pair("en", "en"), {"en-AU", "en-AU"}, {"no such place", "en-US"}}) {
    LaunchOverrides::Set("Device.Locale", locale);
    EXPECT_EQ(CultureProviderFactory::Construct()->CurrentCulture(), culture);
  }
  // Both errors come from the last locale, as the first two are readable.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GetLocaleID"), HasSubstr("not a culture")));
}

}  // namespace
}  // namespace Testing
