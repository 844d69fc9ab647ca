#pragma once

#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "figures/KanvoZorbinTokkel.h"

namespace KanvoVesko::AroundTheHouse {

class FloorIsLavaBricksController;
class FloorIsLavaDraggableBrick;
class FloorIsLavaFollowingObject;

// The two figures crossing the lava. One is active: a tap on a piece sends it jumping there when the piece is within
// its reach, and a tap on the other figure makes that one active. While a jump is in the air, and while the level
// holds them, taps on pieces are ignored and neither figure can be carried. One that a finger lets go anywhere but on a
// peg walks back to the peg it last stood on, or to the start, and hops up onto it.
class FloorIsLavaCharacterController : public Component {
 public:
  std::vector<Ref<KanvoZorbinTokkel>> tokkels;
  Ref<FloorIsLavaFollowingObject> jumpingRadiusObject;
  Ref<FloorIsLavaBricksController> bController;
  LayerMask bricksLayer = Layers::Everything;  // the furniture's colliders
  float initialJumpingDistance = 2.5f;
  float initialRadiusSpriteScale = 0.55f;
  // A jump has landed, and the figure stands on its peg.
  Event<> onJumpingFinished;

  const std::vector<Ref<KanvoZorbinTokkel>>& Tokkels() const { return tokkels; }
  Ref<KanvoZorbinTokkel> ActiveCharacter() const { return activeCharacter; }
  // The peg of the active figure's last jump.
  Ref<Peg> JumpTarget() const { return jumpTarget; }
  bool IsJumping() const { return isJumping; }
  bool IsLocked() const { return isLocked; }
  // The peg that the figure stands on, whichever of its holes is on it.
  static Ref<Peg> PegUnder(Ref<Tokkel> figure);
  float JumpingDistance() const { return jumpingDistance; }

  void SetActiveCharacter(Ref<KanvoZorbinTokkel> figure);
  // Some collider of the piece lies within the active figure's reach.
  bool ActiveCharacterIsCloseTo(Ref<FloorIsLavaDraggableBrick> piece) const;
  // It has a peg to land on that is not the one of the last jump.
  bool CanConnectTo(Ref<FloorIsLavaDraggableBrick> piece) const;
  // It has a free peg facing within 45 degrees of the direction.
  bool CanConnectWithDirection(Ref<FloorIsLavaDraggableBrick> piece, Vec3 direction) const;
  // Nothing happens without a peg where the figure fits, or while a finger carries it.
  void ActiveCharacterJumpTo(Ref<FloorIsLavaDraggableBrick> piece);
  // The free peg that faces most nearly from the active figure to the piece and where it fits, and the way it would
  // face there.
  Ref<Peg> GetAvailablePeg(Ref<FloorIsLavaDraggableBrick> piece, Quat& lookRotation) const;

  // For the first to reach the end: it sets itself square on its peg and waves.
  void Encourage(Ref<KanvoZorbinTokkel> figure);
  // Half a second, a jump to that pose, half a second, and the callback; a new action of the figure ends it.
  void RotateTo(Ref<KanvoZorbinTokkel> figure, Vec3 position, Quat rotation, Callback<> callback);
  void UpdateForNextLevel(const std::vector<Ref<FloorIsLavaDraggableBrick>>& pieces);
  // Whatever a carried figure may be put on: every peg of the pieces.
  void UpdatePotentialBrickPegs(const std::vector<Ref<FloorIsLavaDraggableBrick>>& pieces);
  void SetJumpingRadiusModifier(float modifier);
  // Both cheer, and the callback follows the second.
  void Celebrate(Callback<> callback);
  void SetLocked(bool value);
  void ActiveCharacterPlayWobble();

  void HandleCharacterTap(Ref<ITappable> tappable, PointerEvent pointer);
  void HandleCharacterConnected(Ref<BrickConnectivity> figure, Ref<BrickConnectivity> other);
  // The peg that it last stood on, and was not merely carried over.
  Ref<Peg> RestingPeg(Ref<KanvoZorbinTokkel> figure) const;
  // The first of the start platform's that nobody stands on.
  Ref<Peg> FreeStartPeg() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static constexpr float MaxPegAngle = 45, EncourageWait = 0.5f, HoleLookAhead = 0.01f;

  bool StandsOnEndPlatform(Ref<KanvoZorbinTokkel> figure) const;
  Ref<Peg> AvailablePegFor(Ref<KanvoZorbinTokkel> figure, Ref<FloorIsLavaDraggableBrick> piece,
                           Quat& lookRotation) const;
  Ref<Peg> PegInsteadOf(Ref<KanvoZorbinTokkel> figure, Ref<Peg> taken, Quat& lookRotation) const;
  void Land(Ref<KanvoZorbinTokkel> figure, Ref<Peg> peg);
  void HandleCharacterLetGo(Ref<KanvoZorbinTokkel> figure);

  Ref<KanvoZorbinTokkel> activeCharacter;
  Ref<Peg> jumpTarget;
  MainCameraRef cam;
  std::map<Ref<Node>, Ref<Peg>> restingPegs;
  float jumpingDistance = 0;
  bool isJumping = false, isLocked = false;
};

}  // namespace KanvoVesko::AroundTheHouse
