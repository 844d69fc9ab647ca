#pragma once

#include "Playpacks/00_TeaParty/restaurant/RestaurantFood.h"
#include "figures/food/LiquidStream.h"

namespace Engine {
class ParticleSystem;
class UiButton;
}  // namespace Engine

namespace KanvoVesko::TeaParty {

// A place where the helper makes one item at a time, which then waits there to be collected.
class IRestaurantActivityFoodSpawner {
 public:
  virtual ~IRestaurantActivityFoodSpawner() = default;
  virtual Ref<UiButton> FloatingUIButton() const = 0;
  virtual Ref<Peg> SpawnPeg() const = 0;
};

// Where mud pies are made. Its node carries a BrickConnectivity.
class Mud : public Component, public IRestaurantActivityFoodSpawner {
 public:
  Template<BrickConnectivity> mudPieTemplate;
  Ref<Peg> spawnPeg;
  Ref<UiButton> floatingUIButton;

  Ref<UiButton> FloatingUIButton() const override { return floatingUIButton; }
  Ref<Peg> SpawnPeg() const override { return spawnPeg; }
  // Empty while the last one is still there.
  Ref<BrickConnectivity> TrySpawnNewMudPie();
};

// Where bottles are filled. Its node carries a BrickConnectivity; with a TouchInput too, it runs while it is touched.
class MudwaterTap : public Component, public IRestaurantActivityFoodSpawner {
 public:
  Ref<Peg> spawnPeg;
  Ref<UiButton> floatingUIButton;
  Ref<LiquidStream> stream;
  Ref<ParticleSystem> splashParticles;  // always playing: only its emission is switched

  Ref<UiButton> FloatingUIButton() const override { return floatingUIButton; }
  Ref<Peg> SpawnPeg() const override { return spawnPeg; }

  bool IsOn() const { return isOn; }
  void TurnOn();
  void TurnOff();
  // Unless it is turned on or off meanwhile.
  void TurnOffDelayed(float delay);

 protected:
  void OnStart() override;

 private:
  Ref<Node> StreamTarget() const;

  bool isOn = false;
  RoutineHandle delayedTurnOff;
};

// Where flowers are picked. Its node carries an Animator.
class RestaurantBush : public Component {
 public:
  Template<BrickConnectivity> flowerTemplate;
  std::vector<Ref<Node>> flowerMeshObjects;  // inactive while they grow back
  Ref<Node> FloatingUI;                      // has the button, on it or below it

  void Shake();
  // Empty when the bush is bare.
  Ref<Node> FirstFlower() const;
};

}  // namespace KanvoVesko::TeaParty
