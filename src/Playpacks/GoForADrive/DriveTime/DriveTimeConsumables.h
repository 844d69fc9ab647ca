#pragma once

#include "engine/particles/ParticleSystem.h"
#include "figures/Tokkel.h"

// Snacks and drinks at the stops: a spawner keeps one on its peg; a tap sends a figure to fetch it; held, a tap on it
// or on the figure takes a bite or a sip, and the last one uses it up.
namespace KanvoVesko::GoForADrive {

class IConsumable {
 public:
  virtual ~IConsumable() = default;
  // With the item's node, just before it is destroyed.
  virtual Event<Ref<Node>>& OnConsumed() = 0;
  virtual Ref<Node> transform() const = 0;
  // Goes onto a hand or onto the spawner's peg.
  virtual Ref<Hole> SnapHole() const = 0;
  virtual int Bits() const = 0;  // bites or sips left
  virtual void Consume(Ref<Node> consumer) = 0;
};

// What food and drink share. A bite leaves the item untouchable until it is over.
class DriveTimeConsumable : public Component, public IConsumable {
 public:
  Ref<Hole> snapHole;
  int bits = 1;

  Event<Ref<Node>>& OnConsumed() override { return onConsumed; }
  Ref<Node> transform() const override { return GetNode(); }
  Ref<Hole> SnapHole() const override { return snapHole; }
  int Bits() const override { return bits; }
  void Consume(Ref<Node> consumer) override;

 protected:
  explicit DriveTimeConsumable(float biteSeconds) : biteSeconds(biteSeconds) {}
  void OnCreate() override;
  void OnDestroy() override;
  // The figure's part of a bite.
  virtual void Bite(Ref<Tokkels::Tokkel> figure) = 0;

  Ref<TouchInput> touchInput;
  Ref<BrickConnectivity> brickConnectivity;

 private:
  void HandleTapped();
  void HandleConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other);
  void HandleDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other);
  void HandleHolderTapped(Ref<ITappable> holder, PointerEvent);
  void FinishBite();
  void ListenTo(Ref<Tokkels::Tokkel> holder);

  const float biteSeconds;
  Event<Ref<Node>> onConsumed;
  Ref<Tokkels::Tokkel> listenedTo;  // the figure whose hand holds it
};

// Eaten with three puffs of crumbs, on its first bite only.
class DriveTimeFood : public DriveTimeConsumable {
 public:
  static constexpr int nomnomAmount = 3, crumbsPerPuff = 7;
  static constexpr float eatDuration = 1.2f, puffSeconds = 0.4f;

  ParticleColors particleColor;

  DriveTimeFood() : DriveTimeConsumable(eatDuration) {}
  int NomnomCount() const { return nomnomCount; }

 protected:
  void Bite(Ref<Tokkels::Tokkel> figure) override;

 private:
  Routine EatingRoutine(Ref<Tokkels::Tokkel> figure);

  int nomnomCount = 0;
};

class DriveTimeDrink : public DriveTimeConsumable {
 public:
  static constexpr float drinkDuration = 1.1f;

  DriveTimeDrink() : DriveTimeConsumable(drinkDuration) {}

 protected:
  void Bite(Ref<Tokkels::Tokkel> figure) override;
};

// Keeps one item from its templates on its peg: a new one comes once the last is used up.
class DriveTimeConsumableSpawner : public Component {
 public:
  Event<Ref<IConsumable>> OnSpawned;
  std::vector<Ref<Tokkels::Tokkel>> tokkels;  // whose hands may take the items
  Ref<Peg> peg;
  bool respawn = true;
  std::vector<Template<Component>> consumables;  // each with a BrickConnectivity and an IConsumable

  std::vector<Ref<Tokkels::Tokkel>>& Tokkels() { return tokkels; }
  void SpawnNewConsumable();
  // Its item hops back onto the peg from a paw or wherever it was let go, as the family drives off.
  void TakeBack();

 protected:
  void OnCreate() override { brickConnectivity = Get<BrickConnectivity>(); }

 private:
  static constexpr float takeBackSeconds = 0.45f, takeBackHeight = 1;

  void MakeHoldable(Ref<Node> item);
  void HandleConsumed(Ref<Node> item);

  Ref<BrickConnectivity> brickConnectivity;
  Ref<IConsumable> current;
};

// A tap on an item that nobody holds sends one of its figures over to take it.
class DriveTimeTapPlayPickup : public Component {
 public:
  std::vector<Ref<Tokkels::Tokkel>> tokkels;
  float pickupDistance = 0.6f;  // compared with the squared distance

  std::vector<Ref<Tokkels::Tokkel>>& Tokkels() { return tokkels; }
  bool IsHeld() const;
  void MakeTokkelPickup();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleTapped() {
    if (!IsHeld()) MakeTokkelPickup();
  }
  void HandleArrived(Ref<Tokkels::Tokkel> figure);

  Ref<TouchInput> touchInput;
  Ref<BrickConnectivity> brickConnectivity;
};

// Whether the brick sits on something inside a figure: a hand.
Ref<Tokkels::Tokkel> HolderOf(Ref<BrickConnectivity> brick);

}  // namespace KanvoVesko::GoForADrive
