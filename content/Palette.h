/*
 * Holds the named colours that models and scenes paint with, as compile-time constants, and two
 * functions that derive lighter and darker shades from them. The shades run towards White and Ink,
 * so changing either of those two also changes what the functions return.
 */
#pragma once

#include <array>

#include "engine/math/Color.h"

// Every colour of the toy world.
namespace Content::Palette {

using Engine::Color;

// Toys
inline constexpr Color Red = Color::Hex(0xf0483e), Yellow = Color::Hex(0xffc629), Blue = Color::Hex(0x2e9df0);
inline constexpr Color Green = Color::Hex(0x5cc94a), Orange = Color::Hex(0xff8a2b), Violet = Color::Hex(0xb478e8);
// Code that picks a toy colour by index depends on this order: 0 is Red and 5 is Violet.
inline constexpr std::array Toys{Red, Yellow, Blue, Green, Orange, Violet};
inline constexpr Color Teal = Color::Hex(0x28b8a8), Pink = Color::Hex(0xf06a90), Coral = Color::Hex(0xff7f6b);
inline constexpr Color Lime = Color::Hex(0xb5e04a), Navy = Color::Hex(0x2f4b8f), Berry = Color::Hex(0xb03a4a);

// Pastels and neutrals
inline constexpr Color Rose = Color::Hex(0xff9db8), Blush = Color::Hex(0xffc9b8), Butter = Color::Hex(0xffe9a0);
inline constexpr Color Mint = Color::Hex(0xa8e8c8), Sky = Color::Hex(0x9fd8fa), Lilac = Color::Hex(0xd6bdf5);
inline constexpr Color White = Color::Hex(0xffffff), Ivory = Color::Hex(0xfffaf0), Tin = Color::Hex(0xb9c4d0);
inline constexpr Color Slate = Color::Hex(0x66728a), Ink = Color::Hex(0x2a2030);

// Fur
inline constexpr Color Honey = Color::Hex(0xe8a858), Cream = Color::Hex(0xf3e3cf), Brown = Color::Hex(0x9a6440);
inline constexpr Color Chestnut = Color::Hex(0xb5603a), Grey = Color::Hex(0xa9a6ad), Muzzle = Color::Hex(0xfff0d8);

// Outdoors
inline constexpr Color Grass = Color::Hex(0x92d45e), Meadow = Color::Hex(0x7fca58), Hedge = Color::Hex(0x4fb256);
inline constexpr Color Leaf = Color::Hex(0x58bd4f), Pine = Color::Hex(0x2f9a62), Bark = Color::Hex(0xa56b3e);
inline constexpr Color Wood = Color::Hex(0xdba567), Sand = Color::Hex(0xfbe7b8), Soil = Color::Hex(0x7d5236);
inline constexpr Color Stone = Color::Hex(0xcfcac6), Water = Color::Hex(0x56c4f2);

// An amount of 0 gives the colour itself and 1 gives White. White first takes the colour's own
// alpha, so a half-transparent colour stays half transparent.
constexpr Color Lighter(Color color, float amount) { return Engine::Lerp(color, White.WithAlpha(color.a), amount); }
// Ends at Ink, a dark violet, and not at black. Alpha is kept as in Lighter.
constexpr Color Darker(Color color, float amount) { return Engine::Lerp(color, Ink.WithAlpha(color.a), amount); }

}  // namespace Content::Palette
