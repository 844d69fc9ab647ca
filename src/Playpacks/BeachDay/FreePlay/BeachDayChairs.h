#pragma once

#include "figures/seats/Chair.h"

namespace KanvoVesko::BeachDay {

// A beach chair. It seats a grown-up when the beach starts; tapped while empty, it calls the nearest figure that stands
// free on the ground, which walks over and sits down. A figure in an activity is not called away from it.
class BeachDayDeckChair : public Chair {
 public:
  Ref<Tokkel> SeatedAtStart() const;
  // Not dragged, in no activity, and on nothing.
  static Ref<Tokkel> NearestFreeFigure(Vec3 position);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  virtual Ref<Tokkel> FirstSitter() const;

 private:
  void HandleTap(PointerEvent pointer);

  Ref<TouchInput> touchInput;
};

// The other chair, Ramsa's. A figure that later sits down on it, or is dropped on it, is laughed at by those around.
class BeachDayMermaidChair : public BeachDayDeckChair {
 public:
  static constexpr float LaughRadius = 8;

 protected:
  void HandleOtherBrickConnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> otherBrick) override;
  void HandleOtherBrickDisconnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> otherBrick) override;
  Ref<Tokkel> FirstSitter() const override;

 private:
  void HandleTokkelDragEnd(Ref<Tokkel> figure);
  void MakeOthersPointAndLaugh(Ref<Tokkel> figure);

  bool isInitialAttach = true;
};

}  // namespace KanvoVesko::BeachDay
