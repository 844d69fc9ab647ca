/*
 * Puts the parent centre's scene together and registers it. Build makes a camera, a canvas, the
 * header and a panel with a rail of tabs, and each tab's section is filled by the function named
 * in the Tabs table. What the sections need of the scene is passed to them in one Surroundings, so
 * the header, the tab bar and the playpack page must exist before the tabs are added.
 */
#include "content/shell/parents/Pages.h"
#include "content/shell/parents/Parents.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "shell/localisation/Terms.h"
#include "shell/parents/ItemInfoScreen.h"
#include "shell/parents/PageParts.h"
#include "shell/parents/ParentCenter.h"
#include "shell/review/InAppReview.h"

namespace Content::Parents {
namespace {

using namespace KanvoVesko::UI;
namespace Titles = ScriptTerms::ParentCenter;

constexpr int BuildIndex = 4;
constexpr float RailWidth = 240, TabHeight = 196;

struct Tab {
  std::string name;
  const char* titleTerm;
  const char* icon;
  Color color;
  void (*build)(Ref<Node> panel, const Surroundings& around);
};

// The order here is the order down the rail, and the first entry also gives the rail its starting
// colour.
const std::array<Tab, 4> Tabs{{
    {"Information", Titles::Information_title, "info", TabColors::Information, BuildInformation},
    {"Help", Titles::help_title, "question", TabColors::Help, BuildHelp},
    {"Settings", Titles::settings_title, "gear", TabColors::Settings, BuildSettings},
    {"Credits", Titles::credits_title, "heart", TabColors::Credits, BuildCredits},
}};

Color RailColor(Color tab) { return Palette::Lighter(tab, 0.76f); }

Ref<UiButton> AddTabButton(Ui::Parent rail, const Tab& tab) {
  const auto face = Ui::Picture(rail, tab.name + "Tab", "ui/tab_plain").Height(TabHeight);
  // The badge reaches 22 + 100 = 122 down the face and the label starts at 196 - 68 = 128, so the
  // two do not touch. A change to the tab's height moves the label with it but not the badge.
  AddBadge(face, tab.icon, tab.color, 100).Pin(Anchor::Top, {0, -22});
  Ui::Label(face, "Label", Ui::Term(tab.titleTerm), Ui::Heading.Sized(28).Centred())
      .Fill({6, 12, 6, TabHeight - 68})
      ->SetWrap(false);
  return Ui::MakeButton(face);
}

void AddTabs(Ui::Parent panel, const Surroundings& around) {
  constexpr float Overhang = 400;  // behind any notch
  const auto rail = Ui::Column(panel, "Rail", 16, Insets::Symmetric(16, 40)).Dock(Anchor::MiddleLeft, RailWidth);
  // The backing is a child of the rail's column, so it must float, or it would take a place in the
  // column like a tab. It is made before the buttons so that it lies behind them.
  around.tabBar->buttonPanelBGs = {
      Ui::Shape(rail, "Backing", RailColor(Tabs.front().color)).Float().Fill({-Overhang, -Overhang, 0, 0})};
  for (const Tab& tab : Tabs) {
    // All the sections fill the same space beside the rail, so they start hidden to keep them from
    // showing on top of each other.
    const Ref<Node> section = Ui::Box(panel, tab.name).Fill({.left = RailWidth}).Hidden().GetNode();
    tab.build(section, around);
    around.tabBar->tabs.push_back(
        {AddTabButton(rail, tab), section, Sprite::Load("ui/tab_selected"), tab.color, RailColor(tab.color)});
  }
}

void AddReviewRequest(Ref<Node> root) {
  const auto review = root->Add<Reviews::InAppReviewController>();
  review->configuration = Assets::Load<Reviews::InAppReviewConfiguration>(Reviews::InAppReviewConfiguration::Address);
  // The same component is handed to BehindAgeGate, so the review controller has to be added first.
  root->Add<BehindAgeGate>()->inAppReview = review;
}

void Build(Ref<Node> stage) {
  const Ref<Node> camera = stage->AddChild("Camera");
  camera->SetTag(Camera::MainTag);
  camera->Add<Camera>([](Camera& view) {
    view.clear = ClearMode::SolidColor;
    view.background = Ui::Colors::Page;
    view.drawsShadows = false;
  });

  const auto canvas = Ui::Canvas(stage, "ParentCanvas").Direction(UiDirection::Reading);
  const auto safeArea = Ui::SafeArea(canvas);
  const auto mainScreen = Ui::Box(safeArea, "MainScreen");
  const auto panel = Ui::Box(mainScreen, "ButtonPanel").Fill({.top = HeaderHeight}).Hidden();
  const Header header = AddHeader(mainScreen, "ExitButton", "home");
  // The tab bar is on the panel before AddTabs runs, because AddTabs writes the backing and the
  // tabs into it.
  const auto tabBar = panel.GetNode()->Add<MenuButtonPanel>();
  tabBar->headerImages = {header.band};
  // The values follow the order of the fields in Surroundings. The playpack page goes under the
  // safe area beside the main screen, so it can be shown while the main screen is hidden.
  AddTabs(panel, {header.title, tabBar, mainScreen.GetNode(), AddPlaypackPage(safeArea), canvas.GetNode()});

  const Ref<Node> root = stage->AddChild("ParentCenter");
  const auto centre = root->Add<ParentCenter>();
  centre->exitButton = header.button;
  centre->buttonPanel = panel.GetNode();
  AddReviewRequest(root);
}

}  // namespace

void Register() {
  RegisterDescriptionPanels();
  // Build is handed over here as a function and is not run by this call.
  Scenes::Register({.address = ParentCenter::SceneName, .build = Build, .buildIndex = BuildIndex});
}

}  // namespace Content::Parents
