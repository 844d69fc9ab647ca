#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/UiImage.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::Effects {

// Marks the owner of a scene's clouds.
class CloudDispenserController : public Component {};

// The base of a cloud on the screen from which items are tapped or dragged into the world. Its node carries its
// image. A subclass makes the items.
class CloudDispenserUIElement : public Component, public IClickReceiver {
 public:
  struct Spawnable {
    Template<Node> SpawnableTransform;
    SpritePtr sprite;
  };

  std::vector<Spawnable> templates;
  std::string spawnBrickSFX = "sfx_emb_item_spawn";
  Event<Ref<Node>> onInitializeItem;  // before the item is handed the finger
  Event<Ref<Node>> onItemSpawned;

  virtual void SetData(Ref<CloudDispenserController> controller) { cloudDispencerController = controller; }
  // It starts disabled.
  bool IsUIEnabled() const { return isUIEnabled; }
  virtual void EnableUI() { SwitchUI(true); }
  virtual void DisableUI() { SwitchUI(false); }
  // Wobbles, as a hint.
  virtual void HandleTimeout();

  virtual Ref<Node> ForceSpawnElement(Vec3 spawnPosition);
  void OnPointerClick(PointerEvent pointer) override;
  virtual void DragOut(PointerEvent pointer);

 protected:
  void OnCreate() override;
  void OnStart() override { baseImageScale = GetNode()->LocalScale(); }

  virtual Ref<Node> CreateNewElement(Vec3 /*screenPosition*/) { return nullptr; }
  virtual void InitializeItem(Ref<Node> item) { onInitializeItem.Invoke(item); }
  virtual void TransferClick(PointerEvent pointer, Ref<Node> element) { HandOver(pointer, element); }
  virtual void TransferDrag(PointerEvent pointer, Ref<Node> element) { HandOver(pointer, element); }
  virtual Routine FadeRoutine(float targetAlpha);
  void InvokeOnItemSpawned(Ref<Node> item) { onItemSpawned.Invoke(item); }
  // The cloud swells back to its size.
  void PlaySpawnAnimation();
  int TemplateCount() const { return CountOf(templates); }

  Ref<CloudDispenserController> cloudDispencerController;
  MainCameraRef mainCam;
  Ref<UiImage> image;

 private:
  void SwitchUI(bool enabled);
  void HandOver(PointerEvent pointer, Ref<Node> element);

  bool isUIEnabled = false;
  Vec3 baseImageScale = One;
  RoutineHandle spawnRoutine, fadeRoutine;
};

}  // namespace KanvoVesko::Effects
