#include "content/sidegames/jigsaw/JigsawScene.h"

#include "activity/carousel/SceneTransitionController.h"
#include "content/ui/UiKit.h"
#include "engine/audio/Sounds.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/controls/UiToggle.h"
#include "input/touch/TouchInput.h"
#include "sidegames/jigsaw/JigsawGame.h"

namespace Content::Jigsaw {
namespace {

using namespace KanvoVesko::Jigsaw;
using Wenmoor::Touch::TouchInput;

constexpr float ViewHalfHeight = 3.3f;
const char* const Pictures[]{"jigsaw/picnic", "jigsaw/house", "jigsaw/beach"};

// Cuts a piece out of its sprite: the cell, with a round tab out of each edge of orientation 1 and a round blank
// into each edge of -1. The corrections nudge and stretch one edge's tab by small fractions of a piece.
ShaderPtr MaskShader() {
  std::vector<ShaderDefinition::Property> properties{{MaskProperties::Cell, Vec4(0, 0, 1, 1)},
                                                     {MaskProperties::Edges, Vec4()}};
  for (const char* kind : {"Offset", "Scale"})
    for (Vec2i d : {Vec2i(0, 1), Vec2i(1, 0), Vec2i(0, -1), Vec2i(-1, 0)})
      properties.push_back({MaskProperties::Correction(kind, d), Vec4()});
  return Shader::Register({.name = "Jigsaw/Piece",
                           .kind = ShaderKind::Unlit,
                           .state = RenderState::Transparent(),
                           .properties = std::move(properties),
                           .functions = R"(
                             // Inside a round tab at `mid` (the middle of an edge, outwards along `dir`) of a cell of
                             // size 1. A tab reaches a little further than the blank that it fills: where they overlap,
                             // both show the same part of the picture, so that no seam opens between them.
                             bool InTab(vec2 p, vec2 mid, vec2 dir, float radius) {
                               return length(p - (mid + dir * 0.13)) < radius;
                             }
                             float Cut(vec2 p, float orientation, vec2 mid, vec2 dir, vec4 offset, vec4 scale) {
                               // The corrections are in halves of a cell, the reach of the sprite past its cell.
                               vec2 tabAt = mid + offset.xy * 0.5;
                               float tab = 0.205 * (1.0 + dot(abs(scale.xy), vec2(0.5)));
                               if (orientation > 0.5) return InTab(p, tabAt, dir, tab) ? 1.0 : 0.0;
                               if (orientation < -0.5) return InTab(p, mid, -dir, 0.19) ? -1.0 : 0.0;
                               return 0.0;
                             })",
                           .surface = R"(
                             vec4 picture = Sample(_MainTex, s.uv);
                             s.color *= picture.rgb;
                             s.alpha *= picture.a;
                             vec2 p = (s.uv - _Cell.xy) / _Cell.zw;
                             bool inCell = p.x >= 0.0 && p.y >= 0.0 && p.x <= 1.0 && p.y <= 1.0;
                             float up = Cut(p, _Edges.x, vec2(0.5, 1.0), vec2(0, 1), _MaskOffsetUp, _MaskScaleUp);
                             float right = Cut(p, _Edges.y, vec2(1.0, 0.5), vec2(1, 0), _MaskOffsetRight, _MaskScaleRight);
                             float down = Cut(p, _Edges.z, vec2(0.5, 0.0), vec2(0, -1), _MaskOffsetDown, _MaskScaleDown);
                             float left = Cut(p, _Edges.w, vec2(0.0, 0.5), vec2(-1, 0), _MaskOffsetLeft, _MaskScaleLeft);
                             bool tab = up > 0.5 || right > 0.5 || down > 0.5 || left > 0.5;
                             bool blank = up < -0.5 || right < -0.5 || down < -0.5 || left < -0.5;
                             if (!(tab || (inCell && !blank))) discard;)"});
}

Template<JigsawPiece> PieceTemplate() {
  return {"JigsawPiece", [](Ref<Node> root) {
            root->Add<TouchInput>([](TouchInput& input) { input.isTappable = input.isDraggable = true; });
            const auto box = root->Add<BoxCollider>([](BoxCollider& it) { it.size = {1, 1, 0.2f}; });
            const auto shadow = root->AddChild("Shadow", {0.07f, -0.07f, 0.02f})->Add<SpriteRenderer>();
            const auto picture = root->AddChild("Picture")->Add<SpriteRenderer>();
            std::vector<Ref<SphereCollider>> contacts;
            for (const char* name : {"ContactUp", "ContactDown", "ContactRight", "ContactLeft"}) {
              const Ref<Node> node = root->AddChild(name);
              node->SetLayer(Layers::IgnoreRaycast);
              contacts.push_back(node->Add<SphereCollider>([](SphereCollider& it) {
                it.isTrigger = true;
                it.radius = 0.15f;
              }));
            }
            root->Add<JigsawPiece>([&](JigsawPiece& piece) {
              piece.pieceCollider = box;
              piece.pieceRenderer = picture;
              piece.shadow = shadow;
              piece.contactColliders = contacts;
            });
          }};
}

void AddTable(Ref<Node> stage) {
  const Ref<Node> node = stage->AddChild("Camera", {0, 0, -10});
  node->SetTag(Camera::MainTag);
  node->Add<Camera>([](Camera& camera) {
    camera.orthographic = true;
    camera.orthographicSize = ViewHalfHeight;
    camera.clear = ClearMode::SolidColor;
    camera.background = Color::Hex(0xbfe3f5);
    camera.drawsShadows = false;
  });
  const auto table = stage->AddChild("Table", {0, 0, 2})->Add<SpriteRenderer>();
  table->size = Vec2(30, 12);
  table->color = Color::Hex(0xf6e7c8);
  table->material = Material::Unlit();
  const auto mat = stage->AddChild("Mat", {0, 0, 1.5f})->Add<SpriteRenderer>();
  mat->size = Vec2(4.5f, 4.5f);
  mat->color = Color::Hex(0xe9d3a6);
  mat->material = Material::Unlit();
}

Ref<UiToggle> AddLevelToggle(Ref<UiRect> row, int level, Ref<UiToggleGroup> group) {
  const Color color = JigsawPuzzleBoard::GetColorForDifficultyLevel(level);
  const auto face = Ui::Shape(row, "Level" + std::to_string(level), color, Infinity).Size(150, 150);
  face->catchesTouches = true;
  const auto on = Ui::Shape(face, "On", Palette::White, Infinity).At(Anchor::Middle).Size(60, 60);
  const auto off = Ui::Shape(face, "Off", Color(1, 1, 1, 0.35f), Infinity).At(Anchor::Middle).Size(36, 36);
  const auto toggle = face.GetNode()->Add<UiToggle>();
  toggle->SetGroup(group);
  face.GetNode()->Add<JigsawToggle>([&](JigsawToggle& it) {
    it.toggle = toggle;
    it.toggleOnImage = on;
    it.toggleOffImage = off;
    it.value = {level, color};
  });
  return toggle;
}

Ref<JigsawPuzzleBoard> AddPictureBoard(Ref<UiRect> screen) {
  constexpr float Picture = 700, PreviewScale = Picture / 1400;
  const auto panel = Ui::Panel(screen, "PictureBoard", Palette::White).At(Anchor::Middle).Size(1500, 860);
  const auto border = Ui::Shape(panel, "Border", Palette::Orange, 30).Pin(Anchor::MiddleLeft, {50, 0}, Vec2(760));
  const auto image = Ui::Picture(border, "Picture").At(Anchor::Middle).Size(Picture, Picture);
  image->catchesTouches = true;
  Ui::MakeButton(image);

  const auto preview = Ui::Box(image, "Preview").Pin(Anchor::TopLeft, {}, Vec2(1400));
  preview.GetNode()->SetLocalScale({PreviewScale, PreviewScale, 1});
  const auto overlay = preview.GetNode()->Add<JigsawPieceOverlay>();
  for (int i = 0; i < 40; ++i) {
    const auto edge = Ui::Picture(preview, "Edge", "jigsaw/edge").Pin(Anchor::TopLeft);
    edge.GetNode()->SetActive(false);
    overlay->overlays.push_back(edge.GetRect());
  }
  overlay->pivotCorrection = Anchor::Middle;
  overlay->transparency = 0.9f;

  const auto column = Ui::Column(panel, "Levels", 20).Pin(Anchor::MiddleRight, {-90, 0}, {560, 760});
  Ui::Label(column, "Title", "Pick a size, then tap the picture!", Ui::Heading.Centred()).Width(540);
  const auto grid = Ui::Grid(column, "Toggles", {150, 150}, 40).Size(360, 360);
  const auto group = grid.GetNode()->Add<UiToggleGroup>();
  const auto buttons = grid.GetNode()->Add<JigsawSelectionButtonPanel>([&](JigsawSelectionButtonPanel& it) {
    it.toggle4 = AddLevelToggle(grid.GetRect(), 4, group);
    it.toggle9 = AddLevelToggle(grid.GetRect(), 9, group);
    it.toggle16 = AddLevelToggle(grid.GetRect(), 16, group);
    it.toggle25 = AddLevelToggle(grid.GetRect(), 25, group);
    it.jigsawUiOverlay = overlay;
    it.previewBorder = border;
  });
  const auto board = panel.GetNode()->Add<JigsawPuzzleBoard>([&](JigsawPuzzleBoard& it) {
    it.borderImage = border;
    it.buttonPanel = buttons;
    it.puzzleImage = image;
  });
  image.GetNode()->Get<UiButton>()->onClick.Wire(board, &JigsawPuzzleBoard::HandleImageTap);
  panel.GetRect()->SetAnchoredY(JigsawPuzzleBoard::HiddenY);
  return board;
}

Ref<JigsawHintPanel> AddHintPanel(Ref<UiRect> screen) {
  const auto close = Ui::HitArea(screen, "CloseHint");
  const auto frame = Ui::Panel(screen, "Hint", Palette::White, 24).Pin(Anchor::TopRight, {-Ui::Margin, 300}, Vec2(256));
  const auto image = Ui::Picture(frame, "HintPicture").Fill(Insets::All(12));
  Ui::MakeButton(frame);
  Ui::MakeButton(close);
  const auto hint = frame.GetNode()->Add<JigsawHintPanel>([&](JigsawHintPanel& it) {
    it.fullScreenCloseButton = close.GetNode();
    it.hintImage = image;
    it.parentTransform = screen;
    it.uiRect = frame.GetRect();
  });
  frame.GetNode()->Get<UiButton>()->onClick.Wire(hint, &JigsawHintPanel::HandleTap);
  close.GetNode()->Get<UiButton>()->onClick.Wire(hint, &JigsawHintPanel::HandleTap);
  return hint;
}

}  // namespace

void BuildScene(Ref<Node> stage) {
  AddTable(stage);
  const auto canvas = Ui::Canvas(stage, "Hud", 10);
  const auto screen = Ui::SafeArea(canvas);
  const auto hint = AddHintPanel(screen);
  const auto board = AddPictureBoard(screen);
  const auto home =
      Ui::IconButton(screen, "Home", "home", Palette::Orange).Pin(Anchor::TopLeft, {Ui::Margin, -Ui::Margin});
  home->onClick.Wire(home.GetNode()->Add<KanvoVesko::HomeButtonHandler>(),
                     &KanvoVesko::HomeButtonHandler::NavigateHome);

  const auto maskMaterial = Material::Create(MaskShader());
  stage->AddChild("Jigsaw")->Add<JigsawGame>([&](JigsawGame& game) {
    game.container = stage->AddChild("Pieces")->Add<JigsawContainer>();
    game.board = board;
    game.hint = hint;
    for (const char* address : Pictures) game.pictures.push_back(Texture::Load(address));
    game.pieceTemplate = PieceTemplate();
    game.maskMaterial = maskMaterial;
    game.scatterArea = {2 * ViewHalfHeight * 16 / 9 - 3, 2 * ViewHalfHeight - 1.6f};
    // Under the hint panel and the home button, with room for a piece round them.
    game.keepClear = {{2.6f, 0.2f, 10, 10}, {-14, 1.5f, 10, 10}};
  });
}

void Register() { Scenes::Register({Scene, BuildScene}); }

}  // namespace Content::Jigsaw
