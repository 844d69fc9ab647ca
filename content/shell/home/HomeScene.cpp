/*
 * Assembles the home scene and registers it. Build makes the camera and the MainMenu first, then
 * the cover flow, and passes the flow's view on to the scenery and the greeters, so the cover flow
 * has to come before them. The screens come last, because the coming-soon card reads the covers
 * from that view. MainMenu is the hub: the functions here store in it the buttons, panels and
 * views they create. The components that frame the covers, start quality control and bob nodes
 * about are here too.
 */
#include "content/SceneLayers.h"
#include "content/effects/Reactions.h"
#include "content/scenery/Outdoors.h"
#include "content/services/CrossPromoScreens.h"
#include "content/shell/Catalogue.h"
#include "content/shell/home/Home.h"
#include "content/ui/UiKit.h"
#include "devtools/ui/PlatformHider.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "foundation/app/QualityControl.h"
#include "shell/coverflow/CoverFlowView.h"
#include "shell/crosspromo/HostAdapters.h"
#include "shell/home/MainMenu.h"
#include "shell/home/OptionalButtons.h"
#include "shell/review/InAppReview.h"

namespace Content::Home {
namespace {

using CrossPromo::StandardLocalizationService;

constexpr int BuildIndex = 3;  // from 2 up, quality control adapts to the frame rate
constexpr float ButtonSize = 144;
constexpr float Corner = 28;  // from the edges: close enough to clear the side covers on a wide screen

// Zooms so that the two side covers just fit on a screen of any shape, and the fourth stays out of sight.
class CoverFraming : public Component {
 public:
  Ref<CoverFlowLayout> layout;

 protected:
  // Works out the vertical field of view from the width that has to fit. With a side cover 1.1 to
  // the right and 4.7 away, an aspect of 1.33 needs a half height of 1.63 / 1.33 = 1.23, a view of
  // about 29 degrees. At an aspect of 1.6 the result would be 1.02, so LeastHalfHeight takes over
  // and keeps the top and bottom in view. Done on each late tick, so it follows a change of the
  // screen's shape. It holds only for a camera that looks level along +z.
  void OnLateTick() override {
    const Ref<Camera> camera = Get<Camera>();
    const Vec3 side = layout->Position(1, 0) - Eye;
    const float halfHeight = std::max((side.x + Overhang) / camera->Aspect(), LeastHalfHeight);
    camera->fieldOfView = 2 * Rad2Deg * std::atan(halfHeight / side.z);
  }

 private:
  static constexpr float Overhang = 0.53f, LeastHalfHeight = 1.04f;
};

// The first showing of the run starts quality control, which then outlasts every scene.
class QualityControlStarter : public Component {
 protected:
  void OnCreate() override {
    // The static reference keeps the instance alive between scenes, so later showings find it set
    // and create no second one.
    if (!running) running = QualityControl::Create();
  }

 private:
  static inline Ref<QualityControl> running;
};

CoverList Covers(Ref<MainMenu> menu) {
  // Shared by the covers that can't be played yet. AddComingSoon finds those by the product id
  // Invalid.
  static const auto placeholder = std::make_shared<const IAPProductData>();
  CoverList covers;
  for (const IAPProductID id : Catalogue::Playpacks) {
    const ProductPtr entry = Catalogue::Entry(id);
    // The scenes of the playpacks must be registered before this scene is built, or their covers
    // turn into placeholders.
    const bool isBuilt = Scenes::IsRegistered(entry->sceneName);
    // The picture comes from the real entry in either case, so a placeholder still shows its own
    // cover.
    covers.push_back({Assets::Load<Sprite>(entry->ImagePath()), isBuilt ? entry : placeholder, menu});
  }
  return covers;
}

void AddCoverFlow(Ref<Node> stage, Ref<Camera> camera, Ref<MainMenu> menu) {
  const Ref<Node> surface = stage->AddChild("DragSurface");
  // The same layer goes into the view's inputDragLayer below; the two must match for the view to
  // find this surface.
  surface->SetLayer(SceneLayers::CoverDrag);
  surface->Add<BoxCollider>()->size = {20, 12, 0.1f};

  const Ref<Node> root = stage->AddChild("CoverFlow");
  const auto layout = root->Add<CoverFlowLayout>();
  layout->pool = root->Add<CoverFlowCellPool>();
  layout->sideAngles = -8;
  layout->sideGaps = 1.08f;
  const auto view = root->Add<CoverFlowView>();
  view->layout = layout;
  view->inputCamera = camera;
  view->inputDragLayer = Layers::Bit(SceneLayers::CoverDrag);
  view->coverFlowCellTemplate = CoverTemplate();
  view->minDragAmount = 0.03f;
  view->SetData(Covers(menu));
  view->onDragStart.Wire(AddSound(root, "sfx_swish"), &AudioPlayer::PlayAudio2D);
  menu->coverFlowLayout = layout;
  menu->coverFlowView = view;
  // CoverFraming looks for the camera on its own node, so it has to be added there.
  camera->GetNode()->Add<CoverFraming>()->layout = layout;
}

void AllowHiding(Ref<Node> button) { button->Add<Wenmoor::UI::PlatformHider>()->googleNBO = true; }

void AddCrossPromo(Ui::Parent canvas, Ui::Parent buttons, Ref<MainMenu> menu) {
  const auto texts = Assets::Load<StandardLocalizationService>(StandardLocalizationService::Address);
  // The offsets count from the corner with y upwards, so inwards from the top left is right and
  // down.
  const auto strip = CrossPromoScreens::AddStrip(buttons, texts, ButtonSize).Pin(Anchor::TopLeft, {Corner, -Corner});
  AllowHiding(strip.GetNode());
  strip.GetNode()->Add<CrossPromoVisibility>();
  menu->crossPromoButton = strip;

  const auto panel = CrossPromoScreens::AddPanel(canvas, menu->GetNode()->Add<CrossPromo::HostService>(), texts);
  panel.closeButton->onClick.Wire(menu, &MainMenu::CloseCrossPromoScreen);
  menu->crossPromoScreen = panel.root;
}

// The button and the panel both show the playpacks that are still placeholders.
void AddComingSoon(Ui::Parent canvas, Ui::Parent buttons, Ref<MainMenu> menu) {
  const auto button = Ui::IconButton(buttons, "ComingSoonButton", "star", Palette::Orange, ButtonSize)
                          .Pin(Anchor::BottomLeft, Vec2(Corner));
  AllowHiding(button.GetNode());
  const auto cycle = button.GetNode()->Add<ComingSoonButton>();
  menu->comingSoonButton = button;

  const auto screen = Ui::Backdrop(canvas).Named("ComingSoonScreen");
  menu->comingSoonScreen = screen.GetNode();
  menu->comingSoonBackgroundButton = Ui::MakeButton(Ui::HitArea(screen, "ComingSoonBackground"));
  const auto card = Ui::Card(screen, "ComingSoonCard").Pin(Anchor::Middle, {}, {1240, 0}).Fit();
  Ui::Label(card, "Title", Ui::Term("UI/ui_coming_soon"), Ui::Title.Centred());
  const auto pictures = Ui::Row(card, "Playpacks");
  pictures->SetAlignment(Anchor::Middle);
  menu->comingSoonHomeButton = Ui::IconButton(Ui::SafeArea(screen), "ComingSoonHome", "home", Palette::Orange)
                                   .Pin(Anchor::TopLeft, {Ui::Margin, -Ui::Margin});

  // The button's own star comes first in the cycle, and the pictures of the placeholders follow.
  cycle->alternativeIcons = {button.GetNode()->Find("Face/Icon")->Get<UiImage>()};
  for (const CoverFlowCellData& cover : menu->coverFlowView->Data()) {
    // Playpacks that can be played are skipped. If no placeholder is left, the card holds just its
    // title and the button keeps just the star.
    if (cover.model->iapProductId != IAPProductID::Invalid) continue;
    const auto picture = Ui::Picture(pictures, "Playpack").Size(270, 324);
    const auto icon = Ui::Picture(button.GetNode()->Find("Face"), "Playpack").Fill(Insets::All(16));
    picture->sprite = icon->sprite = cover.Sprite;
    picture->cornerRadius = 32;
    icon->fit = ImageFit::Cover;
    // An endless radius rounds the picture as far as it goes, to fit the round face of the button.
    icon->cornerRadius = Infinity;
    // Starts out faded, so that the pictures don't cover the star before the cycle reaches them.
    icon->color = cycle->alphaedOut;
    cycle->alternativeIcons.push_back(icon);
  }
}

void AddScreens(Ref<Node> stage, Ref<MainMenu> menu) {
  const auto canvas = Ui::Canvas(stage, "HomeCanvas");
  const auto buttons = Ui::SafeArea(canvas);
  menu->parentCenterButton = Ui::IconButton(buttons, "ParentCenterButton", "parents", Palette::Violet, ButtonSize)
                                 .Pin(Anchor::TopRight, Vec2(-Corner));
  menu->privacyPolicyButton = Ui::IconButton(buttons, "PrivacyPolicyButton", "shield", Palette::Blue, 112)
                                  .Pin(Anchor::BottomRight, {-Corner, Corner});
  AddCrossPromo(canvas, buttons, menu);
  AddComingSoon(canvas, buttons, menu);
  // Added after the buttons and panels, as the last child of the canvas, so that it can cover
  // them.
  menu->screenCoverImage = Ui::Backdrop(canvas, Palette::Sky).Named("ScreenCover");
}

void Build(Ref<Node> stage) {
  const Ref<Camera> camera = Outdoors::AddCamera(stage, Eye, Eye + Forward);
  camera->GetNode()->Add<PhysicsRaycaster>();

  const Ref<Node> root = stage->AddChild("MainMenu");
  root->Add<QualityControlStarter>();
  const auto review = root->Add<InAppReviewController>();
  review->configuration = Assets::Load<InAppReviewConfiguration>(InAppReviewConfiguration::Address);
  const auto menu = root->Add<MainMenu>();
  menu->inAppReviewController = review;
  menu->bgMusicAudioSource = root->Add<AudioSource>();
  menu->bgMusicAudioSource->clip = {"mus_menu_loop"};
  menu->bgMusicAudioSource->loop = true;

  // Sets menu->coverFlowView, which the next three calls use.
  AddCoverFlow(stage, camera, menu);
  AddScenery(stage, camera, menu->coverFlowView);
  AddGreeters(stage, menu->coverFlowView);
  AddScreens(stage, menu);
}

}  // namespace

// Takes the node's place and scale as the rest that OnTick moves about, so both must be set before
// this runs; a later change from outside is overwritten. The random phase keeps neighbours from
// moving in step.
void Bob::OnStart() {
  restPosition = GetNode()->LocalPosition();
  restScale = GetNode()->LocalScale();
  phase = Random::Range(0, 2 * Pi);
}

void Bob::OnTick() {
  // Wrapped to one turn, so that the phase stays small and exact however long the scene runs. The
  // period must not be zero.
  phase = Repeat(phase + 2 * Pi * Time::Delta() / period, 2 * Pi);
  GetNode()->SetLocalPosition(restPosition + Up * height * std::sin(phase));
  // The cosine puts the sway a quarter period off the rise: at the top and the bottom the node
  // hangs straight, and it leans furthest halfway between. This replaces the whole rotation, so a
  // node that has a turn of its own needs a parent or a child to carry it.
  GetNode()->SetLocalEulerAngles(Forward * degrees * std::cos(phase));
  GetNode()->SetLocalScale(restScale * (1 + swell * std::sin(phase)));
}

void Register() {
  // Build loads this service by the same address, so it has to be registered before the scene is
  // built.
  Assets::Register<StandardLocalizationService>(StandardLocalizationService::Address,
                                                [] { return std::make_shared<StandardLocalizationService>(); });
  Scenes::Register({.address = MainMenu::SceneName, .build = Build, .buildIndex = BuildIndex});
}

}  // namespace Content::Home
