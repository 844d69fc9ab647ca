#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/ui/canvas/UiRect.h"

namespace Engine {

class Material;
class UiPainter;

// Something in a rectangle that a canvas draws and that stops fingers. By itself it draws nothing, which makes it an
// invisible hit area. It adds a UiRect to a node that has none.
class UiGraphic : public Component {
 public:
  static constexpr int Order = EngineOrder;

  Color color;
  Color tint;                          // multiplies the colour; controls show their state with it
  std::shared_ptr<Material> material;  // empty: the plain one
  bool catchesTouches = true;          // whatever its alpha
  float touchMargin = 0;               // how far outside the rectangle a finger still counts

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  Ref<UiRect> GetRect() const { return rect ? rect : rect = GetNode()->GetOrAdd<UiRect>(); }

  // Called for each picture, never by the simulation.
  virtual void Paint(UiPainter&) {}

 protected:
  void OnCreate() override { GetRect(); }

 private:
  mutable Ref<UiRect> rect;
};

}  // namespace Engine
