/*
 * A plain colour value with arithmetic, named constants and interpolation, usable in constant
 * expressions. The operators work on all four channels, alpha included, and do not clamp, so sums
 * and differences may leave 0..1 on the way to a result.
 */
#pragma once

#include <cstdint>

#include "engine/math/Scalar.h"

namespace Engine {

// sRGB with straight alpha, each channel 0..1. Starts as opaque white, which tints nothing.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Takes 0xRRGGBB: 0xFF8000 gives r = 1, g = 128 / 255, about 0.5, and b = 0. Bits above the
  // lowest 24 are ignored.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }

  // Only declared here, since Color is still incomplete; the values follow the struct.
  static const Color White, Black, Grey, Clear, Red, Green, Blue, Yellow, Cyan, Magenta;
};

inline constexpr Color Color::White{1, 1, 1}, Color::Black{0, 0, 0}, Color::Grey{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Clear{0, 0, 0, 0}, Color::Red{1, 0, 0}, Color::Green{0, 1, 0}, Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 1, 0}, Color::Cyan{0, 1, 1}, Color::Magenta{1, 0, 1};

// A t outside 0..1 runs past the ends.
constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

}  // namespace Engine
