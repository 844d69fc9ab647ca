/*
 * Drives the texture offset from one routine at a time. Without a renderer there is no material,
 * and then starting does nothing and Offset gives zero.
 */
#include "Playpacks/BeachDay/Surfing/ScrollingTextureOffset.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace KanvoVesko::BeachDay {

void ScrollingTextureOffset::OnCreate() {
  const Ref<Renderer> renderer = Get<Renderer>();
  if (!renderer) return Log::Error("ScrollingTextureOffset requires a Renderer component.");
  scrollingMaterial = renderer->OwnMaterial();
  SetOffset({});
}

void ScrollingTextureOffset::StartScrolling(Vec2 speed) {
  // Two routines would write the same offset in turn and make the texture flicker.
  StopScrolling();
  if (!scrollingMaterial) return;
  scrollingCoroutine = StartRoutine(ScrollRoutine(speed));
}

void ScrollingTextureOffset::StopScrolling() { scrollingCoroutine.Stop(); }

Vec2 ScrollingTextureOffset::Offset() const {
  return scrollingMaterial ? Vec2(scrollingMaterial->GetVector(TextureOffset)) : Vec2();
}

Routine ScrollingTextureOffset::ScrollRoutine(Vec2 speed) {
  Vec2 offset;
  while (true) {
    // Written before the first wait, so the reset to zero shows at once. At a speed of (0.5, 0)
    // the offset is (1, 0) after 2 s, one whole texture width.
    SetOffset(offset);
    co_await NextFrame();
    offset += speed * Time::Delta();
  }
}

void ScrollingTextureOffset::SetOffset(Vec2 offset) {
  if (scrollingMaterial) scrollingMaterial->SetVector(TextureOffset, Vec4(offset, 0, 0));
}

}  // namespace KanvoVesko::BeachDay
