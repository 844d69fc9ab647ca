#pragma once

#include "content/ui/Widget.h"
#include "services/crosspromo/ui/HostServices.h"

// The two faces of cross-promotion, for a screen to place. The caller keeps the services alive.
namespace Content::CrossPromoScreens {

using Wenmoor::CrossPromoUI::IHostAppServices;
using Wenmoor::CrossPromoUI::ILocalizationService;

// The CrossPromoBuilder asset that both use.
inline constexpr const char* BuilderAddress = "CrossPromoBuilder";
// The text that the builder takes as every store's default campaign.
inline constexpr const char* DefaultCampaignAddress = "CrossPromo/DefaultCampaign";
void Register();

struct Panel {
  Ref<Node> root;  // hidden at first
  Ref<UiButton> closeButton;
};

// Covers its parent, which should be the canvas: the maker's other apps on a card. The caller wires the close button.
Panel AddPanel(Ui::Parent parent, Ref<IHostAppServices> host, Ref<ILocalizationService> texts);

// A square button in whose window their icons slide by. The caller places and wires it.
Ui::Widget<UiButton> AddStrip(Ui::Parent parent, Ref<ILocalizationService> texts, float size = 180);

}  // namespace Content::CrossPromoScreens
