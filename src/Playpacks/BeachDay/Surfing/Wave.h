#pragma once

#include "input/touch/Touchables.h"

namespace Engine {
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace KanvoVesko::BeachDay {

class ScrollingTextureOffset;

// What the wave hands its touches on to: the surfboard, which a finger on the water steers as if it were on the board.
class ISurfboard : public virtual Touch::ITouchable {
 public:
  virtual void TransferTap(PointerEvent pointer) = 0;
};

// The wave of surfing, which never breaks: its surfaces scroll and its spray plays while it is shown, its centre point
// wanders in a slow sideways figure of eight that the resting board follows, and while it is active every touch on it
// goes to the board.
class Wave : public Touch::AbstractDraggable3D {
 public:
  static constexpr Vec2 MainScrollSpeed{0.2f, -0.6f}, FakeBackScrollSpeed{-0.6f, 0}, EdgeScrollSpeed{-1.8f, 0};
  static constexpr Vec2 CenterSwing{0.4f, 0.2f};  // in x and y
  static constexpr float CenterSpeed = 0.28f;     // cycles of the figure of eight a second, in half its x swings

  Ref<Node> group;
  Ref<Node> centerPosition;
  std::vector<Ref<Collider>> waveColliders;
  Ref<ISurfboard> surfbaord;
  Ref<ScrollingTextureOffset> waveMainScrollingTexture, waveFakeBackScrollingTexture, waveEdgeScrollingTexture;
  std::vector<Ref<ParticleSystem>> waveParticleSystems;

  bool IsActive() const { return isActive; }
  void SetIsActive(bool value) { isActive = value; }
  Ref<Node> CenterPosition() const { return centerPosition; }
  const std::vector<Ref<Collider>>& WaveColliders() const { return waveColliders; }

  // Shows the wave with its scrolls started afresh and its spray playing, or hides it with both stopped.
  void SetActive(bool value);

  void HandleTouchBegin(PointerEvent) override {}
  void HandleTouchEnd(PointerEvent) override {}
  void HandleTap(PointerEvent pointer) override;
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragUpdate(PointerEvent) override {}
  void HandleDragEnd(PointerEvent) override {}
  void HandleDragLateUpdate(PointerEvent) override {}

 protected:
  void OnStart() override;

 private:
  Routine CenterRoutine();

  bool isActive = false;
  Ref<Touch::TouchInput> touchInput, surfbaordTouchInput;
  Vec3 basePosition;
};

}  // namespace KanvoVesko::BeachDay
