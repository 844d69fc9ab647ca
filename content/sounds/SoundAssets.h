#pragma once

namespace Content {

// Registers the "SoundPlayer" asset. The sounds themselves are the recipes beside this file.
void RegisterSoundAssets();

}  // namespace Content
