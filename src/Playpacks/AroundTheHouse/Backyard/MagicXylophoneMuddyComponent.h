#pragma once

#include "engine/render/Resources.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::AroundTheHouse {

// A surface that shows mud, a level at a time: level n >= 1 shows the texture n - 1. Fading lowers only how strongly
// the mud shows; the level stays until it has faded to almost nothing, and new mud shows fully again.
class MagicXylophoneMuddyComponent : public Component {
 public:
  static constexpr float CleanAlpha = 0.18f;

  std::vector<TexturePtr> mudAmount;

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
  // Ignored while a fade runs. Fading by 1 takes 3 s.
  void FadeAmount(float fadeAmount);

 protected:
  void OnStart() override { SetMuddyAmount(0); }
  virtual Routine FadeCoroutine(float fadeAmount);
  // How strongly the mud shows, 0..1. Surfaces that draw it override this.
  virtual void ShowAlpha(float value) { alpha = value; }

 private:
  RoutineHandle fadeCoroutine;
  bool isFading = false;
  int amount = 0;
  float alpha = 0;
};

}  // namespace KanvoVesko::AroundTheHouse
