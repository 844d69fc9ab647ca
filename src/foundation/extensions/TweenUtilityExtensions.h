#pragma once

#include <optional>

#include "engine/tween/TweenHandle.h"
#include "foundation/Prelude.h"

namespace Engine {
class UiImage;
class UiRect;
}  // namespace Engine

// A wobble is how idle prompts point the child at something to play with.
namespace Wenmoor::GameUtils::TweenUtilityExtensions {

// Hops on the spot in its parent, wherever that goes meanwhile, and rocks about `direction`, by default its own
// forward axis.
TweenHandle Wobble(Ref<Node> node, std::optional<Vec3> direction = {});
// These only rock; -1 starts the other way.
TweenHandle Wobble(Ref<UiImage> image);
TweenHandle Wobble(Ref<UiRect> rect, int direction);

// Kills the tween, without completing it, at the first update in which the condition is false or its owner is gone.
TweenHandle While(TweenHandle tween, Owner owner, std::function<bool()> condition);

}  // namespace Wenmoor::GameUtils::TweenUtilityExtensions
