#pragma once

#include "Playpacks/AroundTheHouse/Backyard/BackyardInterfaces.h"
#include "activity/carousel/AbstractSceneController.h"
#include "bricks/BaseDraggableBrick.h"
#include "figures/KanvoZorbinTokkel.h"

namespace KanvoVesko::AroundTheHouse {

class CarBubblesActivity;
class CarWashingActivity;
class MagicXylophone;
class MagicXylophoneIdleActivity;
class MuddyPuddleActivity;
class WateringFlowersActivity;

// The backyard: the family do their chores by themselves, the child sends them to a tool with a tap or hands them one,
// and the magic xylophone stops time and lets it run again. This wires the tools to the figures, picks each figure's
// next chore, plays the tools' sounds, toggles the music with the xylophone and brings back figures that wander off
// the screen. The car's mud and the suds pile are wired to it from outside: `HandleCarMuddified` and
// `draggableBubbleSpawner`.
class MagicXylophoneSceneController : public AbstractSceneController<MagicXylophoneSceneController>,
                                      public IBackyardWork {
  using Base = AbstractSceneController<MagicXylophoneSceneController>;

 public:
  static constexpr const char* stopMusicEvent = "stopMagicXylophoneMusicLoop";
  static constexpr const char* playMusicEvent = "startMagicXylophoneMusicLoop";
  static constexpr float RunBackReach = 2, RunBackDelay = 1.5f, RunBackRunningDistance = 0.5f;
  static constexpr float FirstRunBackCheck = 3, RunBackInterval = 4;

  Ref<Node> cameraLookTarget;
  Ref<MagicXylophoneIdleActivity> idleActivity;
  Ref<CarWashingActivity> carWashingActivity;
  Ref<CarBubblesActivity> carBubblesActivity;
  Ref<WateringFlowersActivity> wateringFlowersActivity;
  Ref<MuddyPuddleActivity> muddyPuddleActivity;
  std::vector<Ref<MagicXylophoneTokkel>> tokkels;
  Ref<MagicXylophone> xylophone;
  Ref<BaseDraggableBrick> hoseHandle, brush, wateringCan;  // each with a PouringProp
  Ref<TouchInput> bucket;
  Ref<TouchInput> draggableBubbleSpawner;  // the suds pile
  Ref<Node> car;
  std::vector<Ref<BaseDraggableBrick>> flowers;

  bool IsActive() const { return isActive; }
  bool IsMusicPlaying() const { return isMusicPlaying; }
  Ref<MagicXylophoneTokkel> Tuvva() const;
  Ref<MagicXylophoneTokkel> Zorbin() const;
  Ref<MagicXylophoneTokkel> Ramsa() const;
  Ref<MagicXylophoneTokkel> Koshel() const;

  // ---- For the figures and activities
  Ref<AbstractActivityController> GetPropActivity(Ref<MagicXylophoneTokkel> figure) override;
  // The chore a free figure should take next: its favourite when that is open. Always finds one.
  bool TryGetAvailableActivityFor(Ref<MagicXylophoneTokkel> figure, Ref<AbstractActivityController>& activity);
  void GetBackToWork() override;
  static bool IsHeld(Ref<BrickConnectivity> brick);
  // Only while the scene is the carousel's active one.
  void PlaySound(const std::string& id, Ref<Node> transform);
  // Always, so that a loop still running when the child leaves ends.
  void StopSound(const std::string& id, Ref<Node> transform);
  void TriggerCustomEvent(const std::string& name, Ref<Node> transform);
  bool TryGetRandomTokkel(Ref<MagicXylophoneTokkel>& figure);
  // Koshel takes fright at the muddy car.
  void HandleCarMuddified();
  void RunBackOnScreen();

  // ---- The carousel
  void HandleTransitionIn() override;
  void HandleTransitionInComplete() override;
  void HandleTransitionAway() override;
  void ResetTimeout() override;
  void CancelTimeout() override;
  void HandleTimeOut() override;

  // ---- What it hears
  void HandleTokkelVisibilityChanged(Ref<Node> owner, bool visible);
  void HandleTokkelDragEnd(Ref<IDraggable> draggable, PointerEvent pointer);
  void HandleTokkelFrozenState(Ref<MagicXylophoneTokkel> figure);
  void HandleFreezeChange(bool freeze);
  void HandleXylophoneTapped(Ref<ITappable> tappable, PointerEvent pointer);
  void HandleWateringCanTapped(Ref<ITappable> tappable, PointerEvent pointer);
  void HandleWateringCanDragEnd(Ref<IDraggable> draggable, PointerEvent pointer);
  void WateringCanPouring(bool pouring);
  void HandleHoseTapped(Ref<ITappable> tappable, PointerEvent pointer);
  void HandleHoseDragEnd(Ref<IDraggable> draggable, PointerEvent pointer);
  void HoseHandlePouring(bool pouring);
  void HandleBrushTapped(Ref<ITappable> tappable, PointerEvent pointer);
  void HandleBrushDragBegin(Ref<IDraggable> draggable, PointerEvent pointer);
  void HandleBrushDragEnd(Ref<IDraggable> draggable, PointerEvent pointer);
  void BrushPouring(bool pouring);
  void HandleBucketTapped(PointerEvent pointer);
  void HandleBubbleSpawnerDragBegin(PointerEvent pointer);
  void HandleBubbleSpawnerDragEnd(PointerEvent pointer);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Ref<MagicXylophoneTokkel> FigureOf(Tokkels::Character character) const;
  std::vector<Ref<AbstractActivityController>> Activities() const;
  std::vector<Ref<AbstractTappable>> Touchables() const;
  bool IsFree(Ref<MagicXylophoneTokkel> figure) const;
  bool IsOpen(Ref<AbstractActivityController> activity, Ref<BaseDraggableBrick> tool) const;
  void SendToTool(Ref<BaseDraggableBrick> tool, Ref<AbstractActivityController> activity);
  void StopCarWashing();
  void StartCarWashing();
  void Pouring(Ref<BaseDraggableBrick> tool, bool pouring, const char* loop, const char* loopEnd);
  void BringBack(Ref<MagicXylophoneTokkel> figure);
  void Listen(bool on);
  Routine RunBackRoutine();

  bool isActive = false;
  bool isMusicPlaying = true;
  RoutineHandle runBack;
};

}  // namespace KanvoVesko::AroundTheHouse
