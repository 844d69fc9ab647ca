/*
 * Builds a playpack's translation terms and its "already opened" markers from the name of its id.
 * These names are part of stored preference keys, so respelling one loses its marker.
 */
#include "shell/catalogue/IAPProductData.h"

#include "engine/assets/Translations.h"
#include "engine/platform/Preferences.h"

namespace KanvoVesko {
namespace {

// TeaParty with "num_packs" gives "TeaParty/num_packs".
std::string TermOf(IAPProductID id, const char* name) { return NameOf(id) + "/" + name; }

std::string CountText(const std::string& term) {
  const std::string text = Translations::Has(term) ? Translations::Get(term) : "";
  // A translation that exists but is empty also counts as "1".
  return text.empty() ? "1" : text;
}

// For example "TeaParty_0.3.1". A new APP_VERSION gives a new key, so a listed playpack counts as
// unopened again.
std::string MarkerKey(IAPProductID id) { return NameOf(id) + "_" + IAPHelper::APP_VERSION; }

}  // namespace

std::string NameOf(IAPProductID id) {
  switch (id) {
    case IAPProductID::GoForADrive: return "GoForADrive";
    case IAPProductID::TeaParty: return "TeaParty";
    case IAPProductID::AroundTheHouse: return "AroundTheHouse";
    case IAPProductID::BeachDay: return "BeachDay";
    default: return "Invalid";
  }
}

std::string IAPProductData::Title() const { return Translations::Get(TermOf(iapProductId, "activity_title")); }
std::string IAPProductData::PlayTip() const { return Translations::Get(TermOf(iapProductId, "activity_playtip")); }
std::string IAPProductData::NumScenesString() const { return CountText(TermOf(iapProductId, "num_scenes")); }
std::string IAPProductData::NumPacksString() const { return CountText(TermOf(iapProductId, "num_packs")); }

std::string IAPProductData::ShortDescriptionString() const {
  return Translations::Get(TermOf(iapProductId, "activity_1-liner"));
}

bool IAPHelper::HasPlayedUpdatedContent(IAPProductID id) {
  // An id outside the list is reported as played without reading the preferences; for a listed
  // one, only a stored 1 counts.
  return !Contains(UPDATED_PRODUCT_IDS, id) || Preferences::GetInt(MarkerKey(id)) == 1;
}

void IAPHelper::MarkUpdatedContentPlayed(IAPProductID id) {
  if (Contains(UPDATED_PRODUCT_IDS, id)) Preferences::SetInt(MarkerKey(id), 1);
}

}  // namespace KanvoVesko
