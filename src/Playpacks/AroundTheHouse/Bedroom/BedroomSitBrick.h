#pragma once

#include <utility>
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "figures/Tokkel.h"
#include "figures/paths/WayPath.h"

namespace KanvoVesko::AroundTheHouse {

// A seat brick of the bedroom. A figure dragged near one of its seat pegs snaps onto it, and sits there for as long as
// it stays.
class BedroomSitBrick : public Component {
 public:
  std::vector<Ref<Peg>> sitPegs;
  Ref<BrickConnectivity> brickConnectivity;

  // In the order of `sitPegs`.
  std::vector<Ref<Peg>> VacantPegs() const;

  virtual void SitTokkel(Ref<Tokkel> figure);
  virtual void UnsitTokkel(Ref<Tokkel> figure);
  void HandleOtherBrickConnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  void HandleOtherBrickDisconnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
};

// A seat brick that a figure slides down, along `path`, and hops off at the bottom. Only a slide that stands on the
// ground, or on what stands there, gives a ride.
class BedroomSlide : public BedroomSitBrick {
 public:
  static constexpr float HopAhead = 3, LandingSearchRadius = 5, JumpPower = 1, JumpSeconds = 0.5f;

  Ref<Paths::WayPath> path;

  // A figure still held waits for its release. A figure let go on the slide is announced by both events; it rides once.
  void HandleOtherConnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  void HandleOtherConnectedAndDragReleased(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HopOff(Ref<Tokkel> figure);
  bool IsRiding(Ref<Tokkel> figure) const;

  std::vector<std::pair<Ref<Tokkel>, int>> rides;  // each figure sent down, by the token of its ride
};

}  // namespace KanvoVesko::AroundTheHouse
