/*
 * Adds a reaction to the base class's tap, which runs first. HandleTap filters the tap and hands
 * TapReaction over as a callback, to run once the figure can walk.
 */
#include "Playpacks/BeachDay/BeachDayTokkel.h"

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "figures/actions/Moves.h"

namespace KanvoVesko::BeachDay {

void BeachDayTokkel::HandleTap(PointerEvent pointer) {
  Tokkel::HandleTap(pointer);
  if (CurrentActivity() || !HeldBricks().empty() || IsInAir()) return;
  DoWhenCanWalk({this, &BeachDayTokkel::TapReaction});
}

void BeachDayTokkel::TapReaction() {
  const Ref<Node> camera = GetTouchInput()->InputCamera()->GetNode();
  // The look direction is the reverse of the camera's view, not the line to the camera's position.
  // A figure 20 degrees off it turns first; one 10 degrees off goes straight to the random choice.
  const Quat facing = Tokkels::Actions::LevelLookRotation(-camera->Forward());
  const bool standsOnTheGround = !GetBrickConnectivity()->HasHoleConnections();
  if (standsOnTheGround && Angle(GetNode()->Rotation(), facing) > FacingToleranceDegrees) {
    Turn(facing, {this, [this, camera] { WaveAt(camera); }});
  } else if (Random::Value() > 0.5f) {
    Laugh(true);
  } else {
    WaveAt(camera);
    LookIntoCamera();
  }
}

void BeachDayTokkel::LookIntoCamera() {
  if (const auto looking = GetLookingController()) {
    looking->LookIntoCamera(GetTouchInput()->InputCamera(), LookIntoCameraSeconds);
  }
}

}  // namespace KanvoVesko::BeachDay
