#pragma once

#include <functional>

#include "Playpacks/00_TeaParty/DanceCelebrationActivityController.h"
#include "Playpacks/00_TeaParty/TeaPartyTokkel.h"
#include "content/Content.h"

namespace Engine {
class UiRect;
}

// "SCN_TeaParty". Garden.cpp builds what its areas share and calls one builder for each; GardenKit.h has the parts that
// several of them use, and GardenScenery.cpp what lies between and behind them.
namespace Content::TeaGarden {

using namespace KanvoVesko::TeaParty;

inline constexpr const char* SceneAddress = "SCN_TeaParty";

// The ground that each area has to itself, in x and z, from left to right. The free camera pans along x, and sees
// about 15 units across at z = 0, and the ground from z = -3.8.
namespace Plots {
inline constexpr Rect Tree{-39, -4, 12, 12};
inline constexpr Rect Restaurant{-26, -4, 17, 12};
inline constexpr Rect TeaTable{-8, -4, 16, 12};
inline constexpr Rect Course{9, -4, 24, 17};
}  // namespace Plots

// Every activity hides the home button while it runs. This is on that button, and tells the rest of the garden at once.
class FreePlay final : public Component {
 public:
  Event<bool> onChanged;

 protected:
  void OnEnable() override { onChanged.Invoke(true); }
  void OnDisable() override { onChanged.Invoke(false); }
};

// What an area's builder can wire to. Everything is still dormant.
struct Garden {
  Ref<Node> stage;
  Ref<CameraInput::CameraController> rig;
  Ref<Camera> camera;
  Ref<Node> floor;  // solid colliders below it shape the walkable ground
  // The point of the ground nearest to a point that the free view shows, a margin inside its edges, on every screen.
  std::function<Vec3(Vec3, float)> nearestGroundInView;
  Ref<TeaPartyTokkel> zorbin, ramsa;
  Ref<UiRect> markers;  // covers the screen: for what hovers over the world
  Ref<UiRect> hud;      // the safe area, in front of the markers
  Ref<UiButton> homeButton;
  Ref<FreePlay> freePlay;
  Ref<DanceCelebrationActivityController> finale;
  // Where no wild flower grows. Each area adds what its own things stand on.
  std::vector<Rect> bareGround;
};

void Register();

}  // namespace Content::TeaGarden
