/*
 * Sets up the landscape behind the covers and keeps it moving. MainMenuScenery picks one
 * background from the settings and passes it the time of day, the extras and each movement; the
 * background passes day, night and movement on to its layers and paints the sky itself.
 * activeBackground must be chosen before anything else is called, since the other methods use it
 * unchecked.
 */
#include "shell/home/MainMenuScenery.h"

#include "bricks/materials/GradientSkyboxMaterial.h"
#include "engine/render/Camera.h"
#include "foundation/app/PlayerPrefKeys.h"
#include "foundation/contracts/SettingsService.h"
#include "foundation/services/ServiceContainer.h"
#include "shell/coverflow/CoverFlowView.h"
#include "shell/home/MainMenuSceneryLayer.h"

namespace KanvoVesko {
namespace {

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
  for (const Ref<Node>& node : nodes) node->SetActive(active);
}

}  // namespace

void AbstractMainMenuBackgroundElements::SetTimeOfDay(TimeOfDay value) {
  // Stored first, because PaintSky picks its colours by it. SetDayTime and SetNightTime leave it
  // alone, so a change of time has to come through here for the sky to follow.
  timeOfDay = value;
  value == TimeOfDay::Night ? SetNightTime() : SetDayTime();
}

void AbstractMainMenuBackgroundElements::SetDayTime() {
  for (const auto& layer : layers) layer->SetDayTime();
  PaintSky();
}

void AbstractMainMenuBackgroundElements::SetNightTime() {
  for (const auto& layer : layers) layer->SetNightTime();
  PaintSky();
}

void AbstractMainMenuBackgroundElements::SetDayTimeAdditionalElements(bool active) {
  SetAllActive(additionalDayTimeElements, active);
}

void AbstractMainMenuBackgroundElements::SetNightTimeAdditionalElements(bool active) {
  SetAllActive(additionalNightTimeElements, active);
}

void AbstractMainMenuBackgroundElements::Move(float amount) {
  for (const auto& layer : layers) layer->Move(amount);
}

Color AbstractMainMenuBackgroundElements::TopSkyColor() const {
  return timeOfDay == TimeOfDay::Night ? skyColors.topColorNight : skyColors.topColorDay;
}

Color AbstractMainMenuBackgroundElements::BottomSkyColor() const {
  return timeOfDay == TimeOfDay::Night ? skyColors.bottomColorNight : skyColors.bottomColorDay;
}

void AbstractMainMenuBackgroundElements::SetLayersActive(bool active) {
  for (const auto& layer : layers) layer->GetNode()->SetActive(active);
}

void AbstractMainMenuBackgroundElements::PaintSky() const {
  // A camera without this material keeps the sky it has.
  if (const auto sky = mainCamera->Get<GradientSkyboxMaterial>()) sky->SetColors(TopSkyColor(), BottomSkyColor());
}

// ShowExtras reaches only the background in use, so extras left on here would stay visible in the
// other season's landscape.
void MainMenuBackgroundElementsDefault::Disable() {
  SetLayersActive(false);
  SetDayTimeAdditionalElements(false);
  SetNightTimeAdditionalElements(false);
}

void MainMenuScenery::OnCreate() {
  menuView->onDragStart.Add(this, [this] { isMenuDragging = true; });
  // Layers move towards -x for a positive amount, hence the sign: a drag of 0.2 shifts a row of
  // speed 1 by +0.2.
  menuView->onDragUpdate.Add(this, [this](float amount) { MoveScenery(-amount); });
  menuView->onDragEnd.Add(this, [this] { isMenuDragging = false; });

  const auto settings = ServiceContainer::GetService<SettingsService>();
  ChooseBackground(settings->GetSwitch(PlayerPrefKeys::ShouldShowSeasonalMainMenu));
  const bool isNight = settings->IsInBedtimeMode();
  activeBackground->SetTimeOfDay(isNight ? TimeOfDay::Night : TimeOfDay::Day);
  SetDayTimeElements(!isNight);
  SetNightTimeElements(isNight);
}

void MainMenuScenery::OnTick() {
  // Drifting pauses during a drag, so that only the finger moves the rows. Scaling by the frame's
  // time keeps the pace even: at a multiplier of 1, a row of speed 1 covers one unit a second.
  if (!isMenuDragging) MoveScenery(Time::Delta() * overallSpeedMultiplier);
}

void MainMenuScenery::ChooseBackground(bool wantsSeasonal) {
  // Without a seasonal background the wish is ignored, so the default one must be set.
  const bool isSeasonal = wantsSeasonal && seasonalBackground;
  activeBackground = isSeasonal ? seasonalBackground : defaultBackground;
  // Disabled before the other is enabled, so that a layer listed in both ends up visible.
  if (const auto other = isSeasonal ? defaultBackground : seasonalBackground) other->Disable();
  activeBackground->Enable();
}

void MainMenuScenery::SetDayTimeElements(bool active) {
  SetAllActive(dayTimeSharedElements, active);
  ShowExtras(active);
  if (active) PlayLoop(dayTimeBackgroundLoop);
}

void MainMenuScenery::SetNightTimeElements(bool active) {
  SetAllActive(nightTimeSharedElements, active);
  ShowExtras(!active);
  if (active) PlayLoop(nightTimeBackgroundLoop);
}

// Both callers come here, and the later call wins. OnCreate gives them opposite values, so they
// agree: at night the first passes false as it is, and the second turns its true into false.
void MainMenuScenery::ShowExtras(bool isDay) {
  activeBackground->SetDayTimeAdditionalElements(isDay);
  activeBackground->SetNightTimeAdditionalElements(!isDay);
}

void MainMenuScenery::PlayLoop(const AudioClip& clip) {
  backgroundLoopAudioSource->clip = clip;
  backgroundLoopAudioSource->Play();
}

}  // namespace KanvoVesko
