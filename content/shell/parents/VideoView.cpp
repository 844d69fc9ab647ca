/*
 * Builds the full-screen video view from a movie player, a black backdrop, the film and a set of
 * controls, and registers it as the default view of the playback service. The widgets are handed
 * to a VideoPlaybackView, which runs them; the one behaviour wired here is the tap that brings the
 * controls back.
 */
#include "content/shell/ShellContent.h"
#include "content/shell/parents/Parents.h"
#include "content/ui/UiKit.h"
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "shell/ui/SafeArea.h"
#include "shell/video/VideoPlaybackService.h"

namespace Content::Parents {
namespace {

using namespace Wenmoor::VideoPlayer;

void AddControls(Ui::Parent canvas, Ref<VideoPlaybackView> view) {
  constexpr float RowHeight = 150, Spacing = 240, SmallSize = 140;
  const auto controls = Ui::Box(canvas, "Controls");
  controls.GetNode()->Add<Wenmoor::UI::SafeAreaBoundsSetter>();
  view->controlsGroup = controls.GetNode()->Add<UiGroup>();
  // Places a button by its distance from the middle of the row. At 190 and 140 wide and 240 apart,
  // the middle button and its neighbours keep 240 - 95 - 70 = 75 between them.
  const auto addInRow = [&](const char* name, const char* icon, Color color, float size, float x) {
    return Ui::IconButton(controls, name, icon, color, size).At(Anchor::Bottom, {x, RowHeight});
  };
  view->rewindButton = addInRow("Rewind", "rewind", Palette::Blue, SmallSize, -Spacing);
  view->fastForwardButton = addInRow("FastForward", "fast_forward", Palette::Blue, SmallSize, Spacing);
  // Made without an icon, because the view needs its own reference to the image that it switches
  // between play and pause.
  view->playPauseButton = addInRow("PlayPause", "", Palette::Green, 190, 0);
  view->playButtonImage = Ui::Icon(view->playPauseButton->GetNode()->Find("Face"), "pause", 100);
  // The image starts as the pause icon, so its sprite is kept for later before anything replaces
  // it.
  view->pauseBtnSprite = view->playButtonImage->sprite;
  view->playBtnSprite = Sprite::Load("icons/play");
  view->backButton = Ui::IconButton(controls, "VideoBack", "arrow_left", Palette::Orange)
                         .Pin(Anchor::TopLeft, {Ui::Margin, -Ui::Margin});
  view->skipButton =
      Ui::IconButton(controls, "Skip", "skip", Palette::Orange).Pin(Anchor::TopRight, Vec2(-Ui::Margin)).Hidden();
}

void BuildVideoView(Ref<Node> root) {
  const auto canvas = Ui::Canvas(Ui::On(root), {}, Shell::SortOrders::Video);
  const auto view = root->Add<VideoPlaybackView>();
  view->videoPlayer = root->Add<MoviePlayer>();
  const auto backdrop = Ui::Backdrop(canvas, Color::Hex(0x000000));
  Ui::Picture(canvas, "Film")->texture = view->videoPlayer->Picture();
  // Acts only while the controls are not interactable; with them up, a tap on the backdrop changes
  // nothing.
  Ui::MakeButton(backdrop)->onClick.Wire(view, [view] {
    if (!view->controlsGroup->interactable) view->SetUiEnabled(true);
  });
  AddControls(canvas, view);
}

}  // namespace

void RegisterVideoView() {
  Assets::RegisterTemplate(VideoPlaybackServiceBuilder::DefaultView, {"VideoPlaybackView", BuildVideoView});
}

}  // namespace Content::Parents
