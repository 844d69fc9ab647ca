/*
 * Holds the table of layer names and searches it to turn names into indices and masks.
 */
#include "engine/core/Layers.h"

#include "engine/core/Lists.h"

namespace Engine {
namespace {

std::array<std::string, Layers::Count>& Names() {
  static std::array<std::string, Layers::Count> names{"Default", "", "IgnoreRaycast", "", "", "UI"};
  return names;
}

}  // namespace

// A layer outside 0 to 31 makes at() throw.
void Layers::Define(int layer, std::string name) { Names().at(layer) = std::move(name); }

// Unnamed layers hold "", so an empty name would otherwise match layer 1.
int Layers::Index(std::string_view name) { return name.empty() ? -1 : IndexOf(Names(), name); }

const std::string& Layers::Name(int layer) { return Names().at(layer); }

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  for (const std::string_view name : names) mask |= Bit(Index(name));
  return mask;
}

}  // namespace Engine
