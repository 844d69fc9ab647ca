#pragma once

#include "engine/render/Camera.h"
#include "figures/Tokkel.h"

namespace KanvoVesko::BeachDay {

// As the beach is revealed, Zorbin and Tuvva jump, one after the other, and run between the waypoints for
// `PlaySeconds`, or until the child touches one of them. Then each finishes the leg it is on and turns to the camera.
// A child with an activity is left out.
class BeachDayChildPlayIntro : public Component {
 public:
  static constexpr float PlaySeconds = 12, PairInterval = 0.6f, RunDelay = 0.5f;

  // The points in their given order. Each path hands them out in turn, over and over.
  class WaypointPath {
   public:
    explicit WaypointPath(const std::vector<Ref<Node>>& waypoints);
    Vec3 GetNextPosition();
    void Reset() { waypointIndex = 0; }

   private:
    std::vector<Vec3> positions;
    int waypointIndex = 0;
  };

  // At least one.
  std::vector<Ref<Node>> waypoints;

  bool IsPlaying() const { return isPlaying; }
  // The first to jump, and the other.
  Ref<Tokkel> FirstChild() const { return fig2; }
  Ref<Tokkel> SecondChild() const { return fig1; }

  void StartPlay();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void HandleRevealBegin();
  void HandleTokkelTouch(Ref<Tokkel> touched);
  void Listen(Ref<Tokkel> figure);
  void StopListening();
  void RunPair(Ref<Tokkel> figure, std::shared_ptr<WaypointPath> path);
  void FollowPath(Ref<Tokkel> figure, std::shared_ptr<WaypointPath> path);
  void TurnToCamera(Ref<Tokkel> figure) const;

  std::shared_ptr<WaypointPath> path1, path2;
  Ref<Tokkel> fig1, fig2;
  MainCameraRef mainCamera;
  bool isPlaying = false;
};

}  // namespace KanvoVesko::BeachDay
