/*
 * Wraps the easing curves for callers that think in elapsed time and duration: t / d goes through
 * a curve, and the result is scaled by c and moved by b. Float and vector forms share the same
 * curve, so a vector's components move in step. Nothing limits t to the duration, and the forms
 * with a duration need one other than zero.
 */
#pragma once

#include "foundation/Prelude.h"
#include "foundation/curves/Easing.h"

// The easing curves in the form (t: elapsed time, b: start value, c: total change, d: duration). They animate nothing
// by themselves.
namespace Wenmoor::GameUtils::Tween {

// c is the change, not the end value: going from 2 to 10 takes b = 2 and c = 8, and half the time
// gives 6.
inline float Linear(float t, float b, float c, float d) { return c * t / d + b; }
inline Vec3 Linear(float t, Vec3 b, Vec3 c, float d) { return c * t / d + b; }
// Slow at first: from 2 to 10, half the time gives 2 + 8 * 0.25 = 4.
inline float QuadIn(float t, float b, float c, float d) { return c * Easing::Quadratic::In(t / d) + b; }
inline Vec3 QuadIn(float t, Vec3 b, Vec3 c, float d) { return c * Easing::Quadratic::In(t / d) + b; }
// Fast at first: the same journey is at 2 + 8 * 0.75 = 8 by half time.
inline float QuadOut(float t, float b, float c, float d) { return c * Easing::Quadratic::Out(t / d) + b; }
inline Vec3 QuadOut(float t, Vec3 b, Vec3 c, float d) { return c * Easing::Quadratic::Out(t / d) + b; }
inline float QuadInOut(float t, float b, float c, float d) { return c * Easing::Quadratic::InOut(t / d) + b; }
inline Vec3 QuadInOut(float t, Vec3 b, Vec3 c, float d) { return c * Easing::Quadratic::InOut(t / d) + b; }
inline float CubicIn(float t, float b, float c, float d) { return c * Easing::Cubic::In(t / d) + b; }
inline Vec3 CubicIn(float t, Vec3 b, Vec3 c, float d) { return c * Easing::Cubic::In(t / d) + b; }
inline float CubicOut(float t, float b, float c, float d) { return c * Easing::Cubic::Out(t / d) + b; }
inline Vec3 CubicOut(float t, Vec3 b, Vec3 c, float d) { return c * Easing::Cubic::Out(t / d) + b; }
inline float BounceOut(float t, float b, float c, float d) { return c * Easing::Bounce::Out(t / d) + b; }
inline Vec3 BounceOut(float t, Vec3 b, Vec3 c, float d) { return c * Easing::Bounce::Out(t / d) + b; }

// Fast, slow around the middle, and fast again.
inline float EaseMiddle(float t, float b, float c, float d) {
  // The factors of the polynomial add up to 1, so it ends at b + c. Its slope is 2.5 at both ends
  // and about 0.44 at half time, where it is exactly half way.
  const float k = t / d;
  return c * ((((3 * k - 7.5f) * k + 9) * k - 6) * k + 2.5f) * k + b;
}

// Takes the fraction of the time and gives the fraction of the way. An overshoot of 0 leaves a
// plain cubic ease out.
inline float BackOut(float normalizedTime, float overshoot) {
  return 1 - Easing::Back::In(1 - normalizedTime, overshoot);
}
inline float BackOut(float t, float b, float c, float d, float overshoot = Easing::Back::s) {
  return c * BackOut(t / d, overshoot) + b;
}
// Backs away from the start before it sets off: with the default overshoot, a change of 10 first
// goes about 1 the wrong way.
inline float BackIn(float t, float b, float c, float d, float overshoot = Easing::Back::s) {
  return c * Easing::Back::In(t / d, overshoot) + b;
}

// From here on the forms take the fraction of the time and return the fraction of the way, without
// start or change.
inline float BounceOut(float t) { return Easing::Bounce::Out(t); }
inline float ElasticIn(float t) { return Easing::Elastic::In(t); }
inline float ElasticOut(float t) { return Easing::Elastic::Out(t); }
inline float ElasticInOut(float t) { return Easing::Elastic::InOut(t); }
inline float CubicInOut(float t) { return Easing::Cubic::InOut(t); }

}  // namespace Wenmoor::GameUtils::Tween
