#pragma once

#include "engine/core/Event.h"

namespace Engine {

// The order of one step. The core's own work comes first in its phase.
enum class Phase {
  Deliver,  // threads and scene loads report back; then pending OnStart
  Physics,  // once per physics step, after OnFixedTick; not at time scale 0
  Pointer,
  Tick,      // pending OnStart, OnTick
  Routines,  // routines, then delayed calls
  Streams,
  Tweens,
  Navigation,
  Animation,
  LateTick,  // pending OnStart, OnLateTick
  Layout,
  Particles,
  Audio,
  Visibility,
  Draw,
  EndOfFrame,  // end-of-frame routines; destruction follows the phase
};

namespace Frame {

// Advances the simulation by Time::StepSeconds. Needs no window, GL context or sound device.
void Step();

// How an engine module joins the step, usually on first use. Game code uses component hooks.
Event<>& On(Phase phase);

}  // namespace Frame
}  // namespace Engine
