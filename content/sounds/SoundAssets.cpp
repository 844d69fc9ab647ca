/*
 * Registers a factory under "SoundPlayer" that makes a new player with a new decorator on each
 * call, so no two players share a decorator.
 */
#include "content/sounds/SoundAssets.h"

#include "activity/sound/SoundGroupSoundPlayerDecorator.h"
#include "activity/sound/SoundPlayer.h"
#include "content/Content.h"
#include "engine/assets/Assets.h"

namespace Content {

void RegisterSoundAssets() {
  Assets::Register<SoundPlayer>("SoundPlayer", [] {
    auto player = std::make_shared<SoundPlayer>();
    player->soundPlayerDecorator = std::make_shared<SoundGroupSoundPlayerDecorator>();
    return player;
  });
}

}  // namespace Content
