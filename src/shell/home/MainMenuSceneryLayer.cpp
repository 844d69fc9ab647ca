/*
 * Moves one row of scenery and switches its tiles between day and night sprites. A plain row
 * shifts its tiles and carries those that leave one side over to the other; a cloud row scrolls a
 * texture instead.
 */
#include "shell/home/MainMenuSceneryLayer.h"

#include "engine/render/Renderer.h"
#include "foundation/utils/DebugLines.h"

namespace KanvoVesko {

void MainMenuSceneryLayerElement::SetDayTime() { backgroundSpriteRenderer->sprite = dayTime; }

void MainMenuSceneryLayerElement::SetNightTime() { backgroundSpriteRenderer->sprite = nightTime; }

float MainMenuSceneryLayerElement::Width() const { return backgroundSpriteRenderer->WorldBounds().Size().x; }

void MainMenuSceneryLayer::SetDayTime() {
  for (const auto& element : parallaxingElements) element->SetDayTime();
}

void MainMenuSceneryLayer::SetNightTime() {
  for (const auto& element : parallaxingElements) element->SetNightTime();
}

void MainMenuSceneryLayer::Move(float amount) {
  const int count = CountOf(parallaxingElements);
  // Wraps the index at both ends: of three tiles, -1 is tile 2 and 3 is tile 0. An empty row never
  // gets here, so nothing is divided by zero.
  const auto tile = [&](int i) { return parallaxingElements.at((i + count) % count)->GetNode(); };
  for (int i = 0; i < count; ++i) tile(i)->SetLocalPosition(tile(i)->LocalPosition() + Left * speed * amount);

  // Needs all tiles moved already. With width 10 and tiles at -10, 0 and 10, a step of 5.5 gives
  // -15.5, -5.5 and 4.5; the first is past -15 and goes to 4.5 + 10 = 14.5. Placed beside an
  // unmoved neighbour, it would land at 20 and leave a gap.
  for (int i = 0; i < count; ++i) {
    const auto& element = parallaxingElements.at(i);
    const float x = tile(i)->LocalPosition().x, limit = element->OffScreenWidth();
    if (x < -limit) {
      tile(i)->SetLocalPosition(tile(i - 1)->LocalPosition() + Right * element->Width());
    } else if (x > limit) {
      tile(i)->SetLocalPosition(tile(i + 1)->LocalPosition() + Left * element->Width());
    }
  }
}

void MainMenuSceneryLayer::DebugDraw(float halfWidth) const {
  constexpr float Slope = 0.01f;  // tells apart lines that would lie on each other
  for (const auto& element : parallaxingElements) {
    const Vec3 place = element->GetNode()->LocalPosition(), middle = place + Up * Slope * place.x;
    DebugLines::Draw(middle + Left * halfWidth, middle + Right * halfWidth, Color::White);
  }
}

void MainMenuSceneryLayerClouds::OnCreate() {
  // The row needs at least one element, as at() throws on an empty list.
  cloudMaterial = parallaxingElements.at(0)->backgroundSpriteRenderer->OwnMaterial();
}

void MainMenuSceneryLayerClouds::Move(float amount) {
  static const PropertyId offsetId(TextureOffset);
  cloudMaterial->SetVector(offsetId, Vec4(cloudOffset, 0, 0));
  // Kept within one turn of the texture: 0.98 plus 0.05 becomes 0.03. The new offset is written by
  // the next call.
  cloudOffset.x = Repeat(cloudOffset.x + speed * amount, 1);
}

}  // namespace KanvoVesko
