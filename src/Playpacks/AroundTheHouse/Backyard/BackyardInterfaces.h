#pragma once

#include "figures/activities/AbstractActivityController.h"

namespace KanvoVesko::AroundTheHouse {

class MagicXylophoneTokkel;

// What the magic xylophone stops and lets run again.
class IFreezable {
 public:
  virtual ~IFreezable() = default;
  virtual Ref<Node> transform() const = 0;
  virtual bool IsFrozen() const = 0;
  virtual void Freeze(bool isFrozen) = 0;
};

// What shows mud: the figures, the car and the objects that suds wash.
class IMuddable {
 public:
  virtual ~IMuddable() = default;
  virtual Ref<Node> transform() const = 0;
  virtual void SetMuddyLevel(int amount) = 0;
  virtual void IncreaseMuddyLevel() = 0;
  virtual void DecreaseMuddyLevel() = 0;
};

// A figure that runs from dragged mud and suds.
class IFleeable {
 public:
  virtual ~IFleeable() = default;
  virtual Ref<Node> transform() const = 0;
  virtual void Flee(Vec3 fleePosition, float minRunningDistance, Callback<> callback) = 0;
};

// An activity that a figure walks to before it joins.
class IDestinationActivity {
 public:
  virtual ~IDestinationActivity() = default;
  virtual Ref<Node> ActivityTargetPosition() const = 0;
};

// What a backyard figure asks of its scene when it goes back to work.
class IBackyardWork {
 public:
  virtual ~IBackyardWork() = default;
  // The chore of the tool the figure holds, or the idle one.
  virtual Ref<AbstractActivityController> GetPropActivity(Ref<MagicXylophoneTokkel> figure) = 0;
  // Sends every idle figure to a chore.
  virtual void GetBackToWork() = 0;
};

}  // namespace KanvoVesko::AroundTheHouse
