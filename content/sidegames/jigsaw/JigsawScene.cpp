/*
 * Builds the jigsaw scene: a table and tray in the world, and over them a canvas with the picture
 * board, the size toggles and the hint. One shader cuts the pieces out of the picture, and another
 * draws the cutting lines on the board and the toggles. BuildScene makes the widgets first,
 * gathering the toggles' thumbnails on the way, and then gives them all to a JigsawGame together
 * with the piece template, pictures, music and effects. From there the game runs the play; this
 * code only lays things out and wires the taps.
 */
#include "content/sidegames/jigsaw/JigsawScene.h"

#include "activity/sound/SceneAudioPlayer.h"
#include "content/common/ActivityKit.h"
#include "content/effects/Flourishes.h"
#include "content/effects/Particles.h"
#include "content/ui/UiKit.h"
#include "engine/audio/Sounds.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/UiToggle.h"
#include "engine/ui/graphics/UiRawImage.h"
#include "input/touch/TouchInput.h"
#include "sidegames/jigsaw/JigsawGame.h"

namespace Content::Jigsaw {
namespace {

using namespace KanvoVesko::Jigsaw;
using Wenmoor::Touch::TouchInput;

// Half of what the camera sees from top to bottom, in world units: the view is 6.6 high, of which
// the tray takes 4.9, about three quarters.
constexpr float ViewHalfHeight = 3.3f;
// Two scales meet here: Picture and ToggleSize are canvas units, TraySize is world units.
constexpr float Picture = 680, ToggleSize = 210, TraySize = 4.9f;
const char* const Pictures[]{"jigsaw/picnic", "jigsaw/house", "jigsaw/beach", "jigsaw/balloon"};

// Cuts a piece out of its sprite: the cell, with a knob on a neck out of each edge of orientation 1 and the same
// shape cut into each edge of -1, and a thin darker rim along the cut. A knob is a little larger than the hole that
// it fills: where they overlap, both show the same part of the picture, so that no seam opens between them. The
// corrections nudge and stretch one edge's knob by small fractions of a piece.
ShaderPtr MaskShader() {
  // The defaults leave a sprite uncut: the cell is the whole texture and no edge has a knob or a
  // hole. In the cell, xy is the corner and zw the size, both in texture coordinates.
  std::vector<ShaderDefinition::Property> properties{{MaskProperties::Cell, Vec4(0, 0, 1, 1)},
                                                     {MaskProperties::Edges, Vec4()}};
  // Makes eight properties, an offset and a scale for up, right, down and left. The surface code
  // reads them by names such as _MaskOffsetUp, so Correction has to yield exactly those. The x, y,
  // z and w of _Edges follow the same order of sides.
  for (const char* kind : {"Offset", "Scale"})
    for (Vec2i d : {Vec2i(0, 1), Vec2i(1, 0), Vec2i(0, -1), Vec2i(-1, 0)})
      properties.push_back({MaskProperties::Correction(kind, d), Vec4()});
  // `shape` is a distance in cells, negative inside the piece: min joins a knob on, max with a
  // negated knob cuts a hole. A hole's ball has radius 0.13 around a point 0.17 in, so it ends
  // 0.30 from the edge. An uncorrected knob grows by 0.02 and reaches 0.32; a scale of (0.1, 0.3)
  // makes that growth 0.02 + 0.1 * 0.2 = 0.04. The sprite has to extend past its cell by a knob's
  // reach, or the knob is cut off at the sprite's border.
  return Shader::Register({.name = "Jigsaw/Piece",
                           .kind = ShaderKind::Unlit,
                           .state = RenderState::Transparent(),
                           .properties = std::move(properties),
                           .functions = R"(
                             // How far outside a knob a point is, in cells, for a knob whose neck stands on `mid` and
                             // reaches along `dir`.
                             float Knob(vec2 p, vec2 mid, vec2 dir, float grow) {
                               vec2 q = p - mid;
                               float away = dot(q, dir), along = dot(q, vec2(-dir.y, dir.x));
                               float ball = length(vec2(along, away - 0.17)) - (0.13 + grow);
                               float neck = max(abs(along) - (0.075 + grow), max(-away - 0.05, away - 0.17));
                               return min(ball, neck);
                             }
                             // The piece's outline so far, `shape`, with one edge's knob added or cut away.
                             float Edge(float shape, vec2 p, float orientation, vec2 mid, vec2 dir, vec4 offset,
                                        vec4 scale) {
                               if (orientation > 0.5) {
                                 float grow = 0.02 + 0.1 * dot(abs(scale.xy), vec2(0.5));
                                 return min(shape, Knob(p, mid + offset.xy * 0.25, dir, grow));
                               }
                               if (orientation < -0.5) return max(shape, -Knob(p, mid, -dir, 0.0));
                               return shape;
                             })",
                           .surface = R"(
                             vec4 picture = Sample(_MainTex, s.uv);
                             s.color *= picture.rgb;
                             s.alpha *= picture.a;
                             vec2 p = (s.uv - _Cell.xy) / _Cell.zw;
                             vec2 box = max(-p, p - 1.0);
                             float shape = max(box.x, box.y);
                             shape = Edge(shape, p, _Edges.x, vec2(0.5, 1.0), vec2(0, 1), _MaskOffsetUp, _MaskScaleUp);
                             shape = Edge(shape, p, _Edges.y, vec2(1.0, 0.5), vec2(1, 0), _MaskOffsetRight, _MaskScaleRight);
                             shape = Edge(shape, p, _Edges.z, vec2(0.5, 0.0), vec2(0, -1), _MaskOffsetDown, _MaskScaleDown);
                             shape = Edge(shape, p, _Edges.w, vec2(0.0, 0.5), vec2(-1, 0), _MaskOffsetLeft, _MaskScaleLeft);
                             if (shape > 0.0) discard;
                             s.alpha *= 1.0 - smoothstep(-0.004, 0.0, shape);
                             s.color *= mix(0.78, 1.0, smoothstep(0.006, 0.018, -shape));)"});
}

// Describes a piece without its picture: the renderers get no sprite or material here. JigsawPiece
// is added last, because it takes references to the collider, renderers and contacts made before
// it.
Template<JigsawPiece> PieceTemplate() {
  return {"JigsawPiece", [](Ref<Node> root) {
            root->Add<TouchInput>([](TouchInput& input) { input.isTappable = input.isDraggable = true; });
            // A unit square in the piece's own space, so scaling the root scales the area that can
            // be touched along with the picture.
            const auto box = root->Add<BoxCollider>([](BoxCollider& it) { it.size = {1, 1, 0.2f}; });
            // Shifted right and down, and 0.02 further from the camera, which looks along positive
            // z, so the shadow lies just behind its own picture.
            const auto shadow = root->AddChild("Shadow", {0.07f, -0.07f, 0.02f})->Add<SpriteRenderer>();
            const auto picture = root->AddChild("Picture")->Add<SpriteRenderer>();
            std::vector<Ref<SphereCollider>> contacts;
            // The contacts are stored as up, down, right, left. That is not the up, right, down,
            // left of the shader's _Edges, so an index can't be carried from one to the other.
            for (const char* name : {"ContactUp", "ContactDown", "ContactRight", "ContactLeft"}) {
              const Ref<Node> node = root->AddChild(name);
              // Keeps the contacts out of ray casts, so a touch meets the piece's box and not one
              // of these spheres.
              node->SetLayer(Layers::IgnoreRaycast);
              contacts.push_back(node->Add<SphereCollider>([](SphereCollider& it) {
                // A trigger reports overlaps without pushing, so neighbouring pieces can lie
                // against each other undisturbed.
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

// The picture on the board and on the size toggles: lines of "_LineColor" cut it into "_GridSize" by "_GridSize"
// cells. On the board they leave the middle of each edge to the tabs that the edge images draw over them.
ShaderPtr GridShader() {
  // Line finds the nearest cell border k and skips 0 and n, so the picture's outer edge gets no
  // line: with n = 3, lines fall at 1 and 2. They are solid to 0.014 of a cell from the border and
  // gone at 0.026, so a finer grid has thinner lines. A _Gap of 0.13 leaves out each edge from
  // 0.37 to 0.63 of its length; at 0 the test is never true and the lines run through.
  return Shader::Register({.name = "Jigsaw/Grid",
                           .kind = ShaderKind::Unlit,
                           .state = {RenderQueue::Transparent, BlendMode::Alpha, CullMode::Off, false, false},
                           .properties = {{"_LineColor", Palette::White}, {"_GridSize", 2.f}, {"_Gap", 0.f}},
                           .functions = R"(
                             // How much of a line between cells lies at a point `across` and `along` them, in cells.
                             float Line(float across, float along, float n) {
                               float k = floor(across + 0.5);
                               if (k < 0.5 || k > n - 0.5 || abs(fract(along) - 0.5) < _Gap) return 0.0;
                               return 1.0 - smoothstep(0.014, 0.026, abs(across - k));
                             })",
                           .surface = R"(
                             vec4 picture = Sample(_MainTex, s.uv);
                             s.color *= picture.rgb;
                             s.alpha *= picture.a;
                             float n = max(_GridSize, 1.0);
                             vec2 g = s.uv * n;
                             float line = max(Line(g.x, g.y, n), Line(g.y, g.x, n));
                             s.color = mix(s.color, _LineColor.rgb, line * _LineColor.a);)"});
}

Ui::Widget<UiRawImage> AddRawImage(Ref<Node> parent, std::string name, MaterialPtr material) {
  const Ref<Node> node = parent->AddChild(std::move(name));
  node->Add<UiRect>();
  return node->Add<UiRawImage>([&](UiRawImage& image) {
    image.material = std::move(material);
    // Off by default, so that a thumbnail doesn't take the tap meant for the card under it.
    // AddPictureBoard switches it back on for the big picture.
    image.catchesTouches = false;
  });
}

void AddTable(Ref<Node> stage) {
  // The camera stands at z -10 and looks towards positive z, so a larger z is further back: the
  // table at 2, the tray at 1.5, the pieces in front of both. The projection is orthographic, so
  // depth settles what covers what and never the size.
  const Ref<Node> node = stage->AddChild("Camera", {0, 0, -10});
  node->SetTag(Camera::MainTag);
  node->Add<Camera>([](Camera& camera) {
    camera.orthographic = true;
    camera.orthographicSize = ViewHalfHeight;
    camera.clear = ClearMode::SolidColor;
    camera.background = Color::Hex(0xe9c48a);
    camera.drawsShadows = false;
  });
  const auto table = stage->AddChild("Table", {0, 0, 2})->Add<SpriteRenderer>();
  table->sprite = Sprite::Load("jigsaw/table");
  // Larger than the view on purpose. It is 8 high against 6.6 seen, and 20 wide, which covers
  // screens up to about 3:1; the camera's background colour would show beyond it.
  table->size = Vec2(20, 8);
  table->material = Material::Unlit();
  const auto tray = stage->AddChild("Tray", {0, 0, 1.5f})->Add<SpriteRenderer>();
  tray->sprite = Sprite::Load("jigsaw/tray");
  tray->size = Vec2(TraySize);
  tray->material = Material::Unlit();
}

// A card that shows the picture on offer cut at its size, faded until it is chosen, when a ring in its colour and a
// tick go round it.
Ref<UiToggle> AddLevelToggle(Ref<UiRect> grid, int level, Ref<UiToggleGroup> group,
                             std::vector<Ref<UiRawImage>>& previews) {
  // The level is the number of pieces, and it also selects the colour that the ring, the tick and
  // the toggle's value share.
  const Color color = JigsawPuzzleBoard::GetColorForDifficultyLevel(level);
  const auto face = Ui::Panel(grid, "Level" + std::to_string(level), Palette::White, 34).Size(ToggleSize, ToggleSize);
  face->catchesTouches = true;
  // Each card needs a material of its own, since _GridSize is stored in it; with a shared one, the
  // cards would all show the grid that was set last.
  const auto material = Material::Create(GridShader());
  // One number serves both directions in the shader, so x is enough as long as the puzzles have as
  // many rows as columns.
  material->SetFloat("_GridSize", static_cast<float>(JigsawSelectionButtonPanel::GetJigsawSize(level).x));
  const auto thumb = AddRawImage(face.GetNode(), "Thumb", material);
  thumb.Fill(Insets::All(18));
  // Half-transparent white over the thumbnail is what fades it. It has the same insets as the
  // thumbnail, so the two need to change together.
  const auto off = Ui::Shape(face, "Off", Color(1, 1, 1, 0.5f), 20).Fill(Insets::All(18));
  const auto on = Ui::Picture(face, "On", "jigsaw/ring").Fill(Insets::All(-6));
  on->fit = ImageFit::Stretch;
  on->color = color;
  // A child of the ring, so it comes and goes with it and JigsawToggle needs no reference to it.
  const auto badge = Ui::Shape(on, "Tick", color, Infinity).Pin(Anchor::TopRight, {14, 14}, Vec2(64));
  badge->shadow = {.color = Color(0, 0, 0, 0.18f), .offset = {0, -4}, .blur = 6};
  Ui::Icon(badge, "tick", 40);
  const auto toggle = face.GetNode()->Add<UiToggle>();
  toggle->SetGroup(group);
  // A card chosen hops.
  toggle->onChanged.Add(toggle, [node = face.GetNode()](bool on) {
    if (on) Tweens::PunchScale(node, {0.12f, 0.12f, 0}, 0.4f, {.vibrato = 4, .elasticity = 0.5f});
  });
  face.GetNode()->Add<JigsawToggle>([&](JigsawToggle& it) {
    it.toggle = toggle;
    it.toggleOnImage = on;
    it.toggleOffImage = off;
    it.value = {level, color};
  });
  // The order of calls is the order of this list, so previews runs from 4 to 25 pieces.
  previews.push_back(thumb);
  return toggle;
}

// A hand that keeps tapping the picture, and stars that twinkle round it: the picture is there to be tapped.
void AddInvitation(Ref<UiRect> border, Ref<UiRawImage> picture) {
  // The edge images of the preview are children of this node, so they swell along with the picture
  // and stay on its lines.
  Tweens::Scale(picture->GetNode(), 1.035f, 0.8f).SetEase(Ease::InOutSine).SetYoyo(TweenHandle::Forever);
  const auto hand = Ui::Picture(border, "Hand", "jigsaw/hand").Pin(Anchor::BottomRight, {-40, 60}, Vec2(170));
  hand->catchesTouches = false;
  // It presses the picture and lets go, over and over.
  Tweens::Scale(hand.GetNode(), 0.84f, 0.4f).SetEase(Ease::InOutSine).SetYoyo(TweenHandle::Forever);
  // The target is worked out from the pinned position, so the hand must be pinned first: it goes
  // from (-40, 60) to (-54, 74). The 0.4 seconds match the scaling above, which keeps the slide
  // and the press in step.
  Tweens::MoveAnchored(hand.GetRect(), hand.GetRect()->AnchoredPosition() + Vec2(-14, 14), 0.4f)
      .SetEase(Ease::InOutSine)
      .SetYoyo(TweenHandle::Forever);
  // Anchor, offset and delay of each star. The different delays keep the three from starting
  // together.
  const std::tuple<Vec2, Vec2, float> stars[]{
      {Anchor::TopRight, {-20, -20}, 0}, {Anchor::BottomLeft, {24, 24}, 0.7f}, {Anchor::TopLeft, {30, -260}, 1.3f}};
  for (const auto& [anchor, at, delay] : stars) {
    const auto star = Ui::Icon(border, "star", 56, Palette::Yellow);
    star.Pin(anchor, at, Vec2(56));
    star->catchesTouches = false;
    const Ref<Node> twinkle = star.GetNode();
    // Set before the tween, so a star waits out its delay small instead of at full size.
    twinkle->SetLocalScale(Vec3(0.2f));
    Tweens::Scale(twinkle, One, 0.6f).SetEase(Ease::InOutSine).SetDelay(delay).SetYoyo(TweenHandle::Forever);
  }
}

Ref<JigsawPuzzleBoard> AddPictureBoard(Ref<UiRect> screen, std::vector<Ref<UiRawImage>>& previews) {
  // The edge images are laid out on a square of 1400, and this shrinks the square to the picture:
  // 680 / 1400 is about 0.49. A change to 1400 has to be made at the Preview box as well.
  constexpr float PreviewScale = Picture / 1400;
  // Below the home button, which it would cover at 4:3.
  const auto area = Ui::Box(screen, "BoardArea").Fill({0, 50, 0, 200});
  const auto panel = Ui::Panel(area, "PictureBoard", Palette::White).At(Anchor::Middle).Size(1340, 820);
  const auto border =
      Ui::Shape(panel, "Border", Palette::Orange, 34).Pin(Anchor::MiddleLeft, {40, 0}, Vec2(Picture + 60));
  const auto image = AddRawImage(border.GetNode(), "Picture", Material::Create(GridShader()));
  // Breaks the lines in the middle of each edge, where the tabs of the edge images go. The toggles
  // keep the default of 0 and show plain lines.
  image->material->SetFloat("_Gap", 0.13f);
  image->GetRect()->Pin(Anchor::Middle, {}, Vec2(Picture));
  // Makes the pulse from AddInvitation swell the picture evenly about its centre rather than from
  // a corner.
  image->GetRect()->SetPivot(Anchor::Middle);
  image->catchesTouches = true;
  Ui::MakeButton(image);

  const auto preview = Ui::Box(image.GetNode(), "Preview").Pin(Anchor::TopLeft, {}, Vec2(1400));
  preview.GetNode()->SetLocalScale({PreviewScale, PreviewScale, 1});
  const auto overlay = preview.GetNode()->Add<JigsawPieceOverlay>();
  // A 5 by 5 puzzle has 2 * 5 * 4 = 40 edges between cells, the most of the four sizes; 2 by 2 has
  // just 4. The images are made up front and start inactive, so a larger size than 25 would need
  // more of them here.
  for (int i = 0; i < 40; ++i) {
    const auto edge = Ui::Picture(preview, "Edge", "jigsaw/edge").Pin(Anchor::TopLeft);
    edge->catchesTouches = false;
    edge.GetNode()->SetActive(false);
    overlay->overlays.push_back(edge.GetRect());
  }
  overlay->pivotCorrection = Anchor::Middle;
  overlay->transparency = 0.9f;
  AddInvitation(border.GetRect(), image);

  // Two cards of 210 and a gap of 44 make 464, so the four toggles fall into two rows of two. On
  // the panel of 1340 they begin at 816, and the border ends at 40 + 740 = 780.
  const auto grid =
      Ui::Grid(panel, "Toggles", Vec2(ToggleSize), 44).Pin(Anchor::MiddleRight, {-60, 0}, Vec2(2 * ToggleSize + 44));
  const auto group = grid.GetNode()->Add<UiToggleGroup>();
  const auto buttons = grid.GetNode()->Add<JigsawSelectionButtonPanel>([&](JigsawSelectionButtonPanel& it) {
    // These calls set the places in the grid as well as the order of previews. They share one
    // group, so choosing a size releases the one before.
    it.toggle4 = AddLevelToggle(grid.GetRect(), 4, group, previews);
    it.toggle9 = AddLevelToggle(grid.GetRect(), 9, group, previews);
    it.toggle16 = AddLevelToggle(grid.GetRect(), 16, group, previews);
    it.toggle25 = AddLevelToggle(grid.GetRect(), 25, group, previews);
    it.jigsawUiOverlay = overlay;
    it.previewBorder = border;
  });
  const auto board = panel.GetNode()->Add<JigsawPuzzleBoard>([&](JigsawPuzzleBoard& it) {
    it.borderImage = border;
    it.buttonPanel = buttons;
    it.puzzleImage = image;
  });
  image->Get<UiButton>()->onClick.Wire(board, &JigsawPuzzleBoard::HandleImageTap);
  // Replaces the centred height given above, so the board starts in its hidden position and has to
  // be brought in.
  panel.GetRect()->SetAnchoredY(JigsawPuzzleBoard::HiddenY);
  return board;
}

Ref<JigsawHintPanel> AddHintPanel(Ref<UiRect> screen) {
  // Added before the frame, so it lies behind it and takes the taps that miss the hint. Both
  // buttons lead to the same HandleTap.
  const auto close = Ui::HitArea(screen, "CloseHint");
  const auto frame = Ui::Panel(screen, "Hint", Palette::White, 24).Pin(Anchor::TopRight, {-Ui::Margin, 300}, Vec2(256));
  // No grid material here, so the hint shows the picture without cutting lines.
  const auto image = AddRawImage(frame.GetNode(), "HintPicture", nullptr);
  image.Fill(Insets::All(12));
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

// The order matters in places: previews has to be filled by AddPictureBoard before the game copies
// it, and widgets added to the screen later lie over earlier ones.
void BuildScene(Ref<Node> stage) {
  AddTable(stage);
  const auto canvas = Ui::Canvas(stage, "Hud", 10);
  const auto screen = Ui::SafeArea(canvas);
  const auto hint = AddHintPanel(screen);
  std::vector<Ref<UiRawImage>> previews;
  const auto board = AddPictureBoard(screen, previews);
  AddHomeButton(screen);

  // One material for the game to cut its pieces with; the cell and edges differ from piece to
  // piece and are not set here.
  const auto maskMaterial = Material::Create(MaskShader());
  // Started before the game, which asks it for the music.
  const auto music = stage->AddChild("Music")->Add<SoundGroupSceneAudioPlayer>();
  stage->AddChild("Jigsaw")->Add<JigsawGame>([&](JigsawGame& game) {
    game.container = stage->AddChild("Pieces")->Add<JigsawContainer>();
    game.board = board;
    game.hint = hint;
    // Loads the four textures while the scene is built, in the order of Pictures.
    for (const char* address : Pictures) game.pictures.push_back(Texture::Load(address));
    game.pieceTemplate = PieceTemplate();
    game.maskMaterial = maskMaterial;
    game.scatterArea = {30, 30};
    // Tied to the tray's size, so that resizing the tray moves this bound with it.
    game.keepFree = Vec2(TraySize);
    // Under the hint panel and the home button, with room for a piece round them.
    game.keepClear = {{0.7f, 0.6f, 1, 1}, {-1, 0.6f, 1.2f, 1}};
    game.sizePreviews = previews;
    game.music = music;
    // Nearer to the camera than the pieces, so the confetti falls in front of them; the finale's
    // twinkle at -0.5 lies between the two.
    game.confetti = AddConfettiCelebration(stage, {0, 0, -2});
    game.joinSparkle = Particles::AddSparkleBurst(stage, {}, Palette::Yellow);
    game.joinSparkle->GetNode()->SetLocalScale(Vec3(0.6f));
    game.finaleSparkle = Particles::AddTwinkle(stage, {0, 0, -0.5f}, 2.4f, Palette::Yellow);
  });
}

// Only records the builder under the scene's name; nothing is built until the scene is opened.
void Register() { Scenes::Register({Scene, BuildScene}); }

}  // namespace Content::Jigsaw
