/*
 * Runs the home screen as one flow with a guarded way out. OnEnable picks the cover to centre,
 * binds the buttons and uncovers the screen; OnDisable takes the listeners off again, so the two
 * must stay matched. The ways to another scene end in Leave, which fades the screen cover in
 * before the scene loads. IsBusy turns away a new start while one is under way, from isLeaving,
 * the exit prompt's flag and the age gate. LastMenuIndex and EnteredApp are static, so they
 * outlive the component and carry over to the next showing.
 */
#include "shell/home/MainMenu.h"

#include "activity/sound/GlobalAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiImage.h"
#include "foundation/app/BuildUtils.h"
#include "foundation/messaging/MessagingManager.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/utils/Utils.h"
#include "services/analytics/AnalyticsConstants.h"
#include "services/analytics/AnalyticsService.h"
#include "shell/coverflow/CoverFlowView.h"
#include "shell/dialogs/IDialogService.h"
#include "shell/localisation/Terms.h"
#include "shell/navigation/NavigationUtils.h"
#include "shell/review/InAppReview.h"

namespace KanvoVesko {
namespace {

using namespace AnalyticsConstants;
using Messaging::MessagingManager;

constexpr float FadeSeconds = 0.25f;
constexpr float ExitPromptRestSeconds = 0.25f;
constexpr int MostCoversAlive = 5, MostCoversUnwrapped = 3;

// How the row is spread on a narrow screen and on a wide one.
struct Spread {
  float aspect, centralGap, dragOffset;
};
// FitCoverFlow maps the screen's aspect between these two: 4:3 gives a gap of 0.35 and a drag
// offset of 4, and 2.16 gives 0.75 and 2.25. The offset falls as the gap grows.
constexpr Spread Narrow{4.f / 3, 0.35f, 4}, Wide{2.16f, 0.75f, 2.25f};

void ReportScreen(const char* screenName) {
  if (const auto analytics = ServiceContainer::GetService<AnalyticsService>()) {
    analytics->LogScreenView(screenName, ClassNames::HomeScreen);
  }
}

}  // namespace

void MainMenu::OnCreate() {
  inAppReviewController->ShowInAppReview();
  MessagingManager::Instance()->CreateChannel(MessageChannel);
  FitCoverFlow();
  comingSoonButton->GetNode()->SetActive(false);
  comingSoonScreen->SetActive(false);
}

void MainMenu::OnEnable() {
  isLeaving = false;
  // Reads EnteredApp, which is therefore cleared further down. Cleared first, it would keep an
  // unplayed cover from ever being chosen.
  ChooseFirstCover();
  BindButtons();
  coverFlowLayout->onCurrentIndexSet.Add(this, &MainMenu::HandleMenuIndexSet);
  Screen::OnResized().Add(this, &MainMenu::FitCoverFlow);
  SetMenuMusicActive(GlobalAudio::ShouldPlayBackgroundMusic());
  EnteredApp = false;
  FadeCoverOut(nullptr);
}

void MainMenu::OnStart() { ReportScreen(ScreenNames::HomeScreen); }

void MainMenu::OnTick() {
  if (Input::WasBackPressed()) HandleBackKey();
}

void MainMenu::OnDisable() {
  coverFlowLayout->onCurrentIndexSet.RemoveAllOf(this);
  Screen::OnResized().RemoveAllOf(this);
  for (const Ref<UiButton>& button : {parentCenterButton, crossPromoButton, comingSoonButton, comingSoonHomeButton,
                                      comingSoonBackgroundButton, privacyPolicyButton}) {
    // Without this, a second enabling would make each click run its handler twice. An empty
    // reference is passed over here, while BindButtons needs all six.
    if (button) button->onClick.RemoveAll();
  }
  StopAllRoutines();
  SetMenuMusicActive(false);
}

void MainMenu::FitCoverFlow() {
  const int covers = CountOf(coverFlowView->Data());
  // Seven covers get 5 cells and wrap; four get 4 and wrap; three get 3 and do not wrap.
  coverFlowLayout->SetMaxCells(std::min(covers, MostCoversAlive));
  coverFlowLayout->SetWrap(covers > MostCoversUnwrapped);

  const float aspect = Camera::MainEvenIfOff()->Aspect();
  coverFlowLayout->SetCentralGap(
      Utils::RemapValue(aspect, Narrow.aspect, Wide.aspect, Narrow.centralGap, Wide.centralGap));
  coverFlowLayout->SetDragOffset(
      Utils::RemapValue(aspect, Narrow.aspect, Wide.aspect, Narrow.dragOffset, Wide.dragOffset));
  coverFlowLayout->RequiresRelayout = true;
}

// A queued message comes first, then a random unplayed playpack if the app has just been entered,
// then the cover last centred. Each showing takes one message at most. A message without a product
// id also ends at the last cover, because the else rules out the random choice.
void MainMenu::ChooseFirstCover() {
  const IAPProductID unplayed = RandomNewOrUpdatedProduct();
  const Ref<MessagingManager> bus = MessagingManager::Instance();
  if (bus->HasQueueItems(MessageChannel)) {
    const std::any payload = bus->DequeueMessage(MessageChannel).m_Data;
    // The pointer form of any_cast gives null for another type, where the value form would throw.
    if (const auto* id = std::any_cast<IAPProductID>(&payload)) return SetMenuFor(*id);
  } else if (unplayed != IAPProductID::Invalid && EnteredApp) {
    return SetMenuFor(unplayed);
  }
  SetMenuFor(LastMenuIndex);
}

void MainMenu::BindButtons() {
  parentCenterButton->onClick.Add(this, &MainMenu::ShowParentCenter);
  crossPromoButton->onClick.Add(this, &MainMenu::ShowCrossPromoScreen);
  comingSoonButton->onClick.Add(this, &MainMenu::ShowComingSoonScreen);
  comingSoonHomeButton->onClick.Add(this, &MainMenu::CloseComingSoonScreen);
  comingSoonBackgroundButton->onClick.Add(this, &MainMenu::CloseComingSoonScreen);
  privacyPolicyButton->onClick.Add(this, &MainMenu::ShowPrivacyPolicy);
}

IAPProductID MainMenu::RandomNewOrUpdatedProduct() const {
  std::vector<IAPProductID> unplayed;
  for (const CoverFlowCellData& cover : coverFlowView->Data()) {
    const IAPProductID id = cover.model->iapProductId;
    if (!IAPHelper::HasPlayedUpdatedContent(id)) unplayed.push_back(id);
  }
  // Three ids lie at 0 to 2, so the count serves as an exclusive upper bound. The empty list is
  // settled first, as at() would throw on it.
  return unplayed.empty() ? IAPProductID::Invalid : unplayed.at(Random::RangeInt(0, CountOf(unplayed)));
}

// A cover's place in the data is its index, so the third cover gives 2. If two covers share an id,
// the first is taken.
void MainMenu::SetMenuFor(IAPProductID id, bool /*doCelebration*/) {
  const CoverList& covers = coverFlowView->Data();
  const auto cover = std::ranges::find(covers, id, [](const auto& each) { return each.model->iapProductId; });
  SetMenuFor(cover == covers.end() ? 0.f : static_cast<float>(cover - covers.begin()));
}

void MainMenu::SetMenuFor(float index) {
  coverFlowLayout->CurrentIndex = index;
  coverFlowLayout->RequiresRelayout = true;
}

void MainMenu::SetMenuMusicActive(bool value) { value ? bgMusicAudioSource->Play() : bgMusicAudioSource->Stop(); }

// A finger that was down before a prompt or the gate opened can still click what is behind it. A scene change would
// then clear the navigation stack, and leave a dialog that nothing closes.
bool MainMenu::IsBusy() const { return isLeaving || isExitPromptOpen || NavigationUtils::IsAgeGateOpen(); }

void MainMenu::LoadActivity(ProductPtr product) {
  if (IsBusy()) return;
  // The scene loads after the fade, when the parameter is gone, so the callback holds its own copy
  // of the pointer.
  Leave({this, [product] {
           NavigationUtils::LoadScene(product->sceneName, true, product->isRemoteContent, SceneName, product);
         }});
}

void MainMenu::ShowParentCenter() {
  // Runs once the gate is passed. IsBusy is not asked again, since PassAgeGateThen did so before
  // opening the gate.
  const auto enter = [this] {
    // If this is still queued at the next showing, ChooseFirstCover takes it, finds a string
    // instead of a product id, and returns to the last cover.
    MessagingManager::Instance()->QueueMessage(MessageChannel, {0, std::string(ScreenNames::ParentCenterHome)});
    Leave([] { NavigationUtils::LoadScene(ShellScenes::Parents, false, false, SceneName); });
  };
  PassAgeGateThen(LocationNames::HomescreenToParentCenter, {this, enter});
}

void MainMenu::ShowPrivacyPolicy() {
  PassAgeGateThen(LocationNames::HomescreenToPrivacyPolicy, BuildUtils::OpenPrivacyPolicy);
}

// Logs "pass" before going on; any other result is logged as the gate words it, and nothing
// follows. The callbacks keep `location` as a bare pointer, so it must stay valid until the gate
// is answered.
void MainMenu::PassAgeGateThen(const char* location, Callback<> onPassed) {
  if (IsBusy()) return;
  const auto report = [location](const std::string& result) {
    ServiceContainer::GetService<AnalyticsService>()->LogAgeGate(result, location);
  };
  const auto pass = [report, onPassed] {
    report("pass");
    onPassed();
  };
  NavigationUtils::ShowAgeGateThen({this, pass}, {this, report});
}

void MainMenu::Leave(Callback<> loadNextScene) {
  // Raised before the fade, so that a second tap within its 0.25 seconds is ignored. Only OnEnable
  // lowers it.
  isLeaving = true;
  FadeCoverIn(std::move(loadNextScene));
}

void MainMenu::FadeCoverIn(Callback<> onComplete) { FadeCover(0, 1, std::move(onComplete)); }

void MainMenu::FadeCoverOut(Callback<> onComplete) {
  const auto uncover = [this, onComplete] {
    // Being clear is not enough: at alpha 0 an enabled cover would still stop fingers.
    screenCoverImage->SetEnabled(false);
    onComplete();
  };
  FadeCover(1, 0, {this, uncover});
}

void MainMenu::FadeCover(float from, float to, Callback<> onComplete) {
  // A tap just after the menu appears starts a fade in while the fade out still runs. Left alive,
  // the old one would pull the alpha down and then disable the cover.
  Tweens::Kill(screenCoverImage);
  screenCoverImage->SetAlpha(from);
  screenCoverImage->SetEnabled(true);
  Tweens::Fade(screenCoverImage, to, FadeSeconds).OnComplete(std::move(onComplete));
}

void MainMenu::ShowCrossPromoScreen() {
  isCrossPromoOpen = true;
  ReportScreen(ScreenNames::CrossPromo);
  crossPromoScreen->SetActive(true);
}

void MainMenu::CloseCrossPromoScreen() {
  isCrossPromoOpen = false;
  crossPromoScreen->SetActive(false);
  // OnStart does not run again when the panel closes, so the return to the home screen is reported
  // here.
  ReportScreen(ScreenNames::HomeScreen);
}

void MainMenu::ShowComingSoonScreen() {
  isComingSoonOpen = true;
  comingSoonScreen->SetActive(true);
}

void MainMenu::CloseComingSoonScreen() {
  isComingSoonOpen = false;
  comingSoonScreen->SetActive(false);
}

// One press closes one thing, with the age gate ahead of the panels. While the exit prompt is up,
// the press is left to the dialog.
void MainMenu::HandleBackKey() {
  if (isLeaving) return;
  if (NavigationUtils::IsAgeGateOpen()) return NavigationUtils::CloseAgeGate();
  if (isCrossPromoOpen) return CloseCrossPromoScreen();
  if (isComingSoonOpen) return CloseComingSoonScreen();
  if (!isExitPromptOpen) ShowExitPrompt();
}

void MainMenu::ShowExitPrompt() {
  isExitPromptOpen = true;
  const auto handleAnswer = [this](DialogResult answer) {
    // No and Cancel do nothing beyond this. Until the wait ends, IsBusy also holds back covers and
    // the age gate.
    StartRoutine(Utils::DoAfter(ExitPromptRestSeconds, {this, [this] { isExitPromptOpen = false; }}));
    if (answer == DialogResult::Yes) Application::RequestQuit();
  };
  ServiceContainer::GetService<IDialogService>()->ShowUserDialog(ScriptLocalization::UI::ui_exit_prompt(),
                                                                 DialogButtonOptions::YesNo, {this, handleAnswer});
}

}  // namespace KanvoVesko
