#pragma once

#include "engine/render/Camera.h"
#include "figures/KanvoZorbinTokkel.h"

namespace KanvoVesko::GoForADrive {

class BuildBigThingBricksController;
class BuildBigThingDraggableBrick;

// Zorbin and Koshel on the statue's stage. A tap sends one to fetch the nearest loose brick, and a second one has it
// carry the brick to the statue and throw it onto a free seat there. One seated in the car hops back to its place. A
// figure that wanders out of view comes back to the middle of the stage.
class BuildBigThingCharactersController final : public Component {
 public:
  static constexpr float WalkStoppingDistance = 1, ThrowDelay = 0.3f, OffscreenReturnDelay = 3;
  static constexpr float MovedTooFarSquared = 0.25f;

  Ref<KanvoZorbinTokkel> zorbin, koshel;
  Ref<Node> zorbinInitialPosition, koshelInitialPosition;

  Ref<KanvoZorbinTokkel> Zorbin() const { return zorbin; }
  Ref<KanvoZorbinTokkel> Koshel() const { return koshel; }
  Vec3 ZorbinInitialPosition() const { return zorbinInitialPosition->Position(); }
  Vec3 KoshelInitialPosition() const { return koshelInitialPosition->Position(); }
  // Zorbin, then Koshel.
  std::vector<Ref<KanvoZorbinTokkel>> Tokkels() const { return {zorbin, koshel}; }

  // The completion, where given, tells whether the figure took a brick or threw one.
  void HandleTokkelTap(Ref<ITappable> tappable, PointerEvent pointer, Callback<bool> completion);
  void HandleTokkelTapped(Ref<ITappable> tappable, PointerEvent pointer);
  void TrySeekBrick(Ref<KanvoZorbinTokkel> figure, Ref<BuildBigThingDraggableBrick> brick, Callback<bool> completion);
  void TryPlaceBrick(Ref<KanvoZorbinTokkel> figure, Ref<BuildBigThingDraggableBrick> brick, Callback<bool> completion);
  // The statue and what stands on the plinth, nearest the middle of the stage first.
  BrickList GetPossibleBrickTargets() const;
  bool IsHolding(Ref<KanvoZorbinTokkel> figure) const;
  void DropItem(Ref<KanvoZorbinTokkel> figure, Vec3 position, bool addRb);
  void DropItem(Ref<KanvoZorbinTokkel> figure, Ref<BrickConnectivity> brick, Vec3 position, bool addRb);
  void MoveToInitialPosition(Callback<> callback, bool immediately);
  void Celebrate();
  void InterruptAllActions();
  void HandleTokkelOffscreen(Ref<Node> object, bool visible);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Ref<BuildBigThingBricksController> Bricks() const;
  Vec3 CenterStage() const;
  void FaceCamera(Ref<KanvoZorbinTokkel> figure, Callback<> then = {});
  void ThrowWhenStillHeld(Ref<KanvoZorbinTokkel> figure, Ref<BuildBigThingDraggableBrick> brick, Vec3 position,
                          Quat rotation, Ref<Peg> peg, Ref<Hole> hole, Callback<bool> completion);

  MainCameraRef cam;
};

}  // namespace KanvoVesko::GoForADrive
