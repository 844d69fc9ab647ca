#pragma once

// Penner's easing functions: a fraction of the time in, a fraction of the way out. Nothing is clamped.
namespace Wenmoor::GameUtils::Easing {

constexpr float Linear(float k) { return k; }

namespace Quadratic {
float In(float k), Out(float k), InOut(float k);
}
namespace Cubic {
float In(float k), Out(float k), InOut(float k);
}
namespace Quartic {
float In(float k), Out(float k), InOut(float k);
}
namespace Quintic {
float In(float k), Out(float k), InOut(float k);
}
namespace Sinusoidal {
float In(float k), Out(float k), InOut(float k);
}
namespace Exponential {
float In(float k), Out(float k), InOut(float k);
}
namespace Circular {
float In(float k), Out(float k), InOut(float k);
}
namespace Elastic {
float In(float k), Out(float k), InOut(float k);
}
namespace Back {
inline constexpr float s = 1.70158f;  // overshoots by a tenth
inline constexpr float s2 = 2.5949095f;
float In(float k, float overShoot);
float In(float k), Out(float k), InOut(float k);
}  // namespace Back
namespace Bounce {
float In(float k), Out(float k), InOut(float k);
}

}  // namespace Wenmoor::GameUtils::Easing
