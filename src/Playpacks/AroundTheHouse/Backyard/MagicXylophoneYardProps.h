#pragma once

#include "engine/physics/Contacts.h"
#include "foundation/Prelude.h"
#include "input/touch/TouchInput.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
}  // namespace Engine

namespace KanvoVesko {
class IActiveSceneCheck;
namespace Audio {
class AudioPlayer;
}
namespace Effects {
class ColliderEvents;
class CustomSudsParticleSpawner;
class WaterStream;
}  // namespace Effects
namespace Tokkels {
class Tokkel;
}
}  // namespace KanvoVesko

namespace KanvoVesko::AroundTheHouse {

class MagicXylophoneTokkel;

// Copies made in a step after loading belong to the scene of `node`, not to whichever came last.
void MakeOwnSceneActive(Ref<Node> node);

// The muddy puddle: it splashes where it is tapped and where a figure steps in, and muddies figures that step in while
// the backyard is on show.
class MagicXylophoneMuddyPuddle : public Component {
 public:
  static constexpr float spawnCooldown = 1;
  static constexpr float mudApplicationCooldown = 1.85f;
  static constexpr float SplashSeconds = 5;

  Ref<AudioPlayer> audioPlayer;
  Template<Node> muddyTapParticle;
  std::vector<Ref<ColliderEvents>> colliderEvents;  // the puddle's volumes
  Ref<IActiveSceneCheck> backyard;                  // none: always on show

  const std::vector<Ref<Tokkel>>& TokkelsInPuddle() const { return tokkelsInPuddle; }
  bool IsSpawningAvailable() const { return isSpawningAvailable; }
  bool IsMudApplicationAvailable() const { return mudApplicationAvilable; }

  void SpawnSplash(Vec3 position);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleTap(PointerEvent pointer);
  void HandleTriggerEnter(Ref<Collider> other);
  void HandleTriggerExit(Ref<Collider> other);
  Routine SpawnCooldown();
  Routine MudCooldown();

  std::vector<Ref<Tokkel>> tokkelsInPuddle;
  Ref<TouchInput> touchInput;
  bool isSpawningAvailable = true, mudApplicationAvilable = true;
};

// On a figure's puddle detector: which figure it is.
class MagicXylophonePuddleCollider : public Component {
 public:
  Ref<MagicXylophoneTokkel> Tokkel() const { return tokkel; }

 protected:
  void OnCreate() override;

 private:
  Ref<MagicXylophoneTokkel> tokkel;
};

// A jet of water whose width ripples along it while it runs.
class MagicXylophoneWaterStreamWobble : public Component {
 public:
  float wobbleSpeedMultiplier = 1.4f;  // curve lengths a second

  bool IsWobbling() const { return isWobbling; }

 protected:
  void OnCreate() override;
  void OnLateTick() override;

 private:
  Routine Wobble();

  Ref<WaterStream> waterStream;
  Ref<LineRenderer> lineRenderer;
  RoutineHandle wobbleCoroutine;
  bool isWobbling = false;
};

// A bucket that a tap makes shake the suds off everything it looks after.
class MagicXylophoneShakeOffBubbles : public Component {
 public:
  Ref<TouchInput> touchInput;
  Ref<ParticleSystem> shakeOffParticle;
  std::vector<Ref<CustomSudsParticleSpawner>> bubbleSpawners;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleTap(PointerEvent);
};

// Moves a group aside on a screen no wider than 4:3, so that all of it is seen.
class MagicXylophoneScreenRatioOffset : public Component {
 public:
  static constexpr float fourByThreeScreenRatio = 1.35f;

  Ref<Node> group;
  Ref<Node> offsetPosition;

 protected:
  void OnCreate() override;
};

}  // namespace KanvoVesko::AroundTheHouse
