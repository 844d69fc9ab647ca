#pragma once

#include "engine/input/Input.h"

// What Input hands to the event system, in the pointer phase of a step.
namespace Engine::Internal {

void DispatchFinger(const FingerState& finger);
void DispatchWheel(Vec2 position, Vec2 notches);

}  // namespace Engine::Internal
