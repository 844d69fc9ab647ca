/*
 * Cycles one shared colour index through three star colours and tells the enabled reward stars
 * about each change. Stickers read the index once, at creation, to choose their sprite, while
 * rewards follow the change event for as long as they are enabled.
 */
#include "Playpacks/GoForADrive/WindowGames/WindowGamesStars.h"

#include <stdexcept>

#include "bricks/materials/KanvoBrickMaterial.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/UiImage.h"
#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko::GoForADrive {

Event<Color>& WindowGamesStarSticker::OnColorChanged() {
  static Event<Color> changed;
  return changed;
}

Color WindowGamesStarSticker::CurrentColor() {
  // The cases must keep the order of StarColors and match the modulo 3 in SetNextColor, or
  // stickers and rewards would differ in colour.
  switch (currentColorIndex) {
    case 0: return Blue;
    case 1: return Yellow;
    case 2: return Red;
    default: throw std::out_of_range("No star colour " + std::to_string(currentColorIndex));
  }
}

void WindowGamesStarSticker::SetNextColor() {
  currentColorIndex = (currentColorIndex + 1) % 3;
  OnColorChanged().Invoke(CurrentColor());
}

void WindowGamesStarSticker::OnCreate() {
  if (!image) return;
  switch (StarColors.at(currentColorIndex)) {
    case StarColor::Blue: image->sprite = blueStar; break;
    case StarColor::Yellow: image->sprite = yellowStar; break;
    case StarColor::Red: image->sprite = redStar; break;
  }
}

float WindowGamesStarSticker::Alpha() const { return image ? image->color.a : 0; }

void WindowGamesStarSticker::SetAlpha(float value) {
  if (image) image->color.a = value;
}

void WindowGamesStarSticker::Appear() {
  SetAlpha(1);
  Tweens::Scale(GetNode(), One, 0.15f).SetEase(Ease::OutBack, 3).OnComplete({this, [this] {
                                                                               if (starParticles) starParticles->Play();
                                                                             }});
}

void WindowGamesStarReward::OnEnable() {
  time = 0;
  // Changes made while it was disabled went unheard, so the current colour is fetched on each
  // enable.
  SetColor(WindowGamesStarSticker::CurrentColor());
  WindowGamesStarSticker::OnColorChanged().Add(this, &WindowGamesStarReward::SetColor);
}

void WindowGamesStarReward::OnDisable() {
  WindowGamesStarSticker::OnColorChanged().Remove(this, &WindowGamesStarReward::SetColor);
}

void WindowGamesStarReward::SetColor(Color color) {
  for (const auto& material : brickMaterials) {
    if (material) material->SetColor({color.r, color.g, color.b, material->GetColor().a});
  }
}

void WindowGamesStarReward::OnLateTick() {
  // Brings the sine into 0 to 1 to drive both height and yaw. At time 0 bob is 0.5, which gives a
  // local y of 0.25 and a yaw of 180 degrees. One cycle takes about 1.57 seconds at Speed 4, with
  // y between 0 and 0.5 and yaw between 170 and 190.
  const float bob = Clamp01((std::sin(time) + 1) / 2);
  const Ref<Node> node = GetNode();
  node->SetLocalPosition(MiscExtensions::With(node->LocalPosition(), {.y = 0.5f * bob}));
  const Vec3 angles = node->LocalEulerAngles();
  node->SetLocalEulerAngles({angles.x, 170 + 20 * bob, angles.z});
  time += Time::Delta() * Speed;
}

}  // namespace KanvoVesko::GoForADrive
