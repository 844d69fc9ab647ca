#pragma once

#include "engine/render/Resources.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::BeachDay {

// Scrolls its renderer's main texture at a steady speed, through the "_MainTexOffset" of the renderer's own material,
// which the surface's shader adds to its texture coordinates. The offset is never wrapped.
class ScrollingTextureOffset : public Component {
 public:
  static constexpr const char* TextureOffset = "_MainTexOffset";

  MaterialPtr scrollingMaterial;
  RoutineHandle scrollingCoroutine;

  // In texture units a second; the offset starts again from zero.
  void StartScrolling(Vec2 speed);
  // The offset stays where it is.
  void StopScrolling();
  Vec2 Offset() const;

 protected:
  void OnCreate() override;

 private:
  Routine ScrollRoutine(Vec2 speed);
  void SetOffset(Vec2 offset);
};

}  // namespace KanvoVesko::BeachDay
