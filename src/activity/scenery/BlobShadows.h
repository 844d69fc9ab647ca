#pragma once

#include "engine/render/Renderer.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::Effects {

// A flat shadow that stays on the floor under its caster, and fades as the caster rises.
class BlobShadow : public Component {
 public:
  Ref<Node> refPositionTransform;  // the caster
  float cutOffHeight = 1;          // above its resting height; there the shadow is gone
  float yPosition = 0;             // of the floor
  float casterYOffset = 0;         // its resting height above the floor
  bool fixedWorldRotation = false;
  Vec3 fixedWorldAngles{90, 0, 0};

  void SetReferencePositionTransform(Ref<Node> caster) { refPositionTransform = caster; }

 protected:
  void OnLateTick() override;
  // From 0 at rest to 1 at the cut-off.
  virtual void ShowHeight(float height) = 0;
};

// Fades the sprite on its node, and may grow.
class ScalingShadow : public BlobShadow {
 public:
  bool scaleWithCasterDistance = false;
  float maxSize = 1;  // a factor, at the cut-off

 protected:
  void OnCreate() override;
  void ShowHeight(float height) override;

 private:
  Ref<SpriteRenderer> spriteRenderer;
  Vec3 originalScale = One;
  Color originalColor;
};

// Fades the material of the renderer on its node, and shrinks.
class Shadow : public BlobShadow {
 public:
  float maxSize = 0;  // on the floor
  float minSize = 0;
  Color shadowColor;

 protected:
  void OnStart() override { renderer = Get<Renderer>(); }
  void ShowHeight(float height) override;

 private:
  Ref<Renderer> renderer;
};

}  // namespace KanvoVesko::Effects
