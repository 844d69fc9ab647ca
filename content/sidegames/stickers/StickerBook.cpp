/*
 * Puts the sticker book together in code: a flat camera and canvas, the game with its pages, a
 * folding panel with the strip of stickers, and the layers stickers move through. Build wires all
 * of these into StickerGame, which the other parts reach through their game reference. Nothing is
 * started there: StickerBookHost fills the strip and opens the game in OnStart, so its fields have
 * to be set by then. Each strip button carries the template of its own sticker, and the class of
 * that sticker is chosen by group in Buttons.
 */
#include "content/sidegames/stickers/StickerBook.h"

#include "activity/sound/SceneAudioPlayer.h"
#include "content/common/ActivityKit.h"
#include "content/ui/UiKit.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiImage.h"
#include "input/lists/MultiEventMultiTouchScrollList.h"
#include "input/touch/DragSettings.h"
#include "sidegames/stickers/Sticker.h"
#include "sidegames/stickers/StickerGame.h"
#include "sidegames/stickers/StickerStrip.h"

namespace Content::StickerBook {
namespace {

using namespace KanvoVesko::Stickers;

constexpr float StickerSize = 230;
constexpr float PanelHeight = 350, BoardHeight = 236, ButtonSize = 170, TabSize = 170;
// 350 - 236 = 114 of the tab's 170 shows below the board, and the other 56 lies behind it.
constexpr float TabShown = PanelHeight - BoardHeight;
constexpr float StripItemSize = 190;

struct Kind {
  const char* name;
  const char* sound;
};

// Opens the book, fills the strip, and nudges the child with a wiggle and a wobble after a quiet while.
class StickerBookHost final : public Component {
 public:
  Ref<StickerGame> game;
  std::vector<Template<StickerUIElement>> buttons;
  float idleSeconds = 8;

 protected:
  void OnStart() override {
    game->scrollView->AddAndRandomizeUIElements(buttons);
    game->InitGame(0);
    if (const auto music = Get<SoundGroupSceneAudioPlayer>()) music->PlayBackgroundMusic("mus_playroom_loop");
  }
  // A finger on the screen holds the count at zero. After a nudge it starts again from zero, so an
  // untouched book is nudged every idleSeconds, not once.
  void OnTick() override {
    quiet = Input::FingerCount() > 0 ? 0 : quiet + Time::Delta();
    if (quiet < idleSeconds) return;
    quiet = 0;
    game->HandleTimeOut();
  }
  void OnDestroy() override {
    if (game) game->DeinitGame();
  }

 private:
  float quiet = 0;
};

// A little burst of stars around a sticker each time it wobbles, on a layer above the page that fingers go through.
class StickerSparkles final : public Component {
 public:
  Ref<StickerGame> game;
  // Stars take the sticker's local position unchanged, so this layer must share the origin and
  // scale of the sticker's parent.
  Ref<UiRect> layer;  // in the page's frame
  int count = 7;
  float from = 90, reach = 240, seconds = 0.55f;  // from the sticker's middle

 protected:
  void OnStart() override { game->onStickerTap.Add(this, &StickerSparkles::HandleStickerTap); }

 private:
  void HandleStickerTap(Ref<ITappable> tappable) {
    const Ref<Sticker> sticker = tappable.As<Sticker>();
    // The tap event carries any tappable, so the cast is null for one that is not a sticker. A
    // sticker in flight or being sucked up gets no stars, as they would stay behind where it was.
    if (!sticker || sticker->IsBeingThrown() || sticker->IsBeingHoovered()) return;
    static constexpr Color Colours[] = {Palette::Yellow, Palette::Orange, Palette::Pink, Palette::Blue, Palette::Green};
    const Vec3 at = sticker->GetNode()->LocalPosition();
    const float turn = Random::Range(0.f, 360.f);
    for (int i = 0; i < count; ++i) {
      // The stars are spread evenly from a random start: with seven of them, each is about 51.4
      // degrees on from the last.
      const float angle = (turn + 360.f * i / count) * Deg2Rad;
      // The length of the sticker's name picks the first colour, so different stickers can start
      // differently: a name of four characters starts at green, then goes on to yellow.
      const Ref<Node> star =
          Ui::Icon(layer, "star", Random::Range(48.f, 72.f), Colours[(i + CountOf(sticker->GetNode()->Name())) % 5])
              .GetNode();
      const Vec3 way{std::cos(angle), std::sin(angle), 0};
      star->SetLocalPosition(at + way * from);
      // Ends 192 to 264 from the middle, beyond the start at 90, so stars fly outwards. A larger
      // from needs a larger reach.
      const Vec3 out = at + way * (reach * Random::Range(0.8f, 1.1f));
      Tweens::MoveLocal(star, out, seconds).SetEase(Ease::OutCubic);
      Tweens::Scale(star, 0, seconds).SetEase(Ease::InCubic);
      Tweens::SpinLocal(star, Forward * 180, seconds);
      // The same time as the tweens, so a star goes just as it has shrunk to nothing.
      DestroyAfter(star, seconds);
    }
  }
};

template <class T>
Template<Sticker> StickerTemplate(const Kind& kind) {
  // The kind is captured by value, because the root is built after the caller's loop variable is
  // gone. The copy holds two pointers, so name and sound must be string literals or live as long
  // as the template.
  return Template<Sticker>(kind.name, [kind](Ref<Node> root) {
    Ui::Picture(Ui::On(root), kind.name, std::string("stickers/") + kind.name)
        .Pin(Anchor::Middle, {}, Vec2(StickerSize))
        ->catchesTouches = true;
    root->Add<TouchInput>();
    root->Add<DragSettings>();
    root->Add<T>()->soundGroup = kind.sound;
  });
}

template <class T>
Template<StickerUIElement> ButtonTemplate(const Kind& kind) {
  return Template<StickerUIElement>(std::string("Button_") + kind.name, [kind](Ref<Node> root) {
    root->Add<UiRect>()->SetSize(Vec2(StripItemSize));
    // Gives the strip's layout the same square as the rect above, so the two sizes have to change
    // together.
    const auto item = root->Add<UiLayoutItem>();
    item->width = item->height = StripItemSize;
    // The picture, a child, is what fingers find.
    const auto picture = Ui::Picture(root, "Picture", std::string("stickers/") + kind.name);
    picture->catchesTouches = true;
    const auto button = root->Add<UiButton>();
    button->face = picture;
    // T passes through to the sticker, so the button's group decides which class is dragged out of
    // it.
    root->Add<StickerUIElement>()->template_ = StickerTemplate<T>(kind);
  });
}

Ref<Camera> AddCamera(Ref<Node> stage) {
  const Ref<Node> node = stage->AddChild("StickerCamera", {0, 0, -10});
  node->SetTag(Camera::MainTag);
  return node->Add<Camera>([](Camera& camera) {
    camera.orthographic = true;
    camera.clear = ClearMode::SolidColor;
    camera.background = Palette::White;
    camera.drawsShadows = false;
  });
}

// The sliding panel at the top: clear-all, the strip, the next picture, and a tab below that folds it.
void AddPanel(Ref<StickerGame> game, Ref<UiRect> area) {
  const auto panel = Ui::Box(area, "Panel").Pin(Anchor::Top, {}, {0, PanelHeight}).GetRect();
  // Anchored to both top corners, the panel takes its width from the area, and the zero width
  // above adds nothing to it.
  panel->SetAnchors({0, 1}, {1, 1});
  panel->SetPivot(Anchor::Top);
  game->dispenserGroup = panel;

  // Below the board, which hides all of it but the part with the arrow.
  const auto tab = Ui::Panel(panel, "Tab", Palette::White, 30).Pin(Anchor::Bottom, {}, {TabSize * 1.6f, TabSize});
  game->toggleButton = Ui::MakeButton(Ui::On(tab.GetNode()));
  // It flips about its middle.
  game->arrowImage = Ui::Icon(tab, "chevron_down", 84, Palette::Slate)
                         .Pin(Anchor::Bottom, {0, TabShown / 2}, Vec2(TabShown))
                         .GetRect();
  // The pivot must be the middle for the place to come out right too: 57 above the tab's foot, the
  // 114 high arrow just fills the part that shows.
  game->arrowImage->SetPivot(Anchor::Middle);

  // Made after the tab, and so drawn over it.
  const auto board = Ui::Panel(panel, "Board", Palette::White, 44);
  // The bottom inset leaves the 114 for the tab. The top one is negative by the corner radius,
  // which pushes the upper round corners out above the panel.
  board.GetRect()->Stretch({Ui::Margin, PanelHeight - BoardHeight, Ui::Margin, -44});

  game->hooverButton =
      Ui::IconButton(board, "Hoover", "bin", Palette::Red, ButtonSize, {}).Pin(Anchor::MiddleLeft, {Ui::Gap, 0});
  game->swapBGButton =
      Ui::IconButton(board, "SwapBG", "picture", Palette::Blue, ButtonSize, {}).Pin(Anchor::MiddleRight, {-Ui::Gap, 0});

  const auto list = Ui::ScrollList<Wenmoor::UI::MultiEventMultiTouchScrollList>(board, "Strip", Ui::Scroll::Horizontal,
                                                                                Ui::Gap, Insets::Symmetric(Ui::Gap, 0));
  // Leaves room at each end for a button with a gap on both sides of it.
  list.GetRect()->Stretch({ButtonSize + 2 * Ui::Gap, 0, ButtonSize + 2 * Ui::Gap, 0});
  list.GetNode()->Add<UiMask>();
  const auto strip = list.GetNode()->Add<StickerScrollViewController>();
  strip->scrollRect = list;
  strip->parentRect = list.GetRect();
  // Strip and game refer to each other, and both links are needed before the host's OnStart fills
  // the strip.
  strip->game = game;
  strip->content = list->content->GetNode();
  game->scrollView = strip;
}

}  // namespace

// Thirteen buttons, grouped by sticker class. A name serves as node name and as picture path under
// stickers/, so a new entry needs a picture of that name.
std::vector<Template<StickerUIElement>> Buttons() {
  std::vector<Template<StickerUIElement>> buttons;
  for (const Kind& kind : {Kind{"bear_zorbin", "vo_emb_zorbin_laugh"}, Kind{"bear_tuvva", "vo_emb_tuvva_laugh"},
                           Kind{"bear_koshel", "vo_emb_koshel_laugh"}, Kind{"bear_ramsa", "vo_emb_ramsa_laugh"}})
    buttons.push_back(ButtonTemplate<FamilySticker>(kind));
  for (const Kind& kind : {Kind{"duck", "sfx_quack"}, Kind{"frog", "sfx_boing"}, Kind{"fish", "sfx_bubbles"}})
    buttons.push_back(ButtonTemplate<AnimalSticker>(kind));
  for (const Kind& kind : {Kind{"car", "sfx_horn"}, Kind{"boat", "sfx_splash"}, Kind{"rocket", "sfx_whoosh_long"}})
    buttons.push_back(ButtonTemplate<VehicleSticker>(kind));
  for (const Kind& kind : {Kind{"ball", "sfx_bounce"}, Kind{"kite", "sfx_whoosh"}, Kind{"blocks", "sfx_rattle"}})
    buttons.push_back(ButtonTemplate<ToySticker>(kind));
  return buttons;
}

void Build(Ref<Node> stage) {
  const Ref<Camera> camera = AddCamera(stage);
  const auto canvas = Ui::CameraCanvas(stage, "StickerCanvas", camera);
  const Ref<Node> root = Ui::Box(canvas, "StickerBook").GetNode();
  const auto group = root->Add<UiGroup>();

  const auto game = root->Add<StickerGame>([&](StickerGame& game) {
    game.uiCamera = camera;
    game.gameCanvas = canvas;
    game.canvasGroup = group;
    game.uiRect = root->Get<UiRect>();
    for (const char* page :
         {"stickers/page_meadow", "stickers/page_seaside", "stickers/page_underwater", "stickers/page_night"})
      game.backgrounds.push_back(Sprite::Load(page));
  });
  // From here on the order of the children is the order of drawing: background, page, panel, drag
  // layer, sparkles. A sticker on the page passes under the panel, while a dragged one stays above
  // it.
  const auto background = Ui::Picture(root, "Background");
  background->fit = ImageFit::Cover;
  background->catchesTouches = false;
  game->backgroundImage = background;
  game->stickerContainer = Ui::Box(root, "Page");
  AddPanel(game, root->Get<UiRect>());
  game->stickerDragContainer = Ui::Box(root, "DragLayer");
  const auto sparkles = root->Add<StickerSparkles>();
  sparkles->game = game;
  sparkles->layer = Ui::Box(root, "Sparkles");
  const auto hoover = root->Add<SuckingStickerHoover>();
  // The bin button is the mouth, so AddPanel has to run before this.
  hoover->mouth = game->hooverButton->GetNode();
  game->stickerHooverObject = hoover;

  AddHomeButton(Ui::SafeArea(root)).Pin(Anchor::BottomLeft, Vec2(Ui::Margin));

  const Ref<Node> hostNode = stage->AddChild("Host");
  // On the host's own node, since the host looks for its music player there and stays silent
  // without one.
  hostNode->Add<SoundGroupSceneAudioPlayer>();
  const auto host = hostNode->Add<StickerBookHost>();
  host->game = game;
  host->buttons = Buttons();
}

void Register() { Scenes::Register({Scene, Build}); }

}  // namespace Content::StickerBook
