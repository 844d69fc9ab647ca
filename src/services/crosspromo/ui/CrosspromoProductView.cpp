#include "services/crosspromo/ui/CrosspromoProductView.h"

#include "engine/platform/Links.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"

namespace Wenmoor::CrossPromoUI {
namespace {

void OpenWebPage(const std::string& url) {
  if (url.empty()) return;
  if (!Web::IsWebAddress(url)) return Log::Warning("The product link {} is not a web address", url);
  Links::Open(url);
}

}  // namespace

void CrosspromoProductView::Init(ProductPtr shown, IconServicePtr icons) {
  product = std::move(shown);
  iconTextureDownloadService = std::move(icons);
  UpdateTexts();
  saveTab->SetActive(IsPromotional() && !product->InPreorder());
  preorderTab->SetActive(product->InPreorder());
  initializationDone = false;
  pendingRoutine.Stop();
  pendingRoutine = StartRoutine(IconRoutine());
}

void CrosspromoProductView::OpenProductLink() {
  if (!product) return;
  hostAppServices->ProductClicked(*product);
  const std::string url = IsPromotional() ? product->PromotionalUrl() : product->Url();
  hostAppServices->ShowAgeGate({this, [url](bool passed) {
                                  if (passed) OpenWebPage(url);
                                }});
}

void CrosspromoProductView::OnCreate() {
  if (!hostAppServices)
    Log::Error("hostAppServices not set in CrosspromoProductView, further errors will probably occur!");
}

void CrosspromoProductView::OnEnable() {
  if (!product) return;
  initializationDone ? UpdateTexts() : Init(product, iconTextureDownloadService);
}

void CrosspromoProductView::UpdateTexts() {
  const Ref<ILocalizationService> texts = localizationService;
  title->SetText(texts ? texts->GetLocalizedProductName(*product) : product->Name());
  saveTabText->SetText(texts ? texts->GetLocalizedText(LocalizationKey::Sale) : "");
  preorderTabText->SetText(texts ? texts->GetLocalizedText(LocalizationKey::Preorder) : "");
}

Routine CrosspromoProductView::IconRoutine() {
  const TextureRequestPtr request = iconTextureDownloadService->GetIconTexture(product, false);
  if (!request->GetTexture()) co_await Complete(request);
  icon->sprite = request->GetTexture() ? Sprite::Create(request->GetTexture()) : failToLoadIcon;
  loadingIcon->SetActive(false);
  initializationDone = true;
}

}  // namespace Wenmoor::CrossPromoUI
