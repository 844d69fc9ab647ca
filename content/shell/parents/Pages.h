#pragma once

#include "content/shell/parents/PageKit.h"

namespace KanvoVesko::UI {
class ItemInfoScreen;
class MenuButtonPanel;
}  // namespace KanvoVesko::UI

// The parent centre's pages, for its scene to put together.
namespace Content::Parents {

// What a section needs of the scene around it.
struct Surroundings {
  Ref<UiText> title;
  Ref<KanvoVesko::UI::MenuButtonPanel> tabBar;
  Ref<Node> mainScreen;  // all that a playpack's page replaces
  Ref<KanvoVesko::UI::ItemInfoScreen> playpackPage;
  Ref<Node> overlays;  // over everything else
};

// Each fills a tab's panel.
void BuildInformation(Ref<Node> panel, const Surroundings& around);
void BuildHelp(Ref<Node> panel, const Surroundings& around);
void BuildSettings(Ref<Node> panel, const Surroundings& around);
void BuildCredits(Ref<Node> panel, const Surroundings& around);

Ref<KanvoVesko::UI::ItemInfoScreen> AddPlaypackPage(Ui::Parent parent);
void RegisterDescriptionPanels();

}  // namespace Content::Parents
