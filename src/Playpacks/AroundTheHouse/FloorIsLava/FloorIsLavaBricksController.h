#pragma once

#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaDraggableBrick.h"
#include "engine/render/Camera.h"

namespace KanvoVesko::AroundTheHouse {

class FloorIsLavaCharacterController;

// The board over the lava and the furniture of the level in play. A tap on a piece on the board sends the active figure
// onto it when it is in reach and has a free peg, and flashes the red circle when not. The free pieces wobble as the
// idle prompt, and between levels the furniture is hoovered away.
class FloorIsLavaBricksController : public Component {
 public:
  // Triggered on the camera as a jump starts, it stops the red circle's sound.
  static constexpr char stopRedCircleSFX[] = "stopRedCircleSFX";

  Ref<Node> bricksRoot;
  std::vector<Ref<FloorIsLavaDraggableBrick>> bricks;  // the level's furniture, platforms aside
  Ref<BrickConnectivity> plinth;
  Ref<FloorIsLavaDraggableBrick> startPlatform, endPlatform;
  Ref<FloorIsLavaCharacterController> characters;

  const std::vector<Ref<FloorIsLavaDraggableBrick>>& Bricks() const { return bricks; }
  Ref<FloorIsLavaDraggableBrick> StartBrick() const { return startPlatform; }
  Ref<FloorIsLavaDraggableBrick> EndBrick() const { return endPlatform; }

  // Takes them on: it listens to them, and each moves under `bricksRoot` and saves its place there.
  void SetBricks(std::vector<Ref<FloorIsLavaDraggableBrick>> list);
  // The board's pegs and the furniture.
  void SetBoardInteractive(bool value);
  // The idle prompt.
  void Wobble();
  // Takes the furniture out of play, sucks it up and destroys it.
  void HooverUp();
  // On the board, or a platform.
  bool BrickIsConnectedToThePlinth(Ref<FloorIsLavaDraggableBrick> piece) const;

  void HandleBrickTap(Ref<ITappable> tappable, PointerEvent pointer);
  void HandleBrickConnectedToOther(Ref<BrickConnectivity> piece, Ref<BrickConnectivity> other);
  void HandleBrickDisconnected(Ref<BrickConnectivity> piece, Ref<BrickConnectivity> other);
  void HandleOtherBrickConnected(Ref<BrickConnectivity> piece, Ref<BrickConnectivity> other);
  void HandleOtherBrickDisconnected(Ref<BrickConnectivity> piece, Ref<BrickConnectivity> other);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Subscribe(Ref<FloorIsLavaDraggableBrick> piece);
  void Unsubscribe(Ref<FloorIsLavaDraggableBrick> piece);
  bool IsActiveFigure(Ref<BrickConnectivity> brick) const;

  MainCameraRef cam;
};

}  // namespace KanvoVesko::AroundTheHouse
