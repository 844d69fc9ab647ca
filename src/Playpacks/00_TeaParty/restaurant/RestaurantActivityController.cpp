/*
 * Opens and closes a play of the restaurant and turns touches into walking. Opening assigns the
 * lead and the helper, places them and renews the guests' wishes; closing undoes this and empties
 * both roles, so code that runs later has to check for them. The flag for being in play decides
 * which floating icons show, while the play's number tells a heart still in flight that its play
 * is over. The walking, humming and flight helpers at the end serve the kitchen and the serving
 * code too.
 */
#include "Playpacks/00_TeaParty/restaurant/RestaurantActivityController.h"

#include "Playpacks/00_TeaParty/TeaPartyTokkel.h"
#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyMusic.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyView.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/ui/controls/UiToggle.h"
#include "foundation/curves/Easing.h"
#include "foundation/curves/JumpCurve.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {
namespace {

using namespace TeaParty_AudioID;

constexpr int FirstGuests = 2;
constexpr float FirstPieDelay = 1;
constexpr float PlateGrabbedAfter = 0.3f;
constexpr float StrayDistance = 10;
constexpr float FacingDegrees = 45;
constexpr float HummingDistance = 2;
constexpr float Gravity = 40;
constexpr float HeartHeight = 2, HeartHoverSeconds = 2, HeartFlightSeconds = 0.35f;

// Frees the figure from whatever brick it is attached to before moving it, and clears its velocity
// so that the old motion does not carry on at the new place.
void Teleport(Ref<Tokkel> figure, Vec3 position) {
  figure->GetBrickConnectivity()->Disconnect();
  TakeOffTheGround(figure);
  figure->GetNode()->SetPosition(position);
  figure->ResetLocalVelocity();
}

}  // namespace

void RestaurantActivityController::OnStart() {
  mainCam = Camera::Main();
  originalCamYPos = cameraController->Position().y;
  UpdateFloatingIconsActiveState();

  for (Ref<UiButton> button : floatingUIStartButtons) {
    button->onClick.Add(this, &RestaurantActivityController::SetUpActivity);
  }
  backButton->onClick.Add(this, &RestaurantActivityController::CloseActivity);
  WireKitchen();
  for (Ref<RestaurantTable> table : restaurantTables) {
    table->GetVisibilityChangeHandler()->onVisibilityChanged.Add(
        this, [=, this](Ref<Node>, bool isVisible) { HandleTableVisibilityChanged(table, isVisible); });
    table->OrderSumFloatingUI()->Get<TouchInput>()->onTouchBegin.Add(
        this, [=, this] { HandleTableOrderButtonTapped(table); });
  }

  // The guests are seated before any play begins, and the first start button floats over their
  // table. Closing a play points that button at whichever table then has the most guests.
  SpawnNewGuests(restaurantTables.at(0), FirstGuests);
  floatingUIStartButtons.at(0)->Get<TeaPartyWorldToCanvasPos>()->refTransform = restaurantTables.at(0)->GetNode();
}

// ---- Opening and closing

void RestaurantActivityController::SetUpActivity() {
  if (isInPlayMode) return;
  entranceAnalytics->ReportActivityEntered();
  ShowPlayScreen(true);
  heartsPanel->ResetPanel();

  // Another finger may be carrying any of them.
  for (Ref<Node> node : {zorbinTokkel->GetNode(), ramsaTokkel->GetNode(), dishPlate->GetNode()}) {
    node->Get<TouchInput>()->CancelTouch(true);
  }
  // Has to be set before the icons are updated below, since they all stay hidden while it is
  // false.
  isInPlayMode = true;
  servedTablesCount = 0;
  servingTokkel = zorbinTokkel;
  helpingTokkel = ramsaTokkel;
  // Steering and collecting both refuse a figure whose current activity is not this one, so this
  // comes before any input is wired.
  servingTokkel->SetCurrentActivity(this);
  helpingTokkel->SetCurrentActivity(this);
  characterCircle->SetTargetTokkel(servingTokkel);
  characterCircle->SetEnabled(true);
  PlaceFigures();

  StartRoutine(CameraFollowRoutine(servingTokkel));
  ResetTouchInterceptorInput(servingTokkel, nullptr);
  Tokkel::SetActiveTokkel(servingTokkel);
  RenewWishes();
  UpdateFloatingIconsActiveState();
  // The play may be closed within this first second, and then there is no helper left to send.
  const auto makeFirstPie = [this] {
    if (isInPlayMode) TokkelGoAndProduceNewMudpie(helpingTokkel);
  };
  helpingTokkel->DoAfter(FirstPieDelay, {this, makeFirstPie}, false);

  focusVignette->TurnOn();
  SoundPlayer::Instance()->PlaySound(SFX::tp_order_up_activity_start);
  ChangeMusic("stopTeaPartyMusicLoop", "playOrderUpMusicLoop", GetNode());
}

void RestaurantActivityController::ShowPlayScreen(bool playing) {
  homeButton->GetNode()->SetActive(!playing);
  for (Ref<UiButton> button : floatingUIStartButtons) button->GetNode()->SetActive(!playing);
  for (Ref<Node> part : {backButton->GetNode(), inputInterceptor->GetNode(), heartsPanel->GetNode()}) {
    part->SetActive(playing);
  }
}

void RestaurantActivityController::PlaceFigures() {
  Teleport(servingTokkel, WithY(activityStartFloormark->Position(), 0));
  servingTokkel->TryGrabItem(dishPlate->Get<IHoldable>());
  // The grab above takes time, so its outcome is only checked after 0.3 seconds. If the plate is
  // in hand by then, nothing more is done.
  StartRoutine(Utils::DoAfter(PlateGrabbedAfter, {this, &RestaurantActivityController::HandPlateToLead}));

  Teleport(helpingTokkel, KitchenPost());
  helpingTokkel->TurnTo(mainCam->Position());
}

// A touch during the reach cancels the grab, and nothing else would ever put the plate in the lead's hands.
void RestaurantActivityController::HandPlateToLead() {
  if (!isInPlayMode || Contains(servingTokkel->HeldBricks(), dishPlate->GetBrickConnectivity())) return;
  const Brick plate = dishPlate->GetBrickConnectivity();
  plate->Disconnect();
  plate->Connect(servingTokkel->VirtualBrick_BothHands()->pegs.at(0), plate->Get<IHoldable>()->LogicalConnectionHole());
  // A carried plate moves along with the lead and must not block the way as an obstacle.
  for (Ref<NavigationObstacle> obstacle : plate->GetAllInChildren<NavigationObstacle>()) obstacle->SetEnabled(false);
}

void RestaurantActivityController::RenewWishes() {
  // If even the fullest table is empty, nobody is seated anywhere, and two new guests are needed.
  // Otherwise the guests who stayed from before are kept and only choose again.
  if (FindTableWithMostGuests()->GetGuests().empty()) return SpawnNewGuests(restaurantTables.at(0), FirstGuests);
  for (Ref<RestaurantTable> table : restaurantTables) {
    for (Ref<RestaurantGuest> guest : table->GetGuests()) guest->PickRandomWish();
  }
}

void RestaurantActivityController::HandleActivityEnter(Ref<Tokkel> figure) {
  BaseActivityController::HandleActivityEnter(figure);
  TokkelDropHeldItems(figure);
}

void RestaurantActivityController::CloseActivity() {
  if (!isInPlayMode) return;
  exitAnalytics->ReportActivityEntered();
  // These two come first: everything called below already sees the play as closed, and a heart
  // still in flight finds a different number at its next frame and gives up.
  isInPlayMode = false;
  ++playID;
  StopInputControl();
  ShowPlayScreen(false);
  uiHeartReward->SetActive(false);
  floatingUIStartButtons.at(0)->Get<TeaPartyWorldToCanvasPos>()->refTransform = FindTableWithMostGuests()->GetNode();

  // Guests still in the helper's hands have no seat to go to. They are removed before the hands
  // are emptied, or they would be dropped like any other item.
  for (Ref<RestaurantGuest> guest : helpingTokkel->GetHeldBrickOfType<RestaurantGuest>()) RemoveAndDestroyGuest(guest);
  for (Ref<Tokkel> figure : {servingTokkel, helpingTokkel}) {
    TokkelDropHeldItems(figure);
    figure->SetCurrentActivity(nullptr);
  }
  servingTokkel = helpingTokkel = nullptr;
  characterCircle->SetTargetTokkel(nullptr);
  characterCircle->SetEnabled(false);

  // With the play flag off, this hides every food, spawner and bush icon.
  UpdateFloatingIconsActiveState();
  servedTablesCount = 0;
  focusVignette->TurnOff();
  ClearTables();
  ChangeMusic("stopOrderUpMusicLoop", "playTeaPartyMusicLoop", GetNode());
}

void RestaurantActivityController::ClearTables() {
  unrewardedTables.clear();
  for (Ref<RestaurantTable> table : restaurantTables) {
    for (Brick dish : table->TableBrick()->DirectlyAttachedBricksToPegs()) {
      // Only food is cleared away, so other bricks standing on the table are left alone.
      if (const auto food = RestaurantFoodItem::Of(dish)) RemoveAndDestroyFoodItem(food);
    }
  }
}

void RestaurantActivityController::UpdateFloatingIconsActiveState() {
  for (const auto& [item, icon] : collectableBricksAndIcons) {
    icon->GetNode()->SetActive(isInPlayMode && IsCollectable(item));
  }
  for (const Ref<IRestaurantActivityFoodSpawner> source : {Ref<IRestaurantActivityFoodSpawner>(mudwaterTap), {mud}}) {
    // A spawner offers its button only while nothing stands on its brick, which keeps it to one
    // item at a time.
    source->FloatingUIButton()->GetNode()->SetActive(isInPlayMode && !source->SpawnPeg()->Brick()->HasPegConnections());
  }
  restaurantBush->FloatingUI->SetActive(isInPlayMode && restaurantBush->FirstFlower());
  for (Ref<RestaurantTable> table : restaurantTables) UpdateOrderFloatingUIForTable(table);
}

// ---- The hearts

Routine RestaurantActivityController::UIHeartRewardAnimation(Ref<RestaurantTable> table, int targetHeartIndex) {
  const int play = playID;
  const Ref<UiToggle> slot = heartsPanel->Toggles().at(targetHeartIndex);
  const Ref<UiRect> heart = uiHeartReward->Get<UiRect>();
  SoundPlayer::Instance()->PlaySound(SFX::tp_order_up_star_reward);

  for (float t = 0; t < HeartHoverSeconds + HeartFlightSeconds; t += Time::Delta()) {
    uiHeartReward->SetActive(true);  // again and again: the heart before this one hides it as it lands
    // Worked out anew in each frame, because the camera may move and the heart has to stay above
    // its table.
    const Vec2 start = TeaPartyWorldToCanvasPos::SetUIRectAnchor(heart, table->Position() + Up * HeartHeight, mainCam);
    const Vec2 target = slot->Get<UiRect>()->LocalToScreen({}) / mainCam->PixelSize();
    // Stays 0 while the heart hovers for 2 seconds, then rises to 1 within 0.35. At 2.175 seconds
    // it is 0.5, and the quadratic easing has then taken the heart a quarter of the way.
    const float flown = Clamp01((t - HeartHoverSeconds) / HeartFlightSeconds);
    heart->SetAnchor(Lerp(start, target, Easing::Quadratic::In(flown)));
    co_await NextFrame();
    if (play != playID) co_return;
  }

  uiHeartReward->SetActive(false);
  slot->SetOn(true);
  SoundPlayer::Instance()->PlaySound(SFX::tp_obstacle_course_check_point_clear);
  // Hearts are counted from 0, so with a target of 5 the one at index 4 starts the finale.
  if (targetHeartIndex + 1 == serveTablesTargetCount) KickOffCelebration();
}

void RestaurantActivityController::KickOffCelebration() {
  // Closes the play through the button's own handler. That empties the lead and helper roles and
  // clears both figures' activity, so the dance is assigned afterwards and names the two figures
  // directly.
  backButton->onClick.Invoke();
  zorbinTokkel->SetCurrentActivity(danceCelebrationActivity);
  ramsaTokkel->SetCurrentActivity(danceCelebrationActivity);
  danceCelebrationActivity->StartDanceCelebration(zorbinTokkel, danceCelebrationActivity->Position(),
                                                  "playOrderUpCompleteMusic");
}

// ---- Steering

void RestaurantActivityController::ResetTouchInterceptorInput(Ref<Tokkel> figure, PointerEvent pointer) {
  // Takes off the earlier handlers first. Otherwise each call would add another pair, and one
  // touch would steer several times over, perhaps for different figures.
  StopInputControl();
  inputInterceptor->onTouchBegin.Add(this, [=, this](PointerEvent p) { HandleInterceptorTouchBegin(figure, p); });
  inputInterceptor->onTouchEnd.Add(this, [=, this](PointerEvent p) { HandleInterceptorTouchEnd(figure, p); });
  if (pointer) HandleInterceptorTouchBegin(figure, pointer);
}

void RestaurantActivityController::HandleInterceptorTouchBegin(Ref<Tokkel> figure, PointerEvent pointer) {
  // Only the newest touch steers; the routine following an earlier one is stopped.
  inputControlRoutine.Stop();
  inputControlRoutine = StartRoutine(InputControlRoutine(figure, pointer));
}

Routine RestaurantActivityController::InputControlRoutine(Ref<Tokkel> figure, PointerEvent pointer) {
  // Ends by itself once the screen's touch is no longer this pointer or the figure has left the
  // activity. While the figure merely cannot follow, the loop goes on waiting, and the same finger
  // steers again afterwards.
  while (inputInterceptor->TouchData() == pointer && IsSteerable(figure)) {
    if (CanFollowFinger(figure)) figure->GoToDestination(FloorPointUnder(pointer), {}, 0);
    co_await NextFrame();
  }
}

void RestaurantActivityController::HandleInterceptorTouchEnd(Ref<Tokkel> figure, PointerEvent) {
  if (!IsSteerable(figure) || IsImmobile(figure)) return;
  figure->SetupNewAction();
  // Distance is judged as the finger lifts, so a child who wanders off can still steer back within
  // the same touch.
  if (DidTokkelStrayedTooFar(figure)) backButton->onClick.Invoke();
}

void RestaurantActivityController::StopInputControl() {
  inputControlRoutine.Stop();
  inputInterceptor->onTouchBegin.RemoveAll();
  inputInterceptor->onTouchEnd.RemoveAll();
}

bool RestaurantActivityController::DidTokkelStrayedTooFar(Ref<Tokkel> figure) const {
  // Measured on the ground from the line between the tap and the last table, with squares compared
  // to spare a root. For a line from x 0 to x 20, a figure at x 25 and 6 to the side gives 25 + 36
  // = 61, below 100, and plays on; at x 27 and 8 to the side, 49 + 64 = 113 closes the play.
  return Utils::SqrDistanceToSegment2D(XZ(figure->Position()), XZ(mudwaterTap->Position()),
                                       XZ(restaurantTables.back()->Position())) > StrayDistance * StrayDistance;
}

Routine RestaurantActivityController::CameraFollowRoutine(Ref<Tokkel> figure) {
  // The controller stays off while the rig moves its node, so that the two do not pull the camera
  // different ways.
  cameraController->SetEnabled(false);
  co_await FollowWithRig(cameraController->GetNode(), figure, originalCamYPos);
  cameraController->SetEnabled(true);
}

// ---- What serving and the kitchen share

Vec3 RestaurantActivityController::KitchenPost() const { return WithY(mudwaterTap->Position(), 0) + Forward * 2; }

bool RestaurantActivityController::LeadFaces(Vec3 point) const {
  // Height is taken out of the direction, so an item on the ground or high up counts as faced when
  // it lies within 45 degrees to either side.
  return Angle(servingTokkel->GetNode()->Forward(), WithY(point - servingTokkel->Position(), 0)) <= FacingDegrees;
}

void RestaurantActivityController::HumOnTheWayTo(Vec3 goal) {
  if (Distance(XZ(servingTokkel->Position()), XZ(goal)) > HummingDistance) VoiceOf(servingTokkel)->PlayDumDiDum(false);
}

Routine RestaurantActivityController::FlightRoutine(Brick brick, Vec3 from, Vec3 to, float heightMultiplier) {
  const JumpCurve curve(from, to, heightMultiplier);
  const float duration = curve.CalculateTotalJumpDuration(Gravity);
  // The brick is tested in every frame because it may be destroyed during the flight.
  for (float t = 0; t < duration && brick; t += Time::Delta()) {
    brick->GetNode()->SetPosition(curve.Evaluate(t / duration));
    co_await NextFrame();
  }
  // The last frame usually falls short of the full duration, so the brick is set exactly on its
  // goal.
  if (brick) brick->GetNode()->SetPosition(to);
}

Routine RestaurantActivityController::DoAfterFrames(int frames, Callback<> action) {
  for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
  action();
}

}  // namespace KanvoVesko::TeaParty
