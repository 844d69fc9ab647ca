#pragma once

#include "Playpacks/BeachDay/FreePlay/BeachDayHandAccessory.h"

namespace KanvoVesko::Effects {
class TappableWindowOrDoor;
}

namespace KanvoVesko::BeachDay {

// The cool box. It opens by itself shortly after the beach starts, and each time its lid opens it is topped up to two
// treats; one that is tapped or picked up is the figures' from then on.
class BeachDayCooler : public Component {
 public:
  static constexpr float OpenDelay = 2;
  static constexpr int TreatCount = 2;
  // Where a treat other than a banana lies, across the box's own x.
  static constexpr float TreatMinX = 0.3f, TreatMaxX = 0.62f;

  Ref<Effects::TappableWindowOrDoor> lid;
  std::vector<Template<BeachDayHandAccessory>> treatTemplates;  // at least one
  Ref<Node> spawnPoint;
  Ref<Node> bananaSpawnPoint;

  const std::vector<Ref<BeachDayHandAccessory>>& Treats() const { return treats; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void HandleLidOpen(Ref<Effects::TappableWindowOrDoor> opened);
  void HandleTaken(Ref<BeachDayHandAccessory> treat);
  void RemoveTreat(Ref<BeachDayHandAccessory> treat);

  std::vector<Ref<BeachDayHandAccessory>> treats;
};

}  // namespace KanvoVesko::BeachDay
