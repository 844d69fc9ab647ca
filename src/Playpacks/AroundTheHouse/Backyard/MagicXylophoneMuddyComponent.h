#pragma once

#include "engine/render/Resources.h"
#include "foundation/Prelude.h"

namespace KanvoVesko {
class KanvoBrickMaterial;
}

namespace KanvoVesko::AroundTheHouse {

// A surface that shows mud, a level at a time: level n >= 1 shows the texture n - 1. Fading lowers only how strongly
// the mud shows; the level stays until it has faded to almost nothing, and new mud shows fully again. The mud is the
// secondary decal of the brick material beside it, tinted by the colour that decal had at start.
class MagicXylophoneMuddyComponent : public Component {
 public:
  static constexpr float CleanAlpha = 0.18f;

  std::vector<TexturePtr> mudAmount;

  Color BaseColor() const { return baseColor; }

  int MuddyAmount() const { return amount; }
  float MudAlpha() const { return alpha; }
  bool IsFading() const { return isFading; }

  // Refuses a level without a texture.
  void SetMuddyAmount(int level);
  // The highest level is one past the last texture's index, and shows the last texture.
  void IncreaseMuddyAmount();
  void DecreaseMuddyAmount();
  void ClearMuddyAmount();
  // Shows the level, at full strength unless it is clean.
  virtual void UpdateMuddy();
  // The same as `FadeAmount(0.34f)`, what a splash of water does.
  void FadeOutDebug() { FadeAmount(0.34f); }
  // Ignored while a fade runs. Fading by 1 takes 3 s.
  void FadeAmount(float fadeAmount);

 protected:
  void OnStart() override;
  virtual Routine FadeCoroutine(float fadeAmount);
  // The level's texture, none when clean.
  virtual void ShowTexture(const TexturePtr& texture);
  // How strongly the mud shows, 0..1.
  virtual void ShowAlpha(float value);
  TexturePtr LevelTexture() const { return amount >= 1 ? mudAmount.at(amount - 1) : nullptr; }

  Color baseColor = Color::White;

 private:
  Ref<KanvoBrickMaterial> KBmaterial;
  RoutineHandle fadeCoroutine;
  bool isFading = false;
  int amount = 0;
  float alpha = 0;
};

// Mud as the main texture of a plain material, tinted by its colour. A clean surface only hides its texture.
class MagicXylophoneMuddyComponentColorTexture : public MagicXylophoneMuddyComponent {
 public:
  static constexpr const char* colorProperty = "_Color";
  static constexpr const char* textureProperty = "_MainTex";

  const MaterialPtr& GetMaterial() const { return material; }

 protected:
  void OnStart() override;
  void ShowTexture(const TexturePtr& texture) override;
  void ShowAlpha(float value) override;

 private:
  MaterialPtr material;
};

}  // namespace KanvoVesko::AroundTheHouse
