/*
 * Builds tweens of common properties by handing To a getter, a setter and a target value. Plain
 * fields go through ToField, which reads and assigns them directly; values behind methods get
 * their own pair of closures. The closures capture by value, because they are used after the
 * function that made them has returned.
 */
#include "engine/tween/PropertyTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/graphics/UiGraphic.h"

namespace Engine::Tweens {
namespace {

// `field` gives a reference to the value inside the component.
template <class C, class Field, class T>
TweenHandle ToField(Ref<C> component, Field field, T to, float seconds, const char* property) {
  // The result is a copy, although `field` gives a reference; the setter assigns through that
  // reference. std::invoke lets `field` be a member pointer or a function such as AlphaOf.
  const auto get = [=] { return std::invoke(field, *component); };
  return To(component, get, [=](T value) { std::invoke(field, *component) = value; }, to, seconds, property);
}

// The return type must be spelled out: plain auto would give a copy, which the setter could not
// assign to. Needed where alpha lies inside a colour and no single member pointer reaches it.
constexpr auto AlphaOf = [](auto& component) -> float& { return component.color.a; };

}  // namespace

TweenHandle MoveAnchored(Ref<UiRect> rect, Vec2 to, float seconds) {
  const auto get = [=] { return rect->AnchoredPosition(); };
  return To(rect, get, [=](Vec2 value) { rect->SetAnchoredPosition(value); }, to, seconds, "position");
}

TweenHandle MoveAnchoredX(Ref<UiRect> rect, float to, float seconds) {
  // Reads and writes x alone, so a y that changes meanwhile is not overwritten with an old one.
  const auto get = [=] { return rect->AnchoredPosition().x; };
  return To(rect, get, [=](float x) { rect->SetAnchoredX(x); }, to, seconds, "x");
}

TweenHandle MoveAnchoredY(Ref<UiRect> rect, float to, float seconds) {
  const auto get = [=] { return rect->AnchoredPosition().y; };
  return To(rect, get, [=](float y) { rect->SetAnchoredY(y); }, to, seconds, "y");
}

TweenHandle Resize(Ref<UiRect> rect, Vec2 to, float seconds) {
  // `to` is measured as ExtraSize, the same quantity that the getter reads.
  return To(rect, [=] { return rect->ExtraSize(); }, [=](Vec2 size) { rect->SetExtraSize(size); }, to, seconds, "size");
}

TweenHandle Fade(Ref<UiGroup> group, float alpha, float seconds) {
  return ToField(group, &UiGroup::alpha, alpha, seconds, "alpha");
}
TweenHandle Fade(Ref<UiGraphic> graphic, float alpha, float seconds) {
  return ToField(graphic, AlphaOf, alpha, seconds, "alpha");
}
TweenHandle Fade(Ref<SpriteRenderer> sprite, float alpha, float seconds) {
  return ToField(sprite, AlphaOf, alpha, seconds, "alpha");
}
TweenHandle Recolor(Ref<UiGraphic> graphic, Color to, float seconds) {
  // Covers alpha too, so a Fade running on the same graphic writes to the same channel.
  return ToField(graphic, &UiGraphic::color, to, seconds, "color");
}
TweenHandle Recolor(Ref<SpriteRenderer> sprite, Color to, float seconds) {
  return ToField(sprite, &SpriteRenderer::color, to, seconds, "color");
}

TweenHandle MaterialValue(Ref<Object> target, MaterialPtr material, const std::string& property, float to,
                          float seconds) {
  // Converted once here, so the closures carry the id and not the string.
  const PropertyId id = property;
  const auto get = [=] { return material->GetFloat(id); };
  // `target` is only handed to To; the value is read from and written to `material`, which need
  // not belong to it.
  return To(target, get, [=](float value) { material->SetFloat(id, value); }, to, seconds);
}

TweenHandle MaterialColor(Ref<Object> target, MaterialPtr material, const std::string& property, Color to,
                          float seconds) {
  const PropertyId id = property;
  const auto get = [=] { return material->GetColor(id); };
  return To(target, get, [=](Color value) { material->SetColor(id, value); }, to, seconds);
}

TweenHandle FadeMaterial(Ref<Renderer> renderer, float alpha, float seconds) {
  const auto get = [=] { return renderer->OwnMaterial()->MainColor().a; };
  const auto set = [=](float value) {
    // Asked for anew at each step, so the tween follows the renderer if its material is exchanged.
    // Only alpha is replaced in the present colour, which keeps changes made to the other channels
    // meanwhile.
    const MaterialPtr& material = renderer->OwnMaterial();
    material->SetMainColor(material->MainColor().WithAlpha(value));
  };
  return To(renderer, get, set, alpha, seconds, "material alpha");
}

TweenHandle Volume(Ref<AudioSource> source, float to, float seconds) {
  // Assigned straight to the field, without limits of its own: `to` has to be a volume that the
  // source can use.
  return ToField(source, &AudioSource::volume, to, seconds, "volume");
}
TweenHandle Pitch(Ref<AudioSource> source, float to, float seconds) {
  return ToField(source, &AudioSource::pitch, to, seconds, "pitch");
}

}  // namespace Engine::Tweens
