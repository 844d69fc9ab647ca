#pragma once

#include "activity/water/VolumetricLiquid.h"
#include "figures/food/DrinkItem.h"
#include "figures/food/DrinkPourer.h"

namespace Engine {
class ParticleSystem;
}

namespace KanvoVesko::TeaParty {

// A cup whose drink can be seen to rise and fall.
class TeaPartyVolumetricDrinkItem : public DrinkItem {
 public:
  Ref<VolumetricLiquid> volumetricLiquid;
  Ref<ParticleSystem> splashParticleSystem;  // optional
  float maxFill = 1;

  Ref<VolumetricLiquid> GetVolumetricLiquid() const { return volumetricLiquid; }
  Ref<ParticleSystem> SplashParticleSystem() const { return splashParticleSystem; }
  float MaxFill() const { return maxFill; }

  void DrinkByTokkel(Ref<Tokkel> figure) override;

 private:
  Routine DrainRoutine();
};

// The teapot and the watering can: a pourer that is heard, and that fills the cups.
class TeaPartyPourer : public DrinkPourer {
 public:
  std::string pouringLoopSoundID, pouringEndSoundID;

  void StartPouringTo(Ref<Node> target) override;
  void StopPouring() override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void HandlePourAudioBegin();
  void HandlePourAudioEnd();
  Routine FillRoutine(Ref<TeaPartyVolumetricDrinkItem> cup);

  Ref<TeaPartyVolumetricDrinkItem> volumeDrinkItem;
  RoutineHandle filling;
};

}  // namespace KanvoVesko::TeaParty
