#pragma once

#include "figures/accessories/AccessoryItem.h"

namespace Engine {
class LineRenderer;
}

namespace KanvoVesko::Tokkels::Accessories {

// Draws an arc of liquid with the LineRenderer on its node: out along its own +z, and down onto a target.
class LiquidStream : public Component {
 public:
  static constexpr int Quality = 10;  // segments

  float widthMultiplier = 0.1f;
  float speedMultiplier = 2;  // how often a second the bulges travel its length

  // Until Stop, the next PourTo or the end of the target.
  void PourTo(Ref<Node> target, Vec3 targetLocalOffset = {}) { StartRoutine(PourRoutine(target, targetLocalOffset)); }
  // The line goes in the next step.
  void Stop() { ++pourFromToRoutineID; }
  void SetColor(Color color);
  void SetColor(Gradient colors);

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  Routine PourRoutine(Ref<Node> target, Vec3 targetLocalOffset);
  void Draw(Vec3 end, float phase);

  Ref<LineRenderer> lineRenderer;
  int pourFromToRoutineID = 0;
  int linePourID = 0;  // of the pour that last drew the line
};

}  // namespace KanvoVesko::Tokkels::Accessories
