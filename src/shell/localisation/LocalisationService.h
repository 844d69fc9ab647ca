#pragma once

#include "foundation/services/Singleton.h"
#include "shell/localisation/LocaleDefinition.h"

namespace Wenmoor::Localisation::Services {

class ILocalisationService {
 public:
  virtual ~ILocalisationService() = default;

  virtual LocalePtr CurrentLocale() const = 0;
  // Does nothing for the very object that is current, and throws for none.
  virtual void SetCurrentLocale(LocalePtr value) = 0;
  virtual Event<LocalePtr>& LocaleChanged() = 0;
  virtual const std::vector<LocalePtr>& SupportedLocales() const = 0;
  // Falls back, with a warning, to the first locale and then to the key itself.
  virtual std::string GetText(const std::string& key) const = 0;
};

// Texts by key, from two XML resources, with the console commands set_lang, get_lang and get_string. There is always
// at least one locale. Nothing in the app starts it: the screens' texts come from Engine::Translations.
class LocalisationService : public Singleton<LocalisationService>, public ILocalisationService {
 public:
  static constexpr const char* SupportedLocalesPath = "Data/Localisation/Locales";
  static constexpr const char* StringItemsPath = "Data/Localisation/Strings";
  static constexpr const char* LocalisationLogChannel = "Localisation";

  LocalePtr CurrentLocale() const override { return currentLocale; }
  void SetCurrentLocale(LocalePtr value) override;
  Event<LocalePtr>& LocaleChanged() override { return localeChanged; }
  const std::vector<LocalePtr>& SupportedLocales() const override { return locales; }
  std::string GetText(const std::string& key) const override { return GetValueFrom(key, textStrings); }
  // Lists the supported locales in the log.
  void OutputLocales() const;

 protected:
  void OnInitialize() override;

 private:
  using Arguments = std::vector<std::string>;

  void ReadLocales();
  static StringItems ReadStringsFrom(const std::string& path);
  std::string GetValueFrom(const std::string& key, const StringItems& strings) const;
  void OnLocaleChanged(LocalePtr value) { localeChanged.Invoke(std::move(value)); }
  void SetLanguageCommand(Arguments arguments);
  void GetLanguageCommand();
  void GetStringCommand(Arguments arguments);

  std::vector<LocalePtr> locales;
  StringItems textStrings;
  Event<LocalePtr> localeChanged;
  LocalePtr currentLocale;
};

class ICultureProvider {
 public:
  virtual ~ICultureProvider() = default;
  // A language tag: "en" or "en-AU".
  virtual std::string CurrentCulture() const = 0;
};

// The language and country that the device is set to; "en-US", with an error, when they make no culture.
class AndroidCultureProvider : public ICultureProvider {
 public:
  std::string CurrentCulture() const override;
};

// Whatever the system says, unchecked.
class SystemCultureProvider : public ICultureProvider {
 public:
  std::string CurrentCulture() const override;
};

namespace CultureProviderFactory {
inline std::unique_ptr<ICultureProvider> Construct() { return std::make_unique<AndroidCultureProvider>(); }
}  // namespace CultureProviderFactory

}  // namespace Wenmoor::Localisation::Services
