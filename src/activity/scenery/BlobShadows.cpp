/*
 * The base class turns the caster's height into a fraction on each late tick, and its subclasses
 * draw that fraction through ShowHeight as alpha and scale.
 */
#include "activity/scenery/BlobShadows.h"

#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko::Effects {

void BlobShadow::OnLateTick() {
  // With no caster the shadow is drawn as at the cut-off, fully transparent, and is not moved.
  if (!refPositionTransform) return ShowHeight(1);
  const Vec3 caster = refPositionTransform->Position();
  const float restingHeight = yPosition + casterYOffset;
  // With the floor at 0, an offset of 0.5 and a cut-off of 2, a caster at 1.5 gives 0.5.
  ShowHeight(InverseLerp(restingHeight, restingHeight + cutOffHeight, caster.y));
  GetNode()->SetPosition(WithY(caster, yPosition));
  if (fixedWorldRotation) GetNode()->SetEulerAngles(fixedWorldAngles);
}

void ScalingShadow::OnCreate() {
  spriteRenderer = Get<SpriteRenderer>();
  originalScale = GetNode()->LocalScale();
  originalColor = spriteRenderer->color;
}

void ScalingShadow::ShowHeight(float height) {
  spriteRenderer->color = Lerp(originalColor, originalColor.WithAlpha(0), height);
  if (scaleWithCasterDistance) GetNode()->SetLocalScale(originalScale * Lerp(1, maxSize, height));
}

void Shadow::ShowHeight(float height) {
  renderer->OwnMaterial()->SetMainColor(Lerp(shadowColor, shadowColor.WithAlpha(0), height));
  GetNode()->SetLocalScale(One * Lerp(maxSize, minSize, height));
}

}  // namespace KanvoVesko::Effects
