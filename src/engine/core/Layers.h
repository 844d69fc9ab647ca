#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// Bit n stands for layer n.
using LayerMask = std::uint32_t;

// Each node is on one of 32 layers, by which cameras and physics queries choose. The app names those from 6 up.
namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int UI = 5;
inline constexpr LayerMask Everything = ~LayerMask{};

constexpr LayerMask Bit(int layer) { return layer >= 0 && layer < Count ? LayerMask{1} << layer : 0; }
constexpr bool Contains(LayerMask mask, int layer) { return (mask & Bit(layer)) != 0; }

void Define(int layer, std::string name);
// -1 for an unknown name.
int Index(std::string_view name);
const std::string& Name(int layer);
LayerMask Mask(std::initializer_list<std::string_view> names);

}  // namespace Layers
}  // namespace Engine
