#pragma once

#include "shell/ShellScenes.h"
#include "shell/catalogue/IAPProductData.h"

namespace Engine {
class AudioSource;
class UiButton;
class UiImage;
}  // namespace Engine

namespace Wenmoor::Reviews {
class InAppReviewController;
}

namespace KanvoVesko {

class CoverFlowLayout;
class CoverFlowView;

class IMainMenu {
 public:
  virtual ~IMainMenu() = default;
  virtual void LoadActivity(ProductPtr product) = 0;
  virtual void ShowParentCenter() = 0;
};

// Runs the home screen: its buttons and panels, its music, the back key, and the ways out of it.
class MainMenu : public Component, public IMainMenu {
 public:
  static constexpr const char* SceneName = ShellScenes::Home;
  // An IAPProductID queued here is the cover that the next showing centres.
  static constexpr const char* MessageChannel = "MainMenuMessagingChannel";

  Ref<UiButton> parentCenterButton, crossPromoButton, comingSoonButton, privacyPolicyButton;
  Ref<UiButton> comingSoonHomeButton, comingSoonBackgroundButton;  // both close the coming-soon panel
  Ref<Node> crossPromoScreen, comingSoonScreen;
  Ref<CoverFlowView> coverFlowView;
  Ref<CoverFlowLayout> coverFlowLayout;
  Ref<UiImage> screenCoverImage;  // stops fingers while it is enabled
  Ref<AudioSource> bgMusicAudioSource;
  Ref<Wenmoor::Reviews::InAppReviewController> inAppReviewController;

  void LoadActivity(ProductPtr product) override;
  void ShowParentCenter() override;
  void CloseCrossPromoScreen();
  void CloseComingSoonScreen();

  // The first cover when none has the id.
  void SetMenuFor(IAPProductID id, bool doCelebration = false);
  void SetMenuFor(float index);
  void SetMenuMusicActive(bool value);
  void FadeCoverIn(Callback<> onComplete);
  void FadeCoverOut(Callback<> onComplete);
  // Invalid when every playpack has been played.
  IAPProductID RandomNewOrUpdatedProduct() const;
  static void HandleMenuIndexSet(float index) { LastMenuIndex = index; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnTick() override;
  void OnDisable() override;

 private:
  void FitCoverFlow();
  void ChooseFirstCover();
  void BindButtons();
  void ShowCrossPromoScreen();
  void ShowComingSoonScreen();
  void ShowPrivacyPolicy();
  void PassAgeGateThen(const char* location, Callback<> onPassed);
  void Leave(Callback<> loadNextScene);
  void FadeCover(float from, float to, Callback<> onComplete);
  void HandleBackKey();
  void ShowExitPrompt();
  bool IsBusy() const;

  static inline bool EnteredApp = true;  // until the first showing
  static inline float LastMenuIndex = 0;

  bool isCrossPromoOpen = false;
  bool isComingSoonOpen = false;
  bool isExitPromptOpen = false;  // and a moment longer, so that the press that closes it does not open it again
  bool isLeaving = false;
};

}  // namespace KanvoVesko
