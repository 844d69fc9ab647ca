#include "Playpacks/00_TeaParty/Tree/TeaPartyBYOController.h"

#include <ranges>

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyMusic.h"
#include "Playpacks/00_TeaParty/table/TeaPartyActivityController.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/utils/BrickUtils.h"
#include "bricks/utils/DragUtils.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/UiButton.h"
#include "figures/TokkelExtensions.h"
#include "figures/accessories/SurfaceDropItem.h"
#include "foundation/app/ColorLogger.h"
#include "foundation/curves/Easing.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/geometry/GeometryClasses.h"
#include "foundation/utils/Utils.h"
#include "services/analytics/ReportingDataCollector.h"

namespace KanvoVesko::TeaParty {
namespace {

namespace SFX = TeaParty_AudioID::SFX;

constexpr float TransitionSeconds = 0.5f;
constexpr float DawdleSeconds = 1;
// Of a few points over a figure, as many as this must be in sight for a finger to find her.
constexpr int LeastInSight = 2;
constexpr float QuarterTurn = 90;
constexpr float BobRate = 1.5f, BobHeight = 0.2f;
constexpr float FlickSpeed = 20;
// By then a drag has taken a velocity sample that lies wholly inside it.
constexpr float SampledDragSeconds = 0.15f;

bool IsInView(Vec3 viewport) { return viewport.z > 0 && Rect::FromCorners({}, {1, 1}).Contains(XY(viewport)); }

Pose PoseOf(Ref<Component> component) { return {component->Position(), component->GetNode()->Rotation()}; }

// At once, since the brick may be dropped again in this step.
void RemoveBody(Ref<BrickConnectivity> brick) { DestroyNow(brick->Get<RigidBody>()); }

BrickList WithAttachedBricks(Ref<BaseDraggableBrick> brick) {
  return BrickUtils::WithAttachedBricks(brick->GetBrickConnectivity());
}

}  // namespace

void TeaPartyBYOController::OnStart() {
  HideRing();
  rotateInterface->Button_RotateLeft()->onClick.Add(this, [this] { RotateDraggedBrick(-QuarterTurn); });
  rotateInterface->Button_RotateRight()->onClick.Add(this, [this] { RotateDraggedBrick(QuarterTurn); });
  dropPlane = Plane(dropPlaneRefTransform->Forward(), dropPlaneRefTransform->Position());
  hooverButton->onClick.Add(this, &TeaPartyBYOController::HooverUp);
  mainCam = Camera::Main();
  for (Ref<BaseDraggableBrick> brick : prepolulatedBricks) {
    AddNewKanvoBrick(brick);
    brick->GetTouchInput()->SetEnabled(false);
  }
}

// ---- Build mode

void TeaPartyBYOController::EnterBuildMode() {
  entranceAnalytics->ReportActivityEntered();
  MoveCameraToDolly();
  brickDispenser->AnimateIn();
  hooverButton->GetNode()->SetActive(true);
  for (Ref<BaseDraggableBrick> brick : AllBricks()) brick->GetTouchInput()->SetEnabled(true);
  ShowBrickCount();

  ChangeMusic("stopTeaPartyMusicLoop", "playTreeBuildMusicLoop", GetNode());
  SoundPlayer::Instance()->PlaySound(SFX::tp_tree_build_activity_start);
  for (std::size_t i = 0; i < sceneTokkels.size(); ++i)
    StartRoutine(SendToBenchRoutine(sceneTokkels[i], benchSeats.at(i)));
}

void TeaPartyBYOController::ExitBuildMode() {
  exitAnalytics->ReportActivityEntered();
  // A drag that was only cut off would leave its bricks without colliders, to fall through the ground.
  LetGoOfAllBricks();
  if (hangingBrick) DropBrick(hangingBrick);
  hangingBrick = currentlyDraggedBrick = nullptr;
  HideRing();

  MoveCameraToGarden();
  brickDispenser->AnimateOut();
  hooverButton->GetNode()->SetActive(false);
  for (Ref<BaseDraggableBrick> brick : AllBricks()) brick->GetTouchInput()->SetEnabled(false);
  ChangeMusic("stopTreeBuildMusicLoop", "playTeaPartyMusicLoop", GetNode());
}

// On its long way the butterfly may stop it, or the tea table take it in as it passes. Only the child may keep it: by
// picking it up, or by starting a game with it, such as a run on the course.
Routine TeaPartyBYOController::SendToBenchRoutine(Ref<Tokkel> figure, Ref<Chair> seat) {
  const int id = internalID;
  const auto isOnItsWay = [&] { return id == internalID && !seat->IsOccupied() && !figure->IsDragging(); };
  do {
    if (figure->CurrentActivity() && !figure->CurrentActivity().As<TeaPartyActivityController>()) co_return;
    figure->SetCurrentActivity(nullptr);
    if (figure->IsDragging()) co_return;
    seat->TokkelGoToChairAndSit(figure);
    float stoodStill = 0;
    do {
      const Vec3 before = figure->Position();
      co_await NextFrame();
      stoodStill = Approximately(figure->Position(), before) ? stoodStill + Time::Delta() : 0;
    } while (isOnItsWay() && !figure->CurrentActivity() && stoodStill < DawdleSeconds);
  } while (isOnItsWay());
}

void TeaPartyBYOController::MoveCameraToDolly() {
  mainCameraController->SetEnabled(false);
  StartRoutine(CameraTransitionRoutine(PoseOf(mainCameraController),
                                       byoCameraController->EvaluateTargetPosAndRotation(), byoCameraController));
}

void TeaPartyBYOController::MoveCameraToGarden() {
  byoCameraController->SetEnabled(false);
  byoCameraController->ResetDolly();
  const Pose start = PoseOf(mainCameraController), onDolly = byoCameraController->EvaluateTargetPosAndRotation();
  mainCameraController->GetNode()->SetPositionAndRotation(onDolly.position, onDolly.rotation);
  mainCameraController->ResetHeightAndOrientation();
  StartRoutine(CameraTransitionRoutine(start, PoseOf(mainCameraController), mainCameraController));
}

Routine TeaPartyBYOController::CameraTransitionRoutine(Pose start, Pose target, Ref<Component> nextController) {
  const int id = ++internalID;
  const Ref<Node> rig = mainCameraController->GetNode();
  for (float elapsed = Time::Delta(); elapsed < TransitionSeconds; elapsed += Time::Delta()) {
    const float eased = Easing::Quadratic::Out(elapsed / TransitionSeconds);
    rig->SetPositionAndRotation(Lerp(start.position, target.position, eased),
                                Lerp(start.rotation, target.rotation, eased));
    co_await NextFrame();
    if (id != internalID) co_return;
  }
  rig->SetPositionAndRotation(target.position, target.rotation);
  nextController->SetEnabled(true);
  if (nextController == mainCameraController) CallBackFromOutOfReach();
}

// A brick may be dropped beyond the garden's ends, and a figure put on it there in build mode; or a figure put down
// where the bricks that fell hide her, and no finger moves those outside build mode.
void TeaPartyBYOController::CallBackFromOutOfReach() {
  for (std::size_t i = 0; i < sceneTokkels.size(); ++i) {
    const Ref<Tokkel> figure = sceneTokkels[i];
    if (figure && !figure->IsDragging() && !CanBeReached(figure))
      StartRoutine(BringIntoReachRoutine(figure, benchSeats.at(i)));
  }
}

// The bench may itself lie behind the bricks that fell in front of it, with her on it all the while. She then comes
// out to the front, as the bricks are dropped in their plane and fall from there, towards the back of the clearing. A
// heap that toppled may lie in front of that too, all across the clearing before her, so she goes on towards the
// camera to the first spot where nothing stands in front of her, at most to where the garden's view first shows the
// ground.
Routine TeaPartyBYOController::BringIntoReachRoutine(Ref<Tokkel> figure, Ref<Chair> seat) {
  constexpr float BeforeTheDrop = 0.9f, Stride = 0.4f, FarAhead = 20;
  const int id = internalID;
  co_await SendToBenchRoutine(figure, seat);
  const auto isLeftToUs = [&] {
    return id == internalID && figure && !figure->IsDragging() && !figure->CurrentActivity();
  };
  if (!isLeftToUs()) co_return;
  const Vec3 ahead = dropPlane.normal * (dropPlane.SignedDistance(mainCam->Position()) < 0 ? -1.f : 1.f);
  const Vec3 first = WithY(dropPlane.ClosestPoint(seat->Position()) + ahead * BeforeTheDrop, 0);
  const Vec3 girth = figure->Get<Collider>()->WorldBounds().Extents();
  const Vec3 last =
      nearestGroundInView ? WithY(nearestGroundInView(first + ahead * FarAhead, std::max(girth.x, girth.z)), 0) : first;
  const int strides = static_cast<int>(std::ceil(Distance(first, last) / Stride));
  for (int stride = 0; stride <= strides; ++stride) {
    if (!isLeftToUs() || CanBeReached(figure)) co_return;
    const Vec3 spot = strides ? Lerp(first, last, static_cast<float>(stride) / strides) : first;
    if (stride < strides && !WouldBeSeenAt(figure, spot)) continue;
    figure->GoToDestination(spot);
    co_await UntilStillRoutine(figure);
  }
}

// Until she has stood still for a while, or something has taken her up.
Routine TeaPartyBYOController::UntilStillRoutine(Ref<Tokkel> figure) {
  for (float stoodStill = 0;
       figure && !figure->IsDragging() && !figure->CurrentActivity() && stoodStill < DawdleSeconds;) {
    const Vec3 before = figure->Position();
    co_await NextFrame();
    stoodStill = figure && Approximately(figure->Position(), before) ? stoodStill + Time::Delta() : 0;
  }
}

// Whether a finger finds the figure, now or once the garden's camera is panned as far towards her as it goes: she is in
// view, and not all but hidden behind something. One point alone is not enough, as the bricks' looks are wider than
// their shapes: the top of Zorbin's head was found between the shapes of a tower of flowers whose petals hid him. What
// she holds is not her: a finger on the teapot in Zorbin's paw, in front of the leaves that hid him, took the teapot.
bool TeaPartyBYOController::CanBeReached(Ref<Tokkel> figure) const {
  return PointsInSight(figure, std::nullopt) >= LeastInSight;
}

// Where she does not stand yet, no finger can try her, so this only looks for what would lie in the way: a button in
// front of her it does not see.
bool TeaPartyBYOController::WouldBeSeenAt(Ref<Tokkel> figure, Vec3 spot) const {
  return PointsInSight(figure, spot) >= LeastInSight;
}

// Of a few points over her body, where she stands or else at the spot, those that a finger would find.
int TeaPartyBYOController::PointsInSight(Ref<Tokkel> figure, std::optional<Vec3> spot) const {
  const bool isThere = !spot;
  const Vec3 standingAt = spot.value_or(figure->Position());
  const Bounds pans = mainCameraController->panBoundsCollider->WorldBounds();
  const Vec3 rig = mainCameraController->Position();
  const Vec3 pan = Right * (Clamp(standingAt.x, pans.min.x, pans.max.x) - rig.x);
  const Ref<Node> her = figure->GetNode();
  const auto isHer = [&](Ref<Node> hit) { return hit && EventSystem::ReceiverAbove(hit) == her; };
  const LayerMask seen = Physics::DefaultMask & mainCam->layers;
  const Bounds body = figure->Get<Collider>()->WorldBounds();
  const Vec3 middle = body.Center() + standingAt - figure->Position();
  constexpr Vec2 Points[] = {{0, 0}, {0, 0.6f}, {0, -0.6f}, {0.6f, 0}, {-0.6f, 0}};
  const auto isFound = [&](Vec2 across) {
    const Vec3 point = middle + Vec3(across * XY(body.Extents()), 0);
    if (const Vec3 inView = mainCam->WorldToViewport(point); isThere && IsInView(inView))
      return isHer(EventSystem::HitTest(XY(mainCam->ViewportToScreen(inView))).node);
    if (!IsInView(mainCam->WorldToViewport(point - pan))) return false;
    const Vec3 eye = mainCam->Position() + pan;
    if (isThere) {
      const auto hit = Physics::Linecast(eye, point, seen);
      return !hit || isHer(hit->node);
    }
    // She, and what she holds, will have left the place where they are now.
    const auto inTheWay = Physics::RaycastAll(Ray(eye, point - eye), Distance(eye, point), seen);
    return std::ranges::all_of(inTheWay, [&](const RayHit& hit) { return hit.node->IsWithin(her); });
  };
  return static_cast<int>(std::ranges::count_if(Points, isFound));
}

// ---- The bricks

std::vector<Ref<BaseDraggableBrick>> TeaPartyBYOController::AllBricks() const {
  auto bricks = allBricks;
  std::erase_if(bricks, [](Ref<BaseDraggableBrick> brick) { return !brick; });
  return bricks;
}

void TeaPartyBYOController::AddNewKanvoBrick(Ref<BaseDraggableBrick> brick) {
  allBricks.push_back(brick);
  const Ref<TouchInput> input = brick->GetTouchInput();
  input->onDragBegin.Add(this, [this, brick] { HandleBrickDragBegin(brick); });
  input->onDragLateUpdate.Add(this, [this, brick] { HandleBrickDragLateUpdate(brick); });
  input->onDragEnd.Add(this, [this, brick] { HandleBrickDragEnd(brick); });

  const auto sounding = [node = brick->GetNode()](const char* id) {
    return [=] { SoundPlayer::Instance()->PlaySoundOnTransform(id, node); };
  };
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  connectivity->onConnectedToOther.Add(this, sounding(SFX::tp_tree_build_kanvo_piece_connect));
  connectivity->onDisconnectedFromOther.Add(this, sounding(SFX::tp_tree_build_kanvo_piece_disconnect));
  ShowBrickCount();
}

void TeaPartyBYOController::ShowBrickCount() {
  const int count = CountOf(AllBricks());
  hooverButton->SetInteractable(count > 0);
  const bool isFull = count >= brickLimit;
  if (isFull != brickDispenser->IsLocked()) brickDispenser->SetLocked(isFull);
}

void TeaPartyBYOController::LetGoOfAllBricks() {
  for (Ref<BaseDraggableBrick> brick : AllBricks()) brick->GetTouchInput()->CancelTouch(true);
}

// ---- In hand

void TeaPartyBYOController::HandleBrickDragBegin(Ref<BaseDraggableBrick> brick) {
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  RemoveBody(connectivity);
  BrickList visited;
  if (const auto root = connectivity->TryFindRootBrick(visited); root && root->Get<RigidBody>())
    root->Get<RigidBody>()->WakeUp();

  const BrickList group = WithAttachedBricks(brick);
  std::ranges::for_each(group, RemoveBody);
  if (hangingBrick && !Contains(group, hangingBrick->GetBrickConnectivity())) DropBrick(hangingBrick);
  currentlyDraggedBrick = brick;
  hangingBrick = nullptr;
  pickUps[brick] = {brick->Position(), Time::Now()};
}

void TeaPartyBYOController::HandleBrickDragLateUpdate(Ref<BaseDraggableBrick> brick) {
  currentlyDraggedBrick = brick;
  ShowRingAt(brick);
}

void TeaPartyBYOController::HandleBrickDragEnd(Ref<BaseDraggableBrick> brick) {
  currentlyDraggedBrick = nullptr;
  const Vec3 velocity = ReleaseVelocity(brick);
  pickUps.erase(brick);
  HideRing();
  if (brick->GetNode()->Parent() || !Contains(allBricks, brick)) return;
  const bool isThrownUp = Magnitude(velocity) > FlickSpeed && Vector3Extensions::DragAngle(velocity) > 0;
  isThrownUp ? FlickDiscardBrick(brick, velocity) : HangBrick(brick);
}

// A drag's first sample is measured from where the last drag ended, or from the origin: a nudge would pass for a throw.
Vec3 TeaPartyBYOController::ReleaseVelocity(Ref<BaseDraggableBrick> brick) const {
  const auto pickUp = pickUps.find(brick);
  if (pickUp == pickUps.end()) return Zero;
  const float held = Time::Now() - pickUp->second.time;
  if (held > SampledDragSeconds) return brick->DragVelocity();
  return (brick->Position() - pickUp->second.position) / std::max(held, SampledDragSeconds / 2);
}

void TeaPartyBYOController::RotateDraggedBrick(float angle) {
  if (const auto brick = currentlyDraggedBrick ? currentlyDraggedBrick : hangingBrick)
    brick->GetBrickConnectivity()->Rotate(angle, Up);
}

void TeaPartyBYOController::ShowRingAt(Ref<BaseDraggableBrick> brick) {
  rotateInterface->GetNode()->SetPosition(brick->Position());
  rotateInterface->GetNode()->SetActive(true);
}

void TeaPartyBYOController::HideRing() { rotateInterface->GetNode()->SetActive(false); }

// ---- Let go

void TeaPartyBYOController::HangBrick(Ref<BaseDraggableBrick> brick) {
  if (hangingBrick && hangingBrick != brick) DropBrick(hangingBrick);
  ShowRingAt(brick);
  hangingBrick = brick;
  hanging.Stop();
  hanging = StartRoutine(HangRoutine());
}

Routine TeaPartyBYOController::HangRoutine() {
  const Vec3 rest = hangingBrick->Position();
  for (float t = 0; hangingBrick; t += Time::Delta()) {
    hangingBrick->GetNode()->SetPosition(rest + Up * std::sin(BobRate * t) * BobHeight);
    co_await NextFrame();
  }
}

void TeaPartyBYOController::DropBrick(Ref<BaseDraggableBrick> brick) {
  const Ref<Node> node = brick->GetNode();
  const Vec3 eye = brick->GetTouchInput()->InputCamera()->Position();
  node->SetPosition(GeometryClasses::GetPlaneAndRayIntersectionPoint(dropPlane, Ray(eye, node->Position() - eye)));
  node->SetParent(baseBrick->GetNode());
  for (Ref<Tokkel> figure : node->GetAllInChildren<Tokkel>()) {
    figure->GetBrickConnectivity()->Disconnect(true);
    figure->JumpTo(WithY(dropPlaneRefTransform->Position(), 0), LookRotation(Backward));
  }
  BrickUtils::RiseOutOfFixedShapes(node);
  node->GetOrAdd<RigidBody>();
  // Carried far along its plane, where the ground does not reach, it is gone, as if thrown.
  StartRoutine(BrickUtils::FallPastTheGroundRoutine(brick, {this, [this, brick] {
                                                              if (Contains(allBricks, brick))
                                                                DiscardWithAttachedBricks(brick);
                                                            }}));
  StartRoutine(RestInViewRoutine(brick));
}

// Past the clearing's ends nothing stops a brick that rolls towards the camera, and one that comes to rest below the
// garden's view, or beyond what its pan shows, could be seen from nowhere once the building is over. Like that, it
// hops back to the nearest ground that the view shows and falls there again.
Routine TeaPartyBYOController::RestInViewRoutine(Ref<BaseDraggableBrick> brick) {
  constexpr float OnTheSpot = 0.05f, Lift = 0.3f;
  for (const Ref<RigidBody> body = brick ? brick->Get<RigidBody>() : nullptr; brick && body && nearestGroundInView;) {
    co_await NextFrame();
    const Ref<Collider> shape = brick ? brick->GetBrickConnectivity()->bodyCollider : nullptr;
    if (!brick || !body || !shape || !body->IsSleeping() || brick->IsDragging()) continue;
    const Bounds bounds = shape->WorldBounds();
    const float margin = std::max(bounds.Extents().x, bounds.Extents().z);
    const Vec3 shift = nearestGroundInView(bounds.Center(), margin) - bounds.Center();
    if (Magnitude(shift) < OnTheSpot) continue;
    brick->GetNode()->Translate(shift + Up * Lift);
    BrickUtils::RiseOutOfFixedShapes(brick->GetNode());
    body->WakeUp();
  }
}

// ---- Clearing away

void TeaPartyBYOController::FlickDiscardBrick(Ref<BaseDraggableBrick> brick, Vec3 velocity) {
  DiscardWithAttachedBricks(brick);
  brick->StartRoutine(BrickUtils::FlyAwayRoutine(brick->GetNode(), velocity, mainCam));
  onBrickFlicked.Invoke();
}

void TeaPartyBYOController::DiscardWithAttachedBricks(Ref<BaseDraggableBrick> brick) {
  const auto isOurs = [this](Ref<BrickConnectivity> member) {
    return Contains(allBricks, member->Get<BaseDraggableBrick>());
  };
  for (Ref<BrickConnectivity> member : WithAttachedBricks(brick)) {
    if (isOurs(member)) SaveAttachedNonBYOBricks(member);
  }
  for (Ref<BrickConnectivity> member : WithAttachedBricks(brick)) {
    if (isOurs(member)) Discard(member->Get<BaseDraggableBrick>());
  }
  ShowBrickCount();
}

void TeaPartyBYOController::HooverUp() {
  LetGoOfAllBricks();
  hangingBrick = nullptr;
  const auto bricks = AllBricks();
  for (Ref<BaseDraggableBrick> brick : bricks) SaveAttachedNonBYOBricks(brick->GetBrickConnectivity());
  // The newest first: they are mostly on top, where a brick has little to take along.
  for (Ref<BaseDraggableBrick> brick : std::views::reverse(bricks)) {
    Discard(brick);
    brick->GetBrickConnectivity()->Disconnect(true);
    RemoveBody(brick->GetBrickConnectivity());
  }
  const auto report = [site = ColorLogger::CallSite::current()] {
    ColorLogger::Log("All bricks hoovered up", ColorLogger::Color::Cyan, site);
  };
  BrickUtils::HooverUpBricks(bricks, this, mainCam, /*doDestroy=*/true, {this, report});
  HideRing();
  ShowBrickCount();
}

// Also what hangs under the brick without standing on it. A drag makes the group that it lifts children of the brick in
// hand, and a toy can stay a child of a tree brick that it no longer touches: it went up with the hoover.
void TeaPartyBYOController::SaveAttachedNonBYOBricks(Ref<BrickConnectivity> connectivity) {
  const auto isGuest = [this](Ref<BrickConnectivity> brick) {
    const auto item = brick->Get<BaseDraggableBrick>();
    return item && !Contains(allBricks, item);
  };
  const auto save = [&](Ref<BrickConnectivity> guest) {
    if (const auto figure = guest->Get<Tokkel>()) {
      return TokkelExtensions::JumpFromBrick(figure, connectivity, nullptr, TokkelExtensions::StepOffDistance);
    }
    guest->Disconnect(true);
    // A drag has made what stands on the guest a child of the dragged brick.
    for (Ref<BrickConnectivity> load : guest->PopulatedAllAttachedBricksList()) {
      if (!load->GetNode()->IsWithin(guest->GetNode())) load->GetNode()->SetParent(guest->GetNode());
    }
    if (const auto drop = guest->Get<SurfaceDropItem>()) drop->DropDown();
  };
  // The list may hold one destroyed since it was seated, as other lists of what stands on a brick may.
  for (Ref<BrickConnectivity> guest : connectivity->DirectlyAttachedBricksToPegs()) {
    if (guest && isGuest(guest)) save(guest);
  }
  // Only the outermost: what a guest carries goes with it.
  const auto hangsFromGuest = [&](Ref<BrickConnectivity> brick) {
    for (Ref<Node> node = brick->GetNode()->Parent(); node && node != connectivity->GetNode(); node = node->Parent()) {
      if (const auto holder = node->Get<BrickConnectivity>(); holder && isGuest(holder)) return true;
    }
    return false;
  };
  for (Ref<BrickConnectivity> brick : connectivity->GetAllInChildren<BrickConnectivity>(IncludeInactive::Yes)) {
    if (brick != connectivity && brick->GetNode()->IsWithin(connectivity->GetNode()) && isGuest(brick) &&
        !hangsFromGuest(brick))
      save(brick);
  }
}

// Nothing can touch it or snap onto it on its way out.
void TeaPartyBYOController::Discard(Ref<BaseDraggableBrick> brick) {
  std::erase(allBricks, brick);
  brick->SetTouchable(false);
  for (Ref<Peg> peg : brick->GetBrickConnectivity()->pegs) peg->SetEnabled(false);
}

}  // namespace KanvoVesko::TeaParty
