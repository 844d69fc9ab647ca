#pragma once

#include "foundation/Prelude.h"

// Lines that code draws to explain itself. The app shows none; a tool that wants them listens.
namespace Wenmoor::GameUtils::DebugLines {

// (from, to, colour)
inline Event<Vec3, Vec3, Color>& OnDrawn() {
  static Event<Vec3, Vec3, Color> event;
  return event;
}

inline void Draw(Vec3 from, Vec3 to, Color color) { OnDrawn().Invoke(from, to, color); }

}  // namespace Wenmoor::GameUtils::DebugLines
