#pragma once

#include "activity/carousel/IActiveSceneCheck.h"
#include "activity/sound/SceneAudioPlayer.h"

namespace KanvoVesko {

// What the carousel knows of one activity scene: where to stand, what to play and whom to tell. The screen's canvases
// below it are drawn from its transition-in to its transition-away: a neighbour's would cover the one on show. From its
// transition-away to the end of the slide every finger lets go of what it holds there.
class TransitionData : public Component, public IActiveSceneCheck {
 public:
  std::string sceneName;  // its entry in the carousel's list
  Ref<Node> cameraRef;    // for a 16:9 screen
  Ref<Node> gyroPivotRef;
  bool gyroEffectEnabled = true;
  float fourToThreeScreenCamOffset = 2;  // back from the pivot
  float overrideFOV = 0;                 // 0 keeps the camera's own
  // Its camera at rest sees nothing beyond its own walls, such as a room's with painted windows.
  bool walledIn = false;
  std::string ambientLoop, musicLoop;
  Ref<AbstractSceneAudioPlayer> audioPlayer;
  // Wire these to the scene's controller.
  Event<> onTransitionIn, onTransitionComplete, onTransitionAway;

  // Whether its activity is the one on show. Always, without a carousel.
  bool IsActiveScene() const override;
  int SceneIndex() const { return sceneIndex; }
  void SetSceneIndex(int index) { sceneIndex = index; }

  void Register();
  void HandleTransitionIn();
  void HandleTransitionInComplete() { onTransitionComplete.Invoke(); }
  void HandleTransitionAway();

  Vec3 GetCamRefPosOffsetByScreenRatio(float camAspect) const {
    return GetScreenRatioOffsetFromTarget(cameraRef, camAspect);
  }
  // The target's position, pulled back as far as a narrow screen needs.
  Vec3 GetScreenRatioOffsetFromTarget(Ref<Node> target, float camAspect) const;
  // 1 at the activity and 0 at its neighbours; the last activity counts as the first one's neighbour.
  static float TransitionValueToNormalizedProximity(float floatTransitionValue, int transitionOrder,
                                                    int lastTransitionIndex);

 protected:
  void OnCreate() override { Register(); }
  void OnStart() override;

 private:
  void ShowCanvases(bool shown);

  int sceneIndex = 0;
  RoutineHandle lettingGo;
};

}  // namespace KanvoVesko
