#pragma once

#include "figures/accessories/AccessoryItem.h"

namespace Engine {
class ParticleSystem;
}

namespace KanvoVesko::Tokkels::Accessories {

// Something with a temperature. NodeOf(heatable) gives the node.
class IHeatable {
 public:
  virtual ~IHeatable() = default;

  virtual float CurrentTemperature() const = 0;
  // Raises nothing.
  virtual void SetCurrentTemperature(float value) = 0;
  // A negative amount cools.
  virtual void IncreaseTemperature(float amount) = 0;
  virtual bool IsHeated() const = 0;
  virtual bool IsBurning() const = 0;
  virtual bool IsFreezing() const = 0;
};

// Steams, smokes or freezes as it crosses each threshold. Crossing back undoes nothing.
class HeatableItem : public Component, public IHeatable {
 public:
  float currentTemp = 22;
  float steamingTemp = 100, burningTemp = 300, freezingTemp = -1;
  float minTemp = -Infinity, maxTemp = Infinity;
  Ref<ParticleSystem> steamParticles, smokeParticles;  // optional
  // Raised before the new temperature is stored.
  Event<> onHeated, onBurned, onFrozen;

  float CurrentTemperature() const override { return currentTemp; }
  void SetCurrentTemperature(float value) override { currentTemp = value; }
  void IncreaseTemperature(float amount) override;
  bool IsHeated() const override { return currentTemp >= steamingTemp; }
  bool IsBurning() const override { return currentTemp >= burningTemp; }
  bool IsFreezing() const override { return currentTemp <= freezingTemp; }
};

}  // namespace KanvoVesko::Tokkels::Accessories
