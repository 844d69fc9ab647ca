#pragma once

#include "content/Content.h"
#include "sidegames/stickers/StickerStrip.h"

// The sticker book: a page to fill with stickers of the family, animals, vehicles and toys.
namespace Content::StickerBook {

inline constexpr const char* Scene = "SCN_Sample_StickerBook";

// A button for each sticker, in the order of the kinds.
std::vector<Template<KanvoVesko::Stickers::StickerUIElement>> Buttons();

void Build(Ref<Node> stage);
void Register();

}  // namespace Content::StickerBook
