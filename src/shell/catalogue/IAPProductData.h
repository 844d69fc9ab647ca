#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko {

// Invalid is a placeholder cover.
enum class IAPProductID { Invalid = 0, GoForADrive = 6, TeaParty = 7, AroundTheHouse = 8, BeachDay = 9 };

// As the value is spelled; it forms keys, addresses and terms.
std::string NameOf(IAPProductID id);

// A playpack's entry in the catalogue. Its texts are those of the current language.
struct IAPProductData {
  static constexpr const char* ActivityDescriptionsPath = "UI/ActivityDescriptions/";
  static constexpr const char* MainMenuIconPath = "Assets/KVZMain/MainMenuIcons/";

  IAPProductID iapProductId = IAPProductID::Invalid;
  std::string sceneName;
  std::string labelReference;  // of its downloadable content
  bool isRemoteContent = false;

  std::string DescriptionTemplate() const { return ActivityDescriptionsPath + NameOf(iapProductId); }
  std::string ImagePath() const { return MainMenuIconPath + NameOf(iapProductId) + ".png"; }
  std::string Title() const;
  std::string PlayTip() const;
  std::string ShortDescriptionString() const;
  // "1" where there is no translation.
  std::string NumScenesString() const;
  std::string NumPacksString() const;
};

using ProductPtr = std::shared_ptr<const IAPProductData>;

// Remembers which of this version's new playpacks have been opened.
namespace IAPHelper {

inline constexpr const char* APP_VERSION = "0.3.1";
inline std::vector<IAPProductID> UPDATED_PRODUCT_IDS;

// Always true for a playpack that is not new.
bool HasPlayedUpdatedContent(IAPProductID id);
void MarkUpdatedContentPlayed(IAPProductID id);

}  // namespace IAPHelper
}  // namespace KanvoVesko
