#pragma once

#include "content/Content.h"

// Photos in the garden: the bears dance, bounce on a trampoline and blow bubbles, and play peek-a-boo behind the
// bushes, and a big button takes their picture, one bear after another.
namespace Content::Photo {

inline constexpr const char* PhotoScene = "SCN_Sample_Photo";

void BuildPhotoScene(Ref<Node> stage);

void Register();

}  // namespace Content::Photo
