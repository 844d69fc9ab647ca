#pragma once

#include <limits>

#include "engine/render/Camera.h"
#include "figures/KanvoZorbinTokkel.h"
#include "figures/accessories/HoldableBrick.h"

namespace KanvoVesko::GoForADrive {

class BuildBigThingCharactersController;

// A brick of the giant statue's stage. The figures carry it in both hands; a tap sends the nearest free one to fetch
// it, and each of its connections and disconnections has the statue checked against its blueprint.
class BuildBigThingDraggableBrick : public HoldableBrick {
 public:
  static constexpr float ThrowSeconds = 0.5f, ThrowHeight = 1.2f;

  // Nearer the camera than this, along z, the view shows no lawn: a loose brick that comes to rest there is out of
  // every finger's reach, and comes back onto the lawn this far behind it.
  float frontOfLawnInView = -std::numeric_limits<float>::infinity();
  static constexpr float ComeBackDepth = 1.5f, ComeBackHeight = 1;

  // Of the figures that neither are dragged nor stand on a brick, the nearest. One that holds something first drops it
  // where it holds it, if asked to.
  Ref<KanvoZorbinTokkel> GetNearestTokkel(bool shouldDropBricks);
  // In one jump onto the seat, if it still fits there when it lands; if not, it falls.
  void ThrowTo(Vec3 targetPosition, Quat targetRotation, Ref<Peg> peg, Ref<Hole> hole);
  void BeforeDiscard();

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void OnTick() override;
  void HandleTap(PointerEvent pointer) override;

 private:
  Ref<BuildBigThingCharactersController> Characters() const;
  void HandleConnected(Ref<BrickConnectivity> self, Ref<BrickConnectivity> other);
  void HandleDisconnected(Ref<BrickConnectivity> self, Ref<BrickConnectivity> other);
  // A figure let go onto it while the other carries it steps down at once: carried along, he ended up under the lawn.
  void HandleOtherConnected(Ref<BrickConnectivity> self, Ref<BrickConnectivity> other);
  void HandleSeated(Ref<BrickConnectivity> self, Ref<BrickConnectivity> other);
  Routine StepOffWhileCarried(Ref<Tokkel> rider);
  void SendFigureFor(Ref<BuildBigThingDraggableBrick> brick);

  MainCameraRef mainCamera;
};

}  // namespace KanvoVesko::GoForADrive
