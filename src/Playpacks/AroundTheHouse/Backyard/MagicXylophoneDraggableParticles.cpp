/*
 * Runs the piles of mud and suds and the particles pulled out of them. A drag begun on a pile
 * takes a resting particle, or makes one, and hands it the finger; the particle then follows that
 * finger until it is let go, bursts, and reports back to its pile after a delay. Meanwhile the
 * pile listens to the drag and looks for the nearest target on screen, to muddy it or to send a
 * figure running. Distances are turned into squared pixels once, at start, before a search uses
 * them.
 */
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneDraggableParticles.h"

#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTokkel.h"
#include "activity/foam/FoamBubbles.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/collections/DistanceUtils.h"
#include "foundation/extensions/CameraExtensions.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

constexpr float FleeReach = 3, MinFleeRunningDistance = 0.5f;

}  // namespace

// ---- The particle

void MagicXylophoneAbstractDraggableParticle::OnCreate() {
  AbstractDraggable3D::OnCreate();
  touchInput = GetTouchInput();
}

void MagicXylophoneAbstractDraggableParticle::Init(Ref<MagicXylophoneAbstractDraggableParticleSpawner> pile) {
  spawner = pile;
  StopDragParticles();
  GetNode()->SetActive(false);
}

void MagicXylophoneAbstractDraggableParticle::Spawn(PointerEvent pointer) {
  recycleCoroutine.Stop();
  GetNode()->SetActive(true);
  isActive = true;
  TakeTouches(true);
  touchInput->TransferTouch(pointer, Vec2{}, pointer->pressCamera);
  delayCoroutine.Stop();
  delayCoroutine = StartRoutine(PlayDragParticlesNextFrame());
}

Routine MagicXylophoneAbstractDraggableParticle::PlayDragParticlesNextFrame() {
  co_await NextFrame();
  for (Ref<ParticleSystem> effect : dragParticles) effect->Play();
}

void MagicXylophoneAbstractDraggableParticle::HandleDragLateUpdate(PointerEvent pointer) {
  GetNode()->SetPositionAndRotation(EvaluateDragPosition(pointer->position), GetDragSettings()->DragRotation());
  EvaluateDragVelocity();
}

// Bursting, it lets fingers through to what is behind it, its pile most of all: one that took it again would have it
// pulled away as it goes back.
void MagicXylophoneAbstractDraggableParticle::Recycle() {
  TakeTouches(false);
  // Let go within its first frame, the particle would otherwise start its drag effects after they
  // had been stopped.
  delayCoroutine.Stop();
  StopDragParticles();
  if (disappearParticle) disappearParticle->Play();
  recycleCoroutine.Stop();
  recycleCoroutine = StartRoutine(ReturnToPile());
}

Routine MagicXylophoneAbstractDraggableParticle::ReturnToPile() {
  co_await WaitForSeconds(disappearTrigger);
  // Listeners to OnRecycled run inside this call, when the particle is pooled but still counts as
  // active. A Spawn made from there passes it over, and so does not get a particle that the next
  // lines switch off.
  if (spawner) spawner->Recycle(this);
  isActive = false;
  GetNode()->SetActive(false);
}

void MagicXylophoneAbstractDraggableParticle::TakeTouches(bool value) {
  for (Ref<Collider> collider : GetAllInChildren<Collider>(IncludeInactive::Yes)) collider->SetEnabled(value);
}

void MagicXylophoneAbstractDraggableParticle::StopDragParticles() {
  for (Ref<ParticleSystem> effect : dragParticles) effect->Stop();
}

void MagicXylophoneDraggableParticleMud::Spawn(PointerEvent pointer) {
  MagicXylophoneAbstractDraggableParticle::Spawn(pointer);
  for (Ref<ParticleSystem> effect : stationaryParticleSystems) effect->GetNode()->SetActive(true);
}

void MagicXylophoneDraggableParticleMud::Recycle() {
  MagicXylophoneAbstractDraggableParticle::Recycle();
  // These vanish as soon as the finger lets go, while the particle itself stays on until it is
  // back in the pile.
  for (Ref<ParticleSystem> effect : stationaryParticleSystems) effect->GetNode()->SetActive(false);
}

void MagicXylophoneDraggableParticleSudsBubble::HandleDragLateUpdate(PointerEvent pointer) {
  // Moves the bubble first, because the ray for the suds goes through its new position.
  MagicXylophoneAbstractDraggableParticle::HandleDragLateUpdate(pointer);
  SpawnSudBubbles();
}

void MagicXylophoneDraggableParticleSudsBubble::SpawnSudBubbles() {
  const Ref<Camera> camera = GetTouchInput()->InputCamera();
  if (!camera) return;
  const Vec3 from = camera->Position();
  // Cast from the camera through the bubble, so it finds the surface seen behind it. The suds are
  // then asked for at the bubble's own position, not at the point hit.
  const auto hit = Physics::Raycast(Ray(from, Position() - from), SudsRayLength, layerMask);
  if (!hit || !hit->node) return;
  if (const auto surface = hit->node->Get<SudsBubbleSpawner>()) surface->SpawnBubbleAt(Position());
}

// ---- The pile

void MagicXylophoneAbstractDraggableParticleSpawner::OnCreate() {
  touchInput = Get<TouchInput>();
  touchInput->onDragBegin.Add(this, &MagicXylophoneAbstractDraggableParticleSpawner::HandleDragBegin);
}

void MagicXylophoneAbstractDraggableParticleSpawner::OnStart() {
  for (int i = 0; i < StartingParticles; ++i) CreateParticle();
}

void MagicXylophoneAbstractDraggableParticleSpawner::OnDestroy() {
  if (touchInput)
    touchInput->onDragBegin.Remove(this, &MagicXylophoneAbstractDraggableParticleSpawner::HandleDragBegin);
}

Ref<MagicXylophoneAbstractDraggableParticle> MagicXylophoneAbstractDraggableParticleSpawner::CreateParticle() {
  if (const Ref<Scene> scene = GetNode()->GetScene(); Contains(Scenes::Loaded(), scene)) Scenes::SetActive(scene);
  const auto particle = particleTemplate.Instantiate(GetNode());
  particle->Init(this);
  particles.push_back(particle);
  Rest(particle);
  // Once per particle, when it is made: handlers stay on through every trip to the pile, and
  // adding them at each spawn would pile them up.
  ListenTo(particle);
  return particle;
}

void MagicXylophoneAbstractDraggableParticleSpawner::Rest(Ref<MagicXylophoneAbstractDraggableParticle> particle) {
  if (!Contains(particalePool, particle)) particalePool.push_back(particle);
  const Ref<Node> node = particle->GetNode();
  // The parent comes first, as the resting position and rotation below are relative to the pile.
  if (node->Parent() != GetNode()) node->SetParent(GetNode());
  node->SetLocalPosition(Up * RestingHeight);
  node->SetLocalRotation(Identity);
}

void MagicXylophoneAbstractDraggableParticleSpawner::Spawn(PointerEvent pointer) {
  const auto resting = std::ranges::find_if(particalePool, [](const auto& particle) { return !particle->IsActive(); });
  const Ref<MagicXylophoneAbstractDraggableParticle> particle =
      resting != particalePool.end() ? *resting : CreateParticle();
  // Needed for a new particle as well, since CreateParticle leaves it resting in the pool. With
  // all five out, a sixth touch makes a sixth particle, pools it, and takes it out here.
  std::erase(particalePool, particle);
  particle->Spawn(pointer);
  // The pile gives up its own touch only after the particle has taken the finger over.
  touchInput->CancelTouch(true);
  OnSpawned.Invoke(particle->GetNode());
}

void MagicXylophoneAbstractDraggableParticleSpawner::Recycle(Ref<MagicXylophoneAbstractDraggableParticle> particle) {
  Rest(particle);
  OnRecycled.Invoke(particle->GetNode());
}

// ---- What the piles share

void MagicXylophoneDraggableParticleTargets::ConvertDistances(std::initializer_list<float*> distances) const {
  const Vec2 screen = Screen::Size();
  const float side = std::min(screen.x, screen.y);
  // Must run just once for each value, since the result overwrites the fraction. On a 1920 by 1080
  // screen 0.12 becomes 129.6 pixels, stored as 16796.16; a second pass would scale and square
  // that again.
  for (float* distance : distances) *distance = (*distance * side) * (*distance * side);
}

Ref<Camera> MagicXylophoneDraggableParticleTargets::ScreenCamera() const { return mainCam; }

void MagicXylophoneDraggableParticleTargets::RunAway(Ref<MagicXylophoneTokkel> figure, PointerEvent pointer) {
  const Ref<DragSettings> settings = figure->GetDragSettings();
  const Ref<Camera> camera =
      figure->GetTouchInput()->InputCamera() ? figure->GetTouchInput()->InputCamera() : Camera::Main();
  if (!settings || !camera) return;
  const Plane plane(Normalized(settings->dragPlaneNormal), figure->Position());
  const Ray ray = CameraExtensions::ScreenPointToRay2D(camera, pointer->position);
  const Vec3 point = WithY(Utils::GetPlaneAndRayIntersectionPoint(plane, ray, true), settings->minDragHeight);
  const Vec3 direction = Normalized(figure->Position() - point);
  // The goal lies 3 from the point under the finger, not from the figure. At equal heights, with
  // the finger at x = 0 and the figure at x = 1, it heads for x = 3, which is 2 further on.
  figure->Flee(point + FleeReach * direction, MinFleeRunningDistance,
               {figure, [figure] { figure->Laugh(true, {figure, [figure] { figure->GoToActivity(); }}); }});
}

// ---- The mud pile

void MagicXylophoneDraggableParticleSpawnerMud::OnCreate() {
  MagicXylophoneAbstractDraggableParticleSpawner::OnCreate();
  // The search works on bare nodes, so this list mirrors the targets as they stand now; ones added
  // later would not be found.
  for (const Targets& target : targets) targetPositions.push_back(target.Target);
  mainCam = Camera::Main();
}

void MagicXylophoneDraggableParticleSpawnerMud::OnStart() {
  ConvertDistances({&fleeDistance, &makeMuddyDistance});
  MagicXylophoneAbstractDraggableParticleSpawner::OnStart();
}

void MagicXylophoneDraggableParticleSpawnerMud::ListenTo(Ref<MagicXylophoneAbstractDraggableParticle> particle) {
  particle->onDragUpdate.Add(this, &MagicXylophoneDraggableParticleSpawnerMud::HandleDragUpdate);
  particle->onDragEnd.Add(this, &MagicXylophoneDraggableParticleSpawnerMud::HandleDragEnd);
}

const MagicXylophoneDraggableParticleSpawnerMud::Targets* MagicXylophoneDraggableParticleSpawnerMud::NearestTarget(
    Vec3 blobPosition, float limit) const {
  const Ref<Camera> camera = ScreenCamera();
  if (!camera) return nullptr;
  const Ref<Node> nearest =
      DistanceUtils::GetNearestObjectByScreenDistance(blobPosition, targetPositions, camera, limit);
  if (!nearest) return nullptr;
  const auto found = std::ranges::find(targets, nearest, &Targets::Target);
  // Points into the targets vector, which lets the caller work out an index from it; it holds only
  // while that vector is left unchanged.
  return found != targets.end() ? &*found : nullptr;
}

void MagicXylophoneDraggableParticleSpawnerMud::HandleDragUpdate(Ref<IDraggable> blob, PointerEvent pointer) {
  // A blob held still or moved slowly over a target neither smears it nor scares it.
  if (Magnitude(blob->DragVelocity()) < minDragVelocity) return;
  const Targets* target = NearestTarget(NodeOf(blob)->Position(), fleeDistance);
  if (!target || !target->Muddable()) return;
  const auto figure = target->Muddable().As<MagicXylophoneTokkel>();
  if (figure && !figure->IsFrozen()) return RunAway(figure, pointer);

  const std::size_t index = static_cast<std::size_t>(target - targets.data());
  // A target just reached is smeared at once, the same one only after the cooldown. Smeared at 0
  // s, target 0 is skipped at 0.5 s and smeared again after 1.25 s, but moving to target 1 at 0.5
  // s smears that one straight away.
  if (previousActiveTarget != index || isMudAvailable) {
    target->Muddable()->IncreaseMuddyLevel();
    isMudAvailable = false;
    // Counts the cooldown afresh from this smear; an earlier one still running would end it too
    // soon.
    mudCooldownCoroutine.Stop();
    mudCooldownCoroutine = StartRoutine(MudCooldownRoutine());
  }
  previousActiveTarget = index;
}

Routine MagicXylophoneDraggableParticleSpawnerMud::MudCooldownRoutine() {
  co_await WaitForSeconds(mudCooldown);
  isMudAvailable = true;
}

void MagicXylophoneDraggableParticleSpawnerMud::HandleDragEnd(Ref<IDraggable> blob, PointerEvent) {
  // With no previous target, the next drag smears the first one it reaches even during the
  // cooldown.
  previousActiveTarget.reset();
  // Letting go smears whatever the speed or cooldown, and by default reaches twice as far as
  // dragging. A figure that is not frozen is left alone.
  const Targets* target = NearestTarget(NodeOf(blob)->Position(), makeMuddyDistance);
  if (!target || !target->Muddable()) return;
  const auto figure = target->Muddable().As<MagicXylophoneTokkel>();
  if (!figure || figure->IsFrozen()) target->Muddable()->IncreaseMuddyLevel();
}

// ---- The suds pile

void MagicXylophoneDraggableParticleSpawnerSudsBubble::OnCreate() {
  MagicXylophoneAbstractDraggableParticleSpawner::OnCreate();
  for (const Targets& target : targets) targetPositions.push_back(target.Target);
  mainCam = Camera::Main();
}

void MagicXylophoneDraggableParticleSpawnerSudsBubble::OnStart() {
  ConvertDistances({&fleeDistance});
  MagicXylophoneAbstractDraggableParticleSpawner::OnStart();
}

void MagicXylophoneDraggableParticleSpawnerSudsBubble::ListenTo(Ref<MagicXylophoneAbstractDraggableParticle> particle) {
  particle->onDragUpdate.Add(this, &MagicXylophoneDraggableParticleSpawnerSudsBubble::HandleDragUpdate);
}

void MagicXylophoneDraggableParticleSpawnerSudsBubble::HandleDragUpdate(Ref<IDraggable> bubble, PointerEvent pointer) {
  const Ref<Camera> camera = ScreenCamera();
  if (!camera) return;
  // There is no speed limit as there is for mud, so even a bubble held still near a figure sets it
  // running.
  const Ref<Node> nearest = DistanceUtils::GetNearestObjectByScreenDistance(NodeOf(bubble)->Position(), targetPositions,
                                                                            camera, fleeDistance);
  if (!nearest) return;
  const auto found = std::ranges::find(targets, nearest, &Targets::Target);
  if (found == targets.end() || !found->Fleeable()) return;
  if (const auto figure = found->Fleeable().As<MagicXylophoneTokkel>()) RunAway(figure, pointer);
}

}  // namespace KanvoVesko::AroundTheHouse
