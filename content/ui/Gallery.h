#pragma once

#include "content/Content.h"

namespace Content::Ui {

// A scene that shows one of everything in the kit, for looking at, testing and measuring. Nothing in the app opens it.
inline constexpr const char* GalleryScene = "SCN_UiGallery";

void BuildGallery(Ref<Node> stage);

}  // namespace Content::Ui
