#include "services/crosspromo/ui/CrossPromoCTADisplay.h"

#include "engine/render/Texture.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"

namespace Wenmoor::CrossPromoUI {
namespace {

[[clang::no_destroy]] CrosspromoServices stripServices;

std::vector<ProductPtr> ProductsToCall(const CampaignPtr& campaign) {
  if (!campaign) return {};
  const CampaignPtr& cta = campaign->CtaCampaign;
  return cta && cta->Id != Campaign::NoId ? cta->Products : campaign->Products;
}

}  // namespace

void CrossPromoCTADisplay::OnCreate() { stripServices.BuildOnce(*crosspromoBuilder); }

void CrossPromoCTADisplay::OnEnable() {
  if (startRunned) running = StartRoutine(initializationDone ? CycleRoutine() : SetUpRoutine());
}

void CrossPromoCTADisplay::OnStart() {
  startRunned = true;
  OnEnable();
}

void CrossPromoCTADisplay::OnDisable() { running.Stop(); }

// Without a service, as without a campaign, nothing slides and the slots keep what they show.
Routine CrossPromoCTADisplay::SetUpRoutine() {
  UpdateCaptions();
  CampaignPtr campaign;
  if (stripServices.crosspromoService) {
    const auto request = stripServices.crosspromoService->GetCampaign();
    co_await Complete(request);
    campaign = request->GetCampaign();
  }
  std::vector<SpritePtr> icons;
  for (const ProductPtr& product : ProductsToCall(campaign)) {
    const TextureRequestPtr download = stripServices.iconTextureDownloadService->GetIconTexture(product, true);
    if (!download->GetTexture()) co_await Complete(download);
    if (const TexturePtr texture = download->GetTexture()) icons.push_back(Sprite::Create(texture));
  }
  Arrange(icons);
  initializationDone = true;
  co_await CycleRoutine();
}

void CrossPromoCTADisplay::Arrange(const std::vector<SpritePtr>& icons) {
  int inGroup = 0;
  for (const SpritePtr& icon : icons) {
    displayList.push_back({icon});
    if (++inGroup < displayGroupSize && icon != icons.back()) continue;
    displayList.push_back({wenmoorLogo, true});
    inGroup = 0;
  }
}

Routine CrossPromoCTADisplay::CycleRoutine() {
  if (displayList.empty()) co_return;
  UpdateCaptions();
  for (const DisplaySlot& slot : {slotA, slotB}) {
    Show(slot, displayList.back());
    slot.parent->SetAnchoredPosition({});
  }
  for (std::size_t next = 0;; next = (next + 1) % displayList.size()) {
    co_await WaitForSeconds(timeBetweenIcons);
    Show(slotB, displayList.at(next));
    co_await SlideRoutine();
    std::swap(slotA, slotB);
  }
}

Routine CrossPromoCTADisplay::SlideRoutine() {
  for (float t = 0; t < animationCurve.EndTime(); t += Time::Delta()) {
    PlaceSlots(animationCurve.Evaluate(t));
    co_await NextFrame();
  }
  PlaceSlots(1);
}

void CrossPromoCTADisplay::PlaceSlots(float progress) {
  const float width = imageParent->Width();
  slotA.parent->SetAnchoredPosition({progress * width, 0});
  slotB.parent->SetAnchoredPosition({progress * width - width, 0});
}

void CrossPromoCTADisplay::UpdateCaptions() {
  const std::string caption =
      localizationService ? localizationService->GetLocalizedText(LocalizationKey::MoreFrom) : "";
  for (const DisplaySlot& slot : {slotA, slotB}) slot.moreFromText->SetText(caption);
}

void CrossPromoCTADisplay::Show(const DisplaySlot& slot, const DisplayData& item) {
  slot.image->sprite = item.icon;
  slot.moreFromText->SetEnabled(item.useMoreFromText);
}

}  // namespace Wenmoor::CrossPromoUI
