#pragma once

#include "Playpacks/AroundTheHouse/DizzyWindows/DizzyWindowsId.h"
#include "activity/props/Interactions.h"
#include "activity/props/TappableWindowOrDoor.h"
#include "engine/tween/TweenHandle.h"
#include "figures/Tokkel.h"

namespace KanvoVesko::AroundTheHouse {

class DizzyWindowsObject;

// A hiding place behind a window, with one figure or thing in it at most. Its pose is where the thing is put.
class DizzyWindowsHousePlacementPoint : public Component {
 public:
  // A figure sits this far below and behind the place, on the room's floor inside.
  static constexpr Vec3 FigureOffset{0, -0.6f, 0.5f};

  Ref<IDraggable> occupant;
  // Optional: a figure hidden here sits on it, out of reach, until it is taken out.
  Ref<Peg> seat;

  // A tap on what hides here.
  Event<Ref<DizzyWindowsObject>> onOccupantTapped;

  bool IsOccupied() const { return bool(occupant); }
  Ref<IDraggable> Occupant() const { return occupant; }
  // None when the place is empty or its occupant has no id.
  DizzyWindowsId OccupantId() const;

  // For DizzyWindowsObject, which keeps the two sides in step.
  void SetOccupant(Ref<IDraggable> draggable);
  void RemoveOccupant();
  // Shows what hides here as its window opens: a figure waves, a thing rocks.
  void PerformOccupantAction();

  void HandleOccupantDragBegin(Ref<IDraggable> draggable, PointerEvent pointer);
  void HandleOccupantTap(Ref<ITappable> tappable, PointerEvent pointer);
};

// A window that swings open on a hiding place, and stays shut once what was behind it has been found.
class DizzyWindowsTappableWindow : public Effects::TappableWindowOrDoor {
 public:
  Ref<DizzyWindowsHousePlacementPoint> placementPoint;
  bool isFound = false;  // in the current game

  Ref<DizzyWindowsHousePlacementPoint> PlacementPoint() const { return placementPoint; }
  bool IsFound() const { return isFound; }
  // Found, it lets a finger through to what it showed, which a tap takes out.
  void SetIsFound(bool value);

  // Rocks on its hinge without opening.
  void Rattle();
};

// The house of the window game: its door, its windows and the hiding places behind them.
class DizzyWindowsHouse : public Component {
 public:
  std::vector<Ref<DizzyWindowsTappableWindow>> windows;  // in a fixed order
  Ref<Effects::TappableWindowOrDoor> door;               // opened and shut only by the game
  std::vector<Ref<DizzyWindowsHousePlacementPoint>> placementPoints;
  // Whose idle timer a tap on the door or a window restarts: the scene's.
  Ref<ITimeOutController> idleTimer;

  // A window starts to open.
  Event<Ref<DizzyWindowsTappableWindow>> onWindowOpened;
  // Something hidden in any of its places is tapped.
  Event<Ref<DizzyWindowsObject>> onOccupantTapped;

  void AddTimeoutHandlers();
  void RemoveTimeoutHandlers();
  // Those not found, in a new order each time, one every 0.075 seconds.
  void OpenAllWindows();
  void CloseAllWindows();
  void OpenDoor(Callback<> onOpened);
  void CloseDoor(Callback<> onClosed);
  // Found windows stay untouchable.
  void SetInteractive(bool value);
  // Hides the thing at a free place chosen at random; with none free it stays where it is.
  void AddOccupant(Ref<IDraggable> draggable);
  void RemoveOccupant(Ref<IDraggable> draggable);
  void SetAllWindowsUnfound();
  // Rattles the first window behind which the id hides.
  void ShowHint(DizzyWindowsId id);

  void HandleTap(Ref<ITappable> tapped, PointerEvent pointer);
  void HandleWindowOpened(Ref<Effects::TappableWindowOrDoor> window);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static constexpr float WindowInterval = 0.075f;

  void HandleOccupantTapped(Ref<DizzyWindowsObject> object) { onOccupantTapped.Invoke(object); }
  std::vector<Ref<DizzyWindowsTappableWindow>> UnfoundWindows() const;
};

// The id of a figure or a findable thing, and where it hides.
class DizzyWindowsObject : public Component {
 public:
  DizzyWindowsId id = DizzyWindowsId::None;
  Ref<DizzyWindowsHousePlacementPoint> placementPoint;

  DizzyWindowsId Id() const { return id; }
  bool IsPlaced() const { return bool(placementPoint); }
  Ref<IDraggable> Draggable() const { return draggable; }

  // Does nothing when it is hidden already, or when the place is taken.
  void Place(Ref<DizzyWindowsHousePlacementPoint> point);
  void Unplace();
  // A figure waves at the camera; a thing rocks.
  void PerformRevealAction();

 protected:
  void OnCreate() override;

 private:
  Ref<IDraggable> draggable;
  TweenHandle wobbleSequence;
};

// The activity of the figures hidden in the house: nobody can touch them there, nor give them anything.
class DizzyWindowsInHouseActivity : public Tokkels::BaseActivityController {
 public:
  void HandleActivityEnter(Ref<Tokkel> figure) override;
  void HandleActivityExit(Ref<Tokkel> figure) override;
};

// A figure of the window game: its home spot in the room, and the dizzy look after a spin.
class DizzyWindowsTokkel : public Component {
 public:
  static constexpr int DizzyLayer = 10;

  Ref<Effects::DizzyHeadRings> dizzyHeadRings;
  Ref<Node> scenePoint;

  Vec3 ScenePosition() const { return scenePoint->Position(); }
  // The rings for 2 seconds, with the dizzy layer eased in half way and out again after them.
  void SetDizzy();

 protected:
  void OnCreate() override;

 private:
  static constexpr float DizzySeconds = 2, FadeSeconds = 0.5f, MostWeight = 0.5f;

  void EaseOutDizziness();

  Ref<Animator> animator;
  RoutineHandle layerFade;
};

}  // namespace KanvoVesko::AroundTheHouse
