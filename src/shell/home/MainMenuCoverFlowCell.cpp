/*
 * Dresses a cover from its data and answers touches on it. SetData decides what is shown, a press
 * or release goes through ShowEmphasis, and a tap on the active cover is handed to the main menu,
 * which may still ignore it.
 */
#include "shell/home/MainMenuCoverFlowCell.h"

#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "shell/home/MainMenu.h"

namespace KanvoVesko {
namespace {

constexpr float PlaceholderAmount = 0.15f, RestingAmount = 1, PressedAmount = 1.1f;
constexpr float SpringSeconds = 0.5f;

}  // namespace

void MainMenuCoverFlowCell::OnCreate() {
  AbstractCoverFlowCell::OnCreate();
  // ShowEmphasis scales from this stored size. Scaling from the current one would let presses
  // during a spring add up.
  playButtonScale = playButton->LocalScale();
}

void MainMenuCoverFlowCell::SetData(const CoverFlowCellData& value) {
  // Comes first because IsPlayable and HasNewOrUpdatedContent read Data().
  AbstractCoverFlowCell::SetData(value);
  spriteRenderer->sprite = value.Sprite;
  spriteRenderer->OwnMaterial()->SetFloat(ColorAmount, IsPlayable() ? RestingAmount : PlaceholderAmount);
  playButton->SetActive(IsPlayable());
  newStar->SetActive(HasNewOrUpdatedContent());
  ShowFrame(value.playpackType);
}

void MainMenuCoverFlowCell::ShowFrame(PlaypackType type) {
  if (type != PlaypackType::Vesko && type != PlaypackType::System) {
    // Thrown before either frame changes, but after SetData has set the rest.
    throw Error(fmt::format("The playpack type {0} is out of range.", static_cast<int>(type)));
  }
  iconFrameVesko->SetActive(type == PlaypackType::Vesko);
  iconFrameSystem->SetActive(type == PlaypackType::System);
}

bool MainMenuCoverFlowCell::IsPlayable() const {
  return Data() && Data()->model->iapProductId != IAPProductID::Invalid;
}

bool MainMenuCoverFlowCell::HasNewOrUpdatedContent() const {
  return Data() && !IAPHelper::HasPlayedUpdatedContent(Data()->model->iapProductId);
}

void MainMenuCoverFlowCell::HandleActiveTap() {
  if (IsPlayable()) Data()->mainMenu->LoadActivity(Data()->model);
}

void MainMenuCoverFlowCell::HandleTouchBegin(PointerEvent) { ShowEmphasis(PressedAmount); }

void MainMenuCoverFlowCell::HandleTouchEnd(PointerEvent) { ShowEmphasis(RestingAmount); }

void MainMenuCoverFlowCell::ShowEmphasis(float amount) {
  // Otherwise a release would raise a placeholder from 0.15 to 1 and make it look playable.
  if (!IsPlayable()) return;
  spriteRenderer->OwnMaterial()->SetFloat(ColorAmount, amount);
  Tweens::Kill(playButton);
  // The colour jumps, while the button springs: a stored scale of 2 goes to 2.2 on a press and
  // back to 2.
  Tweens::Scale(playButton, playButtonScale * amount, SpringSeconds).SetEase(Ease::OutElastic);
}

}  // namespace KanvoVesko
