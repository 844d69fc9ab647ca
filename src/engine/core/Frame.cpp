/*
 * Runs one simulation step in a fixed order: time, finished background work and scene changes,
 * physics steps, ticks, late ticks, and destruction last. Engine modules take part through one
 * Event per Phase, which Step invokes in between the core's own lifecycle calls.
 */
#include "engine/core/Frame.h"

#include "engine/core/Time.h"
#include "engine/core/internal/Immortal.h"
#include "engine/core/internal/Lifecycle.h"

namespace Engine {
namespace {

using namespace Internal;

struct FrameState {
  // EndOfFrame must stay the last Phase, because it sets the size of this array.
  std::array<Event<>, static_cast<int>(Phase::EndOfFrame) + 1> phases;
  float physicsStepsOwed = 0;
  bool stepping = false;
};

void Run(std::initializer_list<Phase> phases) {
  for (const Phase phase : phases) Frame::On(phase).Invoke();
}

void RunPhysicsSteps() {
  float& owed = Immortal<FrameState>().physicsStepsOwed;
  // The fraction carries over: with 0.6 owed and 0.6 added, one physics step runs and 0.2 stays
  // for the next frame.
  owed += Time::Delta() / Time::StepSeconds;
  SetInPhysicsStep(true);
  for (; owed >= 1; --owed) {
    Lifecycle::FixedTick();
    Run({Phase::Physics});
    ResumeRoutines(RoutinePass::PhysicsStep);
  }
  SetInPhysicsStep(false);
}

}  // namespace

void Frame::Step() {
  bool& stepping = Immortal<FrameState>().stepping;
  if (std::exchange(stepping, true)) throw Error("A step cannot start inside another");

  AdvanceTime();
  DeliverBackgroundWork();
  ProcessSceneQueue();
  Run({Phase::Deliver});
  Lifecycle::RunPendingStarts();
  RunPhysicsSteps();
  Run({Phase::Pointer});

  // The phases above can add components, and their starts must come before their first tick. The
  // same holds before LateTick.
  Lifecycle::RunPendingStarts();
  Lifecycle::Tick();
  Run({Phase::Tick});
  ResumeRoutines(RoutinePass::Frame);
  RunDelayedCalls();
  Run({Phase::Routines, Phase::Streams, Phase::Tweens, Phase::Navigation, Phase::Animation});

  Lifecycle::RunPendingStarts();
  Lifecycle::LateTick();
  Run({Phase::LateTick, Phase::Layout, Phase::Particles, Phase::Audio, Phase::Visibility, Phase::Draw});

  ResumeRoutines(RoutinePass::EndOfFrame);
  Run({Phase::EndOfFrame});
  Lifecycle::FinishDestruction();
  stepping = false;
}

Event<>& Frame::On(Phase phase) { return Immortal<FrameState>().phases[static_cast<int>(phase)]; }

}  // namespace Engine
