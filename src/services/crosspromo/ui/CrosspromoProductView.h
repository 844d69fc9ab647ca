#pragma once

#include "services/crosspromo/ui/HostServices.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace Wenmoor::CrossPromoUI {

class ICrosspromoProductView {
 public:
  virtual ~ICrosspromoProductView() = default;
  virtual void Init(ProductPtr product, IconServicePtr iconTextureDownloadService) = 0;
};

// One product of the panel: its title, an icon that loads in the background, and a link behind the age gate.
class CrosspromoProductView : public Component, public ICrosspromoProductView {
 public:
  Ref<UiText> title;
  Ref<UiImage> icon;
  Ref<Node> loadingIcon;  // active in the template
  SpritePtr failToLoadIcon;
  Ref<IHostAppServices> hostAppServices;
  Ref<ILocalizationService> localizationService;  // optional
  Ref<Node> saveTab;
  Ref<UiText> saveTabText;
  Ref<Node> preorderTab;
  Ref<UiText> preorderTabText;

  void Init(ProductPtr product, IconServicePtr iconTextureDownloadService) override;
  bool IsPromotional() const { return product && product->HasPromotionalOffer(); }
  // Opens nothing but an http or https address.
  void OpenProductLink();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void UpdateTexts();
  Routine IconRoutine();

  bool initializationDone = false;
  RoutineHandle pendingRoutine;
  ProductPtr product;
  IconServicePtr iconTextureDownloadService;
};

}  // namespace Wenmoor::CrossPromoUI
