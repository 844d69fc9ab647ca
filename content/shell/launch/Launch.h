#pragma once

#include "content/ui/UiKit.h"

// What is seen before and between the app's places.
namespace Content::Shell {

// The bootstrap scene, the splash and the first run's disclaimer.
void RegisterFirstScenes();
void RegisterLoadingScene();
void RegisterDialogs();

// The plain colour that these screens hand over on.
inline constexpr Color PaleSky = Color::Hex(0xb7e9f1);

// A soft white cloud, with its middle at a point of its parent.
inline Ui::Widget<UiImage> AddFlatCloud(Ui::Parent parent, Vec2 anchor, float width, float alpha = 1) {
  const auto cloud = Ui::Picture(parent, "Cloud", "shell/cloud").Size(width, width * 0.6f).At(anchor);
  cloud->SetAlpha(alpha);
  return cloud;
}

}  // namespace Content::Shell
