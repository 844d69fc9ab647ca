#pragma once

#include "shell/catalogue/IAPProductData.h"

// The playpacks. Each has an entry and an icon, `Assets::Load<Sprite>(entry->ImagePath())`, which is also its cover.
// A cover is a placeholder for as long as no scene is registered at its entry's address.
namespace Content::Catalogue {

using KanvoVesko::IAPProductData, KanvoVesko::IAPProductID, KanvoVesko::ProductPtr;

// In the order of the covers.
inline constexpr std::array Playpacks{IAPProductID::TeaParty, IAPProductID::GoForADrive, IAPProductID::AroundTheHouse,
                                      IAPProductID::BeachDay};

void Register();
ProductPtr Entry(IAPProductID id);
// Replaces the entry with that id, from the next showing of the home screen on.
void Set(IAPProductData entry);

}  // namespace Content::Catalogue
