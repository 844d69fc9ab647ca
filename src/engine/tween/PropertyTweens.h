#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class AudioSource;
class Renderer;
class SpriteRenderer;
class UiGraphic;
class UiGroup;
class UiRect;

// Tweens of components. Each has the component as its target, so Tweens::Kill finds it by that or by its node.
namespace Tweens {

TweenHandle MoveAnchored(Ref<UiRect> rect, Vec2 to, float seconds);
TweenHandle MoveAnchoredX(Ref<UiRect> rect, float to, float seconds);
TweenHandle MoveAnchoredY(Ref<UiRect> rect, float to, float seconds);
// To an extra size, which is the whole size unless the rectangle stretches.
TweenHandle Resize(Ref<UiRect> rect, Vec2 to, float seconds);

TweenHandle Fade(Ref<UiGroup> group, float alpha, float seconds);
TweenHandle Fade(Ref<UiGraphic> graphic, float alpha, float seconds);
TweenHandle Fade(Ref<SpriteRenderer> sprite, float alpha, float seconds);
TweenHandle Recolor(Ref<UiGraphic> graphic, Color to, float seconds);
TweenHandle Recolor(Ref<SpriteRenderer> sprite, Color to, float seconds);

// A material has no life of its own in the scene, so `target` stands for it.
TweenHandle MaterialValue(Ref<Object> target, MaterialPtr material, const std::string& property, float to,
                          float seconds);
TweenHandle MaterialColor(Ref<Object> target, MaterialPtr material, const std::string& property, Color to,
                          float seconds);
// The alpha of "_Color" in the renderer's own material (Renderer::OwnMaterial), which its shader must blend and which a
// "_Color" in its `properties` would cover. Only the alpha is written, so the colour may change meanwhile; the newest
// fade of a renderer wins.
TweenHandle FadeMaterial(Ref<Renderer> renderer, float alpha, float seconds);

TweenHandle Volume(Ref<AudioSource> source, float to, float seconds);
TweenHandle Pitch(Ref<AudioSource> source, float to, float seconds);

}  // namespace Tweens
}  // namespace Engine
