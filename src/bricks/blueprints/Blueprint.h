#pragma once

#include "bricks/connectivity/BrickConnectivity.h"

namespace KanvoVesko {
namespace Connectivity::Blueprints {

// The JSON of a blueprint, or none: what Assets::LoadText gives.
using BlueprintText = std::optional<std::string>;

struct BlueprintBrickElement {
  std::string BrickId, ColorId, DecalId;
  int ConnectedHoleIndex = -1;    // of this brick's holes
  int AttachedToPegIndex = -1;    // of the support's pegs
  int AttachedToBrickIndex = -1;  // the support, among the plinth bricks or else among the elements
  int NumberOfBricksAttachedTo = -1;
  bool IsAttachedToPlinth = false;  // it sits on a ground brick
};

// Which bricks a model is made of, and where each sits.
struct Blueprint {
  // A text that is no blueprint is logged as an error. Missing fields keep their defaults.
  static std::optional<Blueprint> FromJson(std::string_view text);
  std::string ToJson() const;

  std::vector<BlueprintBrickElement> BrickElements;  // in model order
};

// By height and then by x, each to a tenth of a unit. Bricks that differ only in z keep their order.
BrickList InModelOrder(BrickList bricks);

// A blueprint's indices may point anywhere.
template <class T>
Ref<T> ItemOrNone(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < CountOf(list) ? list[index] : nullptr;
}

// Tells blueprints what kind of brick is on its node.
class BrickDescriptor final : public Component {
 public:
  std::string brickId, colorId, decalId;

  const std::string& BrickId() const { return brickId; }
  const std::string& ColorId() const { return colorId; }
  const std::string& DecalId() const { return decalId; }
};

// False for a brick without a descriptor.
bool Matches(Ref<BrickConnectivity> brick, const BlueprintBrickElement& element);

namespace BlueprintValidator {

// Whether the bricks form the model. It may stand anywhere on the ground bricks, but holes count exactly: a brick that
// is turned half round is wrong.
bool IsValid(const BrickList& bricks, const BlueprintText& blueprintJson);

}  // namespace BlueprintValidator
}  // namespace Connectivity::Blueprints

using namespace KanvoVesko::Connectivity::Blueprints;

}  // namespace KanvoVesko
