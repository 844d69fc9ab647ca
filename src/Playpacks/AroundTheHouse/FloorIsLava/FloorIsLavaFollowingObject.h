#pragma once

#include "engine/render/Resources.h"
#include "engine/tween/TweenHandle.h"
#include "figures/KanvoZorbinTokkel.h"

namespace Engine {
class SpriteRenderer;
}

namespace KanvoVesko::AroundTheHouse {

// The circle on the floor round the active figure: its reach, with the figure's picture in the middle. It is put in
// place at a change of figure and at each jump only, and flashes red for a piece out of reach.
class FloorIsLavaFollowingObject : public Component {
 public:
  Ref<Node> model;  // scaled with the reach
  Ref<SpriteRenderer> redCircle, activeCharacterCircle;
  float yPositon = 0.25f;
  SpritePtr tuvvaSprite, zorbinSprite;
  Ref<Node> target;  // the active figure's first hole

  Ref<Node> Circle() const { return model; }

  void SetTarget(Ref<Node> newTarget, Character character);
  void SetVisible(bool visible);
  // As long as a figure's jump from the target to there takes.
  void MoveTo(Vec3 position);
  // The red-circle warning; one at a time.
  void PlayUnsafeDistance();

 protected:
  void OnDestroy() override;

 private:
  static constexpr float JumpHeightMultiplier = 0.33f, JumpGravity = 40;
  static constexpr float FlashSeconds = 0.3f, FlashShrink = 0.1f;
  static constexpr int FlashLoops = 4;

  void PlaceUnderTarget();

  TweenHandle moveTween, unsafeDistanceSeq;
};

}  // namespace KanvoVesko::AroundTheHouse
