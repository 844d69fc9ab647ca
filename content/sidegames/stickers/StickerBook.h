#pragma once

#include "content/Content.h"

// The sticker book: a page to fill with stickers of the family, animals, vehicles and toys.
namespace Content::StickerBook {

inline constexpr const char* Scene = "SCN_Sample_StickerBook";

void Build(Ref<Node> stage);
void Register();

}  // namespace Content::StickerBook
