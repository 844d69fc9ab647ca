/*
 * Builds the screen side of the treasure hunt and makes the scenery beside it answer taps.
 * `AddTreasureHuntUi` fills a controller with its buttons, marker holder, templates and confetti,
 * then builds the map, the gem and the vignette and returns them together. The order counts, since
 * the map reads the map button from the controller. Map and gem each get a canvas and an animation
 * graph of their own. `AddTreasureHuntSceneryTaps` is separate: it looks up nodes that must
 * already stand under the beach and gives them colliders, touch input and tap components.
 */
#include "content/beach/BeachHuntUi.h"

#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntSceneryTaps.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntUi.h"
#include "activity/particles/ConfettiCelebration.h"
#include "content/SceneLayers.h"
#include "content/beach/BeachModels.h"
#include "content/common/ActivityKit.h"
#include "content/effects/Flourishes.h"
#include "content/effects/Particles.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"
#include "input/touch/TouchInput.h"

namespace Content::Beach {
namespace {

using namespace KanvoVesko::BeachDay;
using KanvoVesko::Effects::UIConfettiCelebration;

// In front of the hud (10) and its markers; the gem in front of the map.
constexpr int MapSortOrder = 30, GemSortOrder = 40;
constexpr Vec2 MapSize{1040, 780}, CluePictureSize{320, 320};
constexpr float MarkerSize = 190, ItemOverlaySize = 130;
// Above a mound, where its marker floats.
constexpr float MarkerHeight = 2.2f;
// The UI camera looks at its confetti far below the beach, where no other camera sees.
constexpr Vec3 UiCameraPlace{0, -500, 0};

// Puts the hidden holder into the controller as a side effect and returns only the button. The
// button itself is not hidden, so showing the holder is enough to show it.
Ref<UiButton> AddMapButton(BeachScene& day, TreasureHuntUIController& ui) {
  ui.treasureHuntMapHolder = Ui::Box(day.hud, "MapButtonHolder")
                                 .Pin(Anchor::TopRight, {-Ui::Margin, -Ui::Margin}, Vec2(Ui::ChildButtonSize))
                                 .Hidden()
                                 .GetNode();
  return AddBeachButton(ui.treasureHuntMapHolder, "MapButton", "map", Palette::Honey).At(Anchor::Middle);
}

// Fades the marker's bubble with its picture, so that a marker whose picture the hunt hides, while its mound is dug,
// shows nothing over the digger.
class BubbleFadesWithPicture : public Component {
 public:
  Ref<UiImage> picture;
  Ref<UiGroup> bubble;

 protected:
  // Copied anew at each late tick, so whatever fades the picture need not know about the bubble.
  void OnLateTick() override { bubble->alpha = picture->Alpha(); }
};

// A bubble over a mound with the picture of its item, which a finger picks.
Template<BeachDayWorldToCanvasPos> ClueMarker() {
  return {
      "TreasureHuntClueMarker", [](Ref<Node> root) {
        const auto face =
            Ui::Shape(Ui::On(root), "Bubble", Palette::Ivory, Infinity).At(Anchor::Middle).Size(MarkerSize, MarkerSize);
        face->shadow = {Color::Hex(0x2a2030, 0.3f), {0, -8}, 14};
        // The bubble catches the touch for the whole marker, and the picture on it lets touches
        // through. The picture is 190 - 40 = 150 wide, which leaves a rim of 20 all round.
        face->catchesTouches = true;
        const auto picture = Ui::Picture(root, "ClueImage").At(Anchor::Middle).Size(MarkerSize - 40, MarkerSize - 40);
        picture->catchesTouches = false;
        const auto fade = root->Add<BubbleFadesWithPicture>();
        // Both references must be set before the first late tick, which reads them unchecked.
        fade->picture = picture;
        fade->bubble = root->Add<UiGroup>();
        root->Add<TouchInput>();
        root->Add<TreasureHuntUIClue>()->clueImage = picture;
        root->Add<BeachDayWorldToCanvasPos>()->yOffset = MarkerHeight;
      }};
}

// An invisible patch over a mound's item, so that a finger on the item picks the mound.
Template<BeachDayWorldToCanvasPos> ItemOverlay() {
  return {"TreasureHuntItemOverlay", [](Ref<Node> root) {
            Ui::HitArea(Ui::On(root), "ItemOverlay").At(Anchor::Middle).Size(ItemOverlaySize, ItemOverlaySize);
            root->Add<TouchInput>();
            root->Add<TreasureHuntTappableUIItem>();
            // Low, at the item itself, whereas the marker floats at 2.2.
            root->Add<BeachDayWorldToCanvasPos>()->yOffset = 0.35f;
          }};
}

// Paper that flies in from the map button and back, or unrolls in the middle with the next picture; the mover's
// events keep it on its way.
AnimationGraph MapAnimations() {
  using Mover = TreasureHuntMapOpenCloseAnimator;
  // The paper is opaque by 0.15 s, still growing, then overshoots to 1.04 at 0.33 s and settles at
  // 1 as the clip ends.
  const Clip open = Clip("Open", 0.4f)
                        .At(0, &Mover::MoveMapToMiddle)
                        .Grow("", {{0, 0.15f}, {0.33f, 1.04f, Ease::OutCubic}, {0.4f, 1}})
                        .Fade("", {{0, 0.2f}, {0.15f, 1}});
  // Shrinking ends at 0.25 s and fading at 0.28 s, both inside the 0.3 s clip, so the paper is
  // already invisible when the clip is over.
  const Clip close = Clip("Close", 0.3f, Clip::Hold)
                         .At(0, &Mover::MoveMapTopRight)
                         .Grow("", {{0, 1}, {0.25f, 0.15f, Ease::InCubic}})
                         .Fade("", {{0.12f, 1}, {0.28f, 0}});
  // No flight here: the paper is put in the middle at once and widens from a strip 0.06 wide. The
  // clue stays at size 0 until 0.45 s, when the paper has reached its full width, and only then
  // pops out.
  const Clip reveal = Clip("MapReveal", 1.1f)
                          .At(0, &Mover::MoveMapToMiddleInstant)
                          .Scale("", {{0, {0.06f, 0.9f, 1}}, {0.45f, {1.03f, 1, 1}, Ease::OutCubic}, {0.6f, {1, 1, 1}}})
                          .Fade("", {{0, 0}, {0.1f, 1}})
                          .Grow("ClueImage", {{0, 0}, {0.45f, 0}, {0.8f, 1.15f, Ease::OutBack}, {1.1f, 1}})
                          .Turn("ClueImage", Tracks::Wiggle({0, 0, 6}, 2, 0.7f, 1.1f));
  AnimationGraph graph;
  auto& layer = graph.Layer("Map");
  // The empty state comes first, so the paper keeps its pose until a trigger arrives.
  layer.Empty("Shown");
  layer.Play(open).On(TreasureHuntMapOverlay::Open, 0);
  layer.Play(reveal).On(TreasureHuntMapOverlay::MapReveal, 0);
  layer.Play(close).On(TreasureHuntMapOverlay::Close, 0, 0).Behaviour<TreasureHuntDeactivateMapOnStateExit>();
  return graph;
}

// Needs `ui.mapButton` to be set, because the mover takes that button's rectangle as its target.
Ref<TreasureHuntMapOverlay> AddMap(BeachScene& day, TreasureHuntUIController& ui) {
  const auto canvas = Ui::Canvas(day.stage, "TreasureMapCanvas", MapSortOrder);
  const Ref<Node> map = Ui::Box(canvas, "TreasureMap").GetNode();
  // Three nested nodes share the work: the outer one is switched on and off, the mover changes
  // place, and the paper inside it is scaled and faded by the clips. Flight and clips therefore
  // never write to the same node.
  const auto mover = Ui::Box(map, "Mover")
                         .At(Anchor::Middle)
                         .Size(MapSize.x, MapSize.y)
                         .GetNode()
                         ->Add<TreasureHuntMapOpenCloseAnimator>();
  mover->overlayCanvas = canvas;
  mover->overlayCanvasRect = canvas->GetRect();
  // The button lies on the hud's canvas and the paper on the overlay's, so the mover gets both.
  mover->uiScreenCanvas = UiCanvas::Of(day.hud);
  mover->targetRect = ui.mapButton->GetNode()->Get<UiRect>();

  const Ref<Node> paper = Ui::Picture(mover->GetNode(), "Paper", "beach/hunt_map").GetNode();
  paper->Get<UiImage>()->catchesTouches = true;  // fingers on the map stay off the beach
  const auto clue =
      Ui::Picture(paper, "ClueImage").At(Anchor::Middle, {0, -10}).Size(CluePictureSize.x, CluePictureSize.y);
  clue->catchesTouches = false;
  const auto close = AddBeachButton(paper, "Close", "close", Palette::Red).At(Anchor::TopRight, {-70, -70});

  const auto overlay = map->Add<TreasureHuntMapOverlay>();
  overlay->closeButton = close;
  overlay->clueImage = clue;
  overlay->mapAnimator = paper->Add<Animator>();
  // The animator sits on the paper, so "" in the clips means the paper and "ClueImage" its child.
  // Renaming that child would break the reveal.
  overlay->mapAnimator->SetGraph(MapAnimations());
  // Switched off last, once everything is wired.
  map->SetActive(false);
  return overlay;
}

// The gem, big and sparkling, over a dimmed screen.
Ref<TreasureHuntGemOverlay> AddGem(BeachScene& day) {
  const auto canvas = Ui::Canvas(day.stage, "TreasureGemCanvas", GemSortOrder);
  const Ref<Node> root = Ui::Box(canvas, "GemOverlay").GetNode();
  // It only dims: touches pass through to what lies beneath.
  Ui::Backdrop(root, Color::Hex(0x1c2444, 0.4f))->catchesTouches = false;
  const Ref<Node> gem = Ui::Box(root, "Gem").At(Anchor::Middle).Size(640, 640).GetNode();
  // The box draws nothing itself; the group gives the reveal one alpha that fades rays and stone
  // together.
  gem->Add<UiGroup>();
  const auto rays = Ui::Picture(gem, "Rays", "effects/sun_rays");
  rays->color = Color::Hex(0xfff3b0, 0.85f);
  rays->catchesTouches = false;
  Portrait portrait;
  portrait.Add(Models::Gem());
  // Drawn at 512 for a picture shown at 460, so it is not stretched.
  portrait.width = portrait.height = 512;
  portrait.angles = {18, -20};
  const auto picture = Ui::Picture(gem, "Stone").At(Anchor::Middle).Size(460, 460);
  picture->sprite = portrait.ToSprite();
  picture->catchesTouches = false;

  AnimationGraph graph;
  auto& layer = graph.Layer("Gem");
  layer.Empty("Shown");
  layer
      .Play(Clip("Reveal", 1.4f)
                .Grow("", {{0, 0}, {0.5f, 1.12f, Ease::OutBack}, {0.8f, 1}})
                .Fade("", {{0, 0}, {0.2f, 1}})
                .Turn("Stone", Tracks::Wiggle({0, 0, 8}, 3, 0.4f, 1.4f))
                .Grow("Rays", {{0, 0.4f}, {0.7f, 1.1f, Ease::OutCubic}, {1.4f, 1}}))
      .On(TreasureHuntGemOverlay::Reveal, 0);
  // On a layer of its own, so the rays keep turning during and after the reveal, by 360 / 12 = 30
  // degrees a second. This clip only turns them and the reveal only scales them, so the two do not
  // clash.
  graph.Layer("Rays").Play(Clip("Turn", 12, Clip::Loop).Turn("Rays", Tracks::Steady({0, 0, -360})));

  const auto overlay = root->Add<TreasureHuntGemOverlay>();
  overlay->gemAnimator = gem->Add<Animator>();
  overlay->gemAnimator->SetGraph(graph);
  root->SetActive(false);
  return overlay;
}

// An overlay camera of its own draws the confetti over everything, far below the beach.
Ref<UIConfettiCelebration> AddUiConfetti(BeachScene& day) {
  const Ref<Node> eye = day.stage->AddChild("TreasureHuntUICamera", UiCameraPlace);
  const auto camera = eye->Add<Camera>();
  camera->isOverlay = true;
  // Clears depth but not colour, so the beach stays visible behind the confetti.
  camera->clear = ClearMode::DepthOnly;
  camera->layers = Layers::Bit(Layers::UI);
  camera->drawsShadows = false;
  camera->fieldOfView = 40;
  // Being in the main camera's list of overlays is what gets this camera drawn on top of the
  // beach.
  day.camera->overlays.push_back(camera);

  const auto confetti = AddConfettiCelebration<UIConfettiCelebration>(eye, Forward * 9);
  confetti->uiCamera = camera;
  // The camera sees the UI layer alone, so every node of the finished confetti has to be moved
  // there, children included.
  confetti->GetNode()->SetLayerRecursively(Layers::UI);
  return confetti;
}

// Also changes the main camera for good: nothing here gives it back the vignette layer, so
// whatever is put on that layer later stays hidden from it.
Ref<TreasureHuntFocusVignette> AddVignette(BeachScene& day) {
  const FocusVignette parts = AddFocusVignette(day.stage, day.camera, "TreasureHuntVignette");
  // Its clearings are for the vignette's camera alone.
  day.camera->layers &= ~Layers::Bit(SceneLayers::Vignette);
  const auto vignette = day.stage->AddChild("TreasureHuntFocus")->Add<TreasureHuntFocusVignette>();
  vignette->vignetteCamera = parts.camera;
  vignette->vignetteUISceneObject = parts.overlay;
  return vignette;
}

// ---- Scenery

// A jet of drops from the sand, and the shell's hop. One of them spurts by itself now and then, which draws the eye to
// the others; more would keep the beach's far end chattering.
void AddPippie(Ref<Node> pippie, bool automatic) {
  const auto spurt = Particles::AddDroplets(pippie, Up * 0.2f, Palette::Water);
  spurt->GetNode()->SetLocalScale(Vec3(0.8f, 1.6f, 0.8f));
  AnimationGraph graph;
  graph.Layer("Spurt").Empty();
  // A squash to -0.3, a stretch to 0.25, then back to 0, so the shell ends in the shape it started
  // from.
  graph.Layer("Spurt")
      .Play(Clip("Spurt", 0.6f).Squash("", {{0, 0}, {0.08f, -0.3f}, {0.2f, 0.25f, Ease::OutBack}, {0.6f, 0}}))
      .On(TreasureHuntPippyTap::OnTapTrigger);
  const auto animator = pippie->Add<Animator>();
  animator->SetGraph(graph);

  pippie->SetLayer(SceneLayers::Props);
  const auto body = pippie->Add<SphereCollider>();
  body->center = Up * 0.15f;
  // A ball 0.9 across around a shell about 0.5 long, so a finger need not hit it exactly.
  body->radius = 0.45f;
  pippie->Add<TouchInput>();
  // Held as the plain tap in both cases, so the wiring below serves either kind.
  const Ref<TreasureHuntPippyTap> tap =
      automatic ? pippie->Add<TreasureHuntAutomaticPippyTap>() : pippie->Add<TreasureHuntPippyTap>();
  tap->particleSystem = spurt;
  tap->animator = animator;
}

void AddFlag(Ref<Node> flag) {
  flag->SetLayer(SceneLayers::Props);
  const auto body = flag->Add<BoxCollider>();
  // Spans x from -0.3 to 1.3 and y from 0 to 3.2, which takes in the cloth as well as the pole.
  body->center = {0.5f, 1.6f, 0};
  body->size = {1.6f, 3.2f, 0.6f};
  flag->Add<TouchInput>();
  flag->Add<TreasureHuntTappableFlag>()->flag = flag;
}

// The palm's leaves come apart from its trunk, so that each can swing.
void AddTree(Ref<Node> tree) {
  // Replaces the node's mesh with the bare trunk; the leaves that follow use the crown and turns
  // of `PalmTree`, so the tree keeps its look.
  tree->Get<MeshRenderer>()->mesh = Models::PalmTrunk();
  const auto tap = tree->Add<TreasureHuntTappableTree>();
  int i = 0;
  for (const Quat& turn : Models::PalmLeafTurns()) {
    const auto leaf = AddModel(tree, Models::PalmLeaf());
    leaf->SetName(fmt::format("Leaf{}", ++i));
    leaf->SetLocalPosition(Models::PalmCrown());
    leaf->SetLocalRotation(turn);
    tap->leaves.push_back(leaf);
  }
  tree->SetLayer(SceneLayers::Props);
  const auto body = tree->Add<CapsuleCollider>();
  // Reaches from the ground to 6, past the crown at 5. The outer leaves, up to 2.4 long, stick out
  // of its radius of 1.3.
  body->center = Up * 3;
  body->radius = 1.3f;
  body->height = 6;
  tree->Add<TouchInput>();
}

}  // namespace

TreasureHuntUi AddTreasureHuntUi(BeachScene& day) {
  const auto controller = day.stage->AddChild("TreasureHuntUI")->Add<TreasureHuntUIController>();
  controller->floatingStartButton =
      AddStartButton(day, "TreasureHuntStart", "map", Palette::Honey, day.freePlay->Find("TreasureHuntStart"));
  // Has to come before `AddMap` below, which reads it.
  controller->mapButton = AddMapButton(day, *controller);
  controller->inGameUI = Ui::Box(day.markers, "TreasureHuntMarkers").Hidden().GetNode();
  // The same node as `inGameUI`, so hiding that hides all markers held in it.
  controller->treasureHuntUIObjectsHolder = controller->inGameUI;
  controller->treasureHuntUIObjectTemplate = ClueMarker();
  controller->treasureHuntTappableUIObjectTemplate = ItemOverlay();
  controller->confettiCelebration = AddUiConfetti(day);
  return {controller, AddMap(day, *controller), AddGem(day), AddVignette(day), controller->confettiCelebration};
}

void AddTreasureHuntSceneryTaps(BeachScene& day) {
  const Ref<Node> hunt = day.beach->Find("TreasureHunt");
  const Ref<Node> pippies = hunt->Find("Pippies");
  // The name alone picks the pippie that spurts by itself; if "Pippie2" is renamed, none does.
  for (Ref<Node> pippie : pippies->Children()) AddPippie(pippie, pippie->Name() == "Pippie2");
  AddFlag(hunt->Find("Flag"));
  AddTree(hunt->Find("Tree"));
}

}  // namespace Content::Beach
