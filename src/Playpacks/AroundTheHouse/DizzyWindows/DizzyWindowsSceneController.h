#pragma once

#include "Playpacks/AroundTheHouse/DizzyWindows/DizzyWindowsHouse.h"
#include "Playpacks/AroundTheHouse/DizzyWindows/DizzyWindowsSpinner.h"
#include "activity/carousel/AbstractSceneController.h"
#include "activity/particles/ConfettiCelebration.h"
#include "engine/render/Camera.h"
#include "figures/accessories/HoldableBrick.h"

namespace KanvoVesko::AroundTheHouse {

// Spin-and-find. A figure takes the spinner's seat; the others walk into the house and three of the six findable
// things are hidden there with them. The spinner spins by itself and stops on a picture of one of them, and the child
// opens windows until it is found; when all but the seated figure have been found, everyone comes out again.
//
// It is the hub of the spinner and the house: it moves the figures between the room, the seat and the hiding places,
// hides the things, and runs the search.
class DizzyWindowsSceneController : public AbstractSceneController<DizzyWindowsSceneController> {
  using Base = AbstractSceneController<DizzyWindowsSceneController>;

 public:
  enum class GameState { None = 0, Spinning = 1, Searching = 2 };

  struct SceneActivity {
    Ref<DizzyWindowsOnSpinnerActivity> onSpinner;
    Ref<DizzyWindowsInHouseActivity> inHouse;

    Ref<DizzyWindowsOnSpinnerActivity> OnSpinner() const { return onSpinner; }
    Ref<DizzyWindowsInHouseActivity> InHouse() const { return inHouse; }
  };

  static constexpr char stopDizzyWindowsWinMusic[] = "stopDizzyWindowsWinMusic";
  static constexpr float WindowsShownSeconds = 1.5f, WrongWindowSeconds = 1, SpinAgainSeconds = 2;
  static constexpr float FigureMiddle = 0.8f, LandingSeconds = 1;  // above its feet; after a figure is let go
  static constexpr float ToyMiddle = 0.2f, ToyDropHeight = 1;
  static constexpr float TripInterval = 0.2f, WaveInterval = 0.1f, FirstWaveDelay = 0.75f, JumpOffDelay = 1;
  static constexpr float FoundConfettiSeconds = 0.25f, JumpOutDistance = 1.75f, SeatRaise = 0.5f;
  static constexpr float LyingHeight = 0.05f, FetchStoppingDistance = 1, DoorStoppingDistance = 0.5f;
  static constexpr const char* DragCancelled = "User cancelled with drag";
  static constexpr const char* HouseEnteredEarly = "House entered before all tokkels were detached";

  Ref<DizzyWindowsSpinner> spinner;
  std::vector<Ref<Tokkel>> sceneFigs;  // in a fixed order
  Ref<DizzyWindowsHouse> house;
  Vec3 jumpToDoorPoint;       // before the door
  Vec3 jumpInsideHousePoint;  // just inside it
  Vec3 exitSpinnerPoint;      // beside the spinner, on the way up and down
  SceneActivity activity;
  std::vector<Ref<Tokkels::Accessories::HoldableBrick>> findableBricks;
  Ref<Effects::VeskoConfettiCelebration> veskoConfettiCelebration;
  Ref<DizzyWindowsSpinnerPopup> popup;

  // Raised as figures set off into the house.
  Event<> onEnterHouse;

  const SceneActivity& Activity() const { return activity; }
  GameState State() const { return gameState; }
  DizzyWindowsId ObjectToFind() const { return objectToFind; }
  const std::vector<DizzyWindowsId>& FindableObjects() const { return findableObjects; }
  const std::vector<DizzyWindowsId>& FindableFigIds() const { return findableFigIds; }
  const WatchedList<DizzyWindowsId>& FoundObjects() const { return foundObjects; }
  bool IsCorrectObject(DizzyWindowsId id) const { return objectToFind != DizzyWindowsId::None && objectToFind == id; }
  // Those whose id is not the excluded one, in the list's order, that pass the condition if there is one. A figure
  // without a DizzyWindowsObject is never excluded.
  std::vector<Ref<Tokkel>> GetTokkels(DizzyWindowsId excluded,
                                      const std::function<bool(Ref<Tokkel>)>& condition = {}) const;

  void HandleTimeOut() override;
  void HandleTransitionIn() override;
  void HandleTransitionInComplete() override;
  void HandleTransitionAway() override;

  // ---- The search
  void HandleSpinBegin();
  void HandleSpinComplete();
  void HandleWindowOpened(Ref<DizzyWindowsTappableWindow> window);
  void DoBigCelebration();
  void ResetSearch();

  // ---- The trips between the room, the seat and the house
  void HandleTokkelTap(Ref<ITappable> tapped, PointerEvent pointer);
  // Let go out of sight, beyond the screen's edge, a figure goes home, where a finger can reach it again.
  void HandleTokkelDragEnd(Ref<IDraggable> dragged, PointerEvent pointer);
  void HandleSpinnerTap(Ref<ITappable> tapped, PointerEvent pointer);
  void SendTokkelToSpinner(Ref<Tokkel> figure);
  void HandleTokkelAttachedToSpinner(Ref<Tokkel> figure);
  void HandleTokkelDetachedFromSpinner(Ref<Tokkel> figure);
  void ResetFindableObjects(Subject<int> onHooverComplete);
  void JumpFromSpinner();
  void HandleHouseOccupantTapped(Ref<DizzyWindowsObject> object);

  // ---- Loose findable things
  void HandleBrickTap(Ref<ITappable> tapped, PointerEvent pointer);
  void HandleBrickDragBegin(Ref<IDraggable> dragged, PointerEvent pointer);
  // Let go out of sight, a toy drops back onto its place on the lawn.
  void HandleBrickDragEnd(Ref<IDraggable> dragged, PointerEvent pointer);

 protected:
  void OnCreate() override;

 private:
  // A figure's way into the house, with the others that set off with it.
  struct EntryTrip {
    std::vector<Ref<Tokkel>> travellers;
    std::vector<Subject<int>> arrivals;  // one for each traveller
    std::vector<ListenerToken> dragListeners;
    Subject<int> hooverComplete;
    bool cancelled = false;
    // By a newer one, for a figure that sat down since: its travellers are the newer one's now.
    bool takenOver = false;

    // Still on its way in.
    bool IsUnderway(Ref<Tokkel> figure) const;
    void Cancel(int index);
  };
  // The hidden figures' way out.
  struct ExitTrip {
    std::vector<Subject<int>> landings;
    int position = 0;
    ListenerToken enterListener;

    void Next(const std::string& error = {});
  };

  static Ref<DizzyWindowsObject> ObjectOf(Ref<Component> component);
  bool IsFree(Ref<Tokkel> figure) const { return figure && !figure->CurrentActivity(); }
  bool IsOnItsWayIn(Ref<Tokkel> figure) const;
  // Free and not on its way in.
  std::vector<Ref<Tokkel>> FreeTokkels() const;
  std::vector<Ref<AbstractTappable>> Touchables() const;
  Ref<Node> CameraNode() const;
  Ref<Tokkel> SeatedTokkel() const;
  void SpinInRandomDirection();
  void SpinLater();
  Routine WaitForTheDoor();
  void AllTokkelsWave();
  void SetSeatTouchable(bool value);
  void SetOffIntoHouse(std::shared_ptr<EntryTrip> trip, int index);
  void FinishEntry(std::shared_ptr<EntryTrip> trip, bool arrived);
  void RemoveDragListeners(const std::shared_ptr<EntryTrip>& trip);
  void ComeOutOfHouse(std::shared_ptr<ExitTrip> trip, Ref<Tokkel> figure);
  void GoHome(Ref<Tokkel> figure, bool cheer);
  // Home, when it stands free beyond the screen's edge; put there first, or walking all the way.
  void GoHomeIfOutOfView(Ref<Tokkel> figure, bool putThere);
  void AfterTheHoover();
  void CelebrateFind();
  void Do(float delay, std::function<void()> action);
  void WatchLetGoToy(Ref<BaseDraggableBrick> brick);
  // Whether it lies loose under the lawn or beyond the screen's edge, where no finger reaches it.
  bool IsToyAstray(Ref<BaseDraggableBrick> brick) const;
  void BringToyHome(Ref<BaseDraggableBrick> brick);

  struct ToyHome {
    Ref<Tokkels::Accessories::HoldableBrick> brick;
    Vec3 position;
    Quat rotation;
  };
  std::vector<ToyHome> toyHomes;  // filled when the room is first shown
  MainCameraRef mainCamera;
  DizzyWindowsId objectToFind = DizzyWindowsId::None;
  std::vector<DizzyWindowsId> findableObjects;
  const std::vector<DizzyWindowsId> findableFigIds{DizzyWindowsId::Tuvva, DizzyWindowsId::Zorbin, DizzyWindowsId::Ramsa,
                                                   DizzyWindowsId::Koshel};
  WatchedList<DizzyWindowsId> foundObjects;
  GameState gameState = GameState::None;
  Subscription foundCount, waves;
  std::shared_ptr<EntryTrip> entryTrip;
  int clearings = 0;
  RoutineHandle doorWait;
};

}  // namespace KanvoVesko::AroundTheHouse
