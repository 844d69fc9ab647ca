#pragma once

#include "bricks/BaseDraggableBrick.h"
#include "engine/tween/TweenHandle.h"

namespace KanvoVesko::Effects {
class ScalingShadow;
}

namespace KanvoVesko::AroundTheHouse {

// A piece of furniture for crossing the lava, or one of the two platforms. Let go anywhere but on a free seat, it goes
// back to where it lay; a tap on one lying loose wobbles it, or puts a tutorial piece on its seat by itself.
class FloorIsLavaDraggableBrick : public BaseDraggableBrick {
 public:
  bool isPlatform = false;
  bool isTutorialBrick = false;
  Ref<Node> model;  // what wobbles; the brick's own node without it
  Ref<ScalingShadow> shadow;
  Vec3 automaticPlacementOffset{-0.2f, 0, -0.2f};  // from the seat's peg, where a tutorial jump lands
  Vec3 initialPosition;

  bool IsPlatform() const { return isPlatform; }
  Ref<ScalingShadow> Shadow() const { return shadow; }

  void SavePosition();
  void ResetPosition();
  // +1 or -1: which way it rocks about the world's forward axis. Not while a tutorial jump runs.
  void PlayWobble(int direction);

  // A finger that carries it lets go of it first, as at any release.
  void SetDraggable(bool value) override;

  void HandleTap(PointerEvent pointer) override;
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragEnd(PointerEvent pointer) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  TweenHandle wobbleSequence, tutorialMoveTween;
};

// Where a tutorial piece belongs: its hole on a peg of the board.
class FloorIsLavaTutorialBrickConnection : public Component {
 public:
  Ref<Peg> peg;
  Ref<Hole> hole;
  Ref<BrickConnectivity> brick;
  bool isSkippedOnStart = false;  // when false the board puts it there as the scene starts

  Ref<Peg> GetPeg() const { return peg; }
  Ref<Hole> GetHole() const { return hole; }
  Ref<BrickConnectivity> Brick() const { return brick; }
  bool IsSkippedOnStart() const { return isSkippedOnStart; }

  // With events. Nothing unless all three are set.
  void Connect();
  // Whether the piece would fit on its seat now.
  bool SeatFits() const;
};

}  // namespace KanvoVesko::AroundTheHouse
