/*
 * Registers an entry and a cover for each playpack under addresses derived from its id, and looks
 * entries up by the same rule.
 */
#include "content/shell/Catalogue.h"

#include "content/Content.h"
#include "content/beach/Cover.h"
#include "content/drive/Cover.h"
#include "content/house/Cover.h"
#include "content/teaparty/Cover.h"
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"

namespace Content::Catalogue {
namespace {

std::string AddressOf(IAPProductID id) { return "Catalogue/" + NameOf(id); }

// Every playpack ships with the app. To have one downloaded, set isRemoteContent and serve a pack with its label.
void Add(IAPProductID id, const char* scene, SpritePtr (*drawCover)()) {
  const IAPProductData entry{.iapProductId = id, .sceneName = scene, .labelReference = NameOf(id)};
  Set(entry);
  Assets::Register<Sprite>(entry.ImagePath(), drawCover);
}

}  // namespace

// The ids here and in Playpacks must match, or Entry asks for an address that nothing was
// registered at. Call this before any other Set, whose entry it would replace.
void Register() {
  Add(IAPProductID::TeaParty, "SCN_TeaParty", TeaPartyCover);
  Add(IAPProductID::GoForADrive, "SCN_GoForADrive", GoForADriveCover);
  Add(IAPProductID::AroundTheHouse, "SCN_AroundTheHouse", AroundTheHouseCover);
  Add(IAPProductID::BeachDay, "SCN_BeachDay", BeachDayCover);
}

ProductPtr Entry(IAPProductID id) { return Assets::Load<IAPProductData>(AddressOf(id)); }

// The maker keeps its own copy of the entry and builds each object from that, so later changes to
// the caller's entry have no effect.
void Set(IAPProductData entry) {
  Assets::Register<IAPProductData>(AddressOf(entry.iapProductId),
                                   [entry] { return std::make_shared<IAPProductData>(entry); });
}

}  // namespace Content::Catalogue
