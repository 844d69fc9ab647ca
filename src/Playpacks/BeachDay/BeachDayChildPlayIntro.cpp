#include "Playpacks/BeachDay/BeachDayChildPlayIntro.h"

#include "activity/voices/TokkelProvider.h"
#include "activity/voices/TokkelVoPlayer.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/ReactiveExtensions.h"
#include "foundation/utils/Utils.h"
#include "input/touch/TouchInput.h"
#include "shell/loading/SceneLoader.h"

namespace KanvoVesko::BeachDay {

BeachDayChildPlayIntro::WaypointPath::WaypointPath(const std::vector<Ref<Node>>& waypoints) {
  for (const Ref<Node>& waypoint : waypoints) positions.push_back(waypoint->Position());
}

Vec3 BeachDayChildPlayIntro::WaypointPath::GetNextPosition() {
  const Vec3 next = positions.at(waypointIndex);
  waypointIndex = (waypointIndex + 1) % static_cast<int>(positions.size());
  return next;
}

void BeachDayChildPlayIntro::OnCreate() {
  const auto order = ToVector(ShuffleCollection(waypoints));
  path1 = std::make_shared<WaypointPath>(order);
  path2 = std::make_shared<WaypointPath>(order);
  mainCamera = Camera::Main();
}

void BeachDayChildPlayIntro::OnStart() {
  const auto provider = Tokkels::TokkelProvider::Instance();
  const bool zorbinFirst = Random::Value() <= 0.5f;
  fig2 = zorbinFirst ? provider->Zorbin() : provider->Tuvva();
  fig1 = zorbinFirst ? provider->Tuvva() : provider->Zorbin();
  Listen(fig1);
  Listen(fig2);

  if (const auto loader = SceneLoader::Instance())
    loader->onRevealBegin.Add(this, &BeachDayChildPlayIntro::HandleRevealBegin);
  else
    StartPlay();
}

void BeachDayChildPlayIntro::OnDestroy() {
  isPlaying = false;
  StopListening();
  if (const auto loader = SceneLoader::Instance())
    loader->onRevealBegin.Remove(this, &BeachDayChildPlayIntro::HandleRevealBegin);
}

void BeachDayChildPlayIntro::HandleRevealBegin() {
  if (const auto loader = SceneLoader::Instance())
    loader->onRevealBegin.Remove(this, &BeachDayChildPlayIntro::HandleRevealBegin);
  StartPlay();
}

void BeachDayChildPlayIntro::StartPlay() {
  path1->Reset();
  path2->Reset();
  isPlaying = true;
  StartRoutine(Utils::DoAfter(PlaySeconds, {this, [this] { isPlaying = false; }}));

  using Pair = std::pair<Ref<Tokkel>, std::shared_ptr<WaypointPath>>;
  const std::vector<Pair> pairs{{fig2, path1}, {fig1, path2}};
  IEnumerableExtensions::SetInterval(pairs, PairInterval, PairInterval, 1).Subscribe(this, [this](const Pair& pair) {
    RunPair(pair.first, pair.second);
  });
}

void BeachDayChildPlayIntro::RunPair(Ref<Tokkel> figure, std::shared_ptr<WaypointPath> path) {
  if (fig1->CurrentActivity() || fig2->CurrentActivity()) return;
  // One carried, or up in the air where a finger let it go, sits the run out: setting off would cut its fall short.
  if (figure->IsDragging() || figure->IsAboveTheGround()) return;
  if (const auto voice = figure->Get<Audio::TokkelVoPlayer>()) voice->Jump(true);
  figure->AnimationDriver()->SetTrigger(AnimationId::JumpInstantly);
  figure->DoAfter(RunDelay, {this, [this, figure, path] { FollowPath(figure, path); }}, true);
}

// A leg that ends where it begins calls back at once: the next one waits for the next step, or a single waypoint would
// have the figure set off again and again within the one step.
void BeachDayChildPlayIntro::FollowPath(Ref<Tokkel> figure, std::shared_ptr<WaypointPath> path) {
  const int setOff = Time::FrameCount();
  const auto arrived = [this, figure, path, setOff] {
    if (!isPlaying) return TurnToCamera(figure);
    if (Time::FrameCount() != setOff) return FollowPath(figure, path);
    StartRoutine(Utils::DoNextFrame({this, [this, figure, path] {
                                       if (figure) isPlaying ? FollowPath(figure, path) : TurnToCamera(figure);
                                     }}));
  };
  figure->GoToDestination(path->GetNextPosition(), {this, arrived}, 0);
}

// The turn takes a new token, so one that is carried, busy in an activity or up in the air (a parasol's gust lifts it)
// is left to what it does: cut short there, it would hang where it was.
void BeachDayChildPlayIntro::TurnToCamera(Ref<Tokkel> figure) const {
  if (!figure || !mainCamera || figure->IsDragging() || figure->CurrentActivity() || figure->IsAboveTheGround()) return;
  figure->TurnTo(mainCamera->GetNode()->Position());
}

void BeachDayChildPlayIntro::Listen(Ref<Tokkel> figure) {
  const auto input = figure->Get<TouchInput>();
  input->onTap.Add(this, [this, figure](PointerEvent) { HandleTokkelTouch(figure); });
  input->onDragBegin.Add(this, [this, figure](PointerEvent) { HandleTokkelTouch(figure); });
}

void BeachDayChildPlayIntro::StopListening() {
  for (const Ref<Tokkel>& figure : {fig1, fig2}) {
    if (!figure) continue;
    const auto input = figure->Get<TouchInput>();
    input->onTap.RemoveAllOf(this);
    input->onDragBegin.RemoveAllOf(this);
  }
}

void BeachDayChildPlayIntro::HandleTokkelTouch(Ref<Tokkel> touched) {
  isPlaying = false;
  StopListening();
  if (touched == fig2) TurnToCamera(fig1);
  if (touched == fig1) TurnToCamera(fig2);
}

}  // namespace KanvoVesko::BeachDay
