#pragma once

#include "Playpacks/AroundTheHouse/Backyard/BackyardInterfaces.h"
#include "figures/AnimationId.h"
#include "figures/actions/AbstractAction.h"

namespace Engine {
class Collider;
}

namespace KanvoVesko::Effects {
class ColliderEvents;
}

namespace KanvoVesko::AroundTheHouse {

namespace BackyardAnimationId {
inline const AnimatorId SmallPuddleJump{"SmallPuddleJump"}, BigPuddleJump{"BigPuddleJump"};
}

// Whether the figure is a backyard figure that time has stopped for.
bool IsFrozenFigure(Ref<Tokkels::Tokkel> figure);

// A figure with nothing to do: it stands facing the camera, answers a tap, and left alone some of the idle figures
// wave.
class MagicXylophoneIdleActivity : public AbstractActivityController, public IDestinationActivity {
 public:
  Ref<Node> activityTargetPosition;
  Ref<Node> cameraLookPosition;

  Ref<Node> ActivityTargetPosition() const override { return activityTargetPosition; }
  void HandleActivityEnter(Ref<Tokkel> figure) override;
  void HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) override;
  void HandleTokkelDragEnd(Ref<Tokkel> figure, PointerEvent pointer) override;
  void HandleTimeOut() override;
  void ResetActivity() override {}
};

// Jumping in the muddy puddle. Its trigger volumes tell which figures stand in it.
class MuddyPuddleActivity : public AbstractActivityController, public IDestinationActivity {
 public:
  static constexpr float SmallJumpChance = 0.75f;

  Ref<Node> activityTargetPosition;  // the puddle's middle
  Ref<Node> cameraLookPosition;
  std::vector<Ref<Effects::ColliderEvents>> colliders;

  const std::vector<Ref<Tokkel>>& TokkelsInPuddle() const { return tokkelsInPuddle; }

  Ref<Node> ActivityTargetPosition() const override { return activityTargetPosition; }
  void HandleActivityEnter(Ref<Tokkel> figure) override;
  void HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) override;
  void HandleTimeOut() override {}
  void ResetActivity() override {}

  virtual void GoToActivity(Ref<Tokkel> figure, Callback<> callback);
  virtual void JumpInPuddle(Ref<Tokkel> figure);
  virtual void JumpAction(Ref<Tokkel> figure);
  void HandleTriggerEnter(Ref<Collider> other);
  void HandleTriggerExit(Ref<Collider> other);
  virtual void HandleActionEnded(Ref<Tokkel>) {}

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  void TurnToCameraAndJump(Ref<Tokkel> figure);
  static Ref<Tokkel> FigureOf(Ref<Collider> collider);

  std::vector<Ref<Tokkel>> tokkelsInPuddle;
};

// The backyard's puddle: frozen figures stay out of it, and a figure jumps again and again until something else
// takes it away.
class MagicXylophoneMuddyPuddleActivity : public MuddyPuddleActivity {
 public:
  void HandleActivityEnter(Ref<Tokkel> figure) override;
  void GoToActivity(Ref<Tokkel> figure, Callback<> callback) override;
  void JumpInPuddle(Ref<Tokkel> figure) override;
  void JumpAction(Ref<Tokkel> figure) override;
  void HandleActionEnded(Ref<Tokkel> figure) override;

  void GoToRandomPosition(Ref<Tokkel> figure, Callback<> callback);
};

// An activity without behaviour, for a figure that should be left alone.
class MagicXylophoneEmptyActivity : public AbstractActivityController {
 public:
  void HandleTimeOut() override {}
  void ResetActivity() override {}
};

// The same, and taps on its figures are not even heard.
class TimeFrozenActivity : public AbstractActivityController {
 public:
  void HandleTokkelTap(Ref<Tokkel>, PointerEvent) override {}
  void HandleTimeOut() override {}
  void ResetActivity() override {}
};

// A jump into the puddle; it completes when it has landed, unless another action has started meanwhile.
class PuddleJumpAction : public Tokkels::AbstractAction {
 public:
  static constexpr float Seconds = 1.3f;

  PuddleJumpAction(AnimatorId trigger, bool interruptCurrentAction)
      : interruptCurrentAction(interruptCurrentAction), trigger(trigger) {}
  void Perform(Ref<Tokkel> figure, Callback<> onComplete) override;

  const bool interruptCurrentAction;
  const AnimatorId trigger;
};

class MagicXylophoneSmallPuddleJumpAction : public PuddleJumpAction {
 public:
  explicit MagicXylophoneSmallPuddleJumpAction(bool interruptCurrentAction)
      : PuddleJumpAction(BackyardAnimationId::SmallPuddleJump, interruptCurrentAction) {}
};

class MagicXylophoneBigPuddleJumpAction : public PuddleJumpAction {
 public:
  explicit MagicXylophoneBigPuddleJumpAction(bool interruptCurrentAction)
      : PuddleJumpAction(BackyardAnimationId::BigPuddleJump, interruptCurrentAction) {}
};

// Turns to face the target unless it stands on a brick, and waves at it.
void FaceAndWave(Ref<Tokkels::Tokkel> figure, Ref<Node> target);

// The n of the idle prompts: at least one, and with two or more figures never all of them.
int IdlePromptCount(std::size_t figures);

}  // namespace KanvoVesko::AroundTheHouse
