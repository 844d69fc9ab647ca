/*
 * Composes short wobbles from the tween library's punches and jumps, and ties a running tween to a
 * condition. Each function returns the handle, so the caller can chain on it or kill it.
 */
#include "foundation/extensions/TweenUtilityExtensions.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/graphics/UiImage.h"

namespace Wenmoor::GameUtils::TweenUtilityExtensions {
namespace {

TweenHandle RockFlat(Ref<Node> node, int direction) {
  constexpr float Degrees = 35, Seconds = 0.6f;
  // The direction multiplies the angle, so 1 and -1 rock to opposite sides first.
  return Tweens::PunchRotation(node, Forward * direction * Degrees, Seconds, {.vibrato = 8, .elasticity = 0.8f});
}

}  // namespace

TweenHandle Wobble(Ref<Node> node, std::optional<Vec3> direction) {
  constexpr float HopHeight = 0.4f, Degrees = 25, Seconds = 0.5f;
  // Normalized so that the length of a given direction does not change the 25 degrees.
  const Vec3 axis = Normalized(direction.value_or(node->Forward()));
  // The jump's target is the node's present local position, so it lands where it began. Join runs
  // the punch alongside the hop, not after it.
  return Tweens::Sequence()
      .Append(Tweens::JumpLocal(node, node->LocalPosition(), HopHeight, 1, Seconds))
      .Join(Tweens::PunchRotation(node, axis * Degrees, Seconds, {.vibrato = 10, .elasticity = 1, .additive = true}));
}

TweenHandle Wobble(Ref<UiImage> image) { return RockFlat(image->GetNode(), 1); }
TweenHandle Wobble(Ref<UiRect> rect, int direction) { return RockFlat(rect->GetNode(), direction); }

TweenHandle While(TweenHandle tween, Owner owner, std::function<bool()> condition) {
  return tween.OnUpdate({Unowned, [=] {
                           // The owner is checked first, so the condition is not called once the
                           // owner is gone and may rely on it.
                           if (!owner.IsAlive() || !condition()) tween.Kill();
                         }});
}

}  // namespace Wenmoor::GameUtils::TweenUtilityExtensions
